#!/usr/bin/env bash
# The installed way of opening a playlist with Tamvero: the program started with files, an M3U
# playlist and a WPL one, under a real X server, its save dialog answered with the keyboard as
# a user would.
# Usage: start_with_a_playlist.sh TAMVERO TAMVERO-CONVERT (run under xvfb-run)
set -euo pipefail
tamvero=$1
convert=$2
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir "$folder/out"
printf '; test\n\n%s/out/\n/m/\n' "$folder" >"$folder/Tamvero.ini"
printf '#EXTM3U\n/m/a.mp3\n/m/b.mp3\n' >"$folder/Mix.m3u"
printf '<?wpl version="1.0"?>\n<smil><body><seq><media src="/m/c.mp3"/></seq></body></smil>\n' \
    >"$folder/Old.wpl"

# Accepts the proposal of the save dialog once it is shown.
save() {
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Choose playlist to create$' |
        head -n 1)
    xdotool windowfocus --sync "$dialog"
    xdotool key --clearmodifiers Return
}

cd "$folder"
QT_QPA_PLATFORM=xcb "$tamvero" "$folder/Mix.m3u" "$folder/Old.wpl" &
pid=$!
save
for _ in $(seq 100); do [[ -f out/Mix.wpl ]] && break; sleep 0.1; done
save
for _ in $(seq 100); do [[ -f out/Old.m3u8 ]] && break; sleep 0.1; done
# The same documents as the command-line converter writes, which the tests check.
mkdir expected && "$convert" -q -p /m/ -o expected/Mix.wpl Mix.m3u
"$convert" -q -p /m/ --to m3u8 -o expected/Old.m3u8 Old.wpl
for document in Mix.wpl Old.m3u8; do
    cmp "out/$document" "expected/$document" ||
        { echo "unexpected document:"; cat -A "out/$document"; exit 1; }
done
window=$(xdotool search --name '^ Tamvero$' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
status=0
timeout 10 tail --pid="$pid" -f /dev/null || status=$?
wait "$pid" || status=$?
[[ $status == 0 ]] || { echo "the program ended with $status"; exit 1; }
echo "started with two playlists: converted them through the save dialog and ended"
