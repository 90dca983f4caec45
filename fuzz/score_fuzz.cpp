// Fuzz target of the high-score file: arbitrary bytes as the content of
// "HighScore.txt", an arbitrary score, then Score::SaveScore.
//
// Input: the first four bytes are the score (a float's bits, so any float,
// NaN and infinities included); the rest is the file. Checks that SaveScore
// returns the best score by its rule, computed here with a stream read of our
// own, that the file then holds exactly that number in the game's number
// format with no line end, and that no temporary file is left behind.
//
// Runs in a temporary working directory of its own. SFML needs an X display
// for the game's global objects: run it under xvfb-run.

#include "Score.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

namespace {

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "score_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

std::string readFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The game's number format, written independently: a float in general
// notation with six significant digits, which is what a default output
// stream gives.
std::string expectedText(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    char folder[] = "/tmp/score-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        std::perror("score_fuzz: temporary folder");
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float)) {
        return 0;
    }
    float score = 0;
    std::memcpy(&score, data, sizeof score);
    const std::string content(reinterpret_cast<const char*>(data) + sizeof score,
                              size - sizeof score);
    {
        std::ofstream file("HighScore.txt", std::ios::binary | std::ios::trunc);
        file << content;
    }

    // The rule: the stored number as a stream reads it (0 when it holds none),
    // replaced by the score given when that is strictly greater.
    float expected = 0;
    std::istringstream stored(content);
    stored >> expected;
    if (score > expected) {
        expected = score;
    }

    Score highScore;
    const float best = highScore.SaveScore(score);

    if (!sameFloat(best, expected)) {
        fail("best score", expectedText(best) + " returned, " + expectedText(expected) +
                               " expected for score " + expectedText(score));
    }
    const std::string written = readFile("HighScore.txt");
    if (written != expectedText(best)) {
        fail("file content", "\"" + written + "\" for best " + expectedText(best));
    }
    if (written.find_first_of("\r\n \t") != std::string::npos) {
        fail("file content", "white space in \"" + written + "\"");
    }
    // A finite best reads back whole as one number; the file holds nothing else.
    if (std::isfinite(best)) {
        std::istringstream back(written);
        float value = 0;
        back >> value;
        if (back.fail() || back.peek() != std::char_traits<char>::eof()) {
            fail("file content", "\"" + written + "\" does not read back as one number");
        }
    }
    if (access("HighScore.txt.tmp", F_OK) == 0) {
        fail("temporary file", "HighScore.txt.tmp left behind");
    }
    return 0;
}
