/*
 * Drives HUD widgets that show progress through images and reads back which of those images are
 * switched on. One holder object carries three image children, and each test adds its widgets to
 * that holder and hands them the same images. Nothing is reset between two widgets of one test, so
 * the second starts from what the first left showing.
 */
#include "engine/scene/scene.h"
#include "gameplay/hud/group_process.h"
#include "gameplay/hud/group_star_ui.h"
#include "gameplay/hud/group_unlock_map_progress_ui.h"
#include "support/fixtures/game_test.h"

namespace Vexlo
{
namespace
{

using testing::ElementsAre;

class ProgressWidgets : public GameTest
{
protected:
    ProgressWidgets()
    {
        Start();
        holder = Scene::Create("holder");
        for (int i = 0; i < 3; ++i)
            images.emplace_back(holder->CreateChild("image").Add<Image>());
    }

    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const Ref<Image>& image : images)
            shown.push_back(image->object().activeSelf());
        return shown;
    }

    Ref<SceneObject> holder;
    std::vector<Ref<Image>> images;
};

TEST_F(ProgressWidgets, AnIndexOrACountOutOfRangeMeansTheNearestEnd)
{
    auto& process = holder->Add<GroupProcess>();
    // With no images there is no nearest end to fall back on, so even index 0 throws.
    EXPECT_THROW(process.SetStateIndex(0), std::out_of_range);
    process.processImages = images;
    process.SetStateIndex(-1);
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    process.SetStateIndex(3);
    EXPECT_THAT(Shown(), ElementsAre(false, false, true));

    auto& row = holder->Add<GroupStarUI>();
    // The stars wrap the same three images, so Shown() reads this row too. A count, unlike an
    // index, can mean none: -1 lights no star where index -1 showed the first image.
    for (const Ref<Image>& image : images)
        row.stars.emplace_back(holder->Add<StarUI>())->imgStar = image;
    row.SetNumberStar(4);
    EXPECT_THAT(Shown(), ElementsAre(true, true, true));
    row.SetNumberStar(-1);
    EXPECT_THAT(Shown(), ElementsAre(false, false, false));
}

TEST_F(ProgressWidgets, AMapUnlocksExactlyAtItsTarget)
{
    auto& map = holder->Add<GroupUnlockMapProgressUI>();
    map.progressImage = images[0];
    map.mapIcon = images[1];
    map.lockIcon = images[2];
    map.txtProgress = holder->Add<Text>();
    // With a target of 4, process 1 fills 0.25 of the bar and 5 stays at a full 1. The lock icon
    // is off at 4 alone and shows at 5 as well as at 1.
    for (const auto& [process, fill] : std::map<int, float>{{1, 0.25f}, {4, 1.f}, {5, 1.f}})
    {
        map.SetData(process, 4, {});
        EXPECT_EQ(map.progressImage->fillAmount(), fill);
        EXPECT_EQ(map.lockIcon->object().activeSelf(), process != 4);
    }
}

} // namespace
} // namespace Vexlo
