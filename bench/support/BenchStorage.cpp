/*
 * Makes a temporary folder for a benchmark and fills a storage folder with a database copy, a
 * small settings file and an empty marker file.
 */
#include "support/BenchStorage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace bench {

std::optional<fs::path> makeTempRoot(const char* prefix) {
    // mkdtemp replaces the six X's in place, so the string must be writable; afterwards it holds
    // the real path.
    std::string pattern = std::string(prefix) + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return std::nullopt;
    }
    return fs::path(pattern);
}

void prepareNormalStorage(const fs::path& dir, const char* shippedDb) {
    fs::create_directories(dir);
    fs::copy_file(shippedDb, dir / "vrk.sqlite", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "pelmora-vezozi") << "[General]\nisVersion13=true\n";
    std::ofstream(dir / "firstEntry");
}

} // namespace bench
