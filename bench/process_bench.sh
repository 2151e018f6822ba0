#!/usr/bin/env bash
# tamvero-convert as a whole process on a generated 1,000,000-track M3U8 with its side copy,
# with and without --no-sync, beside its floor (dd reading the input and writing as many bytes
# in the same blocks, with the same syncs or none) and beside a plain Python script of the
# same job. Medians of five runs; ratios are what to compare between runs.
# Usage: process_bench.sh TAMVERO-CONVERT PLAYLIST-GENERATOR [TRACKS]
set -euo pipefail
convert=$1
generate=$2
tracks=${3:-1000000}
here=$(dirname "$0")
folder=$(mktemp -d "${TMPDIR:-/tmp}/tamvero-process-XXXXXX")
trap 'rm -rf "$folder"' EXIT
"$generate" "$folder/Library.m3u8" "$tracks"
# No prefix: every entry is written as it stands, the heaviest case.
prefix=
# The converter's own block size.
block=$((256 * 1024))

# Median wall time, in seconds, of five runs of the command. Each run starts with nothing
# left to write back, so that none pays for the one before.
median() {
    local times=()
    for _ in 1 2 3 4 5; do
        local start end
        sync
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=("$(((end - start) / 1000))")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 3p | awk '{printf "%.3f", $1 / 1e6}'
}

floor() {  # floor SYNC: read the input, write the two outputs' bytes, in the converter's blocks
    local sync=$1
    dd if="$folder/Library.m3u8" of=/dev/null bs="$block" status=none
    dd if=/dev/zero of="$folder/floor.wpl" bs="$block" count="$wplBlocks" $sync status=none
    dd if=/dev/zero of="$folder/floor.m3u" bs="$block" count="$copyBlocks" $sync status=none
}

"$convert" -q "$folder/Library.m3u8"
wplBlocks=$((($(stat -c %s "$folder/Library.wpl") + block - 1) / block))
copyBlocks=$((($(stat -c %s "$folder/Library.m3u") + block - 1) / block))
echo "input: $tracks tracks, $(($(stat -c %s "$folder/Library.m3u8") / 1000000)) MB"

fast=$(median "$convert" -q --no-sync "$folder/Library.m3u8")
synced=$(median "$convert" -q "$folder/Library.m3u8")
floorFast=$(median floor "")
floorSynced=$(median floor conv=fsync)
python=$(median python3 "$here/convert_playlist.py" "$folder/Library.m3u8" "$folder/Python.wpl" "")
peak=$( { /usr/bin/time -f %M "$convert" -q --no-sync "$folder/Library.m3u8"; } 2>&1 | tail -n 1)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "tamvero-convert --no-sync: $(ratio "$fast" "$floorFast") x its floor without syncs"
echo "tamvero-convert, synced:   $(ratio "$synced" "$floorSynced") x its floor with the same syncs"
echo "the Python script:         $(ratio "$python" "$fast") x tamvero-convert --no-sync"
echo "peak memory: $((peak / 1024)) MiB"
echo "(medians in seconds: --no-sync $fast, synced $synced, floors $floorFast and $floorSynced," \
    "Python $python)"
