/*
 * Starts a program with posix_spawn and runs one poll loop that writes its input, drains its
 * output and ready pipes, and stops when both output pipes close or the time limit passes; it then
 * reaps the child and records the exit code or the terminating signal. BuildEnvironment merges the
 * caller's entries into a copy of the current environment. CStrings turns string vectors into the
 * null-terminated pointer arrays that posix_spawn takes. An optional fourth pipe, the ready
 * channel, becomes descriptor 3 in the child, and the awaited line on it triggers onReady or a
 * SIGTERM.
 */
#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

void SetNonBlocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

std::vector<std::string> BuildEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const auto& entry : extra) {
        const auto equals = entry.find('=');
        const auto name = entry.substr(0, equals) + '=';
        // Any entry with the same name is dropped first, so an added entry replaces it instead of
        // being duplicated. An entry without '=' has equals == npos, so substr takes the whole
        // string and the entry only removes. The prefix includes '=', so removing "HOME" keeps
        // "HOMEDIR=x".
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        if (equals != std::string::npos) env.push_back(entry);
    }
    return env;
}

std::vector<char*> CStrings(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string ProgramPath(const std::string& name)
{
    return std::string(PROGRAM_DIR) + "/" + name;
}

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options)
{
    ProcessResult result;
    int in[2], out[2], err[2], ready[2];
    // If any pipe fails, the default result is returned with exitCode -1. Every pipe is
    // close-on-exec, so only the descriptors that the file actions duplicate onto 0 to 3 reach the
    // child.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC) || pipe2(ready, O_CLOEXEC))
        return result;
    // The ready channel's write end becomes descriptor 3 in the child; keep
    // its source clear of the low numbers the other duplications write to.
    const int readyWrite = fcntl(ready[1], F_DUPFD_CLOEXEC, 10);
    close(ready[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    if (options.closeStdout) {
        // With descriptor 1 closed, or redirected to a file, nothing in the child holds out[1].
        // Once the parent closes its copy, the out pipe reads end of file at once and result.out
        // stays empty.
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else if (!options.stdoutFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.stdoutFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<std::string> extraEnv = options.extraEnv;
    if (!options.awaitLine.empty()) {
        // Without awaitLine nothing is duplicated onto 3, so readyWrite closes at exec and the
        // ready pipe simply reaches end of file.
        posix_spawn_file_actions_adddup2(&actions, readyWrite, 3);
        extraEnv.push_back("AFX_READY_FD=3");
    }

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    auto env = BuildEnvironment(extraEnv);
    auto argvPointers = CStrings(argv);
    auto envPointers = CStrings(env);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(),
                                    envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copies of the child's pipe ends, or the output pipes would never
    // reach end of file and the loop would run until the time limit.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    close(readyWrite);
    if (spawned != 0) {
        for (int fd : {in[1], out[0], err[0], ready[0]}) close(fd);
        result.err = "cannot start " + program + ": " + std::strerror(spawned);
        return result;
    }

    SetNonBlocking(in[1]);
    SetNonBlocking(out[0]);
    SetNonBlocking(err[0]);
    SetNonBlocking(ready[0]);
    // With SIGPIPE ignored, a write to a child that has closed its input fails with EPIPE instead
    // of ending the test program, and the loop then closes inFd. The setting is process-wide and
    // stays in place after the call.
    std::signal(SIGPIPE, SIG_IGN);

    std::size_t written = 0;
    int inFd = in[1];
    // With no input, standard input is closed at once, so the child reads end of file on its first
    // read.
    if (options.input.empty()) {
        close(inFd);
        inFd = -1;
    }
    const auto start = Clock::now();
    bool readySeen = options.awaitLine.empty();
    int outFd = out[0], errFd = err[0], readyFd = ready[0];
    while (outFd >= 0 || errFd >= 0) {
        const auto left = options.timeout - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        // Closed streams hold -1, which poll ignores, so each stream keeps a fixed slot: 0 out, 1
        // err, 2 ready, 3 input.
        pollfd fds[4] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {readyFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (poll(fds, 4, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        char buffer[65536];
        for (int i = 0; i < 3; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? result.out : i == 1 ? result.err : result.ready).append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EAGAIN) {
                close(fds[i].fd);
                (i == 0 ? outFd : i == 1 ? errFd : readyFd) = -1;
            }
        }
        // The awaited text counts only at the start of the channel or right after a newline.
        // readySeen then stays set, so this fires once.
        if (!readySeen && (result.ready.starts_with(options.awaitLine) ||
                           result.ready.find('\n' + options.awaitLine) != std::string::npos)) {
            readySeen = true;
            if (options.onReady) {
                options.onReady(pid);
            } else {
                kill(pid, SIGTERM);
            }
        }
        // Input is written in as many pieces as the pipe accepts; after an error, or once all of
        // it is written, the write end is closed so that the child sees end of file.
        if (inFd >= 0 && (fds[3].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(inFd, options.input.data() + written, options.input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (n < 0 || written == options.input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    for (int fd : {inFd, outFd, errFd, readyFd}) {
        if (fd >= 0) close(fd);
    }
    int status = 0;
    // After a timeout, the SIGKILL sent in the loop ends the child; exitCode stays -1 and
    // termSignal 0 unless the matching status case applies.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.termSignal = WTERMSIG(status);
    return result;
}
