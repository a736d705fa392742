/*
 * Checks how instances live and die and how collision tests find them. The first tests cover
 * handles and walks over instances that change on the way; the others cover shapes, the order of
 * results and the index behind them. The index is held to two things: it must give the same
 * answers in the same order as looking at every instance, and it must ask about few of them.
 */
#include "engine/small_game.h"

namespace omb {
namespace {

using testing::ElementsAre;
using Instances = EngineTest;
using Collisions = EngineTest;

// The sprite gives the probe a shape, without which the search by point would prove nothing.
// Destroying it again, from its own destroy event or afterwards, does nothing.
TEST_F(Instances, CreationAndDestructionRunTheirEventsAtOnceAndOnce) {
    Probe& probe = game.addProbe("a");
    probe.setSprite(&spr_still);
    EXPECT_NE(probe.id(), 0);
    probe.on["destroy"] = [&] { world.destroy(probe); };
    world.destroy(probe);
    world.destroy(probe);

    EXPECT_THAT(game.trace, ElementsAre("new:create", "a:destroy"));
    EXPECT_EQ(probe.name, "a") << "its memory lasts";
    // Moving a destroyed instance must not bring it back into the index: its box would be 4 to 20
    // and hold the point.
    probe.moveTo({4, 4});
    EXPECT_FALSE(world.atPoint({8, 8}, Probe::type));
    EXPECT_EQ(world.each<Probe>().count(), 0);
}

// The handle is empty at once and stays so after a frame has run and a new wall was made. Using it
// then throws instead of reaching the wrong instance.
TEST_F(Instances, AHandleStaysEmptyWhenAnotherInstanceTakesItsTargetsPlace) {
    const Handle<Instance> handle = world.create(wall);
    world.destroy(handle);
    EXPECT_FALSE(handle);
    game.runFrame();
    world.create(wall);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->x(), std::logic_error);
}

// The first probe ends itself and the next one from within its own step, and the walk has to go on
// from there to the third. The new one waits for the next walk.
TEST_F(Instances, AWalkMeetsNeitherWhatIsDestroyedNorWhatIsMadeOnItsWay) {
    Probe& first = game.addProbe("a");
    const Handle<Probe> second = game.addProbe("b");
    game.addProbe("c");
    first.on["step"] = [&] {
        world.destroy(first);
        world.destroy(second);
        game.addProbe("d");
    };
    EXPECT_EQ(game.frame("step"), "a:step c:step");
    EXPECT_EQ(game.frame("step"), "c:step d:step");
}

// The wall covers 16 to 32 across and -16 to 0 down. Halves round up: 0.49 becomes 0 and the boxes
// only touch, 0.5 becomes 1 and they share a pixel; likewise -0.5 becomes 0 and -0.51 becomes -1.
// The last two cases fit no whole pixel number and must simply find nothing. The mover itself is
// not moved, only tested as if it stood there.
TEST_F(Collisions, PositionsAreRoundedAndFlushBoxesDoNotOverlap) {
    world.create(wall, {16, -16});
    const Instance& mover = world.create(wheel);
    const std::pair<Vec2, bool> cases[] = {
        {{0, -16}, false},     {{0.49, -16}, false},  {{0.5, -16}, true},           {{31.49, -16}, true},
        {{31.5, -16}, false},  {{16, -0.5}, false},   {{16, -0.51}, true},          {{16, -31.5}, true},
        {{16, -31.51}, false}, {{1e300, -16}, false}, {{std::nan(""), -16}, false},
    };
    for (const auto& [position, overlaps] : cases) {
        EXPECT_EQ(world.overlapping(mover, position, solid) != nullptr, overlaps)
            << position.x << ", " << position.y;
    }
}

// The wall moved to (15, 15) shares one pixel with the caller and is older than the one at (1, 1).
// Age decides, not nearness or the time of the last move. The wheel overlaps too but is no solid.
TEST_F(Collisions, ATestFindsTheFirstCreatedEvenIfInvisibleButNeverTheCaller) {
    const Instance& caller = world.create(wall);
    world.create(wheel);
    Instance& older = world.create(wall, {500, 500});
    world.create(wall, {1, 1});
    older.visible = false;
    older.moveTo({15, 15});
    EXPECT_EQ(world.overlapping(caller, {}, solid), &older);
}

// Relative to its origin the mask spans 0 to 8 across and 4 to 8 down. A scale of -2 makes that 0
// to -16, so the box runs from 84 to 100, with left and right put back in order. The left edge
// belongs to the box and the right one does not.
TEST_F(Collisions, TheShapeFollowsMaskAndScaleButNotTheAngle) {
    constexpr Sprite foot{"foot", 16, 16, {8, 8}, {8, 12, 16, 16}, {fourFrames, 1}};
    Instance& thing = world.create(wall, {100, 100});
    thing.setMask(&foot);
    thing.setAngle(45);
    EXPECT_EQ(thing.shape(), (Box{100, 104, 108, 108}));
    thing.setScale({-2, 1});
    EXPECT_EQ(thing.shape(), (Box{84, 104, 100, 108}));
    EXPECT_TRUE(world.atPoint({84, 104}, wall));
    EXPECT_FALSE(world.atPoint({100, 104}, wall));
}

TEST_F(Collisions, TheIndexAgreesWithLookingAtEveryInstance) {
    // Spread over a large field, and crowded into a few cells, where they pile many to a cell.
    for (const auto& [reach, count] : {std::pair{700.0, 3000}, {20.0, 60}}) {
        Random& random = game.random;
        const auto anywhere = [&] { return Vec2{random.real(-reach, reach), random.real(-reach, reach)}; };
        // Zero leaves no shape at all, -1 mirrors, 1.0625 makes 17 pixels out of 16, and 9 makes a
        // box of 144 that spreads widely. Plain size is listed twice to come up more often.
        const auto anyScale = [&] {
            return random.pick(std::array{0.0, 0.1, 1.0, 1.0, -1.0, 1.0625, 2.0, 9.0});
        };
        std::vector<Handle<Instance>> things(count);
        int found = 0;

        for (int round = 0; round < 1500; ++round) {
            for (int change = 0; change < 10; ++change) {
                Handle<Instance>& thing = things[random.whole(0, static_cast<int>(things.size()) - 1)];
                // Empty at the start and again after each destruction, so the field fills up and
                // is kept moving.
                if (!thing) thing = world.create(wall, anywhere());
                switch (random.whole(0, 4)) {
                    case 0: world.destroy(thing); break;
                    case 1: thing->moveTo(anywhere()); break;
                    case 2: thing->setX(thing->x() + random.real(-9, 9)); break;
                    default: thing->setScale({anyScale(), anyScale()});
                }
            }
            // Frames are rare on purpose, so that many changes, destructions among them, pile up
            // between two of them.
            if (round % 50 == 0) game.runFrame();

            const Box corner = pixelAt(anywhere());
            const Box area{corner.left, corner.top, corner.left + random.whole(1, 60),
                           corner.top + random.whole(1, 60)};
            // The plain answer: every solid is looked at, in the order of the walk, which is the
            // order the index has to match.
            std::vector<InstanceId> expected;
            for (const Instance& thing : world.each(solid)) {
                if (thing.shape().overlaps(area)) expected.push_back(thing.id());
            }
            std::vector<InstanceId> listed;
            // A search returns only the first instance accepted. Refusing those already listed
            // makes each further search give the next one, until none is left.
            const auto isNew = [&](const Instance& thing) {
                return std::ranges::count(listed, thing.id()) == 0;
            };
            while (const Instance* thing = world.find(area, isNew)) listed.push_back(thing->id());
            ASSERT_EQ(listed, expected) << "in round " << round << " within " << reach;
            found += static_cast<int>(listed.size());
        }
        // Two empty lists agree as well, so this makes sure that the searches found something,
        // more than one a round on average.
        EXPECT_GT(found, 1500);
        for (Handle<Instance>& thing : things) world.destroy(thing);
        game.runFrame();
    }
}

// The area lies across the corner where four of the 10,000 walls meet: 808 to 824 touches 800 to
// 816 and 816 to 832 both ways. The answer is never yes, so the search asks about every candidate
// it has, and it may have only those four.
TEST_F(Collisions, ATestLooksOnlyAtWhatIsNear) {
    for (int cell = 0; cell < 10'000; ++cell)
        world.create(wall, {cell % 100 * 16.0, std::floor(cell / 100.0) * 16});
    int asked = 0;
    world.find({808, 808, 824, 824}, [&](const Instance&) { return ++asked < 0; });
    EXPECT_EQ(asked, 4);
}

// With 2,001 walls on one spot, the oldest must be offered first and a yes must end the search.
// The second area shares only the strip from 112 to 116 with them.
TEST_F(Collisions, ATestInACrowdAsksOnlyUntilTheFirstCreated) {
    const Instance& first = world.create(wall, {100, 100});
    for (int thing = 0; thing < 2'000; ++thing) world.create(wall, {100, 100});
    int asked = 0;
    const auto anyOne = [&](const Instance&) { return ++asked > 0; };
    EXPECT_EQ(world.find({100, 100, 116, 116}, anyOne), &first);
    EXPECT_EQ(asked, 1);
    asked = 0;
    EXPECT_EQ(world.find({112, 100, 128, 116}, anyOne), &first) << "from the next cell";
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace omb
