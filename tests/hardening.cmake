# Hardening: the bad-input matrix and the crash test of the best score, on the
# real game under an X server of each test's own (scripts in
# tests/hardening/, on the end-to-end harness), and a short soak of the game
# in play.

# LP_NUM_THREADS=0: Mesa's software renderer draws on the game's thread, which
# halves the frame time and leaves the other processors to the tests beside
# (see bench/README.md).
function(vantorix_hardening_test name script)
    vantorix_e2e_test(hardening.${name} ../hardening/${script} ${ARGN})
    set_property(TEST e2e.hardening.${name} APPEND PROPERTY LABELS hardening)
    set_property(TEST e2e.hardening.${name} APPEND PROPERTY ENVIRONMENT LP_NUM_THREADS=0)
endfunction()

# Each picture missing in turn, the font, every asset; then "HighScore.txt"
# holding garbage, "nan", "inf", "-5", "1e999", 10 MB of digits, or a folder.
foreach(picture SplashScreen1.png mainmenu.png SpaceShip3.png Projectile3.png bolt.png
        virus2.png brain.png brain_freeze3.png brain_fire3.png brain_Projectile1.png
        explode1.png powerup.png bubble2.png)
    vantorix_hardening_test(bad_input.missing.${picture} bad_input.sh missing:${picture})
endforeach()
foreach(case missing-font missing-all garbage nan inf minus5 1e999 digits folder)
    vantorix_hardening_test(bad_input.${case} bad_input.sh ${case})
endforeach()

# A bounded crash test; run it with 200 kills or more by hand:
#   bash tests/hardening/crash_kill.sh build/vantorix assets build/tests/xclose 200
vantorix_hardening_test(crash_kill crash_kill.sh 15)

# The soak: memory stays flat over a few thousand frames of play. Under the
# sanitizers memory is not flat by design (freed blocks are held back), so
# there the run only looks for reports from the frame loop.
if(VANTORIX_SANITIZE)
    add_test(NAME hardening.soak COMMAND vantorix_bench --frames 2000)
else()
    add_test(NAME hardening.soak COMMAND vantorix_bench --frames 3000 --soak 256)
endif()
set_tests_properties(hardening.soak PROPERTIES LABELS "hardening;soak" TIMEOUT 300 PROCESSORS 2
    ENVIRONMENT LP_NUM_THREADS=0)
