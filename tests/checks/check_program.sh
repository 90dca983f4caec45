#!/usr/bin/env bash
# Runs the check program and inspects its report and exit status.
# Usage: check_program.sh CASE PROGRAM
#   report       a default run: suites, run order, summary, exit status 0
#   repeat       two repetitions: the second fails exactly checks 2, 22 and 25
#   high-score   a run leaves "HighScore.txt" as it found it
# Needs an X display (DISPLAY set).
set -euo pipefail

case_name=$1
program=$(realpath "$2")

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The checks in the order a default run takes them.
expected_run_order=(
    Vantorix.testGameOpperation
    Vantorix.testingDefualtSettingOfGameSpace
    Vantorix.testingState_Exiting
    Vantorix.testingState_ShowSplashANDnotExiting
    Vantorix.testingThatProgramDoesntExitWhenState_Paused
    Vantorix.testingState_Uninitialized
    Vantorix.testingState_ShowingMenuANDnotExiting
    Vantorix.testingState_PlayingANDnotExiting
    Vantorix.testLoop
    Vantorix.testMenu
    Vantorix.testing_setting_and_getting_positions
    Vantorix.test_BrainArmy_opperation
    Vantorix.test_BrainFire_opperation
    Vantorix.test_BrainMovement_opperation
    Vantorix.test_Crash_opperation
    Vantorix.test_GameScore_before_playing
    Vantorix.testing_for_game_win_with_all_brains_alive
    Vantorix.testing_for_game_win_with_brains_alive
    PowerUp.testing_Placement
    PowerUp.testing_Select
    PowerUp.testing_WrapAround
    PowerUp.testing_Shield
    PowerUp.testing_default_getShield
    PowerUp.testing_default_getTorpedo
    PowerUp.testing_powerup
    SpaceShip.testing_default_wrapAround
    PowerUp_Vantorix.testing_default_getVirus
    Brain.testing_Shoot
    Score.testing_High_Score_with_higher_game_score
    Score.testing_High_Score_with_lower_game_score
    VisibleGameObject.testing_collisions_between_ship_and_brain_projectile
    VisibleGameObject.testing_collisions_between_ship_and_brain
    VisibleGameObject.testing_collisions_between_ship_projectile_and_brain
    VisibleGameObject.testing_for_game_over_while_alive
)

expected_suites="18 tests from Vantorix
7 tests from PowerUp
1 test from SpaceShip
1 test from PowerUp_Vantorix
1 test from Brain
2 tests from Score
4 tests from VisibleGameObject"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program in the working directory given; sets output and status.
run_program() {
    local dir=$1
    shift
    status=0
    output=$(cd "$dir" && "$program" "$@") || status=$?
}

# The part of a report after the line "Repeating all tests (iteration N)".
iteration() {
    awk -v n="$1" '
        /^Repeating all tests \(iteration / { inside = ($0 ~ "\\(iteration " n "\\)") }
        inside' <<<"$2"
}

# The names of the checks started, one a line, in report order.
started_checks() { sed -n 's/^\[ RUN      \] //p' <<<"$1"; }

# The checks that ended failed, one a line (the per-check lines, not the summary).
failed_checks() { sed -n 's/^\[  FAILED  \] \([^ ]*\) (.*)$/\1/p' <<<"$1"; }

# The lines a check printed between its start and its result.
check_messages() {
    awk -v name="$1" '
        $0 == "[ RUN      ] " name { inside = 1; next }
        inside && /^\[ *(OK|FAILED) *\] / { exit }
        inside' <<<"$2"
}

# Checks one failure block: googletest's location line, then the boolean message.
expect_failure_message() {
    local name=$1 text=$2 actual=$3 expected=$4 report=$5
    local messages location
    messages=$(check_messages "$name" "$report")
    location=$(head -n 1 <<<"$messages")
    [[ $location =~ Quellmire_Tests\.cpp:[0-9]+:\ Failure$ ]] ||
        fail "$name: location line is '$location'"
    local want
    want=$(printf 'Value of: %s\n  Actual: %s\nExpected: %s' "$text" "$actual" "$expected")
    [ "$(tail -n +2 <<<"$messages")" = "$want" ] ||
        fail "$name: message is"$'\n'"$messages"$'\n'"expected"$'\n'"$want"
}

expect_default_report() {
    local report=$1
    [ "$(started_checks "$report")" = "$(printf '%s\n' "${expected_run_order[@]}")" ] ||
        fail "run order differs:"$'\n'"$(diff <(printf '%s\n' "${expected_run_order[@]}") \
            <(started_checks "$report"))"
    local suites
    suites=$(sed -n 's/^\[----------\] \([0-9]* tests\{0,1\} from [A-Za-z_]*\)$/\1/p' <<<"$report")
    [ "$suites" = "$expected_suites" ] || fail "suites are"$'\n'"$suites"
    [ "$(grep -c '^\[       OK \] ' <<<"$report")" -eq 34 ] || fail "not every check passed"
    [ -z "$(failed_checks "$report")" ] || fail "failed: $(failed_checks "$report")"
}

case $case_name in
report)
    run_program "$work"
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [[ $(head -n 1 <<<"$output") == "Running main() from "* ]] || fail "no banner"
    expect_default_report "$output"
    grep -qx '\[==========\] 34 tests from 7 test suites ran\. ([0-9]* ms total)' <<<"$output" ||
        fail "no '34 tests from 7 test suites' summary"
    grep -qx '\[  PASSED  \] 34 tests\.' <<<"$output" || fail "no '34 tests' passed line"
    ;;
repeat)
    run_program "$work" --gtest_repeat=2
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    expect_default_report "$(iteration 1 "$output")"
    second=$(iteration 2 "$output")
    [ "$(started_checks "$second")" = "$(printf '%s\n' "${expected_run_order[@]}")" ] ||
        fail "the second repetition does not run the 34 checks in order"
    expected_failed="Vantorix.testingDefualtSettingOfGameSpace
PowerUp.testing_default_getShield
PowerUp.testing_powerup"
    [ "$(failed_checks "$second")" = "$expected_failed" ] ||
        fail "second repetition failed:"$'\n'"$(failed_checks "$second")"
    expect_failure_message Vantorix.testingDefualtSettingOfGameSpace \
        'state == "Uninitialized"' false true "$second"
    expect_failure_message PowerUp.testing_default_getShield \
        'object.getShield()' true false "$second"
    expect_failure_message PowerUp.testing_powerup \
        'power == "Virus" || power == "Shock Therapy" || power == "Wrap Around" || power == "Shield" || power == "Bolt"' \
        false true "$second"
    grep -qx '\[  PASSED  \] 31 tests\.' <<<"$second" || fail "no '31 tests' passed line"
    grep -qx '\[  FAILED  \] 3 tests, listed below:' <<<"$second" || fail "no '3 tests' failed line"
    ;;
high-score)
    # A passing run and a failing one, each on a file with a best score and on none.
    for args in "" "--gtest_repeat=2"; do
        for content in absent 777 $'777\n'; do
            dir=$(mktemp -d -p "$work")
            [ "$content" = absent ] || printf '%s' "$content" >"$dir/HighScore.txt"
            # shellcheck disable=SC2086 # args is empty or one flag
            run_program "$dir" $args
            label="run '${args:-default}' on $(printf '%q' "$content")"
            # The score checks pass only if they could write and read the file.
            [ "$status" -eq "$([ -z "$args" ] && echo 0 || echo 1)" ] ||
                fail "$label: exit status $status"
            if [ "$content" = absent ]; then
                [ ! -e "$dir/HighScore.txt" ] || fail "$label left a HighScore.txt"
            elif [ ! -f "$dir/HighScore.txt" ]; then
                fail "$label removed HighScore.txt"
            else
                cmp -s <(printf '%s' "$content") "$dir/HighScore.txt" ||
                    fail "$label left $(od -c "$dir/HighScore.txt" | head -n 1)"
            fi
            [ -z "$(find "$dir" -mindepth 1 ! -name HighScore.txt)" ] ||
                fail "$label left files: $(ls -A "$dir")"
        done
    done
    ;;
*)
    echo "unknown case: $case_name" >&2
    exit 2
    ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); the program's output was:"
    echo "$output"
    exit 1
fi
echo "PASS: $case_name"
