#include "Score.h"

#include "Vantorix.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

const char* const highScoreFile = "HighScore.txt";
// The new best score is written here first and then renamed over the file, so
// the file always holds a whole number, even if the game dies mid-write.
const char* const highScoreTempFile = "HighScore.txt.tmp";

// A float as a default output stream writes it: general notation, 6 digits.
std::string formatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The font is read from disk on every call; a failed load draws nothing visible.
sf::Font loadFont() {
    sf::Font font;
    font.loadFromFile("Arial.ttf");
    return font;
}

void drawText(const std::string& string, const sf::Font& font, unsigned int size, sf::Color color,
              float x, float y) {
    sf::Text text(string, font, size);
    text.setStyle(sf::Text::Bold);
    text.setFillColor(color);
    text.setPosition(x, y);
    Vantorix::_mainWindow.draw(text, sf::RenderStates::Default);
}

} // namespace

Score::Score() : GameScore(0) {}

Score::~Score() = default;

void Score::DisplayScore(float GameScore) {
    const std::string s = formatNumber(GameScore);
    const sf::Font font = loadFont();
    drawText("Score: \n" + s, font, 20, sf::Color::Magenta, 50, 50);
    const std::string h = formatNumber(SaveScore(GameScore));
    drawText("High Score: \n" + h, font, 20, sf::Color::Cyan, 650, 50);
}

void Score::GameOver() { drawText("Game Over", loadFont(), 80, sf::Color::Red, 200, 300); }

void Score::win() { drawText("You Win!!!", loadFont(), 80, sf::Color::Yellow, 180, 300); }

void Score::PowerUp(std::string power) {
    drawText(power, loadFont(), 80, sf::Color::Green, 300, 400);
}

// Merges the score given into the stored best and returns the best. A file
// that cannot be read leaves the best at 0 without a comparison.
float Score::SaveScore(float GameScore) {
    float best = 0;
    std::ifstream in(highScoreFile, std::ios::in);
    if (in.is_open()) {
        in >> best;
        if (GameScore > best) {
            best = GameScore;
        }
    }
    in.close();

    std::ofstream out(highScoreTempFile, std::ios::out | std::ios::trunc);
    if (out.is_open()) {
        out << formatNumber(best);
        out.close();
        if (!out || std::rename(highScoreTempFile, highScoreFile) != 0) {
            std::remove(highScoreTempFile);
        }
    }
    return best;
}
