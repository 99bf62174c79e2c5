/*
 * Starts the built game through shell commands and checks what it prints: a plain run gives a
 * single line, while -v adds messages about loading. Both tests get their lines from
 * firstRunLines, which gives each run an empty data folder of its own, and use joined to turn them
 * back into one text for searching or for failure messages.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

/// Runs the built game headless on a fresh data folder (a first run: the databases are made)
/// and returns every line it printed, standard output and errors together.
std::vector<std::string> firstRunLines(const std::string& extraFlags) {
    vorn::test::TempDir data;
    const std::string command = std::string(VORN_GAME_BINARY) + " --headless --frames 3 --data-dir '" +
                                data.path().string() + "' " + extraFlags + " 2>&1";
    const vorn::test::ProgramRun run = vorn::test::runProgram(command);
    // Not an ASSERT, since a fatal assertion needs a function returning void; the lines still
    // reach the caller after a failed run.
    EXPECT_EQ(run.status, 0) << command;
    std::vector<std::string> lines;
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(RunOutputTest, ADefaultRunPrintsOnlyItsFrameLine) {
    const std::vector<std::string> lines = firstRunLines("");
    ASSERT_EQ(lines.size(), 1u) << joined(lines);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the line open.
    EXPECT_EQ(lines.front().rfind("vorn: 3 frames in ", 0), 0u) << lines.front();
}

TEST(RunOutputTest, AVerboseRunAlsoSaysWhatItLoaded) {
    const std::string text = joined(firstRunLines("-v"));
    for (const char* expected : {"sound: preload effect", "animation pack", "mission table: insert", "vorn: 3 frames"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

}  // namespace
