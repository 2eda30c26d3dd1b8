/*
 * Plays the hole among catalogue items and checks the outcome of the physics: what fits falls in,
 * what is too big stays, and nothing is lost, launched or pushed off the island. The parameterised
 * tests place items, may install a per-frame guard, steer the hole, and often end with
 * `ExpectAllAccountedFor`, which lets the world settle and counts. The last suite tries the
 * catalogue's kinds one by one, raising the hole's level until each should fit.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/hole/hole_arena.h"
#include "gameplay/hole/hole_layout.h"
#include "gameplay/items/item_catalog.h"

namespace Vexlo
{
namespace
{

using Items = std::vector<Ref<BaseItem>>;

// Each case runs with the hole at its smallest and at its largest. It always moves at full speed.
class HoleFeelTest : public HoleArena, public testing::WithParamInterface<int>
{
protected:
    // The base constructor has already opened the arena at level 1, so it is opened again at the
    // parameter's level.
    HoleFeelTest() { Reopen(); }

    void Reopen() { Open(GetParam(), {-15.f, 0.f, 0.f}); }

    // Scaled so that its footprint is that share of the hole's diameter.
    BaseItem& PlaceAtShare(std::string_view id, float share, const Vec3& position = Vec3(0.f))
    {
        // With a share of 0.6, a hole 2 wide and an item 1.5 wide, the scale is 0.6 * 2 / 1.5 =
        // 0.8.
        return Place(id, position, share * hole->Size() / ItemCatalog::Get().Find(id)->width, 20.f);
    }

    Items PlaceField(const Vec3& center, int across, int height)
    {
        Items items;
        const char* kinds[] = {"dice", "maki", "food_80"};
        for (int i = 0; i < across * across; ++i)
        {
            // Centres the grid: 13 across gives steps from -6 to 6, which at 0.9 apart span -5.4
            // to 5.4.
            const Vec3 offset =
                Vec3(i % across, 0, i / across) - Vec3(1.f, 0.f, 1.f) * (static_cast<float>(across - 1) / 2);
            std::ranges::copy(PlaceTower(kinds[i % 3], center + offset * 0.9f, height), std::back_inserter(items));
        }
        return items;
    }

    static bool IsLeft(const Ref<BaseItem>& item) { return item && !item->IsCollected(); }

    // From now on, fails the test when an item is thrown up or rises above the given height.
    void ForbidLaunches(const Items& items, float ceiling)
    {
        // Copies the list and the height, since the callback runs long after this call returns. It
        // replaces an earlier callback.
        eachFrame = [items, ceiling] {
            for (const Ref<BaseItem>& item : items)
            {
                if (HasFailure() || !IsLeft(item))
                    continue;
                EXPECT_LT(item->Rb().velocity().y, 8.f) << item->GetItemId();
                EXPECT_LT(item->object().position().y, ceiling) << item->GetItemId();
            }
        };
    }

    // With the hole out of the way, each item has been reported once or lies still on the island.
    void ExpectAllAccountedFor(const Items& items)
    {
        SteerTo({-kHalfWidth, 0.f, -kHalfWidth});
        Wait(6.f);
        EXPECT_EQ(Physics::awakeBodyCount(), 0);
        // An item reported twice makes the sum too large, and one that vanished unreported makes
        // it too small.
        EXPECT_EQ(std::ssize(collected) + std::ranges::count_if(items, IsLeft), std::ssize(items));
        for (const Ref<BaseItem>& item : items)
        {
            if (!IsLeft(item))
                continue;
            const Bounds bounds = BoundsOf(*item);
            EXPECT_GT(bounds.min.y, -0.05f);
            EXPECT_LT(std::max({bounds.max.x, bounds.max.z, -bounds.min.x, -bounds.min.z}), kHalfWidth + 0.05f);
        }
    }
};

TEST_P(HoleFeelTest, WhatFitsFallsInAsTheHolePasses)
{
    for (const char* id : {"dice", "maki", "food_82", "pencil", "cookie", "cactus"})
    {
        Reopen();
        PlaceAtShare(id, 0.6f);
        SteerTo({15.f, 0.f, 0.f});
        EXPECT_EQ(collected.size(), 1u) << id;
    }
}

TEST_P(HoleFeelTest, WhatIsTooBigStaysBehindOnTheGround)
{
    for (const char* id : {"gift_red", "burger", "food_82", "beach_ball", "pizza"})
    {
        for (const float share : {1.2f, 2.f})
        {
            for (const float secondsUnder : {0.f, 1.5f})
            {
                SCOPED_TRACE(fmt::format("{} at {} of the hole, {} s under it", id, share, secondsUnder));
                Reopen();
                BaseItem& item = PlaceAtShare(id, share);
                // The ceiling is the item's own top at rest, so it may tip or shift, but its
                // position must stay below that height.
                ForbidLaunches({item}, BoundsOf(item).max.y);
                SteerTo(Vec3(0.f));
                Wait(secondsUnder);
                SteerTo({25.f, 0.f, 0.f});
                Wait(3.f);

                ASSERT_TRUE(collected.empty());
                EXPECT_LT(glm::length(BoundsOf(item).center() * Vec3(1.f, 0.f, 1.f)), 0.8f * hole->Size());
                EXPECT_NEAR(BoundsOf(item).min.y, 0.f, 0.02f);
                EXPECT_EQ(item.GetCurrentState(), BaseItem::State::Idle);
            }
        }
    }
}

TEST_P(HoleFeelTest, TowerStandsUntilTouchedAndThenFallsIn)
{
    const Items tower = PlaceTower("dice", Vec3(0.f), 10);
    const Vec3 top = tower.back()->object().position();
    // Half the diameter plus 0.5 keeps the opening's edge 0.5 away from the tower's axis on the
    // way round.
    const float clear = hole->Size() / 2 + 0.5f;
    SteerTo({-clear, 0.f, clear});
    SteerTo({clear, 0.f, clear});
    SteerTo({clear, 0.f, 0.f});
    Wait(1.f);
    EXPECT_EQ(tower.back()->object().position(), top);

    SteerTo(Vec3(0.f));
    Wait(3.f);
    EXPECT_GE(collected.size(), 7u);
    ExpectAllAccountedFor(tower);
}

TEST_P(HoleFeelTest, NothingIsLostOrLaunchedWhileTheHoleDartsAboutAndGrows)
{
    const Items items = PlaceField(Vec3(0.f), 13, 4);
    ForbidLaunches(items, 3.5f);
    SteerTo({-3.f, 0.f, 0.f});
    for (int turn = 0; turn < 12; ++turn)
    {
        const float angle = 2.4f * static_cast<float>(turn);
        Steer({std::cos(angle), std::sin(angle)}, 0.35f);
        if (turn == 3)
            hole->LevelUp(0, 1);
        // These changes come after the push of their turn, so the pushes of turns 7 to 9 run with
        // the helper's extra size.
        if (turn == 6)
            hole->StartScaleByHelper();
        if (turn == 9)
            hole->StopScaleByHelper();
    }
    EXPECT_GT(collected.size(), 40u);
    ExpectAllAccountedFor(items);
}

TEST_P(HoleFeelTest, MagnetDrawsItemsInCalmlyAndLeavesBombs)
{
    const Items items = PlaceField(Vec3(0.f), 11, 2);
    SteerTo(Vec3(0.f));
    Wait(1.f);
    // Counted after a pause, so that items already falling in are not credited to the magnet.
    const size_t before = collected.size();
    const auto isInReach = [&](const Ref<BaseItem>& item) {
        return IsLeft(item) && glm::distance(item->object().position(), holePosition()) < 1.2f * hole->Size();
    };
    const size_t inReach = std::ranges::count_if(items, isInReach);
    ForbidLaunches(items, 6.f);
    hole->StartMagnetHelper();
    Wait(3.f);
    hole->StopMagnetHelper();
    EXPECT_GE(collected.size() - before, inReach);
    ExpectAllAccountedFor(items);

    // The hole is now in the far corner, so right and forward lead away from the walls. The bomb
    // stands about 0.8 beyond the opening's edge.
    const Vec3 bombPlace = holePosition() + kRight * (hole->Size() / 2 + 0.8f) + kForward * 0.3f;
    BaseItem& bomb = Place("Bomb", bombPlace);
    hole->StartMagnetHelper();
    Wait(1.f);
    EXPECT_EQ(bomb.object().position(), bombPlace);
}

// In a square corner the body keeps the opening's middle its own radius from both walls, so the opening reaches no
// nearer to them than this share of the hole's diameter. The level checks rely on it, and on what has its middle over
// the opening falling in.
constexpr float kCornerReach = kHoleBodyRadius - kHoleOpeningRadius / std::numbers::sqrt2_v<float>;

TEST_P(HoleFeelTest, BorderKeepsAllOnTheIslandAndStopsTheOpeningAtItsFootAndInItsCorner)
{
    const float edge = kHalfWidth - 0.3f;
    Place("dice", {edge, 0.f, 10.f});
    // The die's middle lies 0.1 inside the reach along both axes, which tests that the opening
    // gets as far into the corner as the constant says.
    const float corner = kHalfWidth - kCornerReach * hole->Size() - 0.1f;
    Place("dice", {corner, 0.f, corner});
    BaseItem& thrown = Place("food_80", {-edge + 5.f, 3.f, -10.f});
    thrown.Rb().SetVelocity({-20.f, 15.f, 0.f});

    SteerTo({kHalfWidth, 0.f, 0.f});
    EXPECT_NEAR(holePosition().x + hole->Size() / 2, kHalfWidth, 0.02f * hole->Size()); // the opening's edge
    // Leans the hole on the right wall while it slides forward, past the first die and into the
    // corner.
    Steer({0.3f, 1.f}, 9.f);
    EXPECT_EQ(collected.size(), 2u);
    EXPECT_NEAR(holePosition().z + hole->Size() / 2, kHalfWidth, 0.02f * hole->Size());
    EXPECT_GT(BoundsOf(thrown).min.x, -kHalfWidth - 0.05f);
    EXPECT_NEAR(BoundsOf(thrown).min.y, 0.f, 0.02f);
}

// A level's input comes once a frame, so only a stick that is held from the first step on can be compared exactly.
TEST_P(HoleFeelTest, PlayIsTheSameAtAnyFrameRate)
{
    const auto play = [this](int rate) {
        Reopen();
        framesPerSecond = rate;
        PlaceField({-5.f, 0.f, 0.f}, 9, 3);
        // With physics off, the stick is already held when the first step comes, at 30, 60 and 144
        // frames per second alike.
        Physics::SetAutoSimulation(false);
        Steer({1.f, 0.f}, 0.5f);
        Physics::SetAutoSimulation(true);
        Steer({1.f, 0.f}, 4.f);

        std::vector<Vec3> places;
        std::ranges::transform(collected, std::back_inserter(places), &CollectItemData::position);
        return places;
    };
    const std::vector<Vec3> at60 = play(60);
    EXPECT_GT(at60.size(), 8u);
    EXPECT_EQ(play(30), at60);
    EXPECT_EQ(play(144), at60);
}

TEST_P(HoleFeelTest, RestingItemsCostNothing)
{
    PlaceField({15.f, 0.f, 15.f}, 20, 4);
    // The hole moves away from the 1600 items, so none has cause to wake.
    Steer({0.f, -1.f}, 0.5f);
    EXPECT_EQ(Physics::awakeBodyCount(), 1); // the hole's movement body
}

// Names must differ per value, and a value other than 1 is called Largest, so a third one would
// clash.
INSTANTIATE_TEST_SUITE_P(Sizes, HoleFeelTest, testing::Values(1, 13),
                         [](const auto& size) { return size.param == 1 ? "Smallest" : "Largest"; });

using ItemFitTest = HoleArena;

TEST_F(ItemFitTest, EveryKindDropsIntoTheFirstHoleThatIsClearlyWider)
{
    for (const ItemKind& kind : ItemCatalog::Get().kinds())
    {
        collected.clear();
        hole->SetLevel(1, false);
        // Stops at the first level whose hole is wide enough: an item 2.3 wide needs a diameter of
        // 2.5.
        while (kind.width > 0.92f * hole->Size())
            hole->SetLevel(hole->Level() + 1, false);
        hole->SetPosition({-6.f, 0.f, 5.f});
        // Held by Ref, as the item may be gone once it is collected. One that is left over is
        // destroyed below, so that it can't fall into the hole during a later kind's turn.
        const Ref<BaseItem> item = Place(kind.id, {0.f, 0.f, 5.f});
        SteerTo({0.f, 0.f, 5.f});
        Wait(1.5f);
        EXPECT_EQ(collected.size(), 1u) << kind.id;
        if (item)
            item->object().Destroy();
    }
}

} // namespace
} // namespace Vexlo
