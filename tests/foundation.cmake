# Tests of the platform layer, the sprite objects, the flight paths, the
# screens, the score, the controller's states and the stopwatch.

vantorix_unit_test(Platform_test unit Platform_test.cpp)
vantorix_unit_test(VisibleGameObject_test unit VisibleGameObject_test.cpp)
vantorix_unit_test(FlightPath_test unit FlightPath_test.cpp)
vantorix_unit_test(Score_test unit Score_test.cpp)
vantorix_unit_test(VantorixState_test unit VantorixState_test.cpp)
vantorix_unit_test(StopWatch_test unit StopWatch_test.cpp)

# These open a real window and look at it or send it X events. (SFML's own
# package defines an empty target named X11, hence the X11 package's target.)
find_package(X11 REQUIRED)
vantorix_unit_test(VisibleGameObjectDraw_test display VisibleGameObjectDraw_test.cpp)
vantorix_unit_test(ScoreDisplay_test display ScoreDisplay_test.cpp)
vantorix_unit_test(MainMenu_test display MainMenu_test.cpp XEventSender.cpp)
target_link_libraries(MainMenu_test PRIVATE X11::X11)
vantorix_unit_test(SplashScreen_test display SplashScreen_test.cpp XEventSender.cpp)
target_link_libraries(SplashScreen_test PRIVATE X11::X11)
