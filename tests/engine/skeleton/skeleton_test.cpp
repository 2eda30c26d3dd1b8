/*
 * Plays a two-bone arm and checks the poses, completions and skins that come out, and that wrong
 * data is refused. Arm builds new data on each call, so a test can spoil its copy without touching
 * another's. Play chooses an animation, Step moves it on, and Pose gives the slots to draw at that
 * moment.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/records/asset.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

// An arm that swings a quarter turn in one second, with a hand ten units along it.
SkeletonData Arm()
{
    return {.bones = {{.name = "arm", .position = {100.f, 0.f}}, {"hand", "arm", {10.f, 0.f}}},
            .slots = {{"glove", "hand", "bare"}, {"ring", "hand", ""}},
            .skins = {{"rich", {{"ring", "gold"}}}, {"warm", {{"glove", "wool"}}}},
            .animations = {{"swing",
                            1.f,
                            {{"arm", BoneProperty::Rotation, {{0.f, 0.f}, {1.f, 90.f}}, true},
                             {"arm", BoneProperty::Alpha, {{0.f, 1.f}, {1.f, 0.5f}}}}},
                           {"rest", 0.5f}}};
}

class SkeletonTest : public testing::Test
{
protected:
    Skeleton skeleton{std::make_shared<SkeletonData>(Arm())};
};

TEST_F(SkeletonTest, ChildrenFollowTheirParentAndTheLastPoseIsHeld)
{
    int completions = 0;
    skeleton.Play("swing", false, [&] { ++completions; });
    skeleton.Step(1.f / 3.f);
    // A third of the quarter turn is 30 degrees, and 10 * sin(30) = 5.
    EXPECT_NEAR(skeleton.Pose()[0].matrix[3].y, 5.f, 1e-3f);

    skeleton.Step(2.f);
    skeleton.Step(2.f);
    const PosedSlot hand = skeleton.Pose()[0];
    EXPECT_LT(glm::distance(Vec2(hand.matrix[3]), Vec2(100.f, 10.f)), 1e-3f);
    // The alpha timeline belongs to the arm, so the hand's slot shows that alpha passes from
    // parent to child.
    EXPECT_FLOAT_EQ(hand.color.a, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SkeletonTest, ACompletionMayStartALoop)
{
    int rounds = 0;
    // Four steps of 0.25 end the swing, whose completion replaces it from inside Step. The other
    // four make two rounds of the 0.5 s rest.
    skeleton.Play("swing", false, [&] { skeleton.Play("rest", true, [&] { ++rounds; }); });
    for (int i = 0; i < 8; ++i)
        skeleton.Step(0.25f);
    EXPECT_EQ(skeleton.animation(), "rest");
    EXPECT_EQ(rounds, 2);
}

TEST_F(SkeletonTest, ASkinLeavesNothingOfTheOneBefore)
{
    skeleton.SetSkin("rich");
    EXPECT_EQ(skeleton.Pose().size(), 2u);
    skeleton.SetSkin("warm");
    // Had the gold ring stayed on from the earlier skin, there would be two slots here.
    ASSERT_EQ(skeleton.Pose().size(), 1u);
    EXPECT_EQ(skeleton.Pose()[0].sprite, "wool");
}

TEST_F(SkeletonTest, WrongNamesAreRefused)
{
    EXPECT_ANY_THROW(skeleton.SetSkin("poor"));
    EXPECT_ANY_THROW(skeleton.Play("dance", false));

    SkeletonData data = Arm();
    EXPECT_NO_THROW(data.Validate());
    // The hand now comes before the arm it hangs from; Validate wants parents first.
    std::swap(data.bones[0], data.bones[1]);
    EXPECT_ANY_THROW(data.Validate());
    data = Arm();
    data.animations[0].timelines[0].bone = "leg";
    EXPECT_ANY_THROW(data.Validate());
}

} // namespace
} // namespace Engine
