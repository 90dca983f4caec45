// Draws the game's pictures with SFML shapes and saves them as PNG files.
//
//     draw_assets [folder]      (default folder: assets)
//
// Every picture is drawn from fixed shapes, so a rerun writes the same files.
// Shapes are drawn without antialiasing and with few colours: the game decodes
// most of these files on every frame, so they must stay small.

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Points = std::vector<sf::Vector2f>;
using Painter = std::function<void(sf::RenderTarget&)>;

const float pi = 3.14159265f;
const sf::Color clear(0, 0, 0, 0);
const sf::Color white(255, 255, 255);

// The font of the screens' words: the copy the game ships as "Arial.ttf" in the
// output folder, or else the same file where Debian's fonts-liberation2 puts it.
const char* const systemFontFile =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// ---------------------------------------------------------------------------
// Shared drawing helpers

// A convex polygon through the points given.
void polygon(sf::RenderTarget& target, const Points& points, sf::Color color,
             const sf::RenderStates& states = sf::RenderStates::Default) {
    sf::ConvexShape shape(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        shape.setPoint(i, points[i]);
    }
    shape.setFillColor(color);
    target.draw(shape, states);
}

void rectangle(sf::RenderTarget& target, sf::FloatRect box, sf::Color fill,
               sf::Color outline = clear, float outlineThickness = 0,
               const sf::RenderStates& states = sf::RenderStates::Default) {
    sf::RectangleShape shape({box.width, box.height});
    shape.setPosition(box.left, box.top);
    shape.setFillColor(fill);
    shape.setOutlineColor(outline);
    shape.setOutlineThickness(outlineThickness);
    target.draw(shape, states);
}

// An ellipse (a circle when rx == ry) around the centre given.
void ellipse(sf::RenderTarget& target, sf::Vector2f centre, float rx, float ry, sf::Color fill,
             const sf::RenderStates& states = sf::RenderStates::Default) {
    sf::CircleShape shape(rx, 40);
    shape.setOrigin(rx, rx);
    shape.setScale(1, ry / rx);
    shape.setPosition(centre);
    shape.setFillColor(fill);
    target.draw(shape, states);
}

void circle(sf::RenderTarget& target, sf::Vector2f centre, float radius, sf::Color fill,
            const sf::RenderStates& states = sf::RenderStates::Default) {
    ellipse(target, centre, radius, radius, fill, states);
}

// A ring: a circle outline of the given thickness, drawn inward from the radius.
void ring(sf::RenderTarget& target, sf::Vector2f centre, float radius, float thickness,
          sf::Color fill, sf::Color outline,
          const sf::RenderStates& states = sf::RenderStates::Default) {
    sf::CircleShape shape(radius - thickness, 60);
    shape.setOrigin(radius - thickness, radius - thickness);
    shape.setPosition(centre);
    shape.setFillColor(fill);
    shape.setOutlineColor(outline);
    shape.setOutlineThickness(thickness);
    target.draw(shape, states);
}

// A thick line through the points, with round joins.
void polyline(sf::RenderTarget& target, const Points& points, float width, sf::Color color,
              const sf::RenderStates& states = sf::RenderStates::Default) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const sf::Vector2f a = points[i];
        const sf::Vector2f b = points[i + 1];
        const sf::Vector2f d = b - a;
        const float length = std::hypot(d.x, d.y);
        const sf::Vector2f n(-d.y / length * width / 2, d.x / length * width / 2);
        sf::VertexArray quad(sf::TriangleStrip, 4);
        quad[0] = sf::Vertex(a + n, color);
        quad[1] = sf::Vertex(a - n, color);
        quad[2] = sf::Vertex(b + n, color);
        quad[3] = sf::Vertex(b - n, color);
        target.draw(quad, states);
    }
    if (width > 2) {
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            circle(target, points[i], width / 2, color, states);
        }
    }
}

// A star of `spikes` points around the centre, its radii scaled by (sx, sy).
void star(sf::RenderTarget& target, sf::Vector2f centre, int spikes, float outer, float inner,
          sf::Color color, float sx = 1, float sy = 1, float turn = 0) {
    sf::VertexArray fan(sf::TriangleFan);
    fan.append(sf::Vertex(centre, color));
    for (int i = 0; i <= 2 * spikes; ++i) {
        const float angle = turn - pi / 2 + pi * static_cast<float>(i) / static_cast<float>(spikes);
        const float r = (i % 2 == 0) ? outer : inner;
        fan.append(sf::Vertex(
            centre + sf::Vector2f(std::cos(angle) * r * sx, std::sin(angle) * r * sy), color));
    }
    target.draw(fan);
}

// The points mirrored across the vertical line x = axis.
Points mirrored(const Points& points, float axis) {
    Points result;
    for (const sf::Vector2f& p : points) {
        result.emplace_back(2 * axis - p.x, p.y);
    }
    return result;
}

// A text centred on the point given, with hard edges: the font's smoothed edge
// pixels are snapped to the nearer of the text's two colours or left out, which
// keeps the pictures to a few colours and their files small.
void centredText(sf::RenderTarget& target, const sf::Font& font, const std::string& words,
                 unsigned int size, sf::Vector2f centre, sf::Color fill, sf::Color outline = clear,
                 float outlineThickness = 0) {
    sf::Text text(words, font, size);
    text.setStyle(sf::Text::Bold);
    text.setFillColor(fill);
    text.setOutlineColor(outline);
    text.setOutlineThickness(outlineThickness);
    const sf::FloatRect bounds = text.getLocalBounds();
    const unsigned int width = static_cast<unsigned int>(std::ceil(bounds.width)) + 2;
    const unsigned int height = static_cast<unsigned int>(std::ceil(bounds.height)) + 2;

    // Draw the text alone, then snap every pixel of it.
    sf::RenderTexture layer;
    layer.create(width, height);
    layer.clear(clear);
    text.setPosition(1 - bounds.left, 1 - bounds.top);
    layer.draw(text);
    layer.display();
    sf::Image image = layer.getTexture().copyToImage();
    auto distance = [](sf::Color a, sf::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (unsigned int y = 0; y < height; ++y) {
        for (unsigned int x = 0; x < width; ++x) {
            const sf::Color p = image.getPixel(x, y);
            if (p.a < 128) {
                image.setPixel(x, y, clear);
                continue;
            }
            // The layer holds colours multiplied by their coverage; undo that first.
            const sf::Color c(static_cast<sf::Uint8>(p.r * 255 / p.a),
                              static_cast<sf::Uint8>(p.g * 255 / p.a),
                              static_cast<sf::Uint8>(p.b * 255 / p.a));
            const bool nearFill =
                outlineThickness == 0 || distance(c, fill) <= distance(c, outline);
            image.setPixel(x, y, nearFill ? fill : outline);
        }
    }

    sf::Texture texture;
    texture.loadFromImage(image);
    sf::Sprite sprite(texture);
    sprite.setPosition(std::round(centre.x - static_cast<float>(width) / 2),
                       std::round(centre.y - static_cast<float>(height) / 2));
    target.draw(sprite);
}

// ---------------------------------------------------------------------------
// Sprites (transparent background)

// The player's ship, 60 by 66, nose up; drawn through `states` so the splash
// screen can show it larger.
void drawShip(sf::RenderTarget& target,
              const sf::RenderStates& states = sf::RenderStates::Default) {
    const sf::Color hull(235, 240, 248);
    const sf::Color wing(150, 200, 245);
    const sf::Color trim(90, 140, 210);
    const sf::Color cockpit(40, 210, 255);
    const sf::Color flame(255, 170, 40);
    const sf::Color flameCore(255, 240, 150);

    // Engine flames under the hull.
    polygon(target, {{22, 56}, {28, 56}, {25, 66}}, flame, states);
    polygon(target, {{32, 56}, {38, 56}, {35, 66}}, flame, states);
    polygon(target, {{23, 56}, {27, 56}, {25, 62}}, flameCore, states);
    polygon(target, {{33, 56}, {37, 56}, {35, 62}}, flameCore, states);

    // Wings and their gun pods.
    const Points leftWing = {{22, 26}, {22, 54}, {2, 58}, {0, 52}};
    polygon(target, leftWing, wing, states);
    polygon(target, mirrored(leftWing, 30), wing, states);
    rectangle(target, {0, 36, 4, 22}, trim, clear, 0, states);
    rectangle(target, {56, 36, 4, 22}, trim, clear, 0, states);
    polygon(target, {{0, 36}, {4, 36}, {2, 30}}, hull, states);
    polygon(target, {{56, 36}, {60, 36}, {58, 30}}, hull, states);

    // Hull, a trim stripe and the cockpit.
    polygon(target, {{30, 0}, {38, 16}, {41, 46}, {36, 58}, {24, 58}, {19, 46}, {22, 16}}, hull,
            states);
    polygon(target, {{24, 44}, {36, 44}, {35, 50}, {25, 50}}, trim, states);
    ellipse(target, {30, 27}, 5, 10, cockpit, states);
    ellipse(target, {28, 23}, 1.5f, 4, white, states);
}

// The player's plain shot: a bright yellow bolt with a white core, 6 by 16.
void drawProjectile(sf::RenderTarget& target) {
    polygon(target, {{3, 0}, {6, 4}, {6, 16}, {0, 16}, {0, 4}}, sf::Color(255, 220, 40));
    rectangle(target, {2, 3, 2, 12}, white);
}

// The shock shot: a crackling electric arc, 150 by 60.
void drawBolt(sf::RenderTarget& target) {
    const Points main = {{4, 30},  {22, 14},  {38, 40},  {56, 18}, {74, 44},
                         {92, 16}, {110, 42}, {128, 20}, {146, 30}};
    const Points branchA = {{38, 40}, {44, 54}, {36, 58}};
    const Points branchB = {{92, 16}, {100, 4}, {110, 6}};
    const Points branchC = {{110, 42}, {118, 56}};
    const sf::Color glow(90, 170, 255);
    const sf::Color core(230, 250, 255);

    for (const Points* line : {&main, &branchA, &branchB, &branchC}) {
        polyline(target, *line, 8, glow);
    }
    for (const Points* line : {&main, &branchA, &branchB, &branchC}) {
        polyline(target, *line, 3, core);
    }
    // Sparks at both ends.
    star(target, {6, 30}, 4, 7, 2, core);
    star(target, {144, 30}, 4, 7, 2, core);
}

// The virus shot: a green blob with knobbed spikes, 30 by 30.
void drawVirus(sf::RenderTarget& target) {
    const sf::Vector2f centre(15, 15);
    const sf::Color spike(60, 160, 40);
    const sf::Color body(110, 230, 60);
    const sf::Color spot(40, 130, 30);

    for (int i = 0; i < 8; ++i) {
        const float angle = pi / 4 * static_cast<float>(i) + pi / 8;
        const sf::Vector2f direction(std::cos(angle), std::sin(angle));
        polyline(target, {centre, centre + direction * 12.f}, 3, spike);
        circle(target, centre + direction * 12.5f, 2.5f, body);
    }
    circle(target, centre, 9, body);
    circle(target, {12, 12}, 2.5f, spot);
    circle(target, {19, 16}, 2, spot);
    circle(target, {13, 20}, 1.5f, spot);
    circle(target, {11, 10}, 1, white);
}

// The colours of one kind of brain.
struct BrainColours {
    sf::Color outline;
    sf::Color fill;
    sf::Color fold;
    sf::Color shine;
};

// A brain, 48 by 48: lobes with a dark rim, a centre fissure and folds.
void drawBrainShape(sf::RenderTarget& target, const BrainColours& colours) {
    struct Lobe {
        float x, y, r;
    };
    const Lobe lobes[] = {{14, 15, 8}, {24, 13, 8}, {34, 15, 8}, {9, 25, 7},  {39, 25, 7},
                          {15, 34, 8}, {33, 34, 8}, {24, 35, 7}, {24, 25, 12}};
    for (const Lobe& lobe : lobes) {
        circle(target, {lobe.x, lobe.y}, lobe.r + 2, colours.outline);
    }
    for (const Lobe& lobe : lobes) {
        circle(target, {lobe.x, lobe.y}, lobe.r, colours.fill);
    }

    // The fissure between the halves, and the same folds on both halves.
    polyline(target, {{24, 7}, {23, 16}, {25, 26}, {23, 35}, {24, 42}}, 2, colours.outline);
    const Points folds[] = {{{10, 14}, {14, 11}, {18, 14}, {21, 11}},
                            {{5, 23}, {10, 20}, {13, 24}, {19, 21}},
                            {{7, 30}, {12, 28}, {15, 32}, {20, 29}},
                            {{11, 38}, {15, 36}, {20, 39}}};
    for (const Points& fold : folds) {
        polyline(target, fold, 2, colours.fold);
        polyline(target, mirrored(fold, 24), 2, colours.fold);
    }
    ellipse(target, {13, 17}, 3, 2, colours.shine);
    ellipse(target, {30, 10}, 2, 1.5f, colours.shine);
}

void drawBrain(sf::RenderTarget& target) {
    drawBrainShape(target, {sf::Color(140, 30, 80), sf::Color(255, 150, 190),
                            sf::Color(215, 85, 140), sf::Color(255, 215, 230)});
}

// The frozen brain: icy blue with icicles under it.
void drawBrainFreeze(sf::RenderTarget& target) {
    const sf::Color ice(235, 250, 255);
    drawBrainShape(
        target, {sf::Color(30, 80, 170), sf::Color(160, 220, 255), sf::Color(80, 150, 220), ice});
    for (float x : {13.f, 21.f, 29.f, 36.f}) {
        polygon(target, {{x - 3, 38}, {x + 3, 38}, {x, 47}}, ice);
    }
    star(target, {42, 8}, 4, 5, 1.5f, ice);
    star(target, {5, 40}, 4, 4, 1, ice);
}

// The burning brain: orange, with flames licking up over its top.
void drawBrainFire(sf::RenderTarget& target) {
    const sf::Color yellow(255, 230, 60);
    drawBrainShape(
        target, {sf::Color(140, 30, 0), sf::Color(255, 140, 40), sf::Color(215, 70, 20), yellow});
    struct Flame {
        float x, base, top, halfWidth;
    };
    const Flame flames[] = {
        {6, 22, 5, 5}, {15, 18, 0, 6}, {25, 16, 2, 6}, {34, 18, 0, 6}, {43, 22, 6, 5}};
    for (const Flame& f : flames) {
        circle(target, {f.x, f.base}, f.halfWidth, sf::Color(230, 40, 10));
        polygon(target, {{f.x - f.halfWidth, f.base}, {f.x, f.top}, {f.x + f.halfWidth, f.base}},
                sf::Color(230, 40, 10));
    }
    for (const Flame& f : flames) {
        const float half = f.halfWidth / 2;
        circle(target, {f.x, f.base}, half, yellow);
        polygon(target, {{f.x - half, f.base}, {f.x, f.top + 6}, {f.x + half, f.base}}, yellow);
    }
}

// The brains' falling shot: a magenta drop, point up, 10 by 16.
void drawBrainProjectile(sf::RenderTarget& target) {
    polygon(target, {{5, 0}, {9, 9}, {1, 9}}, sf::Color(255, 60, 200));
    circle(target, {5, 11}, 5, sf::Color(255, 60, 200));
    circle(target, {4, 10}, 1.5f, sf::Color(255, 200, 240));
}

// The ship's explosion: a yellow and orange burst, 80 by 70.
void drawExplosion(sf::RenderTarget& target) {
    const sf::Vector2f centre(40, 35);
    star(target, centre, 12, 40, 20, sf::Color(230, 60, 10), 1, 35.f / 40.f);
    star(target, centre, 10, 28, 14, sf::Color(255, 150, 20), 1, 35.f / 40.f, 0.3f);
    star(target, centre, 8, 17, 9, sf::Color(255, 230, 60), 1, 35.f / 40.f);
    circle(target, centre, 6, sf::Color(255, 255, 210));
}

// The power-up: a gold coin with a "P", 40 by 40.
void drawPowerUp(sf::RenderTarget& target, const sf::Font& font) {
    ring(target, {20, 20}, 19, 3, sf::Color(255, 210, 40), sf::Color(200, 110, 0));
    ellipse(target, {13, 11}, 4, 2.5f, sf::Color(255, 245, 180));
    centredText(target, font, "P", 24, {20, 20}, sf::Color(110, 50, 0));
}

// The shield: a pale translucent bubble with a bright rim, 170 by 170.
void drawBubble(sf::RenderTarget& target) {
    // Replace rather than blend, so the translucent colours are stored as given.
    const sf::RenderStates replace(sf::BlendNone);
    ring(target, {85, 85}, 84, 4, sf::Color(120, 200, 255, 40), sf::Color(120, 220, 255, 200),
         replace);
    polyline(target, {{40, 50}, {50, 36}, {64, 25}}, 5, sf::Color(255, 255, 255, 170), replace);
}

// ---------------------------------------------------------------------------
// Screens (800 by 800)

// The space backdrop of every screen: a flat night blue with a few fixed stars.
void drawBackdrop(sf::RenderTarget& target) {
    target.clear(sf::Color(6, 8, 28));
    // A fixed small generator, so the stars stand in the same places each run.
    unsigned int seed = 12345;
    auto next = [&seed](unsigned int range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    const sf::Color shades[] = {sf::Color(255, 255, 255), sf::Color(150, 160, 200)};
    for (int i = 0; i < 70; ++i) {
        const float x = static_cast<float>(next(800));
        const float y = static_cast<float>(next(800));
        const float size = static_cast<float>(1 + next(2));
        rectangle(target, {x, y, size, size}, shades[next(2)]);
    }
}

void drawTitle(sf::RenderTarget& target, const sf::Font& font, unsigned int size, float y) {
    centredText(target, font, "VANTORIX", size, {400, y}, sf::Color(255, 210, 60),
                sf::Color(200, 60, 20), 4);
}

void drawSplash(sf::RenderTarget& target, const sf::Font& font) {
    drawBackdrop(target);
    drawTitle(target, font, 120, 220);
    sf::RenderStates big;
    big.transform.translate(310, 340).scale(3, 3);
    drawShip(target, big);
    centredText(target, font, "Press any key", 36, {400, 640}, sf::Color(200, 220, 255));
}

// A menu button filling most of its band of the screen.
void drawButton(sf::RenderTarget& target, const sf::Font& font, const std::string& label, float top,
                float bottom, sf::Color fill, sf::Color rim) {
    rectangle(target, {220, top + 4, 360, bottom - top - 8}, fill, rim, -4);
    centredText(target, font, label, 72, {400, (top + bottom) / 2}, white);
}

void drawMainMenu(sf::RenderTarget& target, const sf::Font& font) {
    drawBackdrop(target);
    drawTitle(target, font, 80, 78);
    // The game answers a click in y 146..379 with Play and in 384..559 with Exit.
    drawButton(target, font, "PLAY", 176, 350, sf::Color(20, 50, 110), sf::Color(110, 200, 255));
    drawButton(target, font, "EXIT", 404, 540, sf::Color(90, 20, 35), sf::Color(255, 120, 120));
    centredText(target, font, "Arrows move, Space fires", 24, {400, 680}, sf::Color(150, 160, 200));
}

// ---------------------------------------------------------------------------

// Draws one picture into a texture of the given size and saves it as PNG.
bool savePicture(const std::string& folder, const std::string& name, unsigned int width,
                 unsigned int height, const Painter& paint) {
    sf::RenderTexture canvas;
    if (!canvas.create(width, height)) {
        std::cerr << "draw_assets: cannot make a " << width << "x" << height << " texture\n";
        return false;
    }
    canvas.clear(clear);
    paint(canvas);
    canvas.display();
    const std::string path = folder + "/" + name;
    if (!canvas.getTexture().copyToImage().saveToFile(path)) {
        std::cerr << "draw_assets: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "assets";

    sf::Font font;
    if (!font.loadFromFile(folder + "/Arial.ttf") && !font.loadFromFile(systemFontFile)) {
        std::cerr << "draw_assets: cannot read " << folder << "/Arial.ttf nor " << systemFontFile
                  << "\n";
        return 1;
    }
    auto withFont = [&font](void (*draw)(sf::RenderTarget&, const sf::Font&)) {
        return [&font, draw](sf::RenderTarget& target) { draw(target, font); };
    };

    struct Picture {
        const char* name;
        unsigned int width, height;
        Painter paint;
    };
    const Picture pictures[] = {
        {"SplashScreen1.png", 800, 800, withFont(drawSplash)},
        {"mainmenu.png", 800, 800, withFont(drawMainMenu)},
        {"space2.png", 800, 800, drawBackdrop},
        {"SpaceShip3.png", 60, 66, [](sf::RenderTarget& t) { drawShip(t); }},
        {"Projectile3.png", 6, 16, drawProjectile},
        {"bolt.png", 150, 60, drawBolt},
        {"virus2.png", 30, 30, drawVirus},
        {"brain.png", 48, 48, drawBrain},
        {"brain_freeze3.png", 48, 48, drawBrainFreeze},
        {"brain_fire3.png", 48, 48, drawBrainFire},
        {"brain_Projectile1.png", 10, 16, drawBrainProjectile},
        {"explode1.png", 80, 70, drawExplosion},
        {"powerup.png", 40, 40, withFont(drawPowerUp)},
        {"bubble2.png", 170, 170, drawBubble},
    };

    bool ok = true;
    for (const Picture& picture : pictures) {
        ok = savePicture(folder, picture.name, picture.width, picture.height, picture.paint) && ok;
    }
    return ok ? 0 : 1;
}
