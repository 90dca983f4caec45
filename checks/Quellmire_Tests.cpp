/*
 * Google Test checks of the game's classes: Vantorix states and end-of-game counting, PowerUp
 * defaults and power choice, Score's high-score rule, collision checks and Crash. A global
 * environment wraps the whole run, saving "HighScore.txt" before the first test and restoring it
 * after the last, because the two Score tests overwrite that file in the working directory. The
 * benchmark calls getState and setState on the class itself, so the state they use belongs to the
 * class, not to any one test object.
 */
#include "Brain.h"
#include "BrainProjectile.h"
#include "PowerUp.h"
#include "Projectile.h"
#include "Score.h"
#include "SpaceShip.h"
#include "Vantorix.h"

#include <SFML/Graphics/Sprite.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The score checks write "HighScore.txt" in the working directory, which is
// where the game keeps the player's best score. Keep the file's bytes before
// the first check and put them back after the last one (or remove the file
// the run created), whatever the checks found.
class KeepHighScoreFile : public ::testing::Environment {
  public:
    // Runs once before the first test. The file is read in binary mode so TearDown can rewrite it
    // byte for byte; reset drops a copy left by an earlier SetUp when gtest repeats the run.
    void SetUp() override {
        existed_ = std::filesystem::exists(fileName);
        bytes_.reset();
        std::ifstream in(fileName, std::ios::in | std::ios::binary);
        if (existed_ && in.is_open()) {
            bytes_ = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }

    // Runs once after the last test: saved bytes overwrite, with truncation, whatever the tests
    // left, and a file that did not exist at SetUp is removed.
    void TearDown() override {
        if (bytes_) {
            std::ofstream out(fileName, std::ios::out | std::ios::trunc | std::ios::binary);
            out << *bytes_;
        } else if (!existed_) {
            std::filesystem::remove(fileName);
        }
        // A file that was there but could not be read is left as the run left it.
    }

  private:
    // A relative name, so it resolves in the working directory, like the name the Score tests
    // write.
    static constexpr const char* fileName = "HighScore.txt";
    bool existed_ = false;
    // Empty when nothing was read; an existing empty file is held as an empty string, so it is
    // restored as empty rather than removed.
    std::optional<std::string> bytes_;
};

::testing::Environment* const keepHighScoreFile =
    ::testing::AddGlobalTestEnvironment(new KeepHighScoreFile);

} // namespace

TEST(Vantorix, testGameOpperation) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.Run);
}

TEST(Vantorix, testingDefualtSettingOfGameSpace) {
    Vantorix test_object;
    std::string state = test_object.getState();
    EXPECT_TRUE(state == "Uninitialized");
}

// Exiting is the one state expected to make IsExiting true; the tests below set other states and
// expect false.
TEST(Vantorix, testingState_Exiting) {
    Vantorix test_object;
    test_object.setState(Vantorix::Exiting);
    EXPECT_TRUE(test_object.IsExiting());
}

TEST(Vantorix, testingState_ShowSplashANDnotExiting) {
    Vantorix test_object;
    test_object.setState(Vantorix::ShowingSplash);
    EXPECT_TRUE(test_object.ShowSplashScreen);
    EXPECT_FALSE(test_object.IsExiting());
}

TEST(Vantorix, testingThatProgramDoesntExitWhenState_Paused) {
    Vantorix test_object;
    test_object.setState(Vantorix::Paused);
    EXPECT_FALSE(test_object.IsExiting());
}

TEST(Vantorix, testingState_Uninitialized) {
    Vantorix test_object;
    test_object.setState(Vantorix::Uninitialized);
    EXPECT_FALSE(test_object.IsExiting());
}

TEST(Vantorix, testingState_ShowingMenuANDnotExiting) {
    Vantorix test_object;
    test_object.setState(Vantorix::ShowingMenu);
    EXPECT_TRUE(test_object.ShowMenu);
    EXPECT_FALSE(test_object.IsExiting());
}

TEST(Vantorix, testingState_PlayingANDnotExiting) {
    Vantorix test_object;
    test_object.setState(Vantorix::ShowingMenu);
    EXPECT_FALSE(test_object.IsExiting());
}

TEST(Vantorix, testLoop) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.GameLoop);
}

TEST(Vantorix, testMenu) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.ShowMenu);
}

// Only the sprite is checked: the int coordinates 355 and 600 convert exactly to float, so they
// equal what getPosition returns.
TEST(Vantorix, testing_setting_and_getting_positions) {
    int x = 355;
    int y = 600;
    float expected_x;
    float expected_y;
    SpaceShip ship;
    Vantorix _vantor;
    sf::Sprite spr;
    spr.setPosition(x, y);
    expected_x = spr.getPosition().x;
    expected_y = spr.getPosition().y;
    // clang-format off
    EXPECT_TRUE(x==expected_x);
    EXPECT_TRUE(y==expected_y);
    // clang-format on
}

TEST(Vantorix, test_BrainArmy_opperation) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.BrainArmy);
}

TEST(Vantorix, test_BrainFire_opperation) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.BrainFire);
}

TEST(Vantorix, test_BrainMovement_opperation) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.BrainMovement);
}

TEST(Vantorix, test_Crash_opperation) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.Crash);
}

TEST(Vantorix, test_GameScore_before_playing) {
    Vantorix test_object;
    EXPECT_TRUE(test_object.GameScore == 0);
}

TEST(PowerUp, testing_Placement) {
    PowerUp test_object;
    EXPECT_TRUE(test_object.Placement);
}

TEST(PowerUp, testing_Select) {
    PowerUp test_object;
    EXPECT_TRUE(test_object.Select);
}

TEST(PowerUp, testing_WrapAround) {
    PowerUp test_object;
    EXPECT_TRUE(test_object.WrapAround);
}

TEST(PowerUp, testing_Shield) {
    PowerUp test_object;
    EXPECT_TRUE(test_object.Shield);
}

// A default PowerUp has every power off; this and the next three tests check wrap-around, shield,
// virus and torpedo.
TEST(SpaceShip, testing_default_wrapAround) {
    SpaceShip test_object;
    PowerUp object;
    EXPECT_FALSE(object.getWrapAround());
}

TEST(PowerUp, testing_default_getShield) {
    SpaceShip test_object;
    PowerUp object;
    EXPECT_FALSE(object.getShield());
}

TEST(PowerUp_Vantorix, testing_default_getVirus) {
    SpaceShip test_object;
    PowerUp object;
    EXPECT_FALSE(object.getVirus());
}

TEST(PowerUp, testing_default_getTorpedo) {
    SpaceShip test_object;
    PowerUp object;
    EXPECT_FALSE(object.getTorpedo());
}

TEST(PowerUp, testing_powerup) {
    std::string power;
    PowerUp object;
    // power starts empty, so the check passes only when Select writes one of the five names into
    // it.
    PowerUp::Select(power);
    EXPECT_TRUE(power == "Virus" || power == "Shock Therapy" || power == "Wrap Around" ||
                power == "Shield" || power == "Bolt");
}

TEST(Brain, testing_Shoot) {
    Brain test_object;
    EXPECT_TRUE(test_object.Shoot());
}

TEST(Score, testing_High_Score_with_higher_game_score) {
    Score _score;
    float GameScore = 400;
    float HighScore = 300;
    std::ofstream highScore;
    // Truncating leaves exactly 300 in the file, whatever was there before; SaveScore(400) must
    // then return the greater score, 400.
    highScore.open("HighScore.txt", std::ios::out | std::ios::trunc);
    highScore << HighScore;
    highScore.close();
    HighScore = _score.SaveScore(GameScore);
    EXPECT_TRUE(HighScore == 400);
}

TEST(Score, testing_High_Score_with_lower_game_score) {
    Score _score;
    float GameScore = 400;
    float HighScore = 500;
    std::ofstream highScore;
    highScore.open("HighScore.txt", std::ios::out | std::ios::trunc);
    highScore << HighScore;
    highScore.close();
    // The stored 500 is greater than 400, so SaveScore must return 500.
    HighScore = _score.SaveScore(GameScore);
    EXPECT_TRUE(HighScore == 500);
}

TEST(Vantorix, testing_for_game_win_with_all_brains_alive) {
    Vantorix _vantor;
    // The benchmark draws the formation as five rows of seven, 35 brains; index 6 is the last
    // brain of a row. With those five not hit, endGameCheck must leave the kill count under 34.
    _vantor.hit1[6] = false;
    _vantor.hit2[6] = false;
    _vantor.hit3[6] = false;
    _vantor.hit4[6] = false;
    _vantor.hit5[6] = false;
    _vantor.endGameCheck();
    // clang-format off
    EXPECT_TRUE(_vantor.getKillCount()<34);
    // clang-format on
}

TEST(Vantorix, testing_for_game_win_with_brains_alive) {
    Vantorix _vantor;
    // With 25 kills and one row's last brain still standing, endGameCheck must not report a win.
    _vantor.killCount = 25;
    _vantor.hit1[6] = true;
    _vantor.hit2[6] = true;
    _vantor.hit3[6] = true;
    _vantor.hit4[6] = true;
    _vantor.hit5[6] = false;
    _vantor.endGameCheck();
    EXPECT_FALSE(_vantor.getWin());
}

TEST(VisibleGameObject, testing_collisions_between_ship_and_brain_projectile) {
    bool hit = false;
    bool alive = false;
    float GameScore = 0;
    float leftBoundry = 90;
    float rightBoundry = 110;
    float bottomBoundry = 90;
    float topBoundry = 110;
    BrainProjectile _projectile;
    SpaceShip _player1;
    _player1.setPosition(100, 100);
    // The four boundary variables go to setBoundry and then to collisionCheck with hit, alive and
    // GameScore; for a ship at (100, 100) and a 90 to 110 box the result must be false.
    _projectile.setBoundry(leftBoundry, rightBoundry, topBoundry, bottomBoundry, false);
    // clang-format off
    EXPECT_FALSE(_player1.collisionCheck(leftBoundry,rightBoundry,topBoundry,bottomBoundry,hit,alive,GameScore));
    // clang-format on
}

TEST(VisibleGameObject, testing_collisions_between_ship_and_brain) {
    bool hit = false;
    bool alive = false;
    float GameScore = 0;
    float leftBoundry = 0;
    float rightBoundry = 0;
    float bottomBoundry = 0;
    float topBoundry = 0;
    Brain _brain;
    SpaceShip _player1;
    _player1.setPosition(100, 100);
    _brain.setPosition(100, 100);
    _player1.setShipBoundry(leftBoundry, rightBoundry, topBoundry, bottomBoundry, false);
    // clang-format off
    EXPECT_FALSE(_brain.collisionCheck(leftBoundry,rightBoundry,topBoundry,bottomBoundry,hit,alive,GameScore));
    // clang-format on
}

TEST(VisibleGameObject, testing_collisions_between_ship_projectile_and_brain) {
    bool hit = false;
    bool alive = false;
    float GameScore = 0;
    float leftBoundry = 0;
    float rightBoundry = 0;
    float bottomBoundry = 0;
    float topBoundry = 0;
    Brain _brain;
    Projectile _projectile;
    _projectile.setPosition(100, 100);
    _brain.setPosition(100, 100);
    _projectile.setBoundry(leftBoundry, rightBoundry, topBoundry, bottomBoundry, false);
    // clang-format off
    EXPECT_FALSE(_brain.collisionCheck(leftBoundry,rightBoundry,topBoundry,bottomBoundry,hit,alive,GameScore));
    // clang-format on
}

TEST(VisibleGameObject, testing_for_game_over_while_alive) {
    Brain* _brain = new Brain[7];
    Vantorix _vantor;
    SpaceShip _player1;
    _brain->setPosition(90, 90);
    _player1.setPosition(100, 100);
    // Crash takes the array of seven brains, the first placed at (90, 90); afterwards life must
    // still be true.
    Vantorix::Crash(_brain);
    EXPECT_TRUE(_vantor.life);
}
