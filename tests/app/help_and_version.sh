#!/usr/bin/env bash
# `tamvero --help` and `tamvero --version` as a desktop program answers them: on standard
# output, with exit status 0, and with no display to show a window on.
# Usage: help_and_version.sh TAMVERO VERSION
set -euo pipefail
tamvero=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb  # a window could not be shown: none may be tried
out=$(mktemp)
trap 'rm -f "$out" "$out.err"' EXIT

LANGUAGE=en "$tamvero" --version >"$out" 2>"$out.err"
[[ $(cat "$out") == "tamvero $version" ]] || { echo "--version printed:"; cat "$out"; exit 1; }
[[ ! -s $out.err ]] || { echo "--version complained:"; cat "$out.err"; exit 1; }

LANGUAGE=en "$tamvero" a.m3u --help >"$out" 2>"$out.err"
[[ $(head -n 1 "$out") == "Usage: tamvero [FILE]..." ]] || { echo "--help printed:"; cat "$out"; exit 1; }
grep -q -- '--version  show the version and end' "$out"
[[ ! -s $out.err ]] || { echo "--help complained:"; cat "$out.err"; exit 1; }

LANGUAGE=nb "$tamvero" --help >"$out"
[[ $(head -n 1 "$out") == "Bruk: tamvero [FIL]..." ]] || { echo "--help in Bokmål printed:"; cat "$out"; exit 1; }

# An output that cannot be written is not a success.
status=0
LANGUAGE=en "$tamvero" --help >/dev/full 2>/dev/null || status=$?
[[ $status == 1 ]] || { echo "--help to a full device ended with $status"; exit 1; }
echo "--help and --version printed to standard output without a display"
