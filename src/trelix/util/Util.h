#pragma once

#include "trelix/util/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace trelix {

// Deferred calls and small formatting helpers. Only static operations.
class Util {
public:
    Util() = delete;

    // Calls f(args...) once, delayMs milliseconds from now, on the user-interface thread. Returns the
    // id of the deferred call; ids count up from 0 for the life of the process and are never reused.
    template <class F, class... Args>
    static std::int32_t doLater(F&& f, std::int32_t delayMs, Args&&... args) {
        return schedule([fn = std::forward<F>(f), bound = std::make_tuple(std::forward<Args>(
                                                      args)...)]() mutable { std::apply(fn, bound); },
                        delayMs);
    }

    // Cancels a pending deferred call. Unknown, finished or already stopped ids are ignored.
    static void stopDoLaterAction(std::int32_t id);

    // Number of deferred calls still waiting.
    static std::size_t pendingDoLaterCount();

    // Whole hours, minutes (0-59) and seconds (0-59) of a number of seconds. With asNumbers, a list
    // of the three integers; otherwise the three as two-digit texts followed by "hh:mm:ss".
    static List convertTime(double seconds, bool asNumbers = false);

    // Lower-case base-16 text of the number, filled with "0" on the left to `digits` characters
    // (the minus sign of a negative number counts), with a "0x" prefix unless prefix is false.
    static std::string getHexString(std::int64_t number, int digits, bool prefix = true);

private:
    static std::int32_t schedule(std::function<void()> call, std::int32_t delayMs);
    static void fire(std::int32_t id);
};

} // namespace trelix
