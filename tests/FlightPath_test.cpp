#include "Brain.h"
#include "VisibleGameObject.h"

#include <gtest/gtest.h>

namespace {

void expectAt(const VisibleGameObject& object, float x, float y) {
    EXPECT_FLOAT_EQ(object._sprite.getPosition().x, x);
    EXPECT_FLOAT_EQ(object._sprite.getPosition().y, y);
}

// Marks an object as off screen: d 693 has no point on the curve.
void sendOffScreen(VisibleGameObject& object) {
    int d = 693;
    object.arc(1.5f, 180, d, 180, 40);
    ASSERT_EQ(d, 5);
}

struct ArcCase {
    const char* name;
    bool offScreen; // marked before the call
    float t;
    int c, d, e, f;
    float x, y; // where the object ends; (0, 0) is where a new one stands
    int dAfter;
};

const ArcCase arcCases[] = {
    {"t 1 is too early", false, 1.0f, 180, 40, 180, 40, 0, 0, 40},
    {"t 0 is too early", false, 0, 180, 40, 180, 40, 0, 0, 40},
    {"home place of the formation", false, 1.5f, 180, 40, 180, 40, 184, 40, 40},
    {"d 366 at t 20000", false, 20000, 180, 366, 180, 40, 394, 367, 367},
    {"just before 20000 ms adds nothing", false, 19999, 180, 366, 180, 40, 394, 366, 366},
    {"40000 ms adds 2", false, 40000, 180, 366, 180, 40, 394, 368, 368},
    {"last point of the curve", false, 20000, 180, 692, 180, 40, 16, 693, 693},
    {"no root: leaves and comes in at the top", false, 20000, 180, 693, 180, 40, 180, 0, 5},
    {"negative d has no root", false, 1.5f, 180, -5, 250, 40, 250, 0, 5},
    {"x 0 is on the curve", false, 40000, 180, 0, 250, 40, 0, 2, 2},
    {"c 399 takes the curve", false, 1.5f, 399, 100, 250, 40, 277, 100, 100},
    {"c 400 takes the line", false, 1.5f, 400, 100, 250, 40, 700, 100, 100},
    {"the line ends at d 800", false, 1.5f, 400, 800, 250, 40, 0, 800, 800},
    {"x -1 on the line leaves", false, 1.5f, 400, 801, 250, 40, 250, 0, 5},
    {"off screen, 35 reaches home", true, 1.5f, 180, 35, 250, 40, 250, 40, 40},
    {"off screen, 38 steps on", true, 1.5f, 180, 38, 250, 40, 250, 38, 43},
    {"off screen, 45 stands home", true, 1.5f, 180, 45, 250, 40, 250, 40, 45},
    {"off screen, the curve gives way to home", true, 20000, 180, 366, 250, 40, 250, 40, 367},
    {"off screen, no root again restarts", true, 1.5f, 180, 693, 250, 40, 250, 0, 5},
};

TEST(Arc, Cases) {
    for (const ArcCase& c : arcCases) {
        SCOPED_TRACE(c.name);
        Brain brain;
        if (c.offScreen) {
            sendOffScreen(brain);
            brain._sprite.setPosition(0, 0);
        }
        int d = c.d;
        brain.arc(c.t, c.c, d, c.e, c.f);
        EXPECT_EQ(d, c.dAfter);
        expectAt(brain, c.x, c.y);
    }
}

// A point on the curve, x 0 included, does not mark the object: a later call
// still follows the curve instead of going home.
TEST(Arc, StaysOnTheCurveUntilARootIsMissing) {
    Brain brain;
    int d = 0;
    brain.arc(40000, 180, d, 250, 40);
    d = 366;
    brain.arc(1.5f, 180, d, 250, 40);
    expectAt(brain, 394, 366);
}

// Once off screen the object never flies the curve again.
TEST(Arc, OffScreenIsForLife) {
    Brain brain;
    sendOffScreen(brain);
    for (int d0 : {100, 300, 600}) {
        int d = d0;
        brain.arc(1.5f, 180, d, 250, 40);
        expectAt(brain, 250, 40);
    }
}

struct DiveCase {
    const char* name;
    bool secondPhase; // the bottom edge was passed before the call
    float t;
    int d;
    float x, y; // where the object ends; (0, 0) is where a new one stands
    int dAfter;
    bool secondPhaseAfter;
};

// c 420 is the x of the fall, e 300 the x of the return, f 160 its row.
const DiveCase diveCases[] = {
    {"falls with the clock", false, 5000, 40, 420, 500, 500, false},
    {"d at entry unused", false, 5000, 999, 420, 500, 500, false},
    {"at 0 ms", false, 0, 40, 420, 0, 0, false},
    {"8009 ms is still on screen", false, 8009, 0, 420, 800, 800, false},
    {"8010 ms passes the bottom", false, 8010, 0, 420, 2, 2, true},
    {"comes back counted from 8000 ms", true, 9000, 2, 300, 100, 100, true},
    {"above the top edge at 7990 ms", true, 7990, 2, 300, -1, -1, true},
    {"d just below f moves", true, 9700, 159, 300, 170, 170, true},
    {"d at f stands still", true, 9000, 160, 0, 0, 160, true},
    {"d past f stands still", true, 20000, 170, 0, 0, 170, true},
};

// A call at 5000 ms with d 0 tells the phases apart: (420, 500) in the first,
// (300, -300) in the second.
void expectPhase(VisibleGameObject& object, bool secondPhase) {
    int d = 0;
    object.dive(5000, 420, d, 300, 160);
    if (secondPhase) {
        expectAt(object, 300, -300);
    } else {
        expectAt(object, 420, 500);
    }
}

TEST(Dive, Cases) {
    for (const DiveCase& c : diveCases) {
        SCOPED_TRACE(c.name);
        Brain brain;
        if (c.secondPhase) {
            int d = 0;
            brain.dive(8010, 420, d, 300, 160);
            ASSERT_EQ(d, 2);
            brain._sprite.setPosition(0, 0);
        }
        int d = c.d;
        brain.dive(c.t, 420, d, 300, 160);
        EXPECT_EQ(d, c.dAfter);
        expectAt(brain, c.x, c.y);
        expectPhase(brain, c.secondPhaseAfter);
    }
}

// Neither path is guarded: an unloaded object moves, and a later load shows
// it where the path left it.
TEST(FlightPath, MovesAnUnloadedObjectAndALoadKeepsThePlace) {
    Brain arcing;
    int h = 40;
    arcing.arc(1.5f, 180, h, 180, 40);
    EXPECT_FALSE(arcing._isLoaded);
    expectAt(arcing, 184, 40);

    Brain diving;
    int u = 0;
    diving.dive(5000, 420, u, 420, 160);
    EXPECT_FALSE(diving._isLoaded);
    expectAt(diving, 420, 500);

    diving.load("brain.png");
    ASSERT_TRUE(diving._isLoaded);
    expectAt(diving, 420, 500);
    float x = 0, y = 0;
    diving.getPosition(x, y);
    EXPECT_EQ(x, 420);
    EXPECT_EQ(y, 500);
}

} // namespace
