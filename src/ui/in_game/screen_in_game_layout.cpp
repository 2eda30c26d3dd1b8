/*
 * Puts together the head-up display and stores its parts in the fields of ScreenInGame. One entry
 * function adds the layers from back to front, and the helpers in the unnamed namespace build the
 * larger ones. Order matters beyond drawing: the helper tutorials read the buttons of the helper
 * group, so that group comes first. The last step looks into the world, so the GamePlayGroup, its
 * level controller and its hole have to exist before this screen is built.
 */
#include "core/registry/pool.h"
#include "engine/canvas/joystick.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/helpers/compass_director_controller_ui.h"
#include "gameplay/helpers/group_helper_ui.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hud/group_level_objectives.h"
#include "gameplay/hud/group_screen_in_game_mark.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/popups/popup_pause_game.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/pouch/magic_pouch_anim.h"
#include "services/ads/banner_ads_ui.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/base_helper_tutorial.h"
#include "ui/tutorial/tutorial_start_game.h"

namespace Vexlo
{
namespace
{

// Distances from the top.
constexpr float kTimerRow = 104.f;
constexpr float kObjectiveRow = 274.f;

void BuildJoystick(SceneObject& screen)
{
    auto stick = Kit::Layer(screen, "joystick").With<Joystick>();
    // Starts off. The handle is a child of this base, so the two appear, vanish and move together.
    auto base = Kit::Icon(stick, "hud/stick_base", 280).Named("background").Off();
    stick->background = base;
    stick->handle = Kit::Icon(base, "kit/knob", 120).Named("handle").Tint(kWhite.WithAlpha(0.85f));
    // Registers the component itself; the Widget around it is a local that ends with this
    // function.
    Pool::Set(&*stick);
}

Kit::Widget<Image> Vignette(SceneObject& parent, std::string name, const Color& color)
{
    // The empty size does not matter, because Fill stretches the plate over its parent. It starts
    // off and waits for other code to switch it on.
    return Kit::Plate(parent, std::move(name), "hud/vignette", {}).Fill().Tint(color).Off();
}

GroupScreenInGameMark& BuildMarks(SceneObject& screen)
{
    auto marks = Kit::Layer(screen, "groupMark").With<GroupScreenInGameMark>();
    auto danger = Vignette(marks, "groupDangerous", Color::Hex(0xFF2440));
    // Yoyo plays every second loop backwards, so one pulse, down to 0.35 and back, takes a second.
    Tween::Fade(*danger, 0.35f, 0.5f).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
    marks->groupDangerous = danger;

    auto frozen = Vignette(marks, "groupFrozen", Color::Hex(0xC4F0FF));
    float turn = 0.f;
    // The corners run top left, bottom left, bottom right, top right, with turns of 0, 90, 180 and
    // 270 degrees. The pivot is the picture's own top left corner, so each turn swings the frost
    // inwards while that corner stays pinned.
    for (const Vec2& corner : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)})
        Kit::Icon(frozen, "hud/frost", 300).Pivot(0, 1).Pin(corner, {}).Turn(std::exchange(turn, turn + 90.f));
    marks->groupFrozen = frozen;
    return *marks;
}

void BuildBannerBackdrop(SceneObject& screen)
{
    auto backdrop = Kit::Box(screen, "bannerBackdrop").Off().AlongBottom(145).Pivot(0.5f, 0.f);
    // Goes with the pivot on the lower edge: at zero the strip stands on the bottom of the screen
    // and reaches 145 up.
    backdrop.rect().SetAnchoredPosition({});
    backdrop.With<Image>().Tint(Kit::kInk.WithAlpha(0.35f))->raycastTarget = false;
    backdrop.With<BannerAdsUI>();
}

void BuildTopRow(ScreenInGame& screen)
{
    GameplayTimer& timer = BuildGameplayTimer(screen.object());
    Kit::Widget(timer).Top(0, kTimerRow);
    screen.gameplayTimer = timer;
    screen.timerFrozenMark = timer.frozenMark->object();
    screen.btnPause = Kit::IconButton(screen.object(), "btnPause", "pause").TopRight(100, kTimerRow);
}

void BuildHelperTutorials(ScreenInGame& screen, SceneObject& parent)
{
    // Needs groupHelperUI to be set already, since each tutorial is built for one of its buttons.
    const GroupHelperUI& helpers = *screen.groupHelperUI;
    screen.tutorialMagnet = BuildHelperTutorial(parent, "tutorialMagnet", *helpers.magnetHelper);
    screen.tutorialFrozen = BuildHelperTutorial(parent, "tutorialFrozen", *helpers.frozenHelper);
    screen.tutorialScaleUp = BuildHelperTutorial(parent, "tutorialScaleUp", *helpers.scaleUpHelper);
    screen.tutorialCompass = BuildHelperTutorial(parent, "tutorialCompass", *helpers.compassHelper);
}

} // namespace

// From back to front. The middle of the screen is left to the field, and the bottom 180 to the banner.
ScreenInGame& BuildScreenInGame(SceneObject& parent)
{
    auto screen = Kit::Screen<ScreenInGame>(parent);
    screen->isHideAllOtherScreen = true;

    BuildJoystick(screen);
    // Sets the timer and the objectives off from a busy field.
    Kit::Plate(screen, "topShade", "fade", {}).AlongTop(480).Tint(Kit::kInk.WithAlpha(0.55f));
    BuildBannerBackdrop(screen);
    screen->groupMark = BuildMarks(screen);
    screen->xpHolder = Kit::Layer(screen, "xpHolder");
    BuildCompassDirector(screen);
    BuildMagicPouchAnim(screen);
    screen->groupLevelObjectives = BuildGroupLevelObjectives(screen, kObjectiveRow);
    BuildTopRow(*screen);
    screen->tutorialStartGame = BuildTutorialStartGame(screen);

    // Two layers, so that whatever is put in popups lies over every helper button, whichever was
    // built first.
    auto helperRow = Kit::Layer(screen, "helpers");
    auto popups = Kit::Layer(screen, "popups");
    screen->groupHelperUI = BuildGroupHelperUI(helperRow, popups);
    BuildHelperTutorials(*screen, popups);
    // Comes after the tutorials in the same layer, so the pause popup covers them.
    screen->popupPauseGame = BuildPopupPauseGame(popups);

    // Built with the world, and off until this screen shows.
    screen->holeLabels = Scene::Find<GamePlayGroup>()->levelController->playerHole->holeCanvases;
    screen->holeLabels->SetActive(false);
    return *screen;
}

} // namespace Vexlo
