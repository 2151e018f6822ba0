# Sourced by the process benchmarks: five rounds, each running every command of `order` (from
# the array `commands`) once, after a sync and a pause, so that drift hits all alike and no run
# pays for the one before; then their medians. Needs `folder`, `commands` and `order` set.
# Usage: run_rounds PAUSE-SECONDS
run_rounds() {
    times=$folder/times
    for _ in 1 2 3 4 5; do
        for name in "${order[@]}"; do
            # Written out, and a moment for the disk to finish what the writing left it (the
            # discards of freed blocks, say).
            sync
            sleep "$1"
            start=$(date +%s%N)
            eval "${commands[$name]}" >/dev/null
            end=$(date +%s%N)
            echo "$name $(((end - start) / 1000))" >>"$times"
        done
    done
}
median() { awk -v n="$1" '$1 == n { print $2 }' "$times" | sort -n | sed -n 3p; }
ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN { printf "%.2f", a / b }'; }
seconds() { awk -v a="$(median "$1")" 'BEGIN { printf "%.3f", a / 1e6 }'; }
