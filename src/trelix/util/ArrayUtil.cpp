/*
 * Cuts text into lists of values, copies, searches and edits such lists, and draws elements or
 * whole numbers at random. Text pieces and non-list values in a deep copy go through ObjectUtil.
 * The random operations share one generator, so each draw moves on the state that the next one
 * starts from. Picking and removing change the caller's list, while the other operations leave
 * their input as it was.
 */
#include "trelix/util/ArrayUtil.h"

#include "trelix/util/ObjectUtil.h"
#include "trelix/util/StringUtil.h"

#include <algorithm>
#include <random>
#include <unordered_set>

namespace trelix {

namespace {

// Seeded once, on the first call; later calls continue the same sequence instead of restarting it.
std::mt19937_64& generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

// The distribution includes both ends, hence size - 1. The size must not be 0, which would wrap
// around to the largest index; both callers return early for an empty list.
std::size_t randomIndex(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(generator());
}

} // namespace

List ArrayUtil::parseToArray(std::string_view text, std::string_view separator) {
    List out;
    // An empty separator matches at every position without moving the search forward, so the loop
    // below would never end.
    if (separator.empty()) {
        for (char32_t c : StringUtil::toCodePoints(text))
            out.push_back(ObjectUtil::castValue(StringUtil::fromCodePoints(std::u32string(1, c))));
        return out;
    }
    std::size_t from = 0;
    for (;;) {
        const auto pos = text.find(separator, from);
        // The piece after the last separator is added even when it is empty: "a,,b," cut at ","
        // gives four pieces.
        out.push_back(ObjectUtil::castValue(
            text.substr(from, pos == std::string_view::npos ? std::string_view::npos : pos - from)));
        if (pos == std::string_view::npos)
            break;
        from = pos + separator.size();
    }
    return out;
}

List ArrayUtil::clone(const List& list, bool deep) {
    if (!deep)
        return list;
    List out;
    out.reserve(list.size());
    for (const Value& v : list)
        out.push_back(v.isList() ? Value(clone(v.list(), true)) : ObjectUtil::clone(v));
    return out;
}

bool ArrayUtil::contains(const List& list, const Value& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::optional<Value> ArrayUtil::randomChoose(const List& list) {
    if (list.empty())
        return std::nullopt;
    return list[randomIndex(list.size())];
}

std::optional<List> ArrayUtil::randomPick(List& list) {
    if (list.empty())
        return std::nullopt;
    const std::size_t i = randomIndex(list.size());
    List picked{std::move(list[i])};
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return picked;
}

bool ArrayUtil::remove(List& list, const Value& item) {
    if (item.isNull())
        return false;
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

std::vector<std::int64_t> ArrayUtil::getIntArray(std::int64_t lowest, std::int64_t highest, bool repeats,
                                                 int count) {
    // The distribution needs its bounds in ascending order, so swapped arguments are accepted
    // here.
    if (lowest > highest)
        std::swap(lowest, highest);
    std::vector<std::int64_t> out;
    if (count <= 0)
        return out;
    std::uniform_int_distribution<std::int64_t> pick(lowest, highest);
    if (repeats) {
        for (int i = 0; i < count; ++i)
            out.push_back(pick(generator()));
        return out;
    }
    // Distinct numbers: the whole range shuffled when it is small, otherwise a random subset
    // (Floyd's selection) shuffled, so that a huge range needs no huge list.
    const auto span = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest);
    const std::uint64_t wanted = static_cast<std::uint64_t>(count);
    // With count 10, the range 1 to 40 (span 39) is listed whole, while 1 to 41 (span 40) goes to
    // the selection below.
    if (span < wanted * 4) {
        for (std::uint64_t k = 0; k <= span; ++k)
            out.push_back(static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) + k));
        std::shuffle(out.begin(), out.end(), generator());
        if (out.size() > wanted)
            out.resize(wanted);
        return out;
    }
    std::unordered_set<std::int64_t> chosen;
    // The whole int64 range has one number more than fits; leaving out the highest is harmless.
    const std::uint64_t n = span == UINT64_MAX ? span : span + 1;
    // Each round adds one number. A repeated draw is replaced by offset j, which no earlier round
    // could reach. For 1 to 100 and count 10, j runs from 90 to 99.
    for (std::uint64_t j = n - wanted; j < n; ++j) {
        const auto r = std::uniform_int_distribution<std::uint64_t>(0, j)(generator());
        const auto candidate = static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) + r);
        const auto last = static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) + j);
        out.push_back(chosen.insert(candidate).second ? candidate : last);
        if (out.back() == last)
            chosen.insert(last);
    }
    // High numbers can only enter in late rounds, so without this shuffle the order would not be
    // random.
    std::shuffle(out.begin(), out.end(), generator());
    return out;
}

} // namespace trelix
