# The check program runs as one process: its checks share the game's global
# objects on purpose, so they are not split up as our own tests are.
add_test(NAME checks.default_run
    COMMAND ${VANTORIX_TEST_LAUNCHER} ${CMAKE_SOURCE_DIR}/assets $<TARGET_FILE:vantorix_checks>)

# Tests of the check program's report, exit status and care of "HighScore.txt".
foreach(case report repeat high-score)
    add_test(NAME checks.${case}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/checks/check_program.sh ${case}
                $<TARGET_FILE:vantorix_checks>)
endforeach()

set_tests_properties(checks.default_run checks.report checks.repeat checks.high-score
    PROPERTIES LABELS checks)
