/*
 * Drives the sound and vibration controllers on the engine's clock and judges them by what can be
 * heard or by the number of haptic plays. The fixture puts a controller into an empty scene with
 * the shipped clips. Player settings reach it through an event or with the next frame, and the
 * tests use both ways. The last test starts the whole game instead, because there the order of the
 * controllers matters.
 */
#include "core/config/game.h"
#include "core/player/player_secret.h"
#include "core/sound/sound_controller.h"
#include "core/sound/vibration_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_test.h"
#include "engine/records/asset.h"

#include "support/fixtures/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace Vexlo
{
namespace
{

// A muted source goes on playing, so it has to be left out explicitly. The clips come in the order
// in which the scene lists its sources, and the checks with several clips depend on that order.
std::vector<AudioClip> Audible()
{
    std::vector<AudioClip> audible;
    for (const AudioSource* source : Scene::FindAll<AudioSource>())
        if (source->isPlaying() && !source->mute)
            audible.push_back(source->clip);
    return audible;
}

class SoundTest : public EngineTest
{
protected:
    // The members are built before this body runs, so the controller is already in the scene when
    // the configuration and the switches are set.
    SoundTest()
    {
        config().soundConfig = clips;
        game().enableSound = game().enableVibration = true;
    }

    // The event makes the controller apply both switches at once; callers check the result without
    // running a frame.
    void ChangeSettings(bool soundOn, bool musicOn)
    {
        playerData().soundOn = soundOn;
        playerData().musicOn = musicOn;
        sound.OnEventRaise(EventList::GamePlay::ON_SOUND_SETTINGS, {});
    }

    SoundConfig clips = LoadAsset<SoundConfig>("config/sound.json");
    SoundController& sound = Scene::Create("sound").Add<SoundController>();
};

TEST_F(SoundTest, SoundsOverlapAndIdleSourcesAreReused)
{
    sound.PlaySound(clips.coin);
    sound.PlaySound(clips.coin);
    EXPECT_THAT(Audible(), ElementsAre(clips.coin, clips.coin));
    // Two seconds outlast both coins. The click must then take one of the two idle sources, so the
    // object still has two children.
    RunSeconds(2.f);
    sound.PlayClickBtnAudio();
    EXPECT_THAT(Audible(), ElementsAre(clips.buttonClick));
    EXPECT_EQ(sound.object().childCount(), 2);
}

TEST_F(SoundTest, PlayOneRestartsOnlyWhenAsked)
{
    sound.BehaviourStart();
    RunSeconds(1.f);
    sound.PlayOne({clips.background, true}, false);
    EXPECT_NEAR(Scene::Find<AudioSource>()->time(), 1.f, 0.05f);
    sound.PlayOne({clips.background, true}, true);
    EXPECT_EQ(Scene::Find<AudioSource>()->time(), 0.f);
    EXPECT_THAT(Audible(), ElementsAre(clips.background));
}

TEST_F(SoundTest, APausedLoopSurvivesTheClicksOfThePauseMenu)
{
    const AudioInfo hum(clips.magnetActive, true);
    sound.PlaySound(hum);
    sound.PauseSound(hum);
    // A paused source is not playing and could be mistaken for an idle one. If the click took it,
    // the loop could not be resumed below.
    sound.PlayClickBtnAudio();
    RunSeconds(1.f);
    EXPECT_THAT(Audible(), IsEmpty());
    sound.UnPauseSound(hum);
    EXPECT_THAT(Audible(), ElementsAre(hum.clip));
    sound.StopSound(hum);
    EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(SoundTest, TheSoundSwitchSilencesEverythingAndTheMusicSwitchOnlyTheMusic)
{
    playerData().musicOn = false;
    sound.BehaviourStart();
    EXPECT_THAT(Audible(), IsEmpty());

    sound.PlaySound(clips.coin);
    ChangeSettings(true, true);
    EXPECT_THAT(Audible(), ElementsAre(clips.coin, clips.background));
    // Changed without raising the event, so the controller has to notice it by itself in the next
    // frame.
    playerData().musicOn = false;
    RunFrames(1);
    EXPECT_THAT(Audible(), ElementsAre(clips.coin));

    ChangeSettings(false, true);
    sound.PlaySound(clips.levelUp);
    sound.PlaySound(clips.levelUp);
    EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(SoundTest, ThrottlesDropWhatComesTooSoon)
{
    VibrationController& vibration = Scene::Create("vibration").Add<VibrationController>();
    vibration.delayInterval = 0.09f;
    // Sixty frames make one second. For 0.16 s nine frames (0.15 s) are too few and ten are
    // enough, so sounds start at frames 0, 10 and so on to 50, which makes 6. For 0.09 s it takes
    // six frames, which makes 10 vibrations. The six sounds are counted at the end, so the clip
    // must last long enough for the first to be still audible.
    for (int frame = 0; frame < 60; ++frame, RunFrames(1))
    {
        sound.PlaySoundWithInterval(clips.confettiWin, 0.16f);
        vibration.VibrateWithInterval(HapticKind::Selection);
    }
    EXPECT_EQ(Audible().size(), 6u);
    EXPECT_EQ(Platform::Haptics::playCount(), 10);

    playerData().vibrationOn = false;
    vibration.Vibrate(HapticKind::Success);
    EXPECT_EQ(Platform::Haptics::playCount(), 10);
}

using SoundOfTheGame = GameTest;

// It depends on the order of the controllers: the A/B tests must have switched sound on by then.
TEST_F(SoundOfTheGame, TheMusicStartsWithTheGameUnlessThePlayerHasSwitchedItOff)
{
    Start();
    EXPECT_THAT(Audible(), ElementsAre(config().soundConfig->background));
    playerData().musicOn = false;
    Restart();
    EXPECT_THAT(Audible(), IsEmpty());
}

} // namespace
} // namespace Vexlo
