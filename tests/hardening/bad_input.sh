#!/usr/bin/env bash
# The bad-input matrix: the real game with a picture, the font or every asset
# missing, or with "HighScore.txt" holding something bad. In every case the
# game starts, comes into play, plays, keeps its best score sound and exits
# with status 0 on Escape; a best score that could be read before is never
# lost.
# Usage: bad_input.sh GAME ASSETS XCLOSE CASE
#   CASE: missing:PICTURE, missing-font, missing-all, garbage, nan, inf,
#         minus5, 1e999, digits, folder
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "$@"
case_name=${4:?a case}

# A best score stored before the run, and the least the file may hold after
# it: the stored number as a stream reads it (a number too large for a float
# reads as the largest float), or 0, the score of a new game.
stored_best=2500
min_best=2500
largest_float=3.40282e+38

case $case_name in
missing:*) e2e_new_run_folder "${case_name#missing:}" ;;
missing-font) e2e_new_run_folder Arial.ttf ;;
missing-all)
    e2e_new_run_folder
    find "$E2E_RUN" -mindepth 1 -delete
    ;;
*) e2e_new_run_folder ;;
esac

high_score="$E2E_RUN/HighScore.txt"
case $case_name in
garbage) printf '\x89\xfe\x00\x01garbage\xff\r\n\x7f' >"$high_score" && min_best=0 ;;
nan) printf 'nan' >"$high_score" && min_best=0 ;;
inf) printf 'inf' >"$high_score" && min_best=0 ;;
minus5) printf -- '-5' >"$high_score" && min_best=0 ;;
1e999) printf '1e999' >"$high_score" && min_best=$largest_float ;;
digits) head -c 10000000 /dev/zero | tr '\0' '7' >"$high_score" && min_best=$largest_float ;;
folder)
    mkdir "$high_score"
    echo "not the game's" >"$high_score/note"
    ;;
*) printf '%s' "$stored_best" >"$high_score" ;;
esac
e2e_log "case $case_name: $(e2e_file_content HighScore.txt | cut -c1-60)"

e2e_start_game
hard_enter_play

# Play: fire, move both ways, fire again, and let frames go by.
e2e_key space Left Left Right
sleep 0.5
e2e_key space Right
sleep 0.5
e2e_game_running || e2e_fail "the game ended in play"
if [ "$case_name" = folder ]; then
    [ -d "$high_score" ] && [ -f "$high_score/note" ] || e2e_fail "the folder in place of HighScore.txt was touched"
else
    hard_expect_best "$min_best"
    e2e_log "ok: in play the best score reads $HARD_BEST"
fi

e2e_key Escape
e2e_expect_exit 0

if [ "$case_name" = folder ]; then
    [ -d "$high_score" ] && [ -f "$high_score/note" ] || e2e_fail "the folder in place of HighScore.txt was touched"
    [ ! -e "$high_score.tmp" ] || e2e_fail "HighScore.txt.tmp was left behind"
    e2e_log "ok: the folder is as it was"
else
    hard_expect_best "$min_best"
    e2e_log "ok: after the run the best score reads $HARD_BEST"
fi
