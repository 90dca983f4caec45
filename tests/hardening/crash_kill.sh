#!/usr/bin/env bash
# The crash test of the best score: the real game, in play with a best score
# stored, killed with SIGKILL at a random moment of play, again and again in
# one run folder. After every kill "HighScore.txt" must hold one readable
# number, never less than the best score stored before that run.
# Usage: crash_kill.sh GAME ASSETS XCLOSE [KILLS]   (default 200)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "$@"
kills=${4:-200}

e2e_new_run_folder
best=1200
mid_write=0
printf '%s' "$best" >"$E2E_RUN/HighScore.txt"

for ((kill = 1; kill <= kills; kill++)); do
    e2e_start_game
    hard_enter_play
    # A random moment within the next 0.6 s of play, in which the game
    # rewrites the file on every frame; some kills land within a rewrite.
    sleep "0.$(printf '%03d' $((RANDOM % 600)))"
    kill -KILL "$E2E_GAME_PID"
    wait "$E2E_GAME_PID" 2>/dev/null || true
    E2E_GAME_PID=""
    # A temporary file left behind: the kill came within a rewrite.
    if [ -e "$E2E_RUN/HighScore.txt.tmp" ]; then
        mid_write=$((mid_write + 1))
        rm -f "$E2E_RUN/HighScore.txt.tmp"
    fi
    hard_expect_best "$best"
    e2e_log "kill $kill of $kills: HighScore.txt holds $HARD_BEST (stored before: $best)"
    best=$HARD_BEST
done
e2e_log "ok: $kills kills, $mid_write of them within a rewrite; the best score never lost"
