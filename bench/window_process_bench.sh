#!/usr/bin/env bash
# The window as a whole process beside tamvero-convert on the same generated 200,000-track
# M3U8: `tamvero FILE` under a real X server (run under xvfb-run), its save dialog answered
# with the keyboard, timed from that answer until both outputs are in place; tamvero-convert
# timed as a whole process, with the same prefix. Medians of five rounds.
# Usage: window_process_bench.sh BUILD-FOLDER [TRACKS] [TAMVERO]
set -euo pipefail
build=$(realpath "$1")
tracks=${2:-200000}
tamvero=$(realpath "${3:-$build/src/app/tamvero}")
convert=$build/src/cli/tamvero-convert
folder=$(mktemp -d "${TMPDIR:-/tmp}/tamvero-window-process-XXXXXX")
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
prefix=/home/listener/Music/  # the generator's, so that no finding asks for a box
"$build/bench/make_playlist" "$folder/Library.m3u8" "$tracks"
mkdir "$folder/out" "$folder/cli"
printf '; bench\n\n%s/out/\n%s\n' "$folder" "$prefix" >"$folder/Tamvero.ini"
cd "$folder"

now() { date +%s%N; }

# One conversion through the window; prints its time in microseconds.
window_round() {
    rm -f out/Library.wpl out/Library.m3u
    QT_QPA_PLATFORM=xcb "$tamvero" "$folder/Library.m3u8" >/dev/null 2>&1 &
    pid=$!
    local dialog start end
    dialog=$(timeout 20 xdotool search --sync --name '^Choose playlist to create$' | head -n 1)
    xdotool windowfocus --sync "$dialog"
    sleep 0.5  # the dialog settled, as a user would see it
    start=$(now)
    xdotool key --clearmodifiers Return
    until [[ -f out/Library.wpl && -f out/Library.m3u ]]; do sleep 0.002; done
    end=$(now)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    echo $(((end - start) / 1000))
}

convert_round() {
    rm -f cli/Library.wpl cli/Library.m3u
    local start end
    start=$(now)
    "$convert" -q -p "$prefix" -o cli/Library.wpl Library.m3u8
    end=$(now)
    echo $(((end - start) / 1000))
}

median() { sort -n | sed -n 3p; }
window_times=() convert_times=()
for _ in 1 2 3 4 5; do
    sync
    window_times+=("$(window_round)")
    sync
    convert_times+=("$(convert_round)")
done
cmp out/Library.wpl cli/Library.wpl || { echo "the window wrote another document" >&2; exit 1; }
window=$(printf '%s\n' "${window_times[@]}" | median)
cli=$(printf '%s\n' "${convert_times[@]}" | median)
echo "input: $tracks tracks, $(($(stat -c %s Library.m3u8) / 1000)) kB"
awk -v w="$window" -v c="$cli" 'BEGIN {
    printf "  tamvero (window, from the save dialog to both files): %.3f s\n", w / 1e6
    printf "  tamvero-convert (whole process):                     %.3f s\n", c / 1e6
    printf "  ratio:                                               %.2f\n", w / c
}'
