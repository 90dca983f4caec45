# shellcheck shell=bash
# Shared by the end-to-end tests: a private X server, a run folder holding a
# copy of the assets, the real game started in it, input through xdotool and
# probes of screenshots through ImageMagick.
#
# A test script sources this file and calls `e2e_setup GAME ASSETS XCLOSE`
# first. Every wait polls with a timeout; every failure prints what was seen,
# keeps the work folder with its screenshots and exits 1. The game and the X
# server are always stopped at the end.

set -euo pipefail

# Seconds a screen may take to show what a step expects.
E2E_TIMEOUT=${E2E_TIMEOUT:-20}

E2E_GAME=""
E2E_ASSETS=""
E2E_XCLOSE=""
E2E_DIR=""
E2E_RUN=""
E2E_XVFB_PID=""
E2E_GAME_PID=""
E2E_GAME_STATUS=""
E2E_GAME_START_MS=0
E2E_WID=""
E2E_WIN_X=0
E2E_WIN_Y=0
E2E_WIN_W=0
E2E_WIN_H=0
E2E_SHOT=""
E2E_SHOTS=0
E2E_SEEN=""
E2E_KEEP=${E2E_KEEP:-0} # set to 1 to keep the work folder after a pass

# Milliseconds of the wall clock (bash's own, no subprocess).
e2e_now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

E2E_T0=$(e2e_now_ms)

# A line of the test's log, stamped with the seconds since the test started.
e2e_log() {
    local ms=$(($(e2e_now_ms) - E2E_T0))
    printf '[e2e %d.%01ds] %s\n' $((ms / 1000)) $((ms % 1000 / 100)) "$*"
}

e2e_setup() {
    [ $# -ge 3 ] || {
        echo "usage: $0 GAME ASSETS XCLOSE [ARGS...]" >&2
        exit 2
    }
    E2E_GAME=$(realpath "$1")
    E2E_ASSETS=$(realpath "$2")
    E2E_XCLOSE=$(realpath "$3")
    local tool
    for tool in Xvfb xdotool import convert compare; do
        command -v "$tool" >/dev/null || {
            echo "missing tool: $tool" >&2
            exit 1
        }
    done
    E2E_T0=$(e2e_now_ms)
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vantorix-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM
    e2e_start_xvfb
}

# Starts an X server of this test's own; Xvfb picks a free display number
# itself and writes it to the file given by -displayfd, so tests running side
# by side never share a screen. An outer DISPLAY is ignored.
e2e_start_xvfb() {
    unset XAUTHORITY
    Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp -noreset \
        3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local deadline=$(($(e2e_now_ms) + 10000))
    until grep -qE '^[0-9]+$' "$E2E_DIR/display" 2>/dev/null; do
        if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null || [ "$(e2e_now_ms)" -gt "$deadline" ]; then
            cat "$E2E_DIR/xvfb.log" >&2
            e2e_fail "the X server did not start"
        fi
        sleep 0.05
    done
    DISPLAY=":$(cat "$E2E_DIR/display")"
    export DISPLAY
    e2e_log "X server on $DISPLAY"
}

e2e_cleanup() {
    local status=$?
    trap - EXIT
    if [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; then
        kill "$E2E_GAME_PID" 2>/dev/null || true
        wait "$E2E_GAME_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    if [ "$status" -ne 0 ] || [ "$E2E_KEEP" -ne 0 ]; then
        [ -n "$E2E_DIR" ] && e2e_log "work folder kept: $E2E_DIR"
    elif [ -n "$E2E_DIR" ]; then
        rm -rf "$E2E_DIR"
    fi
    exit "$status"
}

# Prints what went wrong and what was seen, keeps the evidence and stops.
e2e_fail() {
    echo "FAIL: $*" >&2
    [ -n "$E2E_SEEN" ] && echo "  seen: $E2E_SEEN" >&2
    if [ -n "$E2E_SHOT" ] && [ -f "$E2E_SHOT" ]; then
        convert "$E2E_SHOT" "${E2E_SHOT%.ppm}.png" 2>/dev/null && rm -f "$E2E_SHOT"
        echo "  screenshot: ${E2E_SHOT%.ppm}.png" >&2
    fi
    if [ -n "$E2E_DIR" ] && [ -s "$E2E_DIR/game.log" ]; then
        # A missing picture makes the game repeat its loader's message on
        # every frame: show each distinct line once, with its count.
        echo "  game output (distinct lines):" >&2
        sort "$E2E_DIR/game.log" | uniq -c | sort -rn | head -n 15 | sed 's/^/    /' >&2
    fi
    E2E_KEEP=1
    exit 1
}

# A fresh run folder with a copy of the assets; files named are left out.
e2e_new_run_folder() {
    E2E_RUN="$E2E_DIR/run"
    rm -rf "$E2E_RUN"
    mkdir -p "$E2E_RUN"
    cp -r "$E2E_ASSETS"/. "$E2E_RUN"/
    local name
    for name in "$@"; do
        if [ -n "$name" ]; then
            rm -f "$E2E_RUN/$name"
        fi
    done
}

# Starts the game in the run folder and waits for its window.
e2e_start_game() {
    [ -n "$E2E_RUN" ] || e2e_new_run_folder ""
    (cd "$E2E_RUN" && exec "$E2E_GAME") >"$E2E_DIR/game.log" 2>&1 &
    E2E_GAME_PID=$!
    E2E_GAME_START_MS=$(e2e_now_ms)
    E2E_GAME_STATUS=""
    local found
    found=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --name '^VANTORIX$' 2>/dev/null || true)
    E2E_WID=$(echo "$found" | head -n 1)
    [ -n "$E2E_WID" ] || e2e_fail "no window titled VANTORIX within ${E2E_TIMEOUT}s"
    local key value
    while IFS='=' read -r key value; do
        case $key in
        X) E2E_WIN_X=$value ;;
        Y) E2E_WIN_Y=$value ;;
        WIDTH) E2E_WIN_W=$value ;;
        HEIGHT) E2E_WIN_H=$value ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$E2E_WID")
    e2e_log "window $E2E_WID at ${E2E_WIN_X},${E2E_WIN_Y}, ${E2E_WIN_W}x${E2E_WIN_H}"
    if [ "$E2E_WIN_W" -ne 800 ] || [ "$E2E_WIN_H" -ne 800 ]; then
        e2e_fail "the window is ${E2E_WIN_W}x${E2E_WIN_H}, not 800x800"
    fi
    timeout 10 xdotool windowfocus --sync "$E2E_WID" || e2e_fail "could not focus the window"
}

# Waits until the game has run for at least MS milliseconds, counted from
# its start (the game's own clock starts a little later, never earlier).
e2e_wait_game_age() {
    local left=$((E2E_GAME_START_MS + $1 - $(e2e_now_ms)))
    [ "$left" -le 0 ] || sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
}

e2e_game_running() { [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; }

# Key presses (xdotool names: space, Escape, Left, ...), to the focused window.
e2e_key() {
    e2e_game_running || e2e_fail "the game is not running (before key $*)"
    xdotool key "$@"
}

# A left click at window coordinates.
e2e_click() {
    e2e_game_running || e2e_fail "the game is not running (before a click at $1,$2)"
    xdotool mousemove --window "$E2E_WID" "$1" "$2" click 1
}

# A close of the window, as a window manager's close button sends it.
e2e_close_window() {
    e2e_game_running || e2e_fail "the game is not running (before a close)"
    "$E2E_XCLOSE" "$E2E_WID" || e2e_fail "xclose failed"
}

# Takes a screenshot of the screen, cropped to the window: from here on the
# probes work on it, in window coordinates. Screenshots are kept as PPM,
# which ImageMagick reads many times faster than PNG; "again" overwrites the
# last one (a step that polls keeps one picture, its latest).
e2e_shot() {
    if [ "${1:-}" != again ] || [ -z "$E2E_SHOT" ]; then
        E2E_SHOTS=$((E2E_SHOTS + 1))
        E2E_SHOT=$(printf '%s/shot-%03d.ppm' "$E2E_DIR" "$E2E_SHOTS")
    fi
    import -window root -crop "${E2E_WIN_W}x${E2E_WIN_H}+${E2E_WIN_X}+${E2E_WIN_Y}" +repage "$E2E_SHOT" ||
        e2e_fail "screenshot failed"
}

# ImageMagick options that turn pixels near COLOUR white and all others
# black; COLOUR is an ImageMagick colour (magenta, #00ffff, ...) or
# "nonblack" for everything not near black. FUZZ is a percentage.
e2e_mask() {
    local colour=$1 fuzz=$2
    if [ "$colour" = nonblack ]; then
        echo "-fuzz ${fuzz}% -fill black -opaque black -fill white +opaque black"
    else
        echo "-fuzz ${fuzz}% -fill black +opaque $colour -fill white -opaque $colour"
    fi
}

# How many pixels of each region of the last screenshot lie near a colour,
# one count a line: COLOUR FUZZ X Y W H [X Y W H ...]. One ImageMagick run
# measures every region.
e2e_count_regions() {
    local colour=$1 fuzz=$2
    shift 2
    local mask args=()
    read -r -a mask <<<"$(e2e_mask "$colour" "$fuzz")"
    while [ $# -ge 4 ]; do
        args+=("(" -clone 0 -crop "${3}x${4}+${1}+${2}" +repage "${mask[@]}" -colorspace gray
            -format '%[fx:round(mean*w*h)]\n' -write info: +delete ")")
        shift 4
    done
    convert "$E2E_SHOT" -alpha off "${args[@]}" null:
}

# How many pixels of the region X Y W H lie near COLOUR (see e2e_mask).
e2e_count() { e2e_count_regions "$5" "${6:-20}" "$1" "$2" "$3" "$4"; }

# ImageMagick's trim box WxH+L+T of a picture given a border of 1 pixel,
# moved by (X, Y), as "left top right bottom" (right and bottom exclusive).
e2e_trim_box() {
    local box=$1 x=$2 y=$3
    local w=${box%%x*} rest=${box#*x}
    local h=${rest%%+*}
    rest=${rest#*+}
    local left=$((x + ${rest%%+*} - 1)) top=$((y + ${rest#*+} - 1))
    echo "$left $top $((left + w)) $((top + h))"
}

# The box around the non-black pixels of a region of the last screenshot, in
# window coordinates, or "none".
e2e_bbox() {
    local x=$1 y=$2 w=$3 h=$4
    local mask count box
    read -r -a mask <<<"$(e2e_mask nonblack 10)"
    # A black border makes the corners black, so the trim box is the
    # non-black pixels' box.
    read -r count box < <(convert "$E2E_SHOT" -crop "${w}x${h}+${x}+${y}" +repage -alpha off \
        "${mask[@]}" -bordercolor black -border 1 -format '%[fx:round(mean*w*h)] %@\n' info: 2>/dev/null)
    if [ "${count:-0}" -eq 0 ]; then
        echo none
    else
        e2e_trim_box "$box" "$x" "$y"
    fi
}

# The box around the non-black pixels of a picture of the assets as drawn
# over black, relative to its top-left corner.
e2e_picture_box() {
    e2e_trim_box "$(convert "$E2E_ASSETS/$1" -background black -alpha remove -fuzz 10% \
        -bordercolor black -border 1 -format '%@' info:)" 0 0
}

# How many pixels of a picture of the assets are not near black when it is
# drawn over black.
e2e_picture_pixels() {
    convert "$E2E_ASSETS/$1" -background black -alpha remove -fuzz 10% \
        -fill black -opaque black -fill white +opaque black \
        -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

# How many pixels differ (beyond a small fuzz) between the last screenshot
# and a picture of the assets, both taken whole.
e2e_diff_from_picture() {
    local reference="$E2E_DIR/reference-${1%.*}.ppm"
    [ -f "$reference" ] || convert "$E2E_ASSETS/$1" -background black -alpha remove "$reference"
    # compare writes its measure to standard error.
    { compare -metric AE -fuzz 8% "$E2E_SHOT" "$reference" null: >/dev/null || true; } 2>&1
}

# Predicates for e2e_wait_until: each sets E2E_SEEN to what it measured.

# The window shows the picture (at most 1% of its pixels differ).
e2e_shows_picture() {
    local differ
    differ=$(e2e_diff_from_picture "$1")
    E2E_SEEN="$differ pixels differ from $1"
    [[ "$differ" =~ ^[0-9]+$ ]] && [ "$differ" -le $((E2E_WIN_W * E2E_WIN_H / 100)) ]
}

# From LOW to HIGH pixels of COLOUR in the region X Y W H; FUZZ as e2e_mask.
e2e_colour_between() {
    local x=$1 y=$2 w=$3 h=$4 colour=$5 low=$6 high=$7 fuzz=$8
    local n
    n=$(e2e_count "$x" "$y" "$w" "$h" "$colour" "$fuzz")
    E2E_SEEN="$n pixels of $colour in ${w}x${h}+${x}+${y}, wanted $low to $high"
    [ "$n" -ge "$low" ] && [ "$n" -le "$high" ]
}

# At least MIN pixels of COLOUR in the region X Y W H.
e2e_has_colour() { e2e_colour_between "$1" "$2" "$3" "$4" "$5" "$6" $(($3 * $4)) "${7:-20}"; }

# At most MAX pixels of COLOUR in the region X Y W H.
e2e_lacks_colour() { e2e_colour_between "$1" "$2" "$3" "$4" "$5" 0 "$6" "${7:-20}"; }

# At least MIN pixels of COLOUR in each region: COLOUR FUZZ MIN X Y W H ...
e2e_each_has_colour() {
    local colour=$1 fuzz=$2 min=$3
    shift 3
    local counts=() short=() i=0
    mapfile -t counts < <(e2e_count_regions "$colour" "$fuzz" "$@")
    local regions=$(($# / 4))
    [ ${#counts[@]} -eq "$regions" ] || {
        E2E_SEEN="measured ${#counts[@]} of $regions regions"
        return 1
    }
    while [ $# -ge 4 ]; do
        [ "${counts[$i]}" -ge "$min" ] || short+=("${counts[$i]} in ${3}x${4}+${1}+${2}")
        i=$((i + 1))
        shift 4
    done
    if [ ${#short[@]} -gt 0 ]; then
        E2E_SEEN="fewer than $min pixels of $colour: ${short[*]}"
        return 1
    fi
    E2E_SEEN="at least $min pixels of $colour in each of $regions regions (counts: ${counts[*]})"
}

# The non-black pixels of the region X Y W H have their top-left corner at
# (LEFT, TOP), give or take TOL pixels.
e2e_bbox_at() {
    local x=$1 y=$2 w=$3 h=$4 left=$5 top=$6 tol=${7:-3}
    local box
    box=$(e2e_bbox "$x" "$y" "$w" "$h")
    E2E_SEEN="non-black box in ${w}x${h}+${x}+${y}: $box, wanted its corner near ($left, $top)"
    [ "$box" != none ] || return 1
    local bl bt
    read -r bl bt _ _ <<<"$box"
    [ $((bl - left)) -le "$tol" ] && [ $((left - bl)) -le "$tol" ] &&
        [ $((bt - top)) -le "$tol" ] && [ $((top - bt)) -le "$tol" ]
}

# Several predicates at once: "pred args ; pred args ; ...", all must hold.
e2e_all() {
    local part=() seen=""
    local arg
    for arg in "$@" ";"; do
        if [ "$arg" != ";" ]; then
            part+=("$arg")
            continue
        fi
        [ ${#part[@]} -gt 0 ] || continue
        if ! "${part[@]}"; then
            [ -z "$seen" ] || E2E_SEEN="$E2E_SEEN [held before it: $seen]"
            return 1
        fi
        seen="${seen:+$seen; }$E2E_SEEN"
        part=()
    done
    E2E_SEEN=$seen
}

# Takes screenshots until the predicate holds, or fails after TIMEOUT
# seconds. The game spins without pause, so a screenshot may catch the window
# before the frame that a step expects: poll, never sleep long.
e2e_wait_until() {
    local timeout=$1 what=$2
    shift 2
    local deadline=$(($(e2e_now_ms) + timeout * 1000))
    e2e_shot
    while true; do
        if "$@"; then
            e2e_log "ok: $what ($E2E_SEEN)"
            return 0
        fi
        e2e_game_running || e2e_fail "the game ended while waiting for: $what"
        [ "$(e2e_now_ms)" -le "$deadline" ] || e2e_fail "within ${timeout}s: $what"
        sleep 0.05
        e2e_shot again
    done
}

# Checks that a predicate still holds after a short while (for "nothing
# happens" steps, a short fixed settle time is the only way).
e2e_still() {
    local settle=$1 what=$2
    shift 2
    sleep "$settle"
    e2e_game_running || e2e_fail "the game ended; expected: $what"
    e2e_shot
    "$@" || e2e_fail "$what"
    e2e_log "ok: $what ($E2E_SEEN)"
}

# Waits for the game to end and checks its exit status.
e2e_expect_exit() {
    local want=$1 timeout=${2:-$E2E_TIMEOUT}
    local deadline=$(($(e2e_now_ms) + timeout * 1000))
    while e2e_game_running; do
        [ "$(e2e_now_ms)" -le "$deadline" ] || e2e_fail "the game still runs ${timeout}s after it was asked to end"
        sleep 0.05
    done
    E2E_GAME_STATUS=0
    wait "$E2E_GAME_PID" || E2E_GAME_STATUS=$?
    E2E_GAME_PID=""
    E2E_SEEN="exit status $E2E_GAME_STATUS"
    [ "$E2E_GAME_STATUS" -eq "$want" ] || e2e_fail "the game should exit with status $want"
    e2e_log "ok: the game ended with status $E2E_GAME_STATUS"
}

# The content of a file of the run folder for a message: quoted, with line
# ends shown as \n.
e2e_file_content() {
    [ -f "$E2E_RUN/$1" ] || {
        echo "<no file>"
        return
    }
    local text=""
    IFS= read -r -d '' text <"$E2E_RUN/$1" || true
    echo "\"${text//$'\n'/\\n}\""
}

# Predicate: a file of the run folder holds exactly TEXT, nothing after it.
e2e_file_holds() {
    local text=""
    E2E_SEEN="$1: $(e2e_file_content "$1")"
    [ -f "$E2E_RUN/$1" ] || return 1
    IFS= read -r -d '' text <"$E2E_RUN/$1" || true
    [ "$text" = "$2" ]
}

# The best score as the game last wrote it, or "" when the file is missing
# or holds something other than a plain number.
e2e_high_score() {
    local file="$E2E_RUN/HighScore.txt"
    [ -f "$file" ] || return 0
    local text
    text=$(<"$file")
    [[ "$text" =~ ^[0-9]+(\.[0-9]+)?(e\+[0-9]+)?$ ]] && echo "$text"
    return 0
}

# Predicate: the stored best score is a number of at least MIN.
e2e_high_score_at_least() {
    local min=$1 score
    score=$(e2e_high_score)
    E2E_SEEN="HighScore.txt: $(e2e_file_content HighScore.txt), wanted a number of at least $min"
    [ -n "$score" ] && awk -v s="$score" -v m="$min" 'BEGIN { exit !(s + 0 >= m + 0) }'
}

# How many frames of play the game draws in MS milliseconds, at least: it
# replaces "HighScore.txt" with a new file on every frame, so each change of
# the file's inode is a frame (frames that come faster than the polls are
# missed, so the count is a lower bound).
e2e_frames_in() {
    local file="$E2E_RUN/HighScore.txt" seen="$E2E_DIR/frame-probe"
    local deadline=$(($(e2e_now_ms) + $1)) frames=0
    ln -f "$file" "$seen" 2>/dev/null || true
    while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        if ! [ "$file" -ef "$seen" ]; then
            frames=$((frames + 1))
            ln -f "$file" "$seen" 2>/dev/null || true
        fi
        sleep 0.005
    done
    rm -f "$seen"
    echo "$frames"
}

# Shorthands for the screens of the game.

e2e_wait_splash() { e2e_wait_until "$E2E_TIMEOUT" "the splash picture is shown" e2e_shows_picture SplashScreen1.png; }
e2e_wait_menu() { e2e_wait_until "$E2E_TIMEOUT" "the menu picture is shown" e2e_shows_picture mainmenu.png; }

# Predicate: the ship's picture stands with its top-left corner at (X, Y).
# The region looked at is the ship's place with a margin, narrow enough to
# leave out the column x 420 and up in which a brain dives.
e2e_ship_at() {
    local left top
    read -r left top _ _ <<<"$(e2e_picture_box SpaceShip3.png)"
    e2e_bbox_at $(($1 - 30)) $(($2 - 10)) 92 90 $(($1 + left)) $(($2 + top)) 2
}

# Predicate: a black screen of play, its bottom left corner empty.
e2e_black_screen() { e2e_lacks_colour 0 700 300 100 nonblack 0 10; }

# Starts the game and takes it into play the common way: a key for the splash
# picture, a click in the menu's Play area, and the ship at its start
# position (355, 600) on black.
e2e_enter_play() {
    e2e_start_game
    e2e_wait_splash
    e2e_key space
    e2e_wait_menu
    e2e_click 400 200
    e2e_wait_until "$E2E_TIMEOUT" "play: the ship at (355, 600) on black" \
        e2e_all e2e_black_screen \; e2e_ship_at 355 600
}
