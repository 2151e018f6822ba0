#!/usr/bin/env bash
# The window told to end by SIGTERM once a conversion has written its new document whole but
# before it is put in place, over the file the user chose to replace, under a real X server:
# it dies of the signal, and the old file stays as it was, with nothing hidden left beside it.
# The new document's sync is held three seconds (slow_sync, loaded with LD_PRELOAD) so that the
# signal comes just then.
# Usage: end_before_commit.sh TAMVERO SLOW_SYNC (run under xvfb-run)
set -euo pipefail
tamvero=$1
slow_sync=$2
folder=$(mktemp -d)
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir "$folder/out"
printf '; test\n\n%s/out/\n/m/\n' "$folder" >"$folder/Tamvero.ini"
seq 1 200000 | sed 's|^|/m/Some Artist/Some Album/|; s|$|.flac|' >"$folder/Mix.m3u"
printf 'the user'"'"'s own\n' >"$folder/out/Mix.wpl"

cd "$folder"
TAMVERO_TEST_SYNC_MARK="$folder/synced" LD_PRELOAD="$slow_sync" QT_QPA_PLATFORM=xcb \
    "$tamvero" "$folder/Mix.m3u" &
pid=$!
dialog=$(timeout 20 xdotool search --sync --name '^Choose playlist to create$' | head -n 1)
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Return
# The save dialog asks before the existing Mix.wpl is replaced: yes.
for _ in $(seq 100); do
    [[ -e synced ]] && break
    xdotool key --clearmodifiers alt+y 2>/dev/null || true
    sleep 0.1
done
for _ in $(seq 2000); do [[ -e synced ]] && break; sleep 0.01; done
[[ -e synced ]] || { echo "the new document was never synced"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status == 143 ]] || { echo "the program ended with $status, not by SIGTERM"; exit 1; }
left=$(ls -A out)
[[ $left == Mix.wpl ]] || { echo "left in the folder:"; ls -la out; exit 1; }
[[ $(cat out/Mix.wpl) == "the user's own" ]] || { echo "the old file was replaced"; exit 1; }
echo "ended by SIGTERM before the commit: the old file is as it was"
