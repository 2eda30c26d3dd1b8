/*
 * Plays single items against a hole in a small arena and checks what becomes of them: swallowed,
 * reported, recycled, swinging, pushed back or thrown. A test places an item, lets simulated time
 * run with Wait, moves the hole with SteerTo where needed, and then reads the item and the list of
 * collected reports. Many waits are chosen to fall just before or after a change, so a new
 * duration in the items can break a test that looks unrelated.
 */
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/hole/hole_arena.h"
#include "gameplay/items/base_booster_item.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "progression/pouch/magic_pouch_config.h"

namespace Vexlo
{
namespace
{

using ItemTest = HoleArena;
using State = BaseItem::State;

// Out of reach of the hole, which starts at the origin, so an item put here stays on the ground
// until the hole is steered to it.
const Vec3 kAway{5.f, 0.f, 5.f};

TEST_F(ItemTest, SwallowedItemIsReportedOnceSinksAndIsRecycled)
{
    const Ref<BaseItem> apple = Place("food_82", {0.1f, 0.f, 0.f});
    Wait(1.f);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].itemID, "food_82");
    EXPECT_EQ(collected[0].xp, apple->ItemDefinition()->exp);
    // The report keeps the position at the moment of collection, while the item goes on sinking:
    // below -1 in the report, below -8 by the end of the same second.
    EXPECT_LT(collected[0].position.y, -1.f);
    EXPECT_LT(apple->object().position().y, -8.f);

    Wait(2.5f);
    // The Ref reads as false once its item is gone, here within 3.5 s of placing it.
    EXPECT_FALSE(apple);
    EXPECT_EQ(collected.size(), 1u);
}

// A kind's levels of detail live as long as an item of it does, so that a run of levels holds those of the kinds in
// play and not of every kind that it met.
TEST_F(ItemTest, AKindLetsItsModelGoWithItsLastItem)
{
    SceneObject& first = Place("dice", kAway).object();
    SceneObject& second = Place("dice", -kAway).object();
    // A weak pointer, so that the test does not itself keep the model alive and hide a release
    // that comes too late or not at all.
    const std::weak_ptr<const Mesh> model = first.Require<MeshRenderer>().mesh();
    EXPECT_EQ(second.Require<MeshRenderer>().mesh(), model.lock());
    Wait(0.1f);
    first.Destroy();
    Wait(0.1f);
    EXPECT_FALSE(model.expired());
    second.Destroy();
    Wait(0.1f);
    EXPECT_TRUE(model.expired());
    EXPECT_GT(Place("dice", kAway).object().Require<MeshRenderer>().mesh()->levelCount(), 1u);
}

TEST_F(ItemTest, SwitchingOffASwallowedItemCancelsItsRecycling)
{
    const Ref<BaseItem> apple = Place("food_82", Vec3(0.f));
    Wait(1.f);
    // Switched off after it was swallowed but before it is recycled. The 4 s in all outlast the
    // 3.5 s by which an item left alone is gone, so a Ref that still holds shows that the
    // recycling was dropped.
    apple->object().SetActive(false);
    Wait(3.f);
    EXPECT_TRUE(apple);
}

TEST_F(ItemTest, BombDroppedWithoutLoadingReportsNoExperienceAndGoesAtOnce)
{
    // Made straight from the prefab, with no LoadData call, so the item has no definition to take
    // experience from and reports 0. The 1.5 s have to cover the fall from height 10, the report
    // and the removal.
    const Ref<SceneObject> bomb = Instantiate(config().itemPrefabConfig->GetItemPrefab("Bomb"));
    bomb->SetPosition(kUp * 10.f);
    Wait(1.5f);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(std::pair(collected[0].itemID, collected[0].xp), std::pair(std::string("Bomb"), 0));
    EXPECT_FALSE(bomb);
}

TEST_F(ItemTest, KinematicItemHangsUntilTheRimReachesIt)
{
    BaseItem& item = Place("dice", {3.f, 0.3f, 0.f});
    item.Rb().SetKinematic(true);
    Wait(0.5f);
    // Exact equality is meant: gravity does not move a kinematic body, so the height must not
    // drift at all.
    EXPECT_EQ(item.object().position().y, 0.3f);
    SteerTo({3.f, 0.f, 0.f});
    Wait(1.f);
    EXPECT_EQ(collected.size(), 1u);
}

TEST_F(ItemTest, LoadingTagsEveryBranchWithAColliderAndTheLastColliderDecides)
{
    SceneObject& root = Scene::Create("dumbbell");
    root.Add<RigidBody>();
    SceneObject& plain = root.CreateChild("plain");
    SceneObject& branch = root.CreateChild("branch");
    // With the root at x 2.5 the weights stand at -0.5, 0.5 and 5.5, so two are over the hole at
    // the origin and the third is far from it.
    for (const float x : {-3.f, -2.f, 3.f})
        branch.CreateChild("weight").Add<Collider>(CollisionShape::Box({0.5f, 0.5f, 4.f}, {x, 0.25f, 0.f}));
    auto& item = root.Add<BaseItem>();
    item.LoadData({"dumbbell", {2.5f, 0.f, 0.f}}, config().itemPrefabConfig->Find("dice"));
    // The count goes beyond the three colliders themselves, while the child with no collider below
    // it keeps an empty tag.
    EXPECT_EQ(item.itemColliders.size(), 5u);
    EXPECT_EQ(plain.tag(), "");

    Wait(0.1f);
    EXPECT_EQ(item.GetCurrentState(), State::Collectable);
    // The layer changes for the whole item, including the weight at 5.5 that is nowhere near the
    // hole.
    EXPECT_EQ(branch.child(2).layer(), BaseItem::LayerHole());
    SteerTo({1.f, 0.f, 0.f});
    Wait(0.1f);
    // With the hole at x 1 the weight at -0.5 is left behind, but the one at 0.5 is as close to
    // the centre as before. The item still turns Idle, because the latest collider to enter or
    // leave sets the state.
    EXPECT_EQ(item.GetCurrentState(), State::Idle);
    EXPECT_EQ(branch.child(2).layer(), BaseItem::LayerMainWorld());
}

TEST_F(ItemTest, CoinSwingsOnTheSpotUntilItIsCollectable)
{
    BaseItem& coin = Place("coin_big", kAway, 1.f, 90.f);
    float widest = 0.f;
    eachFrame = [&] { widest = std::max(widest, std::abs(coin.object().eulerAngles().y - 90.f)); };
    Wait(1.f);
    EXPECT_NEAR(widest, 20.f, 0.1f);
    // The swing turns the object yet must not keep its body awake, or coins lying about would cost
    // physics time throughout a level.
    EXPECT_FALSE(coin.Rb().isAwake());

    // One pass through the trigger is enough to end the swing, and leaving the trigger does not
    // start it again.
    coin.EnterHoleTrigger();
    coin.ExitHoleTrigger();
    const float yaw = coin.object().eulerAngles().y;
    Wait(0.5f);
    EXPECT_NEAR(coin.object().eulerAngles().y, yaw, 0.5f);
}

TEST_F(ItemTest, CoinThatIsKnockedAboutComesToRestThoughItSwings)
{
    BaseItem& coin = Place("coin_big", kAway);
    Wait(0.1f);
    coin.Rb().SetVelocity({3.f, 2.f, 0.f});
    Wait(2.f);
    EXPECT_GT(coin.object().position().x, kAway.x + 0.2f);
    EXPECT_FALSE(coin.Rb().isAwake());
}

TEST_F(ItemTest, OnlyTheFiveCoinIdsHaveAValue)
{
    // The id is matched with its case, and an unknown one is worth 0 and is no error.
    EXPECT_EQ(CollectItemData{"coin_pig"}.GetCoinValue(), 500);
    EXPECT_EQ(CollectItemData{"Coin_Pig"}.GetCoinValue(), 0);
}

TEST_F(ItemTest, MoveBackRunsUntilItsOwnBoundaryEndsIt)
{
    BaseItem& item = Place("dice", kAway);
    SceneObject& boundary = Scene::Create("boundary");
    item.SetMoveBack(kRight, boundary);
    item.DisableMoveBack(Scene::Create("other"));
    Wait(0.5f);
    item.DisableMoveBack(boundary);
    Wait(0.5f);
    // Half a second of moving covers 5 units. Had the call with the other object ended the move,
    // the item would have stayed at its start; had its own boundary failed to, it would be near
    // 10.
    EXPECT_NEAR(item.object().position().x, kAway.x + 5.f, 0.2f);
    EXPECT_FALSE(item.Rb().isKinematic());
}

TEST_F(ItemTest, PickupLandsUprightWhereItWasLastThrownAndOnlyThenDrops)
{
    auto& pickup = dynamic_cast<BaseBoosterItem&>(Place("Lightning", {8.f, 3.f, 0.f}));
    pickup.Rb().SetKinematic(true);
    pickup.Init();
    pickup.MoveToPos(-kAway);
    Wait(0.3f);
    // The second throw replaces the first one in mid-flight. At 0.7 s into it, which is 1 s after
    // the first, the pickup must still be held, so the first throw's landing must not release it.
    pickup.MoveToPos(kAway + kUp * 0.1f);
    Wait(0.7f);
    EXPECT_TRUE(pickup.Rb().isKinematic());

    Wait(1.f);
    // The throw ended 0.1 above the ground, so being within 0.02 of kAway shows that the pickup
    // was let go and dropped the rest.
    EXPECT_LT(glm::distance(pickup.object().position(), kAway), 0.02f);
    // A w of 1 or -1 both mean no rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(pickup.object().rotation().w), 1.f, 1e-3f);
    SteerTo(kAway);
    Wait(1.f);
    EXPECT_EQ(collected.size(), 1u);
}

TEST_F(ItemTest, SwallowedPickupAnnouncesItsEntryIfThePouchHasOne)
{
    std::vector<MagicPouchBoosterType> announced;
    EventDispatcher::RegisterListener(this, EventList::GamePlay::ON_BOOSTER_COLLECTED,
                                      [&](const MagicPouchBooster& booster) { announced.push_back(booster.type); });
    for (const char* id : {"Chrono", "Lightning"})
    {
        Place(id, Vec3(0.f));
        Wait(1.f);
    }
    // With no entry left in the pouch the third pickup is still collected, but nothing is
    // announced: three reports against two announcements.
    config().magicPouchConfig->boosters.clear();
    Place("Lightning", Vec3(0.f));
    Wait(1.f);

    EXPECT_EQ(collected.size(), 3u);
    EXPECT_THAT(announced, testing::ElementsAre(MagicPouchBoosterType::Chrono, MagicPouchBoosterType::Lightning));
}

} // namespace
} // namespace Vexlo
