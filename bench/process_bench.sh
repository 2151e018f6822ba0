#!/usr/bin/env bash
# tamvero-convert as a whole process on a generated 1,000,000-track M3U8 with its side copy,
# with and without --no-sync, beside three yardsticks that do the same with the same syncs or
# none: the floor under any converter (reading the input and writing as many bytes in the same
# blocks), the job done the hand-tuned way (input mapped whole, lines found with memchr, 1 MiB
# buffers), and a plain Python script. Medians of five rounds (rounds.sh).
# Usage: process_bench.sh BUILD-FOLDER [TRACKS]
set -euo pipefail
build=$1
tracks=${2:-1000000}
here=$(dirname "$0")
folder=$(mktemp -d "${TMPDIR:-/tmp}/tamvero-process-XXXXXX")
trap 'rm -rf "$folder"' EXIT
"$build/bench/make_playlist" "$folder/Library.m3u8" "$tracks"
convert=$build/src/cli/tamvero-convert

# The script is a yardstick only if it does the same job: on playlists of odd lines (a mark,
# CRs, markup, controls, bytes not in UTF-8, non-characters, byte 26, UTF-16) it must write
# what tamvero-convert writes, with and without a prefix.
odd=$folder/odd
mkdir -p "$odd/script"
printf '\xef\xbb\xbf#EXTM3U\r\n#EXTINF:1,Bj\xc3\xb8rn & \xe4\xb8\xad \xf0\x9f\x8e\xb5\r\n/m/a\tb<c>"d"&e.mp3\r\n/m/caf\xe9 \x80 \x81 \x9d.mp3\n\n/m/x\ry\x01z\x7f.mp3\n/m/\xef\xbf\xbe\xef\xbf\xbf.mp3\n/m/\xc0\xaf\xed\xa0\x80\xf0\x9f\x98.mp3\n#\xe9\n  \n/m/last\x1a/after\n' >"$odd/Odd.m3u8"
printf '/m/a.mp3\n/m/no end' >"$odd/NoEnd.m3u8"
printf '\xff\xfe/\x00m\x00\n\x00\x00\xd8a\x00\r\x00\n\x00\xe9\x00\x00\xdc\x3d\xd8\x35\xdf\n\x00x' >"$odd/Little.m3u8"
printf '\xfe\xff\x00/\x00m\x00\n\xd8\x00\x00a\x00\r\x00\n\x00\xe9\x00' >"$odd/Big.m3u8"
printf '\x1a/m/a.mp3\n' >"$odd/Ended.m3u8"
for input in "$odd"/*.m3u8; do
    name=$(basename "$input" .m3u8)
    for prefix in '' /m/; do
        "$convert" -q -f --no-sync -p "$prefix" "$input" 2>/dev/null
        python3 "$here/convert_playlist.py" "$input" "$odd/script/$name.wpl" "$prefix"
        for extension in wpl m3u; do
            if ! cmp -s "$odd/$name.$extension" "$odd/script/$name.$extension"; then
                echo "the Python script writes other bytes than tamvero-convert: $name.$extension, prefix '$prefix'" >&2
                exit 1
            fi
        done
    done
done

# No prefix: every entry is written as it stands, the heaviest case.
"$convert" -q -f "$folder/Library.m3u8"
wplBytes=$(stat -c %s "$folder/Library.wpl")
copyBytes=$(stat -c %s "$folder/Library.m3u")
echo "input: $tracks tracks, $(($(stat -c %s "$folder/Library.m3u8") / 1000000)) MB"

declare -A commands=(
    [fast]="$convert -q -f --no-sync $folder/Library.m3u8"
    [synced]="$convert -q -f $folder/Library.m3u8"
    [floorFast]="$build/bench/io_floor $folder/Library.m3u8 262144 $folder/f.wpl $wplBytes $folder/f.m3u $copyBytes"
    [floorSynced]="$build/bench/io_floor $folder/Library.m3u8 262144 $folder/f.wpl $wplBytes $folder/f.m3u $copyBytes --sync"
    [referenceFast]="$build/bench/reference_convert $folder/Library.m3u8 $folder/r.wpl"
    [referenceSynced]="$build/bench/reference_convert $folder/Library.m3u8 $folder/r.wpl '' --sync"
    [python]="python3 $here/convert_playlist.py $folder/Library.m3u8 $folder/p.wpl ''"
)
order=(fast floorFast referenceFast synced floorSynced referenceSynced python)
for name in "${order[@]}"; do eval "${commands[$name]}" >/dev/null; done  # old files in place
source "$here/rounds.sh"
run_rounds 1
peak=$( { /usr/bin/time -f %M $convert -q -f --no-sync "$folder/Library.m3u8"; } 2>&1 | tail -n 1)

echo "tamvero-convert --no-sync: $(ratio fast floorFast) x the floor, $(ratio fast referenceFast) x the hand-tuned way, both without syncs"
echo "tamvero-convert, synced:   $(ratio synced floorSynced) x the floor, $(ratio synced referenceSynced) x the hand-tuned way, with the same syncs"
echo "the Python script:         $(ratio python fast) x tamvero-convert --no-sync, $(ratio python floorFast) x the floor"
echo "peak memory: $((peak / 1024)) MiB"
echo "(medians in seconds: --no-sync $(seconds fast), synced $(seconds synced), floor" \
    "$(seconds floorFast) and $(seconds floorSynced), hand-tuned $(seconds referenceFast) and" \
    "$(seconds referenceSynced), Python $(seconds python))"
