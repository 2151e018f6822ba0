#!/usr/bin/env bash
# The installed way of opening a playlist with Tamvero: the program started with a file, under
# a real X server, its save dialog answered with the keyboard as a user would.
# Usage: start_with_a_playlist.sh TAMVERO TAMVERO-CONVERT (run under xvfb-run)
set -euo pipefail
tamvero=$1
convert=$2
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir "$folder/out"
printf '; test\n\n%s/out/\n/m/\n' "$folder" >"$folder/Tamvero.ini"
printf '#EXTM3U\n/m/a.mp3\n/m/b.mp3\n' >"$folder/Mix.m3u"

cd "$folder"
QT_QPA_PLATFORM=xcb "$tamvero" "$folder/Mix.m3u" &
pid=$!
dialog=$(timeout 20 xdotool search --sync --name '^Choose playlist to create$' | head -n 1)
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do [[ -f out/Mix.wpl ]] && break; sleep 0.1; done
# The same document as the command-line converter writes, which the tests check.
mkdir expected && "$convert" -q -p /m/ -o expected/Mix.wpl Mix.m3u
cmp out/Mix.wpl expected/Mix.wpl || { echo "unexpected document:"; cat -A out/Mix.wpl; exit 1; }
window=$(xdotool search --name '^ Tamvero$' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
status=0
timeout 10 tail --pid="$pid" -f /dev/null || status=$?
wait "$pid" || status=$?
[[ $status == 0 ]] || { echo "the program ended with $status"; exit 1; }
echo "started with a playlist: converted it through the save dialog and ended"
