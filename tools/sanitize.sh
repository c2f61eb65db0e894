#!/usr/bin/env bash
# Builds the program's tests with the address and undefined-behaviour
# sanitizers (g++, in build-sanitize/) and runs the whole suite there. Any
# report fails the test that caused it: errors stop the program at once
# (-fno-sanitize-recover, halt_on_error) and leaks are checked at exit.
# Leak reports whose stack lies wholly in system libraries are suppressed by
# tools/sanitizers/lsan.supp; nothing of the program's own is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
root="$PWD"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DKANJI_BENCH=OFF -DKANJI_PACKAGE_TESTS=OFF -DKANJI_HOME="$root/build-sanitize/home"
cmake --build build-sanitize -j "$(nproc)"
cd build-sanitize
ctest --output-on-failure -j "$(nproc)"
