/*
 * Lifts one button above the rest of the screen for a tutorial, and checks that the others are out
 * of reach meanwhile and that everything is put back afterwards. This holds for a plain button,
 * for one with a canvas of its own and for a tutorial cut short by a new level.
 */
#include "ui/tutorial/high_light_canvas.h"

#include "core/config/game_config.h"
#include "core/screens/ui_group.h"
#include "gameplay/config/game_play_config.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "ui/in_game/screen_in_game.h"

namespace Vexlo
{
namespace
{

using HighLight = GameTest;

TEST_F(HighLight, AnElementIsLiftedAloneAndEndsAsItWas)
{
    Start();
    StartLevel(*this, 2);
    HighLightCanvas& overlay = Pool::Get<HighLightCanvas>();
    RectTransform& pause = ui().ScreenInGame().btnPause->rectTransform();
    const int components = pause.object().componentCount();

    overlay.HighLightUI(pause, true, false);
    // The same button is lifted twice with no removal between. One removal must still bring back
    // the original number of components.
    overlay.HighLightUI(pause, true, true, {0, 40});
    Frame();
    EXPECT_TRUE(Sight::FindControl("btnPause"));
    EXPECT_FALSE(Sight::FindControl("magnetHelper"));
    EXPECT_NEAR(overlay.handTut->position().y - pause.object().position().y, 40.f, 0.01f);
    overlay.RemoveCurrentHighLight();
    Frame();
    EXPECT_EQ(pause.object().componentCount(), components);
    EXPECT_TRUE(Sight::FindControl("magnetHelper"));

    // A canvas that was there before must be kept, with its order of 3 and its sorting override
    // off, not removed with the highlight.
    Canvas& own = pause.object().Add<Canvas>();
    own.sortingOrder = 3;
    overlay.HighLightUI(pause, true, false);
    EXPECT_TRUE(Sight::FindControl("btnPause"));
    overlay.RemoveCurrentHighLight();
    EXPECT_EQ(own.sortingOrder, 3);
    EXPECT_FALSE(own.overrideSorting);
}

TEST_F(HighLight, ANewLevelInTheMiddleOfAHelperTutorialLeavesNothingInTheWay)
{
    Start();
    const int level = config().gamePlayConfig->GetUnlockLevelHelper(HelperId::Magnet);
    StartLevel(*this, level);
    Press("popupUnlockHelper/btnClose");
    Until("imgDark");
    // Starts another level while the helper tutorial still darkens the screen. The joystick must
    // be reachable and the hint gone.
    StartLevel(*this, 2);
    Wait(0.5f);
    EXPECT_TRUE(Sight::JoystickPoint());
    EXPECT_FALSE(Sight::IsShown("groupHint"));
}

} // namespace
} // namespace Vexlo
