#!/usr/bin/env bash
# tamvero-convert on a PLS whose entries come in the order of their numbers (read as it
# streams) and on the same entries with their numbers falling (held, then put in order), every
# tenth number given to two entries (each run warns of them, unheard): medians of five rounds (rounds.sh), their ratio, and the
# peak memory of each beside the file's size. Both must write the same bytes.
# Usage: pls_order_bench.sh BUILD-FOLDER [TRACKS]
set -euo pipefail
build=$1
tracks=${2:-1000000}
here=$(dirname "$0")
folder=$(mktemp -d "${TMPDIR:-/tmp}/tamvero-pls-XXXXXX")
trap 'rm -rf "$folder"' EXIT
convert="$build/src/cli/tamvero-convert -q -f --no-sync"
"$build/bench/make_playlist" "$folder/Library.m3u8" "$tracks"
$convert --to pls -o "$folder/Written.pls" "$folder/Library.m3u8"
# Entry n becomes number n - n / 10, so that every tenth number repeats; the falling file
# gives the numbers from the highest down, each number's entries in the order they came.
awk -v falling="$folder/Falling.pls" -v rising="$folder/Rising.pls" '
    /^(File|Title|Length)[0-9]+=/ {
        match($0, /[0-9]+=/)
        n = substr($0, RSTART, RLENGTH - 1) + 0
        number = n - int(n / 10)
        line = substr($0, 1, RSTART - 1) number substr($0, RSTART + RLENGTH - 1)
        print line > rising
        keys[number] = keys[number] line "\n"
        if (number > highest) highest = number
        next
    }
    { print > rising }
    END {
        print "[playlist]" > falling
        for (number = highest; number >= 1; --number) printf "%s", keys[number] > falling
    }' "$folder/Written.pls"
echo "input: $tracks entries, $(($(stat -c %s "$folder/Rising.pls") / 1000000)) MB"

declare -A commands
commands[rising]="$convert --to m3u8 -o $folder/rising.m3u8 $folder/Rising.pls 2>/dev/null"
commands[falling]="$convert --to m3u8 -o $folder/falling.m3u8 $folder/Falling.pls 2>/dev/null"
order=(rising falling)
for name in "${order[@]}"; do eval "${commands[$name]}"; done
if ! cmp -s "$folder/rising.m3u8" "$folder/falling.m3u8"; then
    echo "the falling PLS is written otherwise than the rising one" >&2
    exit 1
fi

source "$here/rounds.sh"
run_rounds 0.5
peak() { { /usr/bin/time -f %M bash -c "${commands[$1]}"; } 2>&1 | tail -n 1; }
echo "in order: $(seconds rising) s, peak $(($(peak rising) / 1024)) MiB"
echo "falling, with repeats: $(seconds falling) s, $(ratio falling rising) x in order," \
    "peak $(($(peak falling) / 1024)) MiB"
