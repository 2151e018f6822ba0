#!/usr/bin/env bash
# tamvero-convert as a whole process on a generated 1,000,000-track M3U8 with its side copy,
# with and without --no-sync, beside three yardsticks that do the same with the same syncs or
# none: the floor under any converter (reading the input and writing as many bytes in the same
# blocks), the job done the hand-tuned way (input mapped whole, lines found with memchr, 1 MiB
# buffers), and a plain Python script. Medians of five rounds, each running every command once,
# after a sync and a pause, so that drift hits all alike and no run pays for the one before.
# Usage: process_bench.sh BUILD-FOLDER [TRACKS]
set -euo pipefail
build=$1
tracks=${2:-1000000}
here=$(dirname "$0")
folder=$(mktemp -d "${TMPDIR:-/tmp}/tamvero-process-XXXXXX")
trap 'rm -rf "$folder"' EXIT
"$build/bench/make_playlist" "$folder/Library.m3u8" "$tracks"
convert=$build/src/cli/tamvero-convert
# No prefix: every entry is written as it stands, the heaviest case.
"$convert" -q "$folder/Library.m3u8"
wplBytes=$(stat -c %s "$folder/Library.wpl")
copyBytes=$(stat -c %s "$folder/Library.m3u")
echo "input: $tracks tracks, $(($(stat -c %s "$folder/Library.m3u8") / 1000000)) MB"

declare -A commands=(
    [fast]="$convert -q --no-sync $folder/Library.m3u8"
    [synced]="$convert -q $folder/Library.m3u8"
    [floorFast]="$build/bench/io_floor $folder/Library.m3u8 262144 $folder/f.wpl $wplBytes $folder/f.m3u $copyBytes"
    [floorSynced]="$build/bench/io_floor $folder/Library.m3u8 262144 $folder/f.wpl $wplBytes $folder/f.m3u $copyBytes --sync"
    [referenceFast]="$build/bench/reference_convert $folder/Library.m3u8 $folder/r.wpl"
    [referenceSynced]="$build/bench/reference_convert $folder/Library.m3u8 $folder/r.wpl '' --sync"
    [python]="python3 $here/convert_playlist.py $folder/Library.m3u8 $folder/p.wpl ''"
)
order=(fast floorFast referenceFast synced floorSynced referenceSynced python)
for name in "${order[@]}"; do eval "${commands[$name]}" >/dev/null; done  # old files in place
times=$folder/times
for _ in 1 2 3 4 5; do
    for name in "${order[@]}"; do
        # Written out, and a moment for the disk to finish what the writing left it (the
        # discards of freed blocks, say).
        sync
        sleep 1
        start=$(date +%s%N)
        eval "${commands[$name]}" >/dev/null
        end=$(date +%s%N)
        echo "$name $(((end - start) / 1000))" >>"$times"
    done
done
median() { awk -v n="$1" '$1 == n { print $2 }' "$times" | sort -n | sed -n 3p; }
ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN { printf "%.2f", a / b }'; }
seconds() { awk -v a="$(median "$1")" 'BEGIN { printf "%.3f", a / 1e6 }'; }
peak=$( { /usr/bin/time -f %M $convert -q --no-sync "$folder/Library.m3u8"; } 2>&1 | tail -n 1)

echo "tamvero-convert --no-sync: $(ratio fast floorFast) x the floor, $(ratio fast referenceFast) x the hand-tuned way, both without syncs"
echo "tamvero-convert, synced:   $(ratio synced floorSynced) x the floor, $(ratio synced referenceSynced) x the hand-tuned way, with the same syncs"
echo "the Python script:         $(ratio python fast) x tamvero-convert --no-sync"
echo "peak memory: $((peak / 1024)) MiB"
echo "(medians in seconds: --no-sync $(seconds fast), synced $(seconds synced), floor" \
    "$(seconds floorFast) and $(seconds floorSynced), hand-tuned $(seconds referenceFast) and" \
    "$(seconds referenceSynced), Python $(seconds python))"
