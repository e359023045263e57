/*
 * Starts programs with posix_spawn in two ways. RunProcess sends output and errors to scratch
 * files, polls until the child ends while sampling its memory, then reads the files back.
 * RunningProcess leaves the child running and takes its output through a pipe, with buffered_
 * holding what was read past the last line handed out. Both take the program's full path as the
 * first argument, since PATH is not searched, and the argument list must not be empty.
 */
#include "testsupport/Process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "testsupport/TempDir.h"

extern char** environ;

namespace testsupport {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Inherited entries named in `changes` are dropped first and then added again only if they have a
// value, so no name appears twice because of a change.
std::vector<std::string> MergedEnvironment(
    const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (!changes.count(name)) out.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value) out.push_back(name + "=" + *value);
    return out;
}

// VmHWM of a running process in KiB; 0 once it has ended.
long HighWaterKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // An ended but unreaped process has no such line, which gives 0. The 6 skips "VmHWM:", and
    // atol passes over the blanks and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& args,
                         const std::map<std::string, std::optional<std::string>>& environment) {
    // With files instead of pipes the child can write any amount without blocking, although nobody
    // reads until it has ended.
    TempDir scratch;
    const std::string outFile = (scratch / "out").string();
    const std::string errFile = (scratch / "err").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);

    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // envp points into these strings, so `env` must stay unchanged and alive until the spawn has
    // returned.
    std::vector<std::string> env = MergedEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.err = "could not start " + args[0];
        return result;
    }
    // The child's rusage peak is no good here: spawning shares this process's
    // memory until the exec, and Linux carries that high-water mark over it,
    // so a child of a big test process would seem as big. Its own VmHWM,
    // read while it runs, is what it used.
    int status = 0;
    std::chrono::microseconds pause{200};
    while (true) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) break;
        // Keeping the maximum means that a reading of 0 from a child that has just ended does no
        // harm. The child is not reaped yet at this point, so the pid still belongs to it.
        result.peakKiB = std::max(result.peakKiB, HighWaterKiB(pid));
        std::this_thread::sleep_for(pause);
        // Pauses grow 200, 400, 800, 1600 and then stay at 2000 microseconds: short programs are
        // sampled closely, long ones cost little.
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
}

RunningProcess::RunningProcess(const std::vector<std::string>& args) {
    errFile_ = scratch_ / "err";
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end, or read would never report the end of the
    // output after the child has gone.
    close(fds[1]);
    out_ = fds[0];
    if (spawned == 0) pid_ = pid;
}

RunningProcess::~RunningProcess() {
    Kill();
    if (out_ >= 0) close(out_);
}

// Serves a line from the buffer if it holds a whole one, and otherwise blocks in read for more.
// One read may bring several lines; the rest waits in buffered_ for later calls.
std::optional<std::string> RunningProcess::ReadLine() {
    for (;;) {
        const size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t got = out_ >= 0 ? read(out_, chunk, sizeof chunk) : 0;
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        buffered_.append(chunk, size_t(got));
    }
}

void RunningProcess::Kill() {
    // Once the child has been reaped its pid may belong to another process, so no signal may be
    // sent then.
    if (pid_ <= 0 || ended_) return;
    kill(pid_, SIGKILL);
    Wait();
}

// Reaps the child once and remembers the code, so later calls return the same value. It does not
// read the pipe: a program that prints more than the pipe holds must be read with ReadLine first.
int RunningProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    if (!ended_) {
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        ended_ = true;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitCode_;
}

std::string RunningProcess::Errors() const {
    return ReadAll(errFile_);
}

}  // namespace testsupport
