#!/usr/bin/env bash
# tamvero-convert between the formats, as a whole process, on the benchmark's generated
# playlist in each format, beside yardsticks measured in the same rounds: a bare expat parse of
# the same XML file (expat_count: counts the elements, 1 MiB buffers), today's M3U8 to WPL
# conversion, and a plain Python script of the same jobs. Medians of five rounds (rounds.sh);
# peak memory of each pair. Usage: formats_bench.sh BUILD-FOLDER [TRACKS]
set -euo pipefail
build=$1
tracks=${2:-1000000}
here=$(dirname "$0")
folder=$(mktemp -d "${TMPDIR:-/tmp}/tamvero-formats-XXXXXX")
trap 'rm -rf "$folder"' EXIT
convert="$build/src/cli/tamvero-convert -q -f --no-sync"
"$build/bench/make_playlist" "$folder/Library.m3u8" "$tracks"
for format in wpl xspf pls; do $convert --to $format -o "$folder/Library.$format" "$folder/Library.m3u8"; done
for format in m3u8 wpl xspf pls; do
    echo "input: Library.$format, $(($(stat -c %s "$folder/Library.$format") / 1000000)) MB"
done

# The jobs: from, to.
jobs=(m3u8:wpl wpl:m3u8 xspf:wpl pls:wpl m3u8:xspf m3u8:pls)
declare -A commands
for job in "${jobs[@]}"; do
    from=${job%:*} to=${job#*:}
    commands[$job]="$convert --to $to -o $folder/out-$from.$to $folder/Library.$from"
    commands[python-$job]="python3 $here/convert_formats.py $from $to $folder/Library.$from $folder/py-$from.$to"
done
commands[expat-wpl]="$build/bench/expat_count $folder/Library.wpl"
commands[expat-xspf]="$build/bench/expat_count $folder/Library.xspf"
order=(expat-wpl expat-xspf "${jobs[@]}")
for job in "${jobs[@]}"; do order+=("python-$job"); done

# The script is a yardstick only if it does the same jobs.
for name in "${order[@]}"; do eval "${commands[$name]}" >/dev/null; done
for job in "${jobs[@]}"; do
    from=${job%:*} to=${job#*:}
    if ! cmp -s "$folder/out-$from.$to" "$folder/py-$from.$to"; then
        # The titles of documents named after their outputs differ in name only.
        if ! cmp -s <(sed 1,3d "$folder/out-$from.$to") <(sed 1,3d "$folder/py-$from.$to"); then
            echo "the Python script writes other bytes than tamvero-convert: $from to $to" >&2
            exit 1
        fi
    fi
done

source "$here/rounds.sh"
run_rounds 0.5
peak() { { /usr/bin/time -f %M bash -c "${commands[$1]}"; } 2>&1 | tail -n 1; }

echo "bare expat parse: WPL $(seconds expat-wpl) s, XSPF $(seconds expat-xspf) s"
echo "M3U8 to WPL (today's): $(seconds m3u8:wpl) s, peak $(($(peak m3u8:wpl) / 1024)) MiB"
for job in wpl:m3u8 xspf:wpl; do
    echo "${job/:/ to }: $(seconds "$job") s, $(ratio "$job" "expat-${job%:*}") x the bare parse," \
        "Python $(ratio "python-$job" "$job") x slower, peak $(($(peak "$job") / 1024)) MiB"
done
for job in pls:wpl m3u8:xspf m3u8:pls; do
    echo "${job/:/ to }: $(seconds "$job") s, $(ratio "$job" m3u8:wpl) x M3U8 to WPL," \
        "Python $(ratio "python-$job" "$job") x slower, peak $(($(peak "$job") / 1024)) MiB"
done
