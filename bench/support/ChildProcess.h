#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct rusage;

namespace bench {

// The monotonic clock in nanoseconds, and the milliseconds left until `deadline` on it (0 when past).
std::int64_t monotonicNs();
int msLeft(std::int64_t deadline);

// Pointers to `strings`' texts, with the closing null, for a program's arguments or environment.
std::vector<char*> pointersTo(std::vector<std::string>& strings);

// A program started with its standard output on a pipe and its standard error thrown away.
struct Child {
    pid_t pid = 0;
    int out = -1;               // its standard output
    std::int64_t spawnedNs = 0; // the monotonic time just before it was started
};

// Starts `args[0]` with `args` and exactly the environment `env`; nothing if it cannot be started
// (the reason is printed).
std::optional<Child> spawnChild(std::vector<std::string> args, std::vector<std::string> env);

// Reads the child's output to its end into `text`, ending the child should the deadline pass, and
// reaps it, with its resource use in `usage` when given. True only when it exited with 0.
bool finishChild(Child& child, std::string& text, std::int64_t deadline, rusage* usage = nullptr);

// The monotonic time of the first frame a program printed ("first-frame-monotonic-ns N").
std::optional<std::int64_t> firstFrameOf(const std::string& text);

} // namespace bench
