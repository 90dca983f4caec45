#include "Score.h"
#include "Vantorix.h"
#include "WindowCapture.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

namespace {

bool magenta(sf::Color c) { return c.r > 128 && c.g < 64 && c.b > 128; }
bool cyan(sf::Color c) { return c.r < 64 && c.g > 128 && c.b > 128; }
bool red(sf::Color c) { return c.r > 128 && c.g < 64 && c.b < 64; }
bool yellow(sf::Color c) { return c.r > 128 && c.g > 128 && c.b < 64; }
bool green(sf::Color c) { return c.r < 64 && c.g > 128 && c.b < 64; }

void storeBest(const char* best) {
    std::ofstream out("HighScore.txt", std::ios::trunc);
    out << best;
}

// The texts draw into the controller's window.
class ScoreWindow : public ::testing::Test {
  protected:
    void SetUp() override { Vantorix::_mainWindow.create(sf::VideoMode(800, 800, 32), "VANTORIX"); }
    void TearDown() override { Vantorix::_mainWindow.close(); }

    sf::Image drawn(const std::function<void()>& draw) {
        Vantorix::_mainWindow.clear(sf::Color::Black);
        draw();
        sf::Image image = capture(Vantorix::_mainWindow);
        Vantorix::_mainWindow.display();
        return image;
    }

    Score score;
};

// The score stands at (50, 50), the best at (650, 50), each with its number on
// a second line; nothing else is drawn.
const sf::IntRect scoreArea(48, 48, 150, 70);
const sf::IntRect bestArea(648, 48, 152, 70);

TEST_F(ScoreWindow, DisplayScoreDrawsScoreAndBest) {
    const sf::Image image = drawn([this] { score.DisplayScore(0); });
    const PixelCount scoreText = countPixels(image, scoreArea, magenta);
    const PixelCount bestText = countPixels(image, bestArea, cyan);
    EXPECT_GT(scoreText.inside, 50);
    EXPECT_EQ(scoreText.outside, 0);
    EXPECT_GT(bestText.inside, 50);
    EXPECT_EQ(bestText.outside, 0);
    EXPECT_EQ(countAll(image, notBlack), countPixels(image, scoreArea, notBlack).inside +
                                             countPixels(image, bestArea, notBlack).inside);
}

// The best text shows the best after the merge: a lower stored best shows the
// same as the score itself, a higher one does not.
TEST_F(ScoreWindow, BestTextShowsTheMergedBest) {
    auto bestText = [this](const char* stored) {
        storeBest(stored);
        const sf::Image image = drawn([this] { score.DisplayScore(250); });
        sf::Image area;
        area.create(static_cast<unsigned int>(bestArea.width),
                    static_cast<unsigned int>(bestArea.height));
        area.copy(image, 0, 0, bestArea);
        return area;
    };
    const sf::Image equal = bestText("250");
    const sf::Image lower = bestText("100");
    const sf::Image higher = bestText("900");
    auto same = [](const sf::Image& one, const sf::Image& other) {
        const auto size = one.getSize();
        return std::equal(one.getPixelsPtr(), one.getPixelsPtr() + size.x * size.y * 4,
                          other.getPixelsPtr());
    };
    EXPECT_TRUE(same(equal, lower));
    EXPECT_FALSE(same(equal, higher));
}

struct TextCase {
    const char* name;
    std::function<void(Score&)> draw;
    std::function<bool(sf::Color)> colour;
    sf::IntRect area; // from its position, room for 80-pixel letters
};

const TextCase textCases[] = {
    {"Game Over", [](Score& s) { s.GameOver(); }, red, sf::IntRect(198, 298, 500, 130)},
    {"You Win!!!", [](Score& s) { s.win(); }, yellow, sf::IntRect(178, 298, 500, 130)},
    {"a power's name", [](Score& s) { s.PowerUp("Shield"); }, green,
     sf::IntRect(298, 398, 400, 130)},
};

TEST_F(ScoreWindow, EndAndPowerTextsInTheirColourAndPlace) {
    for (const TextCase& c : textCases) {
        SCOPED_TRACE(c.name);
        const sf::Image image = drawn([&] { c.draw(score); });
        const PixelCount count = countPixels(image, c.area, c.colour);
        EXPECT_GT(count.inside, 500);
        EXPECT_EQ(count.outside, 0);
    }
}

// Each of the five texts matches, pixel for pixel around it, a render of the
// text as it should be: its string (a label with its number on a second line,
// in the number format), size, bold style, colour and place.
struct LookCase {
    const char* name;
    std::function<void(Score&)> draw;
    TextLook look;
};

// A score of 1,000,000 against a stored best of 1,234,500.
void drawScores(Score& s) {
    storeBest("1234500");
    s.DisplayScore(1000000);
}

const LookCase lookCases[] = {
    {"the score", drawScores, {"Score: \n1e+06", 20, sf::Color(255, 0, 255), {50, 50}}},
    {"the best score",
     drawScores,
     {"High Score: \n1.2345e+06", 20, sf::Color(0, 255, 255), {650, 50}}},
    {"Game Over",
     [](Score& s) { s.GameOver(); },
     {"Game Over", 80, sf::Color(255, 0, 0), {200, 300}}},
    {"You Win!!!",
     [](Score& s) { s.win(); },
     {"You Win!!!", 80, sf::Color(255, 255, 0), {180, 300}}},
    {"a power's name",
     [](Score& s) { s.PowerUp("Wrap Around"); },
     {"Wrap Around", 80, sf::Color(0, 255, 0), {300, 400}}},
};

TEST_F(ScoreWindow, EachTextAsWritten) {
    for (const LookCase& c : lookCases) {
        SCOPED_TRACE(c.name);
        const sf::Image image = drawn([&] { c.draw(score); });
        const RenderedText expected = renderAlone(Vantorix::_mainWindow, c.look);
        EXPECT_GT(countPixels(expected.image, expected.area, notBlack).inside, 100);
        EXPECT_EQ(differingPixels(image, expected.image, expected.area), 0);
    }
}

TEST_F(ScoreWindow, EmptyPowerNameDrawsNothing) {
    const sf::Image image = drawn([this] { score.PowerUp(""); });
    EXPECT_EQ(countAll(image, notBlack), 0);
}

// Without the font every text is drawn empty; the file is kept all the same.
// SFML still draws the 2 by 2 white square its glyph pages keep for underlines
// at the start of a text whose font has no face, so a few pixels remain.
TEST_F(ScoreWindow, WithoutTheFontNoTextShows) {
    ASSERT_EQ(std::remove("Arial.ttf"), 0);
    const sf::Image scores = drawn([this] { score.DisplayScore(300); });
    EXPECT_LE(countAll(scores, notBlack), 2 * 4);
    for (const TextCase& c : textCases) {
        SCOPED_TRACE(c.name);
        const sf::Image image = drawn([&] { c.draw(score); });
        EXPECT_LE(countAll(image, notBlack), 4);
    }
    std::ifstream in("HighScore.txt");
    float best = -1;
    in >> best;
    EXPECT_EQ(best, 0);
}

} // namespace
