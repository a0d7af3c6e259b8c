#!/usr/bin/env bash
# Fuzzes one target with clang's libFuzzer for SECONDS (default 60) and fails when it finds
# anything (the failing input is kept under build-fuzz/fuzz/findings/).
#   fuzz/run_fuzz.sh save_file_reader|scene_doc [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?which target: save_file_reader or scene_doc}"
run_for="${2:-60}"
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DWARDSHIFT_FUZZ=ON -DWARDSHIFT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target "${target}_fuzz"
corpus="$build/fuzz/corpus/$target"
findings="$build/fuzz/findings"
mkdir -p "$corpus" "$findings"
"$build/fuzz/${target}_fuzz" -max_total_time="$run_for" -timeout=10 -print_final_stats=1 \
    -dict="fuzz/$target.dict" -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target"
