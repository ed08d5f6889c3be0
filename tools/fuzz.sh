#!/usr/bin/env bash
# The long fuzz run of the save-file reader: builds the game and the fuzz
# target in the build folder (a clang tree inside it when the compiler is not
# clang) and runs the fuzzer for SECONDS (default 600), starting from the
# game's own save files. Its corpus grows in BUILD/fuzz-runs/record-file,
# where any input that breaks the reader is kept under artifacts/.
# Usage: tools/fuzz.sh [SECONDS]   (the build folder is $VELLORIN_BUILD_DIR, or build)
set -euo pipefail

seconds="${1:-600}"
cd "$(dirname "$0")/.."
build="$(realpath -m "${VELLORIN_BUILD_DIR:-build}")"

cmake -S . -B "$build" -G Ninja -DVELLORIN_WERROR=ON >/dev/null
cmake --build "$build" --target vellorin record_file_fuzz
exec tools/run-fuzzer.sh "$build/fuzz/record_file_fuzz" "$build/vellorin" "$build/fuzz-runs/record-file" "$seconds"
