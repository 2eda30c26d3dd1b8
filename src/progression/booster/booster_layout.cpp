/*
 * Builds the booster UI: the rows of booster buttons, the popup before a level, the group shown
 * after a loss, and one buying popup for each booster. Rows and buying popups are both made from
 * the same table of looks, so every button finds a buying popup with its id. The builders create
 * the objects and store references to them in the components; texts that depend on the player
 * start empty and are written later by those components.
 */
#include "core/config/game_config.h"
#include "engine/canvas/shine_effect.h"
#include "engine/records/reflect.h"
#include "progression/booster/booster_tutorial.h"
#include "progression/booster/button_booster.h"
#include "progression/booster/group_booster_in_level_fail.h"
#include "progression/booster/group_booster_popup.h"
#include "progression/pouch/magic_pouch_tutorial.h"
#include "progression/pouch/pop_up_magic_pouch.h"
#include "ui/offers/power_up_layout.h"
#include "ui/tutorial/hint_bubble.h"

namespace Vexlo
{
namespace
{

// What a booster looks like in its button and its buying popup. The views must point to text that
// outlives the table, as the literals below do.
struct BoosterLook
{
    BoosterId id;
    std::string_view title;
    std::string_view icon;
    std::string_view description; // May hold the booster's advantage.
    std::string_view hint;        // So may this.
};

// The order here is the order of the buttons from left to right, and so also the order in which
// selected boosters are listed. A new row adds a button and a buying popup, but the hollow has a
// fixed width.
constexpr BoosterLook kLooks[] = {
    {BoosterId::BonusTime, "Extra Time", "bonus_time", "Start the level with {} more seconds!", "Get {} more seconds!"},
    {BoosterId::BonusExp, "Head Start", "bonus_exp", "Start the level with a bigger hole!", "Start out bigger!"},
};

const Vec2 kTileSize{230.f, 240.f};
// With tiles 230 wide, this leaves a gap of 100. Two tiles span 560, which leaves 90 free at each
// side of the 740 hollow.
constexpr float kTilePitch = 330.f;

std::string Filled(std::string_view text, BoosterId id)
{
    // The text comes from the table at run time, so fmt::runtime is needed to skip the
    // compile-time format check. With an advantage of 10, "Get {} more seconds!" becomes "Get 10
    // more seconds!"; a text without braces ignores the number and stays as it is.
    return fmt::format(fmt::runtime(text), config().boosterConfig->GetAdvantage(id));
}

// Makes the background of one look, with its glow and icon. It starts off, because
// ButtonBooster::ChangeState turns on the one look that fits the state.
Kit::Widget<Image> Tile(ButtonBooster& button, std::string name, Kit::Tone tone, std::string_view icon)
{
    auto tile = Kit::Plate(button.object(), std::move(name), "", kTileSize).Off();
    tile->SetSprite(Kit::TonedSprite("square", tone));
    tile->sliceScale = 1.3f;
    Kit::Plate(tile, "glow", "glow", {210, 200}).At(0, 14).Tint(kWhite.WithAlpha(0.6f));
    Kit::Icon(tile, icon, 156).At(0, 16);
    return tile;
}

// Every look puts its mark through here, so the count, tick, infinity sign and plus stay in the
// same corner when the state changes.
template <class T>
Kit::Widget<T> InCorner(Kit::Widget<T> mark)
{
    return mark.TopRight(14, 14);
}

// Builds the looks for a booster that can be used now: in stock, chosen, or free for a time.
// ChangeState fills in the count and OnUpdate the timer.
void BuildStockedLooks(ButtonBooster& button, std::string_view icon)
{
    auto usable = Tile(button, "groupUsable", Kit::Tone::Blue, icon);
    button.groupUsable = usable;
    button.txtPool = InCorner(Kit::Badge(usable, "txtPool", "", {92, 80}));

    auto chosen = Tile(button, "groupUsing", Kit::Tone::Green, icon);
    button.groupUsing = chosen;
    // The knob goes into the corner and the tick is its child, so the tick is placed relative to
    // the knob.
    Kit::Icon(InCorner(Kit::Icon(chosen, "kit/knob", 88)), "tick", 64).At(0, 2);

    auto unlimited = Tile(button, "groupUnlimited", Kit::Tone::Gold, icon);
    button.groupUnlimited = unlimited;
    InCorner(Kit::Icon(unlimited, "infinity", 104));
    auto tag = Kit::Plate(unlimited, "tag", "pill", {170, 60}).Bottom(0, 26);
    button.txtTimer = Kit::Label(tag, "txtTimer", "", Kit::kFigure.Sized(38)).Fill(14, 3, 14, 0);
}

// Builds the looks for a booster that cannot be chosen yet, because the stock is empty or the
// level is too low. ChangeState writes the required level into txtCondition, for example "Lv.8".
void BuildEmptyLooks(ButtonBooster& button, std::string_view icon)
{
    auto needBuy = Tile(button, "groupNeedBuy", Kit::Tone::Blue, icon);
    button.groupNeedBuy = needBuy;
    Kit::Icon(InCorner(Kit::Icon(needBuy, "kit/round_green", 92)), "plus", 52).At(0, 5);

    auto locked = Tile(button, "groupLock", Kit::Tone::Grey, "");
    button.groupLock = locked;
    Kit::Icon(locked, "lock", 112).At(0, 42);
    button.txtCondition = Kit::Label(locked, "txtCondition", "", Kit::kNumber.Sized(52)).Size(190, 70).At(0, -50);
}

ButtonBooster& BuildButton(SceneObject& hollow, const BoosterLook& look, float x)
{
    // The whole button starts off as well and appears with OnShow.
    auto area = Kit::TapArea(hollow, fmt::format("btn{}", EnumName(look.id)), kTileSize).At(x, 22).Off();
    auto button = area.With<ButtonBooster>();
    button->btn = area;
    button->boosterId = look.id;
    BuildStockedLooks(*button, look.icon);
    BuildEmptyLooks(*button, look.icon);
    Kit::Label(area, "txtName", look.title, Kit::kNumber.Sized(42)).Size(300, 60).Bottom(0, -36);
    // The hint stays off until BoosterTutorial reaches this button.
    button->groupTutorial =
        BuildHintBubble(area, "groupTutorial", Filled(look.hint, look.id), 600, HintTail::Down).At(0, 250).Off();
    return *button;
}

// Builds the popup before a level. The pouch strip has to come before the tutorials, because the
// pouch tutorial is given the strip's info button.
PopupBoosterInGame& BuildPopupBoosterInGame(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupBoosterInGame>(parent);
    auto panel = Kit::PopupFrame(*popup, "", {900, 1220});
    popup->txtLevel = Kit::Caption(panel).Named("txtLevel");
    Kit::Label(panel, "txtSelect", "Select boosters", Kit::kBody).Top(0, 190);
    Kit::Widget(BuildBoosterButtons(*popup, panel)).Top(0, 430);
    popup->popupMagicPouch = BuildPopUpMagicPouch(popup, Kit::Box(panel, "pouchStrip", {740, 230}).Top(0, 765));

    auto play = Kit::TextButton(panel, "btnPlay", "Play", Kit::Tone::Green, {540, 180}).Bottom(0, 200);
    play.With<ShineEffect>();
    popup->btnPlay = play;

    // On the panel, so that they end when it goes off.
    popup->boosterTutorial = panel.With<BoosterTutorial>();
    popup->magicPouchTutorial = panel.With<MagicPouchTutorial>();
    popup->magicPouchTutorial->infoBtn = popup->popupMagicPouch->btnInfo;
    popup->magicPouchTutorial->infoBtnRect = popup->popupMagicPouch->btnInfo->rectTransform();
    return *popup;
}

// Builds the popup that sells one booster. Its boosterId must match the button's, since the button
// looks the popup up by that id.
PopupBuyBooster& BuildPopupBuyBooster(SceneObject& parent, const BoosterLook& look)
{
    auto popup = Kit::Screen<PopupBuyBooster>(parent).Named(fmt::format("popupBuy{}", EnumName(look.id)));
    popup->boosterId = look.id;
    auto panel = BuildPowerUpOffer(*popup, look.title);
    popup->decor = BuildPowerUpPortrait(panel, look.icon, Filled(look.description, look.id));
    // Both settings are taken from the portrait, so it has to be built first.
    popup->decorConfigRA.SetDataDefault(*popup->decor);
    popup->decorConfigRA.SetDataRA(*popup->decor);

    auto amount = BuildPowerUpAmount(panel, "txtAmountCollected", "txtNumber");
    popup->txtAmountCollected = amount;
    popup->txtNumber = amount;
    return *popup;
}

} // namespace

RectTransform& BuildBoosterButtons(BoosterPicker& picker, SceneObject& parent)
{
    auto hollow = Kit::Plate(parent, "boosters", "inset", {740, 370});
    // Centres the row on 0: two looks start at -330 * 1 / 2 = -165, and the second button lands at
    // 165.
    float x = -kTilePitch * (std::size(kLooks) - 1) / 2.f;
    // std::exchange passes the current x to the button and moves x on by one pitch for the next.
    for (const BoosterLook& look : kLooks)
        picker.buttonBoosters.emplace_back(BuildButton(hollow, look, std::exchange(x, x + kTilePitch)));
    return hollow.rect();
}

GroupBoosterInLevelFail& BuildGroupBoosterInLevelFail(SceneObject& panel)
{
    auto group = Kit::Layer(panel, "groupBooster").Off().With<GroupBoosterInLevelFail>();
    Kit::Icon(group, "heart_broken", 150).Top(-270, 235);
    Kit::Label(group, "txtSelect", "Have another go with a booster!", Kit::kBody).Size(500, 140).Top(90, 235);
    // The group is both the picker that receives the buttons and the parent that they hang under.
    Kit::Widget(BuildBoosterButtons(*group, group)).Top(0, 530);
    return *group;
}

GroupBoosterPopup& BuildGroupBoosterPopup(SceneObject& parent)
{
    auto group = Kit::Layer(parent, "groupBoosterPopup").With<GroupBoosterPopup>();
    group->popupBoosterInGame = BuildPopupBoosterInGame(group);
    for (const BoosterLook& look : kLooks)
        group->popupBuyBoosters.emplace_back(BuildPopupBuyBooster(group, look));
    return *group;
}

} // namespace Vexlo
