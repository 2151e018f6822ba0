#!/usr/bin/env bash
# The window ended by SIGTERM in the middle of a long conversion, as a logout ends it, under a
# real X server: it dies of the signal, and its folder holds only what was there before.
# Usage: end_by_signal.sh TAMVERO (run under xvfb-run)
set -euo pipefail
tamvero=$1
folder=$(mktemp -d)
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir "$folder/out"
printf '; test\n\n%s/out/\n/m/\n' "$folder" >"$folder/Tamvero.ini"
seq 1 1500000 | sed 's|^|/m/Some Artist/Some Album/|; s|$|.flac|' >"$folder/Mix.m3u"
printf 'the user'"'"'s own\n' >"$folder/out/Old.wpl"

cd "$folder"
QT_QPA_PLATFORM=xcb "$tamvero" "$folder/Mix.m3u" &
pid=$!
dialog=$(timeout 20 xdotool search --sync --name '^Choose playlist to create$' | head -n 1)
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Return
new_file_under_way() {
    local name
    for name in out/.Mix.wpl.*.tamvero-tmp; do
        [[ -f $name && $(stat -c %s "$name") -gt 1048576 ]] && return 0
    done
    return 1
}
for _ in $(seq 2000); do new_file_under_way && break; sleep 0.01; done
new_file_under_way || { echo "the conversion never got under way"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status == 143 ]] || { echo "the program ended with $status, not by SIGTERM"; exit 1; }
left=$(ls -A out)
[[ $left == Old.wpl ]] || { echo "left in the folder:"; ls -la out; exit 1; }
[[ $(cat out/Old.wpl) == "the user's own" ]]
echo "ended by SIGTERM mid-run: only the old file is left"
