/*
 * Starts a program with its output on a pipe, gathers that output up to a deadline and picks the
 * first frame's time out of it. spawnChild hands over the pipe's read end and the process id; one
 * call of finishChild must follow, since it closes the one and reaps the other. Deadlines and
 * spawnedNs are both on the monotonic clock.
 */
#include "support/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Rounds down to whole milliseconds: 2.9 ms left gives 2, and less than one gives 0, with which
// poll returns at once.
int msLeft(std::int64_t deadline) {
    return static_cast<int>(std::max<std::int64_t>(0, (deadline - monotonicNs()) / 1000000));
}

// The pointers lead into the strings themselves, so `strings` must outlive them and stay unchanged
// meanwhile.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

std::optional<Child> spawnChild(std::vector<std::string> args, std::vector<std::string> env) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added: the pipe has to become standard output
    // before its original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = pointersTo(args);
    std::vector<char*> envp = pointersTo(env);
    Child child;
    child.spawnedNs = monotonicNs();
    const int rc = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own copy of the write end, read would not see the end of the
    // output, even after the child had exited.
    close(out[1]);
    // posix_spawn returns the error number itself, which is why strerror gets rc and not errno.
    if (rc != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(rc));
        return std::nullopt;
    }
    child.out = out[0];
    return child;
}

bool finishChild(Child& child, std::string& text, std::int64_t deadline, rusage* usage) {
    for (;;) {
        pollfd p{child.out, POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0) {
            kill(child.pid, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t n = read(child.out, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(child.out);
    child.out = -1;
    int status = 0;
    while (wait4(child.pid, &status, 0, usage) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<std::int64_t> firstFrameOf(const std::string& text) {
    const std::string key = "first-frame-monotonic-ns ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    // strtoll stops at the first character that is no digit, so the lines printed after the number
    // do no harm.
    return std::strtoll(text.c_str() + at + key.size(), nullptr, 10);
}

} // namespace bench
