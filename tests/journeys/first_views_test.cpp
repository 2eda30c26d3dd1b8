#include "core/config/game_config.h"
#include "core/screens/ui_group.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/helpers/group_helper_ui.h"
#include "gameplay/helpers/helper_button.h"
#include "gameplay/hud/group_level_objectives.h"
#include "gameplay/hud/level_objective_ui.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/timer/gameplay_timer.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{
namespace
{

// Pixels between a bomb and the interface or the screen's edge, so that the view may move a little at a wall.
constexpr float kMargin = 24.f;

class FirstViews : public GameTest, public testing::WithParamInterface<Vec2Int>
{};

Rect Around(const Rect& rect, const Vec2& pixel)
{
    return {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
}

// Where the bomb is drawn, in pixels.
Rect Sighted(const BombItem& bomb)
{
    Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const MeshRenderer* part : bomb.object().GetAllInChildren<MeshRenderer>())
    {
        const Bounds box = part->bounds();
        for (int corner = 0; corner < 8; ++corner)
        {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            seen = Around(seen, Vec2(gamePlay().mainCamera->WorldToScreenPoint(point)));
        }
    }
    return seen;
}

// The part of the screen between the timer and the objectives above and the helper buttons below.
Rect Field()
{
    const ScreenInGame& screen = ui().ScreenInGame();
    std::vector<const SceneObject*> above{&screen.gameplayTimer->object(), &screen.btnPause->object()};
    for (const Ref<LevelObjectiveUI>& card : screen.groupLevelObjectives->levelObjectiveUis)
        if (card->object().activeInHierarchy())
            above.push_back(&card->object());
    const GroupHelperUI& helpers = *screen.groupHelperUI;
    const std::array below{helpers.magnetHelper, helpers.frozenHelper, helpers.scaleUpHelper, helpers.compassHelper};

    Rect field{Vec2(0.f), Screen::size()};
    for (const SceneObject* element : above)
        field.max.y = std::min(field.max.y, element->Require<RectTransform>().screenRect().min.y);
    for (const Ref<HelperButton>& button : below)
        field.min.y = std::max(field.min.y, button->object().Require<RectTransform>().screenRect().max.y);
    return field;
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// A player who drags straight ahead must see a bomb before reaching it: whatever shows of one shows whole, in the
// field.
TEST_P(FirstViews, ShowEveryBombWholeBetweenTheObjectivesAndTheHelpers)
{
    options.size = GetParam();
    Start();
    const Rect screen{Vec2(0.f), Screen::size()};
    const CameraRig& rig = gamePlay().mainCamera->object().Require<CameraRig>();
    const int levelCount = static_cast<int>(config().levelConfig->listLevelDatas.size());
    for (int level = 1; level <= levelCount; ++level)
    {
        StartLevel(*this, level);
        const std::vector<BombItem*> bombs = Pool::Get<LevelController>().allItemHolder->GetAllInChildren<BombItem>();
        if (bombs.empty())
            continue;
        // The camera eases over from the level before, so the first view is the one it comes to rest at.
        WaitUntil([&] { return rig.isSettled(); }, "the camera to settle");
        const Rect field{Field().min + kMargin, Field().max - kMargin};
        for (const BombItem* bomb : bombs)
            if (const Rect seen = Sighted(*bomb); seen.Overlaps(screen))
                EXPECT_TRUE(Holds(field, seen))
                    << "level " << level << ": a bomb at " << seen.min.x << ", " << seen.min.y << " to " << seen.max.x
                    << ", " << seen.max.y << " in a field of " << field.min.x << ", " << field.min.y << " to "
                    << field.max.x << ", " << field.max.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstViews, testing::Values(Vec2Int{540, 960}, Vec2Int{450, 1000}, Vec2Int{768, 1024}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace Vexlo
