/*
 * Builds a heart with its count and the bar that holds one. The count takes its sizes from the
 * heart's width, so one builder serves hearts of different sizes.
 */
#include "ui/lives/lives_layout.h"

#include "ui/lives/lives_to_play_text_count.h"
#include "ui/lives/lives_to_play_text_countdown.h"

namespace Vexlo
{

void BuildLivesCount(const Kit::Widget<Image>& heart)
{
    const float size = heart.rect().size().x;
    // On a heart 122 units wide the font is about 54 units, and a bottom margin of about 7 lifts
    // the text's centre by half that.
    auto count = Kit::Label(heart, "txtLives", "", Kit::kNumber.Sized(size * 0.44f)).Fill(0, 0, 0, size * 0.06f);
    count.With<LivesToPlayTextCount>()->imgInfinity =
        Kit::Icon(heart, "infinity", size * 0.68f).Named("imgInfinity").At(0, size * 0.05f);
}

Kit::Widget<Button> BuildLivesBar(SceneObject& parent)
{
    auto bar = Kit::TapArea(parent, "btnBar", {310, 100});
    bar->disabledTint = kWhite;
    auto pill = Kit::Plate(bar, "pill", "pill", {310, 84});
    BuildLivesCount(Kit::Icon(pill, "heart", 122).Left(14));

    auto countdown =
        Kit::Label(pill, "txtCountdown", "", Kit::kFigure).Fill(80, 4, 56, 0).With<LivesToPlayTextCountdown>();
    // The countdown switches this button and the plus mark on and off together.
    countdown->btnBar = bar;
    countdown->imgAdd = Kit::PlusMark(pill, "imgAdd");
    return bar;
}

} // namespace Vexlo
