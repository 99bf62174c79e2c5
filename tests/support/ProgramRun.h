#pragma once
#include <filesystem>
#include <string>

namespace vorn::test {

/// What a program run through the shell printed and how it ended.
struct ProgramRun {
    std::string output;  // what the command line sent to its stdout
    int status = -1;     // the exit status; -1 when it did not exit normally
};

/// Runs `command` with /bin/sh and waits for it.
ProgramRun runProgram(const std::string& command);

/// A program or folder of this build tree by its path in the tree ("host/desktop/vorn"), found
/// from the running test program's folder upwards; the path as given when no folder holds it.
std::filesystem::path inBuildTree(const std::filesystem::path& inTree);

}  // namespace vorn::test
