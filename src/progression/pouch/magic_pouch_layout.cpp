/*
 * Builds the pouch's part of the booster popup, which is two strips and an info panel, and the
 * object that flies over the level. Both strips fill the same `strip`, while the component that
 * runs them sits on its own layer under `popup`; `UpdateMagicPouchProgress` later shows the strip
 * that applies. The builders store what they make in the component, and texts that depend on the
 * player stay empty until that refresh.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "progression/pouch/magic_pouch_anim.h"
#include "progression/pouch/pop_up_magic_pouch.h"
#include "progression/pouch/win_streak_data.h"
#include "progression/rewards/reward_layout.h"

namespace Vexlo
{
namespace
{

constexpr std::string_view kSkeleton = "pouch/pouch";
constexpr std::string_view kTitle = "Magic Pouch";

void BuildLockedStrip(PopUpMagicPouch& pouch, SceneObject& strip)
{
    auto face = Kit::Plate(strip, "lockedProgress", "inset", {}).Fill();
    Kit::Icon(face, "pouch/brown", 170).Left(125).Tint(Color::Hex(0xB9AFB4));
    Kit::Icon(face, "lock", 84).Left(180, -46);
    Kit::Label(face, "txtName", kTitle, Kit::kNumber.Sized(54)).Size(460, 80).At(105, 36);
    pouch.txtUnlockLevel = Kit::Label(face, "txtUnlockLevel", "", Kit::kBody.Sized(44)).Size(460, 70).At(105, -38);
    pouch.lockedProgress = face;
}

// The figure gets no skin here. `ShowAndUpdateProgress` sets it from the streak at each refresh,
// together with the bar and its count.
void BuildUnlockedStrip(PopUpMagicPouch& pouch, SceneObject& strip)
{
    auto face = Kit::Plate(strip, "unlockedProgress", "card_blue", {}).Fill();
    Kit::Plate(face, "glow", "glow", {230, 200}).Left(145, 10);
    pouch.pouchView = Kit::Figure(face, "pouchView", kSkeleton, "idle").Left(145, 2).Scale(0.5f);
    Kit::Label(face, "txtName", kTitle, Kit::kNumber).Size(330, 76).At(70, 52);

    auto bar = Kit::Bar(face, "progressFill", {330, 68}, Kit::Tone::Gold).At(70, -26);
    pouch.progressFill = bar;
    pouch.txtProgress = BarCount(bar, "txtProgress");

    auto info = Kit::TapArea(face, "btnInfo", {110, 110}).Right(72, 10);
    Kit::Icon(info, "info", 88);
    pouch.btnInfo = info;
    pouch.unlockedProgress = face;
}

// `wins` sets everything on the card. The icon grows by 16 a win, to 156 for one and 172 for two,
// and `SkinFor` names its picture, so the card has the colour the flying pouch will have. A new
// skin name therefore needs an icon under "pouch/" too.
void BuildTier(SceneObject& row, int wins)
{
    auto card = Kit::Plate(row, "tier", wins == WinStreakData::kFullPouch ? "card_gold" : "card_blue", {240, 470});
    Kit::Label(card, "txtWins", wins == 1 ? "1 Win" : fmt::format("{} Wins", wins)).Size(210, 70).Top(0, 56);
    Kit::Plate(card, "glow", "glow", {230, 230}).Top(0, 185);
    Kit::Icon(card, fmt::format("pouch/{}", MagicPouchAnim::SkinFor(wins)), 140.f + 16.f * wins).Top(0, 185);
    Kit::IconLabel(card, "txtClocks", "clock", fmt::format("x{}", wins)).Top(0, 322);
    Kit::IconLabel(card, "txtBolts", "bolt", fmt::format("x{}", wins)).Top(0, 395);
}

void BuildInfoPanel(PopUpMagicPouch& pouch)
{
    auto panel = Kit::Box(pouch.object(), "popupMagicPouch", {920, 1240}).Off();
    Kit::Frame(panel, kTitle);
    Kit::Label(panel, "txtRule", "Win levels in a row to start with extra time and growth!", Kit::kBody)
        .Size(740, 140)
        .Top(0, 225);
    auto tiers = Kit::Row(panel, "tiers", 18).Top(0, 555);
    // Starts at 1, as an empty pouch has no card, and ends with the full pouch, which gets the
    // gold one.
    for (int wins = 1; wins <= WinStreakData::kFullPouch; ++wins)
        BuildTier(tiers, wins);
    Kit::Label(panel, "txtWarning", "Give up a level and the pouch is empty again.", Kit::kBody.Sized(42))
        .Size(640, 120)
        .Top(0, 880);

    pouch.btnPlayFromPopup = Kit::TextButton(panel, "btnPlayFromPopup", "Play").Bottom(0, 180);
    pouch.btnClosePopup = Kit::CloseButton(panel, "btnClosePopup").TopRight(30, 36);
    pouch.popupMagicPouch = panel;
}

} // namespace

PopUpMagicPouch& BuildPopUpMagicPouch(SceneObject& popup, SceneObject& strip)
{
    // Made first because the builders store their parts in it. `PopUpMagicPouch::OnCreate`
    // connects the three buttons, so it relies on the strips and the panel being built by then.
    PopUpMagicPouch& pouch = *Kit::Layer(popup, "pouch").With<PopUpMagicPouch>();
    BuildLockedStrip(pouch, strip);
    BuildUnlockedStrip(pouch, strip);
    BuildInfoPanel(pouch);
    return pouch;
}

MagicPouchAnim& BuildMagicPouchAnim(SceneObject& parent)
{
    auto anim = Kit::Layer(parent, "magicPouchAnim").With<MagicPouchAnim>();
    anim->midView = anim;
    // A child of the layer and not of the carrier, so the drop point stays put while the pouch
    // moves.
    anim->holderPosSpawnItems = Kit::Box(anim, "holderPosSpawnItems").At(0, 60);

    auto holder = Kit::Layer(anim, "pouchAnimHolder");
    // Starts 320 to the left of the view's edge. `OnCreate` remembers this as the place where a
    // flight begins.
    auto carrier = Kit::Box(holder, "pivotCarAnim").Left(-320, 315);
    anim->pouchAnimHolder = holder;
    anim->pivotCarAnim = carrier;
    anim->skeletonView = Kit::Figure(carrier, "skeletonView", kSkeleton);
    // These have to match the names in the skeleton, as `PlayAnimation` hands them on unchanged.
    anim->move = "move";
    anim->drop = "drop";
    anim->moveNoItem = "moveNoItem";
    anim->stop = "stop";
    return *anim;
}

} // namespace Vexlo
