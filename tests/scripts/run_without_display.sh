#!/usr/bin/env bash
# The README's command to start the game, on a machine without a display: it
# says in one line, before the game starts, that the game runs unseen under a
# private Xvfb and that Ctrl+C ends it.
# Usage: run_without_display.sh REPO
set -euo pipefail
repo=$(realpath "$1")
line="No display is set: the game runs under a private Xvfb, where nothing will be seen; Ctrl+C ends it."

out=$(mktemp)
# The command in a session of its own, so that it stops with all it started.
env -u DISPLAY -u XAUTHORITY setsid bash "$repo/scripts/run.sh" >"$out" 2>&1 &
session=$!
cleanup() {
    kill -- "-$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    rm -f "$out"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "output of scripts/run.sh:" >&2
    sed 's/^/    /' "$out" >&2
    exit 1
}

# The game's process appears once the build is done and the Xvfb is up; by
# then the line must stand in the output.
deadline=$((SECONDS + 120))
until pgrep -s "$session" -x vantorix >/dev/null; do
    kill -0 "$session" 2>/dev/null || fail "scripts/run.sh ended before the game started"
    [ "$SECONDS" -le "$deadline" ] || fail "the game did not start within 120 s"
    sleep 0.1
done
grep -qxF "$line" "$out" || fail "no line saying that nothing will be seen before the game started"
echo "ok: the line came before the game started"
