#include <CLI/CLI.hpp>
#include <cstdio>

#include "Classes/GameVersion.h"

int main(int argc, char** argv) {
    CLI::App app{"Vorn: defend the Vorn with a slingshot"};
    app.set_version_flag("--version", gameVersion());
    bool headless = false;
    int frames = 0;
    app.add_flag("--headless", headless, "Run without a window (software renderer)");
    app.add_option("--frames", frames, "Stop after N frames");
    CLI11_PARSE(app, argc, argv);
    std::printf("vorn %s\n", gameVersion());
    return 0;
}
