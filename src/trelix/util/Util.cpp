#include "trelix/util/Util.h"

#include "trelix/util/RunLoop.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace trelix {

namespace {

struct PendingCall {
    std::function<void()> call;
    RunLoop* loop = nullptr;
    RunLoop::TimerId timer = 0;
};

// Only pending calls are kept; a finished or stopped id simply has no entry any more, so the list
// does not grow with the number of calls ever made.
struct DeferredCalls {
    std::int32_t nextId = 0;
    std::map<std::int32_t, PendingCall> pending;
};

DeferredCalls& deferredCalls() {
    static DeferredCalls calls;
    return calls;
}

std::string twoDigits(std::int64_t n) {
    std::string s = std::to_string(n);
    return n < 10 ? "0" + s : s;
}

} // namespace

std::int32_t Util::schedule(std::function<void()> call, std::int32_t delayMs) {
    DeferredCalls& calls = deferredCalls();
    const std::int32_t id = calls.nextId++;
    RunLoop& loop = RunLoop::current();
    PendingCall& entry = calls.pending[id];
    entry.call = std::move(call);
    entry.loop = &loop;
    entry.timer = loop.startTimer(delayMs, [id] { fire(id); });
    return id;
}

void Util::fire(std::int32_t id) {
    DeferredCalls& calls = deferredCalls();
    auto it = calls.pending.find(id);
    if (it == calls.pending.end())
        return;
    // Take the call out first: it may defer or stop further calls while it runs.
    std::function<void()> call = std::move(it->second.call);
    calls.pending.erase(it);
    call();
}

void Util::stopDoLaterAction(std::int32_t id) {
    DeferredCalls& calls = deferredCalls();
    auto it = calls.pending.find(id);
    if (it == calls.pending.end())
        return;
    // A loop that is no longer current may already be gone; its timer then finds no entry.
    if (RunLoop::hasCurrent() && &RunLoop::current() == it->second.loop)
        it->second.loop->cancelTimer(it->second.timer);
    calls.pending.erase(it);
}

std::size_t Util::pendingDoLaterCount() {
    return deferredCalls().pending.size();
}

List Util::convertTime(double seconds, bool asNumbers) {
    // Negative or non-finite times read as zero rather than as nonsense on screen.
    const double s = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0.0;
    const auto total = static_cast<std::int64_t>(s);
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total % 3600 / 60;
    const std::int64_t secs = total % 60;
    if (asNumbers)
        return List{Value(hours), Value(minutes), Value(secs)};
    const std::string h = twoDigits(hours), m = twoDigits(minutes), sec = twoDigits(secs);
    return List{Value(h), Value(m), Value(sec), Value(h + ":" + m + ":" + sec)};
}

std::string Util::getHexString(std::int64_t number, int digits, bool prefix) {
    const bool negative = number < 0;
    // Magnitude without overflow for the lowest int64.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(number) + 1u : static_cast<std::uint64_t>(number);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(magnitude));
    std::string body = buf;
    const int width = static_cast<int>(body.size()) + (negative ? 1 : 0);
    if (width < digits)
        body.insert(0, static_cast<std::size_t>(digits - width), '0');
    return std::string(prefix ? "0x" : "") + (negative ? "-" : "") + body;
}

} // namespace trelix
