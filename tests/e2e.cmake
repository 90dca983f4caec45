# End-to-end tests: the real game in a run folder of its own, under an X
# server of each test's own (Xvfb), driven with xdotool and checked on
# screenshots with ImageMagick. Each script takes the game, the assets folder
# and xclose as its first three arguments.

# Sends a window the close request that a window manager's close button sends.
find_package(X11 REQUIRED)
add_executable(xclose ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xclose.c)
target_link_libraries(xclose PRIVATE X11::X11 vantorix_warnings)

# The game spins without pause and the X server renders for it: each test
# takes two processors.
function(vantorix_e2e_test name script)
    add_test(NAME e2e.${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}
            $<TARGET_FILE:vantorix> ${CMAKE_SOURCE_DIR}/assets $<TARGET_FILE:xclose> ${ARGN})
    set_tests_properties(e2e.${name} PROPERTIES LABELS e2e TIMEOUT 120 PROCESSORS 2)
endfunction()

vantorix_e2e_test(splash_menu_play splash_menu_play.sh)
vantorix_e2e_test(window_close window_close.sh)
vantorix_e2e_test(in_play in_play.sh)
# One test for each case of the table in missing_files.sh.
foreach(case splash menu ship brain font)
    vantorix_e2e_test(missing_file.${case} missing_files.sh ${case})
endforeach()

# The README's command to start the game, run without a display. It builds
# into build/ as a user's run does, so it runs alone, and only in that build.
if(NOT VANTORIX_SANITIZE)
    add_test(NAME e2e.run_without_display
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/run_without_display.sh ${CMAKE_SOURCE_DIR})
    set_tests_properties(e2e.run_without_display PROPERTIES LABELS e2e TIMEOUT 180 RUN_SERIAL TRUE)
endif()
