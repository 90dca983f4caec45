#!/usr/bin/env bash
# Runs a test program in a fresh temporary working directory that holds a copy
# of the assets. Usage: in_temp_dir.sh ASSETS_DIR PROGRAM [ARGS...]
set -euo pipefail
assets=$1
shift
program=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$assets"/. "$work"/
cd "$work"
"$program" "$@"
