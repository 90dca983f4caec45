#!/usr/bin/env bash
# One run of play: the five rows of brains stand in their places, a shot
# from the start position destroys the brain above the ship and scores 100, the
# arrow keys move the ship 20 pixels a press, and a crash into the formation
# shows "Game Over" while the game runs on until Escape.
# Usage: in_play.sh GAME ASSETS XCLOSE
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

e2e_new_run_folder
e2e_enter_play

# The rows lie at y 40, 100, 160, 220 and 280, their brains 60 pixels apart.
# Rows 1, 3 and 5 stand still from x 180: look at each brain's spot, but for
# the two that fly off (row 1's first on its arc, row 3's fifth on its dive).
# Rows 2 and 4 sway sideways: count their brains' pixels in the row's band.
brain_pixels=$(e2e_picture_pixels brain.png)
# Regions inside the spots of row Y's standing brains of the indexes given.
spots() {
    local y=$1 i
    shift
    for i in "$@"; do printf '%d %d 40 40 ' $((184 + 60 * i)) $((y + 4)); done
}
brains_at() { e2e_each_has_colour nonblack 10 $((brain_pixels / 2)) "$@"; }
read -r -a standing <<<"$(spots 40 1 2 3 4 5 6) $(spots 160 0 1 2 3 5 6) $(spots 280 0 1 2 3 4 5 6)"
e2e_wait_until "$E2E_TIMEOUT" "five rows of brains" \
    e2e_all brains_at "${standing[@]}" \; \
    e2e_each_has_colour nonblack 10 $((brain_pixels * 13 / 2)) 100 100 700 48 100 220 700 48

# Fire at once: the shot fires once the game's clock passes 1500 ms, and it
# should meet the formation before the first brain of row 1 starts its arc
# (20 s). From the start position it rises from (385, 560); its box reaches
# 30 pixels to either side (x 355 to 415), so of the standing brains it can
# only meet those at x 360. At the start position nothing can hit the ship,
# so a score of 100 tells that the shot destroyed a brain.
read -r -a outside_the_column <<<"$(spots 40 1 2 4 5 6) $(spots 160 0 1 2 5 6) $(spots 280 0 1 2 4 5 6)"
e2e_wait_game_age 1600
e2e_key space
e2e_wait_until "$E2E_TIMEOUT" "the shot destroys a brain in its column and scores 100" \
    e2e_all e2e_high_score_at_least 100 \; brains_at "${outside_the_column[@]}"
# It meets row 5's fourth brain (360, 280) first and stops there, sparing
# row 3's brain above it. The shot is tested once a frame against a box 40
# pixels high while it rises 0.25 pixel a millisecond, so one frame slower
# than 160 ms (a machine under load) lets it pass that brain unhit and stop
# at a brain further up its column; the frame's own tests pin the box rules.
read -r -a above_it <<<"$(spots 160 3)"
if e2e_all e2e_lacks_colour 360 280 48 48 nonblack 0 10 \; brains_at "${above_it[@]}"; then
    e2e_log "ok: the shot destroyed row 5's brain at (360, 280) and stopped there ($E2E_SEEN)"
else
    e2e_log "note: the shot passed row 5's brain at (360, 280) between two frames" \
        "and destroyed a brain further up its column ($E2E_SEEN)"
fi

# Each press of an arrow moves the ship by 20 pixels.
moves=("Left 335 600" "Right 355 600" "Up 355 580" "Down 355 600")
for move in "${moves[@]}"; do
    read -r key to_x to_y <<<"$move"
    e2e_key "$key"
    e2e_wait_until "$E2E_TIMEOUT" "$key moves the ship to ($to_x, $to_y)" e2e_ship_at "$to_x" "$to_y"
done

# Nine steps left, then up into row 5's first brain (180, 280): 16 steps
# bring the ship to (175, 280), inside that brain's box, and the game is
# lost. On this road the ship never meets the power-up (whose shield would
# hold the crash off), and it stops there.
for _ in $(seq 9); do e2e_key Left; done
e2e_wait_until "$E2E_TIMEOUT" "nine Left presses move the ship to (175, 600)" e2e_ship_at 175 600
for _ in $(seq 16); do e2e_key Up; done

# "Game Over" is drawn in red at (200, 300), 80 pixels high.
game_over() { e2e_has_colour 380 300 260 100 red 600 15; }
e2e_wait_until "$E2E_TIMEOUT" "a crash into a brain shows Game Over" game_over
e2e_still 1 "the game runs on under Game Over" game_over

e2e_key Escape
e2e_expect_exit 0
# The destroyed brain and the crash scored 100 each.
e2e_high_score_at_least 200 || e2e_fail "the best score after the run"
e2e_log "ok: $E2E_SEEN"
