#pragma once

#include <string>

// The running score, the game's texts, and the best score kept in
// "HighScore.txt" in the working directory.
class Score {
  public:
    Score();
    ~Score();

    void DisplayScore(float GameScore);
    void GameOver();
    void win();
    void PowerUp(std::string power);
    float SaveScore(float GameScore);

    float GameScore;
};
