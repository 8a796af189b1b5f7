#!/usr/bin/env bash
# program.sh PLINTH checks how the desktop program ends: its exit code, and what it says on the way out.
set -u
plinth=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY PLINTH_SETTINGS
status=0

# expect CODE TEXT SCRIPT [ARGUMENT...]
expect() {
    local output code
    printf '%b' "$3" >"$work/script"
    output=$("$plinth" --state-dir "$work/state" --set mode=None --script "$work/script" "${@:4}" 2>&1)
    code=$?
    if [[ $code != "$1" || $output != *"$2"* ]]; then
        printf 'Expected %s and "%s", but got %s and:\n%s\n' "$1" "$2" "$code" "$output" >&2
        status=1
    fi
}

expect 0 'tap-object NAME' '' --help
expect 0 '"draw_calls"' 'frames 2\nstats' --headless
expect 1 'try --headless' 'frames 1'
expect 1 'line 2 (wait-text nowhere)' 'frames 1\nwait-text nowhere' --headless
expect 2 '--size' '' --headless --size 540
expect 2 'line 1 (jump)' 'jump' --headless
expect 2 'Cannot read the script' '' --headless --script "$work/none"
expect 2 'settings' 'frames 1' --headless --config "$0"
exit $status
