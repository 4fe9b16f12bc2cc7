// Child processes and scratch files for the runner's tests.
#include "support/run_program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace desktop::testing {

namespace fs = std::filesystem;

// A failed start does not throw: pid_ stays -1 and the message waits in startError_ until wait()
// puts it in the result's errors.
ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment) {
    // The process id separates test processes and the counter separates children of one process,
    // so no two live children share an errors file.
    static std::atomic<int> runs{0};
    errorsFile_ = (fs::temp_directory_path() /
                   ("makeover-run-" + std::to_string(getpid()) + "-" + std::to_string(runs++)))
                      .string();

    // The pointers borrow from program and args, which outlive the spawn call; posix_spawn does
    // not modify the strings, hence the const_cast. Both arrays must end in a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The extra entries first: the first of two equal names is the one read.
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens the file as its own standard error, so the parent holds no descriptor to
    // close. O_TRUNC clears anything left under the same name.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        startError_ = std::string("cannot start ") + program + ": " + std::strerror(errno);
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

// SIGKILL cannot be caught, so the wait that follows ends; it also removes the errors file. Once a
// result has been returned pid_ is -1 and nothing happens here.
ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        wait();
    }
}

void ChildProcess::sendSignal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

RunResult ChildProcess::finish(bool reaped, int waitStatus) {
    // Cleared so that later signals and the destructor cannot reach a reaped id, which the system
    // may give to another process.
    pid_ = -1;
    RunResult result;
    // At most one of these applies. An exit with 3 gives status 3 and signal 0; a death by SIGKILL
    // gives status -1 and signal 9.
    if (reaped && WIFEXITED(waitStatus)) result.status = WEXITSTATUS(waitStatus);
    if (reaped && WIFSIGNALED(waitStatus)) result.signal = WTERMSIG(waitStatus);
    result.errors = startError_ + readFile(errorsFile_);
    std::error_code ec;
    // The error_code form does not throw when the file cannot be removed, which matters because
    // the destructor comes through here.
    fs::remove(errorsFile_, ec);
    return result;
}

// Polls every 2 ms, looking at the child before the clock, so even a zero timeout checks once. On
// a timeout pid_ is kept, and the caller may signal the child or wait again.
std::optional<RunResult> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t ended = pid_ > 0 ? waitpid(pid_, &status, WNOHANG) : -1;
        if (ended > 0 || (ended < 0 && errno != EINTR)) return finish(ended > 0, status);
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

RunResult ChildProcess::wait() {
    int status = 0;
    pid_t ended = -1;
    // A signal arriving in the test process can interrupt waitpid with EINTR, so the call is
    // repeated. Without a child the loop is skipped and ended stays -1, which finish() takes as
    // not reaped.
    while (pid_ > 0 && (ended = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    return finish(ended > 0, status);
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment) {
    return ChildProcess(program, args, environment).wait();
}

RunResult runMakeover(const std::vector<std::string>& args) { return runProgram(MAKEOVER_RUNNER, args); }

std::vector<std::string> headlessScriptArgs() {
    return {"--headless", "--size", "540x960", "--script", "s.txt", "--events", "events.jsonl"};
}

// The script goes to the current folder, which the child inherits, so a test should enter its own
// folder first.
RunResult runHeadlessScript(const std::string& script) {
    writeFile("s.txt", script);
    return runMakeover(headlessScriptArgs());
}

namespace {

// The folders handed out, removed when the program ends; the tests work
// inside them, so the program leaves them first.
class ScratchFolders {
public:
    ~ScratchFolders() {
        // The error_code overloads keep a failed removal from throwing out of the destructor and
        // let the remaining folders still be tried.
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(ec), ec);
        for (const fs::path& folder : folders_) fs::remove_all(folder, ec);
    }
    void keep(const fs::path& folder) {
        if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
    }

private:
    std::vector<fs::path> folders_;
};

}  // namespace

// Asking for the same name again in one process empties and reuses that folder, so earlier files
// are lost. The static is built on the first call and cleans up at normal exit.
std::string freshFolder(const std::string& name) {
    static ScratchFolders scratch;
    const fs::path folder = fs::temp_directory_path() / ("makeover-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    scratch.keep(folder);
    return folder.string();
}

// A file that cannot be opened reads as an empty string, not an error; finish() relies on this
// when no errors file was created.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces existing content. The temporary stream closes at the end of the statement, so a child
// started next sees the whole file.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> readLines(const std::string& path) {
    std::istringstream in(readFile(path));
    std::vector<std::string> lines;
    // A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    // An unset PATH is read as empty, which gives no folders and so false.
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((fs::path(folder) / name).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace desktop::testing
