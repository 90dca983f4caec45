# The game in play: power-ups, enemy fire, crashes and the end of the game,
# the formation, one frame of play and the player's input.
vantorix_unit_test(PowerUp_test unit PowerUp_test.cpp)
vantorix_unit_test(PowerUpScreen_test display PowerUpScreen_test.cpp)
vantorix_unit_test(EnemyFire_test unit EnemyFire_test.cpp)
vantorix_unit_test(EndOfGame_test display EndOfGame_test.cpp)
vantorix_unit_test(Formation_test unit Formation_test.cpp)
vantorix_unit_test(FormationFire_test display FormationFire_test.cpp)
vantorix_unit_test(Input_test unit Input_test.cpp)
vantorix_unit_test(Playing_test display Playing_test.cpp)
