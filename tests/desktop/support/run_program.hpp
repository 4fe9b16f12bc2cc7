// Runs the desktop runner (or any program) as a child process, for the
// tests that check the whole program: its exit status and its output files.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace desktop::testing {

struct RunResult {
    int status = -1;        // the exit status; -1 when it did not exit normally
    int signal = 0;         // the signal that ended it, if one did
    std::string errors;     // what it wrote to standard error
};

// A program running beside the test, with its standard error in a file.
class ChildProcess {
public:
    // Starts `program` with `args` and extra environment entries "NAME=value".
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();   // kills and reaps a program still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void sendSignal(int signal) const;
    // Its result once it has ended within `timeout`; none when it still runs.
    std::optional<RunResult> waitFor(std::chrono::milliseconds timeout);
    RunResult wait();

private:
    RunResult finish(bool reaped, int waitStatus);
    pid_t pid_ = -1;
    std::string errorsFile_;
    std::string startError_;
};

// Runs `program` with `args`, extra environment entries "NAME=value" added,
// and waits for it.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment = {});

// The built runner with these arguments.
RunResult runMakeover(const std::vector<std::string>& args);

// The arguments of a headless run at 540 × 960 (visible 576 × 1024) of the
// script "s.txt", writing its events to "events.jsonl", both in the current
// folder.
std::vector<std::string> headlessScriptArgs();
// Writes `script` to "s.txt" in the current folder and plays it so.
RunResult runHeadlessScript(const std::string& script);

// A fresh, empty folder for one test's files, under TMPDIR when it is set.
// It is removed with everything in it when the test program exits.
std::string freshFolder(const std::string& name);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
// The lines of a file.
std::vector<std::string> readLines(const std::string& path);

bool programOnPath(const std::string& name);

}  // namespace desktop::testing
