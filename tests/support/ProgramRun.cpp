/*
 * Captures a shell command's output and exit status, and locates built programs by climbing from
 * the test binary's own folder.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace fs = std::filesystem;

namespace vorn::test {

ProgramRun runProgram(const std::string& command) {
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk;
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) run.output.append(chunk.data(), got);
    // Closing only after end of file keeps a command that is still writing from being cut off by
    // SIGPIPE.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

fs::path inBuildTree(const fs::path& inTree) {
    // The root has an empty relative path, so the climb ends before trying it.
    for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder / inTree)) return folder / inTree;
    }
    return inTree;
}

}  // namespace vorn::test
