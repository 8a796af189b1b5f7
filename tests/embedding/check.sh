#!/usr/bin/env bash
# check.sh BUILD_DIR [CMAKE_ARGUMENT...] installs the library, checks its exports, and runs a C host against it.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix" >/dev/null
if nm --dynamic --defined-only --just-symbols "$work/prefix/lib/libplinth.so" | grep -v '^plinth_'; then
    echo "The library exports more than its API" >&2
    exit 1
fi

cmake -S "$(dirname "$0")" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" "${@:2}"
cmake --build "$work/build"
"$work/build/host" "$work/state"
