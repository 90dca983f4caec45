// Frame benchmark and soak of the game in play.
//
// Plays the real game in a real window, in a temporary run folder holding a
// copy of the assets, in the state Playing with scripted input (fire whenever
// the gate allows, sway left and right), and prints the frame times, the cost
// of the work every frame does by design (its picture loads, its font loads,
// its rewrite of "HighScore.txt" and its drawing), the game's own share of a
// frame, and the memory used.
//
// Usage: vantorix_bench [--frames N] [--assets DIR] [--soak KIB]
//   --frames N   passes of the main loop to play (default 20000, at least 2000)
//   --assets DIR the assets to copy into the run folder
//   --soak KIB   exit with status 1 when memory grew by more than KIB KiB from
//                frame 1,000 to the last frame

#include "KeySender.h"
#include "Score.h"
#include "Vantorix.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

// The controller's state that the script and the report read.
extern float _elapsedTimeSinceCreated;
extern Vantorix _vantor;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

#ifndef VANTORIX_ASSETS_DIR
#define VANTORIX_ASSETS_DIR "assets"
#endif

// Every this many passes, each piece of a frame's mandated work is timed once.
constexpr int samplePeriod = 10;
// Frame times are compared over windows of this many passes.
constexpr int windowSize = 1000;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank),
                     values.end());
    return values[rank];
}

double median(const std::vector<double>& values) { return percentile(values, 0.5); }

// Measurements of a run, kept in memory that is allocated and written before
// the first frame, so that recording them does not grow the memory measured.
class Series {
  public:
    explicit Series(std::size_t capacity) : _values(capacity, 0.0) {}
    void add(double value) {
        if (_size < _values.size()) {
            _values[_size++] = value;
        }
    }
    std::size_t size() const { return _size; }
    std::vector<double> all() const { return slice(0, _size); }
    std::vector<double> slice(std::size_t from, std::size_t to) const {
        return std::vector<double>(_values.begin() + static_cast<std::ptrdiff_t>(from),
                                   _values.begin() + static_cast<std::ptrdiff_t>(to));
    }

  private:
    std::vector<double> _values;
    std::size_t _size = 0;
};

// Resident and peak memory of this process, in KiB.
struct Memory {
    long rss = 0;
    long peak = 0;
};

Memory readMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        long kib = 0;
        fields >> name >> kib;
        if (name == "VmRSS:") {
            memory.rss = kib;
        } else if (name == "VmHWM:") {
            memory.peak = kib;
        }
    }
    return memory;
}

std::string formatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A temporary run folder holding a copy of the assets; the working directory
// while it lives.
class RunFolder {
  public:
    explicit RunFolder(const fs::path& assets) : _previous(fs::current_path()) {
        std::string name = (fs::temp_directory_path() / "vantorix-bench-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        _path = name;
        fs::copy(assets, _path, fs::copy_options::recursive);
        fs::current_path(_path);
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::current_path(_previous, ignored);
        fs::remove_all(_path, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

  private:
    fs::path _previous;
    fs::path _path;
};

// The pictures one frame of play loads, and how often, while the ship is alive
// and holds no power: every brain of the formation, each into the texture its
// object keeps, and the power-up, into a new object of the frame.
struct PictureLoad {
    const char* file;
    int perFrame;
    bool freshObject;
};
constexpr PictureLoad framePictures[] = {
    {"brain.png", 32, false},
    {"brain_freeze3.png", 2, false},
    {"brain_fire3.png", 1, false},
    {"powerup.png", 1, true},
};
constexpr int pictureKinds = sizeof(framePictures) / sizeof(framePictures[0]);

// The texts one frame of play draws, each frame with a font of its own.
struct FrameTexts {
    std::string score;
    std::string highScore;
};

FrameTexts currentTexts() {
    const float score = Vantorix::_score.GameScore;
    std::ifstream file("HighScore.txt");
    std::string best;
    std::getline(file, best);
    return {"Score: \n" + formatNumber(score), "High Score: \n" + best};
}

sf::Text makeText(const std::string& string, const sf::Font& font, unsigned int size,
                  sf::Color color, float x, float y) {
    sf::Text text(string, font, size);
    text.setStyle(sf::Text::Bold);
    text.setFillColor(color);
    text.setPosition(x, y);
    return text;
}

// The pieces of a frame's mandated work, each timed alone.
class MandatedWork {
  public:
    explicit MandatedWork(std::size_t samples)
        : _pictureTimes(pictureKinds, Series(samples)), _fontTimes(samples), _rewriteTimes(samples),
          _drawTimes(samples) {
        // Pictures and a font loaded once, for a frame drawn without loading.
        _ship.loadFromFile("SpaceShip3.png");
        _shot.loadFromFile("Projectile3.png");
        _enemyShot.loadFromFile("brain_Projectile1.png");
        for (int i = 0; i < pictureKinds; ++i) {
            _once[i].loadFromFile(framePictures[i].file);
        }
        _font.loadFromFile("Arial.ttf");
    }

    // One sample of every piece, on the state the game is in now.
    void sample() {
        for (int i = 0; i < pictureKinds; ++i) {
            const auto start = Clock::now();
            if (framePictures[i].freshObject) {
                sf::Texture texture;
                texture.loadFromFile(framePictures[i].file, sf::IntRect());
            } else {
                _reloaded[i].loadFromFile(framePictures[i].file, sf::IntRect());
            }
            _pictureTimes[static_cast<std::size_t>(i)].add(msSince(start));
        }

        const FrameTexts texts = currentTexts();
        auto start = Clock::now();
        {
            // The score's font, with the glyphs a fresh font renders for its
            // texts, and the power's font, which draws an empty text.
            sf::Font scoreFont;
            scoreFont.loadFromFile("Arial.ttf");
            makeText(texts.score, scoreFont, 20, sf::Color::Magenta, 50, 50).getLocalBounds();
            makeText(texts.highScore, scoreFont, 20, sf::Color::Cyan, 650, 50).getLocalBounds();
            sf::Font powerFont;
            powerFont.loadFromFile("Arial.ttf");
            makeText("", powerFont, 80, sf::Color::Green, 300, 400).getLocalBounds();
        }
        _fontTimes.add(msSince(start));

        Score score;
        start = Clock::now();
        score.SaveScore(Vantorix::_score.GameScore);
        _rewriteTimes.add(msSince(start));

        start = Clock::now();
        drawFrame(texts);
        _drawTimes.add(msSince(start));
    }

    double pictureMedian(int kind) const {
        return median(_pictureTimes[static_cast<std::size_t>(kind)].all());
    }
    double fontMedian() const { return median(_fontTimes.all()); }
    double rewriteMedian() const { return median(_rewriteTimes.all()); }
    double drawMedian() const { return median(_drawTimes.all()); }

    double pictureTotal() const {
        double total = 0;
        for (int i = 0; i < pictureKinds; ++i) {
            total += framePictures[i].perFrame * pictureMedian(i);
        }
        return total;
    }
    double total() const { return pictureTotal() + fontMedian() + rewriteMedian() + drawMedian(); }

  private:
    // The frame's drawing with nothing loaded: the same sprites and texts, and
    // the three displays of one pass of the main loop.
    void drawFrame(const FrameTexts& texts) {
        sf::RenderWindow& window = Vantorix::_mainWindow;
        window.display();
        window.clear(sf::Color(0, 0, 0, 255));
        window.draw(Vantorix::_player1._sprite);

        sf::Sprite brains[pictureKinds];
        for (int i = 0; i < pictureKinds; ++i) {
            brains[i].setTexture(_once[i]);
        }
        const int alive = 35 - Vantorix::getKillCount();
        for (int i = 0; i < alive; ++i) {
            sf::Sprite& sprite = brains[i < 32 ? 0 : (i < 34 ? 1 : 2)];
            sprite.setPosition(static_cast<float>(180 + 60 * (i % 7)),
                               static_cast<float>(40 + 60 * (i / 7)));
            window.draw(sprite);
        }
        // The enemy shot is drawn at each of its four brains, in rows 1 and 3.
        if (Vantorix::_brain_projectile._isLoaded) {
            sf::Sprite enemyShot(_enemyShot);
            enemyShot.setPosition(Vantorix::_brain_projectile._sprite.getPosition());
            for (int i = 0; i < 4 * 8; ++i) {
                window.draw(enemyShot);
            }
        }
        brains[3].setPosition(100, 101);
        window.draw(brains[3]);

        window.draw(makeText(texts.score, _font, 20, sf::Color::Magenta, 50, 50));
        window.draw(makeText(texts.highScore, _font, 20, sf::Color::Cyan, 650, 50));
        window.draw(makeText("", _font, 80, sf::Color::Green, 300, 400));
        sf::Sprite shot(_shot);
        shot.setPosition(385, 300);
        window.draw(shot);
        window.display();
        window.display();
    }

    sf::Texture _ship;
    sf::Texture _shot;
    sf::Texture _enemyShot;
    sf::Texture _once[pictureKinds];
    sf::Texture _reloaded[pictureKinds];
    sf::Font _font;
    std::vector<Series> _pictureTimes;
    Series _fontTimes;
    Series _rewriteTimes;
    Series _drawTimes;
};

// The player's input: fire whenever the gate allows; sway the ship one step
// right and back. The ship stays between x 355 and 375, out of the columns the
// enemy shots and the diving brain fall in, so the run stays in play.
class Script {
  public:
    void afterPass(int pass, KeySender& keys) {
        if (_elapsedTimeSinceCreated > 1500.0f && pass - _lastShot >= 10) {
            keys.press(KeySender::Space);
            _lastShot = pass;
        } else if (pass % 250 == 0) {
            keys.press(_right ? KeySender::Right : KeySender::Left);
            _right = !_right;
        }
    }

  private:
    int _lastShot = -10;
    bool _right = true;
};

struct Options {
    int frames = 20000;
    fs::path assets = VANTORIX_ASSETS_DIR;
    long soakLimit = -1;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--frames") {
            options.frames = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--assets") {
            options.assets = argv[++i];
        } else if (i + 1 < argc && arg == "--soak") {
            options.soakLimit = std::atol(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--assets DIR] [--soak KIB]\n", argv[0]);
            std::exit(2);
        }
    }
    if (options.frames < 2 * windowSize) {
        std::fprintf(stderr, "--frames must be at least %d\n", 2 * windowSize);
        std::exit(2);
    }
    options.assets = fs::absolute(options.assets);
    return options;
}

void printRow(const char* label, double first, double last) {
    std::printf("  %-44s %10.3f %10.3f\n", label, first, last);
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    RunFolder runFolder(options.assets);

    // The game's start-up as Run does it, then straight into play.
    Vantorix::_mainWindow.create(sf::VideoMode(800, 800, 32), "VANTORIX", sf::Style::Default,
                                 sf::ContextSettings(0, 0, 0, 2, 0));
    Vantorix::_player1.load("SpaceShip3.png");
    Vantorix::_player1.setPosition(355, 600);
    Vantorix::setState(Vantorix::Playing);

    KeySender keys(Vantorix::_mainWindow.getSystemHandle());
    if (!keys.isOpen()) {
        std::fprintf(stderr, "cannot open the display for input\n");
        return 2;
    }
    Script script;
    const auto frames = static_cast<std::size_t>(options.frames);
    MandatedWork mandated(frames / samplePeriod);
    Series frameTimes(frames);
    std::vector<long> rssByThousand(frames / windowSize, 0);
    Memory atWindow;
    bool leftPlay = false;
    const auto runStart = Clock::now();

    for (int pass = 1; pass <= options.frames; ++pass) {
        // One pass of the main loop, as Run makes it.
        const auto start = Clock::now();
        Vantorix::GameLoop();
        Vantorix::_mainWindow.display();
        frameTimes.add(msSince(start));

        if (Vantorix::getState() != "Playing") {
            leftPlay = true;
            break;
        }
        script.afterPass(pass, keys);
        if (pass % samplePeriod == 0) {
            mandated.sample();
        }
        if (pass % windowSize == 0) {
            rssByThousand[static_cast<std::size_t>(pass / windowSize - 1)] = readMemory().rss;
        }
        if (pass == windowSize) {
            atWindow = readMemory();
        }
    }
    const double runSeconds = msSince(runStart) / 1000;
    const Memory atEnd = readMemory();
    Vantorix::_mainWindow.close();

    if (leftPlay) {
        std::fprintf(stderr, "the game left the state Playing after %zu frames\n",
                     frameTimes.size());
        return 1;
    }

    const std::vector<double> first = frameTimes.slice(0, windowSize);
    const std::vector<double> last = frameTimes.slice(frames - windowSize, frames);
    const double firstMedian = median(first);
    const double lastMedian = median(last);
    const double frameMedian = median(frameTimes.all());
    const double ownShare = frameMedian - mandated.total();
    const long growth = atEnd.rss - atWindow.rss;

    std::printf("Vantorix frame benchmark: %d frames in play in %.1f s; score %s, "
                "%d brains destroyed, ship %s\n\n",
                options.frames, runSeconds, formatNumber(Vantorix::_score.GameScore).c_str(),
                Vantorix::getKillCount(), _vantor.life ? "alive" : "lost (Game Over)");
    std::printf("  %-44s %10s %10s\n", "frame time (ms)", "first 1000", "last 1000");
    printRow("median", firstMedian, lastMedian);
    printRow("95th percentile", percentile(first, 0.95), percentile(last, 0.95));

    std::printf("\n  %-44s %10s %10s\n", "mandated work of one frame (ms, medians)", "each",
                "per frame");
    for (int i = 0; i < pictureKinds; ++i) {
        char label[80];
        std::snprintf(label, sizeof label, "picture load %s x %d", framePictures[i].file,
                      framePictures[i].perFrame);
        printRow(label, mandated.pictureMedian(i),
                 framePictures[i].perFrame * mandated.pictureMedian(i));
    }
    printRow("font loads x 2, with the glyphs of the texts", mandated.fontMedian() / 2,
             mandated.fontMedian());
    printRow("high-score rewrite x 1", mandated.rewriteMedian(), mandated.rewriteMedian());
    printRow("frame drawn from pictures and font loaded once", mandated.drawMedian(),
             mandated.drawMedian());
    std::printf("  %-44s %10s %10.3f\n", "all mandated work", "", mandated.total());
    std::printf("\n  %-44s %10.3f\n", "frame time, median of the whole run (ms)", frameMedian);
    std::printf("  %-44s %10.3f  (%.1f%% of a frame)\n", "the game's own share (ms)", ownShare,
                100 * ownShare / frameMedian);

    std::printf("\n  %-44s %10ld\n", "peak memory, VmHWM (KiB)", atEnd.peak);
    std::printf("  %-44s %10ld\n", "VmRSS at frame 1000 (KiB)", atWindow.rss);
    std::printf("  %-44s %10ld\n", "VmRSS at the last frame (KiB)", atEnd.rss);
    std::printf("  %-44s %10ld\n", "growth, frame 1000 to the last (KiB)", growth);
    std::printf("  median frame time of each 1000 frames (ms):");
    for (std::size_t i = 0; i < frames / windowSize; ++i) {
        if (i % 10 == 0) {
            std::printf("\n   ");
        }
        std::printf(" %.2f", median(frameTimes.slice(i * windowSize, (i + 1) * windowSize)));
    }
    std::printf("\n  VmRSS every 1000 frames (KiB):");
    for (std::size_t i = 0; i < rssByThousand.size(); ++i) {
        if (i % 10 == 0) {
            std::printf("\n   ");
        }
        std::printf(" %ld", rssByThousand[i]);
    }
    std::printf("\n\n");

    // The goal is that play does not slow down; a faster end is reported as such.
    const double change = 100 * (lastMedian - firstMedian) / firstMedian;
    std::printf("  goal: last 1000 median within 10%% of first 1000: %+.1f%% %s\n", change,
                change > 10 ? "MISSED" : (change < -10 ? "met (faster at the end)" : "met"));
    std::printf("  goal: game's own share under 5%% of a frame: %.1f%% %s\n",
                100 * ownShare / frameMedian, ownShare < 0.05 * frameMedian ? "met" : "MISSED");
    std::printf("  goal: memory growth under 1 MiB over 100,000 frames: %ld KiB over %d frames\n",
                growth, options.frames - windowSize);
    std::fflush(stdout);

    if (!_vantor.life) {
        std::fprintf(stderr, "warning: the ship was lost; the mandated work above is that of "
                             "a frame in play, a lost ship's frames load more\n");
    }
    if (options.soakLimit >= 0 && growth > options.soakLimit) {
        std::fprintf(stderr, "memory grew by %ld KiB, more than %ld KiB\n", growth,
                     options.soakLimit);
        return 1;
    }
    return 0;
}
