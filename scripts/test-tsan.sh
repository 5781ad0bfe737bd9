#!/usr/bin/env bash
# Builds the utility library's tests with ThreadSanitizer into build-tsan/ (or $PELMORA_TSAN_BUILD_DIR)
# and runs them; any report fails the run. Only these targets are built: the library (the database
# layer with its worker thread, the run loops, the tweens) is standard C++ and SQLite, all of it seen
# by the sanitizer. Code that meets Qt is left out, because Qt's own locks are not instrumented and
# the reports through them would be false.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PELMORA_TSAN_BUILD_DIR:-$root/build-tsan}"
jobs="${PELMORA_JOBS:-$(nproc)}"
bash "$root/scripts/setup.sh"

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DPELMORA_SANITIZE=thread -DPELMORA_BUILD_BENCH=OFF -DPELMORA_WERROR=ON >/dev/null
targets=(test_trelix_util test_trelix_events test_trelix_math test_trelix_tween test_trelix_sqlite)
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"
# Each program runs whole, one after the other: the sanitizer's slowdown stays out of ctest's bounds.
for t in "${targets[@]}"; do
    echo "== $t"
    "$build/tests/$t" --gtest_brief=1
done
