#!/usr/bin/env bash
# Fuzzes the save-file reader with clang's libFuzzer for SECONDS (default 60) and fails when it
# finds anything (the failing input is kept under build-fuzz/fuzz/findings/).
#   fuzz/run_save_file_fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
run_for="${1:-60}"
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DWARDSHIFT_FUZZ=ON -DWARDSHIFT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target save_file_reader_fuzz
corpus="$build/fuzz/corpus/save_file_reader"
findings="$build/fuzz/findings"
mkdir -p "$corpus" "$findings"
"$build/fuzz/save_file_reader_fuzz" -max_total_time="$run_for" -timeout=10 -print_final_stats=1 \
    -dict=fuzz/save_file_reader.dict -artifact_prefix="$findings/" "$corpus" fuzz/corpus/save_file_reader
