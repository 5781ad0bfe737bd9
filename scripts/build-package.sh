#!/usr/bin/env bash
# Builds the Debian package the way Debian builds its own: the program with dpkg-buildflags'
# flags (stack protector, fortify, relro and bindnow, with every other hardening feature), without
# tests or benchmarks, into build-deb/ (or the folder given), then pelmora_<version>_<arch>.deb there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-deb}"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_WERROR=ON \
    -DPELMORA_BUILD_TESTS=OFF -DPELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${PELMORA_JOBS:-$(nproc)}"
rm -f "$build"/pelmora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/pelmora_*.deb
