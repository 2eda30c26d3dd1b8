/*
 * Plays the celebration of a won level and leads the player out of it. SetData has to come before
 * Show, as it fills the labels, picks the banner's skin and keeps the level type that ShowResult
 * reads later. Show starts the character's cheer, and its end brings in the result, the Next
 * button and perhaps the piggy bank. A tap on Next goes through m_Exit to Claim, and from there to
 * Leave, which starts a new game or shows the home screen.
 */
#include "ui/results/screen_level_win.h"

#include "core/config/game.h"
#include "core/helpers/ui_extension.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_particles.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "progression/piggy_bank/piggy_bank_controller.h"
#include "progression/piggy_bank/piggy_bank_home_button.h"
#include "services/tracking/level_detail_events.h"
#include "ui/home/screen_home.h"

#include <fmt/format.h>

namespace Vexlo
{

namespace
{

// Next follows the result, and is at full size after 0.15 + 0.25 = 0.4 seconds.
constexpr float kNextDelay = 0.15f;
constexpr float kShowUpTime = 0.25f;
constexpr float kPiggyBankTime = 1.f; // for its coins to arrive
// Up to here the levels follow one another without the home screen.
constexpr int kLastOpeningLevel = 2;

} // namespace

// Tags the tweens of PlayShowUpAnimation, so that one Kill can stop them all.
std::string ScreenLevelWin::TWEEN_ANIM_SHOW_UP() const
{
    return UIExtension::GetTweenId(object(), "TWEEN_ANIM_SHOW_UP");
}

void ScreenLevelWin::OnStart()
{
    btnNext->onClick.Add(this, &ScreenLevelWin::BtnNextFunction);
}

void ScreenLevelWin::SetData(LevelType levelType, float remainingTime, int /*level*/, float maxTime)
{
    _levelType = levelType;
    // A coin level keeps the full count, as its time is not judged.
    int stars = GamePlayConfig::kMaxStars;
    if (levelType == LevelType::Coin)
    {
        txtCoin->SetText(std::to_string(gamePlayData()->GetAchievementItemCount(LevelAchievementData::ID_COIN)));
    }
    else
    {
        SetUpTimer(remainingTime, maxTime);
        stars = config().gamePlayConfig->GetStarByRemainingTime(remainingTime, maxTime);
    }
    // Two stars pick index 1, "2 star". A count outside 1 to 3 would make at() throw.
    levelCompleteAnimation->skeleton().SetSkin(textLevelCompleteSkin.at(stars - 1));
}

void ScreenLevelWin::SetUpTimer(float remainingTime, float maxTime)
{
    const RemainingTimeState state = config().gamePlayConfig->GetRemainingTimeState(remainingTime, maxTime);
    // The index is the state's distance from Safe, so the enum must keep the order of
    // txtRemainingTime: safe 0, warning 1, dangerous 2.
    const Ref<Text>& chosen = txtRemainingTime.at(static_cast<int>(state) - static_cast<int>(RemainingTimeState::Safe));
    for (const Ref<Text>& label : txtRemainingTime)
        label->object().SetActive(label == chosen);

    // A time of 75.9 is cut to 75 and reads 01:15, and one below zero reads 00:00.
    const int seconds = std::max(0, static_cast<int>(remainingTime));
    chosen->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void ScreenLevelWin::Show()
{
    ScreenUI::Show();
    ShowEndGameAnimation();
    // The screen is used again for later wins, so this and the next line undo what the last Take
    // and Claim left behind.
    m_Exit.Open();
    SetBtnNextInteractable();
}

void ScreenLevelWin::ShowEndGameAnimation()
{
    // Tweens from an earlier showing would go on scaling the parts that are hidden below.
    Tween::Kill(TWEEN_ANIM_SHOW_UP());
    for (const Ref<SceneObject>& part : {groupTimer, groupCoin, characterAtRest, Ref(btnNext->object())})
        part->SetActive(false);
    piggyBankButton->SetActive(false);
    characterAnimation->object().SetActive(true);
    for (CanvasParticles* emitter : fireworkVfx->GetAllInChildren<CanvasParticles>())
        emitter->Play();

    Skeleton& banner = levelCompleteAnimation->skeleton();
    // The banner plays its start once and then loops. It runs apart from the character, and only
    // the end of the character's cheer calls ShowResult.
    banner.Play(levelCompleteStart, false, [this, &banner] { banner.Play(levelCompleteIdle, true); });
    characterAnimation->skeleton().Play("animation", false, [this] { ShowResult(); });
}

void ScreenLevelWin::ShowResult()
{
    characterAnimation->object().SetActive(false);
    characterAtRest->SetActive(true);
    PlayShowUpAnimation(btnNext->object(), true, kNextDelay);
    // Just one of the two groups passes true. The other stays hidden, as ShowEndGameAnimation left
    // it.
    PlayShowUpAnimation(*groupTimer, _levelType != LevelType::Coin, 0.f);
    PlayShowUpAnimation(*groupCoin, _levelType == LevelType::Coin, 0.f);
    UpdatePiggyBank();
}

void ScreenLevelWin::UpdatePiggyBank()
{
    // The button then stays hidden, which Claim later reads as having no piggy bank to wait for.
    if (!game().enablePiggyBank || !piggyBankController().IsUnlock())
        return;
    PlayShowUpAnimation(piggyBankButton->object(), true, 0.f);
    piggyBankButton->UpdateUIEndGame();
    piggyBankController().UpdateCoinEndGame();
}

void ScreenLevelWin::PlayShowUpAnimation(SceneObject& target, bool isActive, float delay)
{
    if (!isActive)
        return;
    // Set before the target is switched on, so that it does not flash at full size while the delay
    // runs.
    target.SetLocalScale(0.f);
    target.SetActive(true);
    Tween::Scale(target, 1.f, kShowUpTime).SetDelay(delay).SetEase(Ease::OutQuad).Id(TWEEN_ANIM_SHOW_UP());
}

void ScreenLevelWin::BtnNextFunction()
{
    m_Exit.Take("winscreen_claim", [self = Ref(this)] { self->Claim(); });
}

void ScreenLevelWin::Claim()
{
    // Runs as the continuation given to m_Exit, so a repeated tap does not bring it here twice.
    soundController().PlayClickBtnAudio();
    SetBtnNextNonInteractable();
    services().PushEvent(TrackingEvent::ClickButton("winscreen_claim"));

    const bool hasPiggyBank = piggyBankButton->object().activeSelf();
    if (hasPiggyBank)
    {
        // The total is taken to include this level's coins already, so the effect counts up to it.
        // With 120 banked and 20 per level, it runs from 100 to 120.
        const int banked = playerData().dataPiggyBank.piggyBankCoin;
        piggyBankButton->PlayAddCoinEffect(banked - config().piggyBankConfig->goldPiggyPerlevel, banked);
    }
    Tween::DelayedCall(this, hasPiggyBank ? kPiggyBankTime : 0.f, [this] { Leave(); }).Unscaled();
}

void ScreenLevelWin::Leave()
{
    Hide();
    // Goes by the player's level at this moment: 1 and 2 lead straight into a new game, 3 and
    // above to the home screen.
    if (playerData().level <= kLastOpeningLevel)
        return EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    ui().ShowScreen(ui().ScreenHome());
    gamePlay().SetGameState(ui().ScreenHome());
}

void ScreenLevelWin::SetBtnNextInteractable()
{
    btnNext->SetInteractable(true);
}

void ScreenLevelWin::SetBtnNextNonInteractable()
{
    btnNext->SetInteractable(false);
}

} // namespace Vexlo
