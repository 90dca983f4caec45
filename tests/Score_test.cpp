#include "Score.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh working directory of its own.
const char* const highScoreFile = "HighScore.txt";
const char* const tempFile = "HighScore.txt.tmp";

void writeFile(const std::string& content) {
    std::ofstream out(highScoreFile, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string readFile() {
    std::ifstream in(highScoreFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Score, StartsAtZero) {
    const Score score;
    EXPECT_EQ(score.GameScore, 0);
}

struct SaveCase {
    const char* name;
    const char* stored; // the file's content before the call
    float score;
    float best;       // what SaveScore returns
    const char* file; // the file's content after the call
};

const SaveCase saveCases[] = {
    {"higher score replaces", "300", 400, 400, "400"},
    {"lower score keeps", "500", 400, 500, "500"},
    {"equal score keeps", "400", 400, 400, "400"},
    {"empty file counts as 0", "", 400, 400, "400"},
    {"white space only counts as 0", " \n\t\n", 400, 400, "400"},
    {"letters count as 0", "abc", 400, 400, "400"},
    {"letters then a lower score", "abc", 0, 0, "0"},
    {"number then letters reads the number", "12 abc", 5, 12, "12"},
    {"number then letters, higher score", "12 abc", 400, 400, "400"},
    {"leading white space and line end", "\n  250\n", 100, 250, "250"},
    {"a fraction is kept", "12.5", 3, 12.5f, "12.5"},
    {"one million in exponent form", "300", 1000000, 1000000, "1e+06"},
    {"exponent form is read back", "1e+06", 999999, 1000000, "1e+06"},
    {"six significant digits", "0", 1234500, 1234500, "1.2345e+06"},
    {"seven digits round to six", "0", 12345600, 12345600, "1.23456e+07"},
};

TEST(SaveScore, MergesIntoTheFile) {
    for (const SaveCase& c : saveCases) {
        SCOPED_TRACE(c.name);
        writeFile(c.stored);
        Score score;
        score.GameScore = 77; // not used: the score comes in as the argument
        EXPECT_EQ(score.SaveScore(c.score), c.best);
        // One number, nothing after it, and no temporary file left behind.
        EXPECT_EQ(readFile(), c.file);
        EXPECT_FALSE(fs::exists(tempFile));
    }
}

// Without a file the score is not compared: 0 is written and returned, and the
// next call compares against that 0.
TEST(SaveScore, MissingFileGivesZeroThenTheScore) {
    ASSERT_FALSE(fs::exists(highScoreFile));
    Score score;
    EXPECT_EQ(score.SaveScore(400), 0);
    EXPECT_EQ(readFile(), "0");
    EXPECT_EQ(score.SaveScore(400), 400);
    EXPECT_EQ(readFile(), "400");
    EXPECT_FALSE(fs::exists(tempFile));
}

TEST(SaveScore, TheBestOnlyGrows) {
    Score score;
    score.SaveScore(0);
    const float scores[] = {100, 700, 300, 700, 800, 0};
    const float bests[] = {100, 700, 700, 700, 800, 800};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(score.SaveScore(scores[i]), bests[i]);
    }
    EXPECT_EQ(readFile(), "800");
}

// The new best goes to the temporary file and then over the old one; where
// the temporary file cannot be written the old file stays as it was.
TEST(SaveScore, UnwritableTemporaryFileLeavesTheOldFile) {
    writeFile("300");
    fs::create_directory(tempFile);
    Score score;
    EXPECT_EQ(score.SaveScore(400), 400);
    EXPECT_EQ(readFile(), "300");
    EXPECT_EQ(score.SaveScore(200), 300);
    EXPECT_EQ(readFile(), "300");
    EXPECT_TRUE(fs::is_directory(tempFile));
}

TEST(SaveScore, UnwritableTemporaryFileAndNoFileCreatesNothing) {
    fs::create_directory(tempFile);
    Score score;
    EXPECT_EQ(score.SaveScore(400), 0);
    EXPECT_FALSE(fs::exists(highScoreFile));
}

// A stale temporary file from a killed run is simply overwritten.
TEST(SaveScore, StaleTemporaryFileIsReplaced) {
    writeFile("300");
    {
        std::ofstream stale(tempFile);
        stale << "99999";
    }
    Score score;
    EXPECT_EQ(score.SaveScore(100), 300);
    EXPECT_EQ(readFile(), "300");
    EXPECT_FALSE(fs::exists(tempFile));
}

} // namespace
