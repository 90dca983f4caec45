/*
 * Tests the shared base of the game's moving objects through four entity types. It covers the
 * guards on objects without a loaded picture and what a failed load keeps. It checks the hit boxes
 * placed around the position, collisionCheck's returned alive flag and score, and the step
 * formulas of update and brainUpdate. Timer is read against a pinned clock, and Shoot against the
 * platform's random draws. update reads the controller's ship, and Timer reads the platform clock,
 * which are both shared. The tests that change them set them back before they end.
 */
#include "Brain.h"
#include "BrainProjectile.h"
#include "Platform.h"
#include "Projectile.h"
#include "SpaceShip.h"
#include "Vantorix.h"
#include "VisibleGameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace {

// The tests run in a working directory that holds a copy of the pictures.
const char* const picture = "brain.png";

// EXPECT_FLOAT_EQ allows a few units in the last place, so positions reached by arithmetic still
// match.
void expectAt(const VisibleGameObject& object, float x, float y) {
    EXPECT_FLOAT_EQ(object._sprite.getPosition().x, x);
    EXPECT_FLOAT_EQ(object._sprite.getPosition().y, y);
}

// Loads the picture and places the object, which only a loaded object allows.
void loadAt(VisibleGameObject& object, float x, float y) {
    object.load(picture);
    // An ASSERT inside a void helper only returns from the helper. The test still fails, but the
    // caller's next lines run.
    ASSERT_TRUE(object._isLoaded) << "cannot load " << picture;
    object.setPosition(x, y);
}

// --- Objects whose picture is not loaded -------------------------------------

template <typename T> class NewObject : public ::testing::Test {};
using Entities = ::testing::Types<SpaceShip, Brain, BrainProjectile, Projectile>;
// Each TYPED_TEST runs once for every type listed.
TYPED_TEST_SUITE(NewObject, Entities);

TYPED_TEST(NewObject, IsNotLoadedAndEveryGuardedOperationDoesNothing) {
    TypeParam object;
    EXPECT_FALSE(object._isLoaded);
    EXPECT_EQ(object._sprite.getTexture(), nullptr);
    expectAt(object, 0, 0);

    object.setPosition(100, 200);
    object.startPosition(100, 200);
    object.trajectory(100, 200);
    // Arguments are (elapsed time, start x, start y, hit), as the update tables below use them.
    object.update(1000, 100, 600, false);
    expectAt(object, 0, 0);

    // Sentinel values show whether getPosition wrote anything.
    float x = -7, y = -8;
    object.getPosition(x, y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -8);

    for (bool torpedo : {true, false}) {
        float l = 1, r = 2, t = 3, b = 4;
        object.setBoundry(l, r, t, b, torpedo);
        object.setShipBoundry(l, r, t, b, torpedo);
        EXPECT_EQ(l, 1);
        EXPECT_EQ(r, 2);
        EXPECT_EQ(t, 3);
        EXPECT_EQ(b, 4);
    }

    // (0, 0) lies inside this box, yet an unloaded object is never hit.
    float score = 250;
    for (bool alive : {true, false}) {
        // The call hands back the alive flag it was given, and the score is left as it was.
        EXPECT_EQ(object.collisionCheck(-10, 10, -10, 10, false, alive, score), alive);
    }
    EXPECT_EQ(score, 250);
}

// Loaded, a brainUpdate of 15 from (100, 100) would end at (100, 101).
TEST(NewObject, BrainProjectileDoesNotFallWhileUnloaded) {
    BrainProjectile shot;
    shot.brainUpdate(15, 100, 100, false);
    expectAt(shot, 0, 0);
}

TEST(NewObject, ShipHasNoPowers) {
    const SpaceShip ship;
    EXPECT_FALSE(ship.wrapAround);
    EXPECT_FALSE(ship.shield);
    EXPECT_FALSE(ship.extraLife);
    EXPECT_FALSE(ship.gunSlinger);
    EXPECT_FALSE(ship.torpedo);
    EXPECT_FALSE(ship.virus);
}

// --- Loading ------------------------------------------------------------------

TEST(Load, SuccessLoadsAndPlaces) {
    Brain brain;
    loadAt(brain, 100, 200);
    ASSERT_NE(brain._sprite.getTexture(), nullptr);
    EXPECT_GT(brain._sprite.getTexture()->getSize().x, 0u);
    expectAt(brain, 100, 200);
    float x = 0, y = 0;
    brain.getPosition(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
}

// A failed load after a good one: not loaded, so neither placed, boxed nor hit,
// while the sprite keeps the old picture and its place.
TEST(Load, FailureAfterSuccessUnloadsButKeepsTextureAndPosition) {
    {
        // The inner scope closes the stream, so the text is on disk before load reads it.
        std::ofstream notAPicture("not_a_picture.png");
        notAPicture << "plain text";
    }
    // A missing file, a file that is not a picture, and an empty name.
    for (const char* bad : {"no_such_picture.png", "not_a_picture.png", ""}) {
        SCOPED_TRACE(bad);
        Brain brain;
        loadAt(brain, 100, 200);
        const sf::Texture* texture = brain._sprite.getTexture();
        const sf::Vector2u size = texture->getSize();

        brain.load(bad);
        EXPECT_FALSE(brain._isLoaded);
        // The sprite still points at the same texture object with the same size.
        EXPECT_EQ(brain._sprite.getTexture(), texture);
        EXPECT_EQ(texture->getSize(), size);
        expectAt(brain, 100, 200);

        brain.setPosition(300, 300);
        expectAt(brain, 100, 200);
        float x = -1, y = -1;
        brain.getPosition(x, y);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        float l = 1, r = 2, t = 3, b = 4;
        brain.setBoundry(l, r, t, b, false);
        EXPECT_EQ(l, 1);
        float score = 0;
        // (100, 200) lies strictly inside this box, yet the unloaded brain keeps its alive flag
        // and scores nothing.
        EXPECT_TRUE(brain.collisionCheck(90, 110, 190, 210, false, true, score));
        EXPECT_EQ(score, 0);

        // Loading again works from where the sprite stands.
        brain.load(picture);
        EXPECT_TRUE(brain._isLoaded);
        expectAt(brain, 100, 200);
    }
}

// --- Hit boxes ----------------------------------------------------------------

struct BoxCase {
    const char* name;
    bool ship; // setShipBoundry, else setBoundry
    bool torpedo;
    float left, right, top, bottom;
};

// At (100, 200): wide is x-10, x+140, y-20, y+50. Narrow is x-30, x+30, y-20, y+20. Ship is x-40,
// x+40, y-100, y, whatever the torpedo flag.
const BoxCase boxCases[] = {
    {"wide", false, true, 90, 240, 180, 250},
    {"narrow", false, false, 70, 130, 180, 220},
    {"ship", true, false, 60, 140, 100, 200},
    {"ship, torpedo ignored", true, true, 60, 140, 100, 200},
};

TEST(HitBox, AroundPosition100By200) {
    Projectile shot;
    loadAt(shot, 100, 200);
    for (const BoxCase& c : boxCases) {
        SCOPED_TRACE(c.name);
        float l = 0, r = 0, t = 0, b = 0;
        if (c.ship) {
            shot.setShipBoundry(l, r, t, b, c.torpedo);
        } else {
            shot.setBoundry(l, r, t, b, c.torpedo);
        }
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(r, c.right);
        EXPECT_EQ(t, c.top);
        EXPECT_EQ(b, c.bottom);
    }
}

// --- Collision test -----------------------------------------------------------

struct CollisionCase {
    const char* name;
    float x, y;                     // the object's position
    float left, right, top, bottom; // the box
    bool hit, alive;                // the arguments
    bool expected;
    float scoreAdded;
};

// Every comparison with NaN is false, so a NaN bound never puts the point inside.
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// expected is the alive flag returned, and scoreAdded is the rise from 250. Only a point strictly
// inside counts: it returns false and adds 100, even when already dead, and the hit argument plays
// no part. At y exactly 900 a point inside still returns false but adds nothing, whatever its x.
const CollisionCase collisionCases[] = {
    {"inside", 100, 200, 90, 110, 190, 210, false, true, false, 100},
    {"inside, already dead", 100, 200, 90, 110, 190, 210, false, false, false, 100},
    {"inside, hit ignored", 100, 200, 90, 110, 190, 210, true, true, false, 100},
    {"on the left edge", 100, 200, 100, 110, 190, 210, false, true, true, 0},
    {"on the right edge", 100, 200, 90, 100, 190, 210, false, true, true, 0},
    {"on the top edge", 100, 200, 90, 110, 200, 210, false, true, true, 0},
    {"on the bottom edge", 100, 200, 90, 110, 190, 200, false, true, true, 0},
    {"on an edge, dead stays dead", 100, 200, 100, 110, 190, 210, false, false, false, 0},
    {"outside", 100, 200, 200, 300, 190, 210, false, true, true, 0},
    {"NaN bound", 100, 200, notANumber, 110, 190, 210, false, true, true, 0},
    {"parked at (900, 900)", 900, 900, 800, 1000, 800, 1000, false, true, false, 0},
    {"y exactly 900 scores nothing", 899.5f, 900, 800, 1000, 800, 1000, false, true, false, 0},
    {"y 899.5 scores", 900, 899.5f, 800, 1000, 800, 1000, false, true, false, 100},
};

TEST(CollisionCheck, StrictBoxAndParkingRow) {
    for (const CollisionCase& c : collisionCases) {
        SCOPED_TRACE(c.name);
        Brain brain;
        loadAt(brain, c.x, c.y);
        float score = 250;
        EXPECT_EQ(brain.collisionCheck(c.left, c.right, c.top, c.bottom, c.hit, c.alive, score),
                  c.expected);
        EXPECT_EQ(score, 250 + c.scoreAdded);
        // collisionCheck never moves the object.
        expectAt(brain, c.x, c.y);
    }
}

TEST(CollisionCheck, EveryCountedHitAdds100) {
    Brain brain;
    loadAt(brain, 100, 200);
    float score = 0;
    // The second call, with alive already false, still counts, so the score reaches 200.
    EXPECT_FALSE(brain.collisionCheck(90, 110, 190, 210, false, true, score));
    EXPECT_FALSE(brain.collisionCheck(90, 110, 190, 210, false, false, score));
    EXPECT_EQ(score, 200);
}

// Works on an unloaded brain too: destroy returns false for both collision values and leaves the
// score untouched.
TEST(Destroy, AlwaysFalseAndLeavesScore) {
    Brain brain;
    for (bool collision : {true, false}) {
        float score = 300;
        EXPECT_FALSE(brain.destroy(collision, score));
        EXPECT_EQ(score, 300);
    }
}

// --- Shot movements -----------------------------------------------------------

struct UpdateCase {
    float t;
    bool virus, hit;
    float x, y; // where the shot ends
};

// From (50, 600); the shot stands at (10, 20) before each call.
const UpdateCase updateCases[] = {
    {0, false, false, 50, 600},     {1000, false, false, 50, 350}, {2403, false, false, 50, 0},
    {2403, true, false, 50, 0},     {2404, false, false, 50, -1},  {2404, true, false, 900, 900},
    {4000, false, false, 50, -400}, {1000, false, true, 10, 20},   {1000, true, true, 50, 350},
    {2404, true, true, 900, 900},
};

TEST(Update, PlayerShotRisesQuarterPixelPerMillisecond) {
    for (const UpdateCase& c : updateCases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " virus " << c.virus << " hit " << c.hit);
        // update reads this flag on the controller's ship, so it is set per case and cleared after
        // the loop.
        Vantorix::_player1.virus = c.virus;
        Projectile shot;
        loadAt(shot, 10, 20);
        // Each call places the shot afresh from its start point.
        shot.update(c.t, 50, 600, c.hit);
        shot.update(c.t, 50, 600, c.hit);
        expectAt(shot, c.x, c.y);
    }
    Vantorix::_player1.virus = false;
}

// The flag that counts is the controller's ship's, not the moved object's own.
TEST(Update, ReadsTheVirusOfTheControllersShip) {
    SpaceShip ship;
    ship.virus = true;
    loadAt(ship, 10, 20);
    // The controller's ship has the flag cleared again by the test before, so 2404 ends at -1 and
    // is not parked.
    ship.update(2404, 50, 600, false);
    expectAt(ship, 50, -1);
}

struct BrainUpdateCase {
    float t;
    bool hit;
    float y;
};

// From (70, 100); the shot stands at (10, 20) before each call.
const BrainUpdateCase brainUpdateCases[] = {
    {0, false, 100}, {7.5f, false, 100}, {15, false, 101}, {8000, false, 900}, {15, true, 20},
};

TEST(BrainUpdate, EnemyShotFallsTenthPixelPerMillisecond) {
    for (const BrainUpdateCase& c : brainUpdateCases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " hit " << c.hit);
        BrainProjectile shot;
        loadAt(shot, 10, 20);
        shot.brainUpdate(c.t, 70, 100, c.hit);
        expectAt(shot, c.hit ? 10 : 70, c.y);
    }
}

// --- Clock readings -----------------------------------------------------------

TEST(Timer, ReadsThePinnedClock) {
    Projectile shot;
    // With the clock pinned, timeCreated returns the pinned reading.
    platform::setClock(5000);
    const float created = shot.timeCreated();
    EXPECT_EQ(created, 5000);
    EXPECT_EQ(shot.Timer(created), 0);

    platform::setClock(7250);
    // Timer returns the clock minus the start it is given and also stores it in
    // _elapsedTimeSinceCreated.
    EXPECT_EQ(shot.Timer(created), 2250);
    EXPECT_EQ(shot._elapsedTimeSinceCreated, 2250);
    // A start time of 0 gives the time since the process started.
    EXPECT_EQ(shot.Timer(0), 7250);
    // The start time is the argument, not the last timeCreated.
    EXPECT_EQ(shot.Timer(7000), 250);
    // Unpins the clock for later tests, and the EXPECTs above never skip it.
    platform::releaseClock();
}

TEST(Timer, RightAfterTimeCreatedIsSmallAndNonNegative) {
    Projectile shot;
    // On the real clock, the span between the two readings must be under a second.
    const float elapsed = shot.Timer(shot.timeCreated());
    EXPECT_GE(elapsed, 0);
    EXPECT_LT(elapsed, 1000);
}

// --- Brain --------------------------------------------------------------------

TEST(Shoot, AtXZeroGivesOneWithoutADraw) {
    Brain brain;
    // A brain at x 0 returns 1 and takes no draw, which the following rand call shows.
    EXPECT_EQ(brain.Shoot(), 1);
    EXPECT_EQ(brain.Shoot(), 1);
    EXPECT_EQ(platform::rand(), 41); // still the process's first draw
}

// Each shot takes one draw: draw % 100 + 1 of 41, 18467, 6334, 26500.
TEST(Shoot, ParkedBrainTakesOneDrawEach) {
    Brain brain;
    loadAt(brain, 900, 900);
    for (int expected : {42, 68, 35, 1}) {
        EXPECT_EQ(brain.Shoot(), expected);
    }
    // Reseeds the draws. Every value of draw % 100 + 1 then falls in 1..100.
    platform::setRandState(7u);
    for (int i = 0; i < 1000; ++i) {
        const int value = brain.Shoot();
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 100);
    }
}

// The position read is the sprite's own, also on a brain that is not loaded.
TEST(Shoot, UnloadedBrainMovedByAFlightPathDraws) {
    Brain brain;
    int d = 0;
    brain.dive(5000, 420, d, 420, 160);
    // 42 is the first draw, 41 % 100 + 1, so the dive moved the sprite away from x 0.
    EXPECT_EQ(brain.Shoot(), 42);
}

TEST(Brain, IsAliveAndFormation) {
    Brain brain;
    EXPECT_TRUE(brain.isAlive(true));
    EXPECT_FALSE(brain.isAlive(false));

    int x = 100, y = 40;
    // formation adds 20 to both coordinates: (100, 40) becomes (120, 60).
    brain.formation(brain, x, y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 60);
    // Only the copy is placed.
    expectAt(brain, 0, 0);
    EXPECT_FALSE(brain._isLoaded);
}

} // namespace
