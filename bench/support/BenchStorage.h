#pragma once

#include <filesystem>
#include <optional>

namespace bench {

// A fresh folder under /tmp named after `prefix` ("/tmp/pelmora-startup-bench"); nothing if it
// cannot be made (the reason is printed).
std::optional<std::filesystem::path> makeTempRoot(const char* prefix);

// The storage of a registered user whose working copy of `shippedDb` is current.
void prepareNormalStorage(const std::filesystem::path& dir, const char* shippedDb);

} // namespace bench
