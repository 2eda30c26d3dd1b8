/*
 * Builds the win screen: the backdrop with its fireworks, the banner, the character, the two
 * result plates, the piggy bank and the Next button. The parts are stored in the screen's fields,
 * through which ScreenLevelWin hides, shows and animates them. The result labels start empty and
 * get their text from SetData.
 */
#include "engine/canvas/canvas_particles.h"
#include "engine/canvas/shine_effect.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "progression/piggy_bank/piggy_bank_home_button.h"
#include "ui/effects/celebration.h"
#include "ui/kit/kit.h"
#include "ui/results/screen_level_win.h"

namespace Vexlo
{

namespace
{

// Shared by the cheering and the resting figure, so that the character does not jump when
// ShowResult swaps one for the other.
constexpr float kMascotY = -210.f;
constexpr float kMascotScale = 1.15f;

SceneObject& BuildFireworks(SceneObject& screen)
{
    auto sky = Kit::Layer(screen, "fireworkVfx");
    const auto add = [&](float x, float y, const Color& color, float delay) {
        // The emitter needs no field of its own: ShowEndGameAnimation finds all those below
        // fireworkVfx, so a new one only has to be added under this layer.
        Kit::Box(sky, "firework").At(x, y).With<CanvasParticles>(Celebration::Firework(color, delay, 2.2f));
    };
    // The bursts alternate between left and right, with delays growing from 0.15 to 1.5.
    add(-330, 40, Kit::kYellow, 0.15f);
    add(340, 100, Kit::kSky, 0.55f);
    add(-340, 760, Kit::kCoral, 1.f);
    add(350, 740, Kit::kLime, 1.5f);
    Kit::Box(sky, "confetti").Top(0, -40).With<CanvasParticles>(Celebration::ConfettiShower());
    return sky;
}

SceneObject& BuildResultPlate(SceneObject& screen, std::string name, std::string_view icon, std::string_view caption)
{
    // The timer and the coin plate get the same position, which works because ShowResult brings in
    // only one of them.
    auto plate = Kit::Plate(screen, std::move(name), "card_blue", {440, 180}).At(20, -440);
    Kit::Icon(plate, icon, 190).Left(10, 14).Turn(8);
    Kit::Label(plate, "caption", caption, Kit::kSmall).Size(300, 50).Top(36, 42);
    return plate;
}

Kit::Widget<Text> BuildResult(SceneObject& plate, std::string name, const Color& color)
{
    // The three timer labels lie on top of one another, and SetUpTimer leaves only the chosen one
    // active.
    return Kit::Label(plate, std::move(name), "", Kit::kTitle.In(color)).Size(300, 100).Top(36, 108);
}

} // namespace

ScreenLevelWin& BuildScreenLevelWin(SceneObject& parent)
{
    auto screen = Kit::Screen<ScreenLevelWin>(parent);
    Kit::FadeIn(*screen);
    screen->isHideAllOtherScreen = true;
    Kit::Shade(screen, "blackPanel", Color::Hex(0x14207A, 0.88f));
    Kit::Plate(screen, "glow", "glow", {1700, 1900}).At(0, 160).Tint(Color::Hex(0x3FA4FF, 0.8f));
    screen->fireworkVfx = BuildFireworks(screen);

    screen->levelCompleteAnimation = Kit::Figure(screen, "levelCompleteAnimation", "win/banner").At(0, 410);
    screen->characterAnimation =
        Kit::Figure(screen, "characterAnimation", "mascot/mascot").At(0, kMascotY).Scale(kMascotScale);
    screen->characterAtRest =
        Kit::Figure(screen, "characterAtRest", "mascot/mascot", "idle").At(0, kMascotY).Scale(kMascotScale);

    screen->groupTimer = BuildResultPlate(screen, "groupTimer", "clock", "Time left");
    // The order is a rule, as SetUpTimer picks by index: lime for safe, yellow for warning, coral
    // for dangerous.
    screen->txtRemainingTime = {BuildResult(*screen->groupTimer, "txtRemainingTime", Kit::kLime),
                                BuildResult(*screen->groupTimer, "txtRemainingTime", Kit::kYellow),
                                BuildResult(*screen->groupTimer, "txtRemainingTime", Kit::kCoral)};
    screen->groupCoin = BuildResultPlate(screen, "groupCoin", "coin_pile", "Collected");
    screen->txtCoin = BuildResult(*screen->groupCoin, "txtCoin", Kit::kYellow);

    // Has to come after characterAtRest is set, because its pointer is passed on here.
    screen->piggyBankButton =
        BuildPiggyBankButton(screen, "piggyBankButton", screen->characterAtRest.get()).At(400, -440);

    screen->btnNext = Kit::TextButton(screen, "btnNext", "Next", Kit::Tone::Green, {560, 190}).At(0, -670);
    screen->btnNext->object().Add<ShineEffect>();
    return *screen;
}

} // namespace Vexlo
