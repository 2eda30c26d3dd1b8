/*
 * Plays clips through a pool of audio sources that grows on demand and is never trimmed here. Each
 * request picks a source by a test, an idle one for PlaySound and one with the same clip for
 * PlayOne, and Play then loads and starts it. Stopping, pausing and resuming find their sources by
 * clip. A change of the sound switch arrives as an event, while the music switch is compared on
 * every update.
 */
#include "core/sound/sound_controller.h"

#include "core/config/game.h"
#include "core/player/player_secret.h"
#include "engine/audio/audio_source.h"

namespace Vexlo
{

// A replacement for this template must also carry an AudioSource, since FindOrAddSource requires
// one.
Template SoundController::PlainSource()
{
    return {"AudioSource", [](SceneObject& source) { source.Add<AudioSource>(); }};
}

void SoundController::BehaviourStart()
{
    ApplyMusicSetting();
    MapHelperSounds();
}

void SoundController::OnEventRaise(std::string_view gameEvent, const EventParam&)
{
    if (gameEvent != EventList::GamePlay::ON_SOUND_SETTINGS)
        return;
    SetMuteAll(!playerData().soundOn);
    // Unmuting is not enough to bring the music back: while sound is off, Play leaves its source
    // stopped. Here it starts from the beginning, or is stopped if sound has just gone off.
    ApplyMusicSetting();
}

void SoundController::OnUpdate()
{
    m_Throttle.CountDown(Time::deltaTime());
    // Only the sound switch announces its changes.
    if (m_IsMusicOn && *m_IsMusicOn != playerData().musicOn)
        ApplyMusicSetting();
}

void SoundController::PlaySound(const AudioInfo& info, float volume)
{
    // A paused source is not idle: whoever paused it will want it back.
    const auto isIdle = [](const AudioSource& source) { return !source.isPlaying() && !source.isPaused(); };
    // Three sounds at once leave three sources in the pool, and later sounds reuse them.
    Play(FindOrAddSource(isIdle), info, volume);
}

void SoundController::PlayOne(const AudioInfo& info, bool isReplay, float volume)
{
    AudioSource& source = FindOrAddSource([&](const AudioSource& other) { return other.clip == info.clip; });
    if (isReplay || !source.isPlaying())
        Play(source, info, volume);
}

void SoundController::PlaySoundWithInterval(const AudioInfo& info, float timeDelay, float volume)
{
    // One throttle serves all clips. After a request with 0.5 passes, the rest are dropped
    // whatever their own delay, until two updates of 0.25 seconds have run it down. It closes even
    // if sound is off, as Play checks that later.
    if (m_Throttle.TryPass(timeDelay))
        PlaySound(info, volume);
}

void SoundController::PlayClickBtnAudio()
{
    PlaySound(config().soundConfig->buttonClick);
}

void SoundController::PlayExitBtnAudio()
{
    PlaySound(config().soundConfig->buttonExit);
}

void SoundController::StopSound(const AudioInfo& info)
{
    ForEachSourceOf(info, &AudioSource::Stop);
}

void SoundController::PauseSound(const AudioInfo& info)
{
    ForEachSourceOf(info, &AudioSource::Pause);
}

void SoundController::UnPauseSound(const AudioInfo& info)
{
    ForEachSourceOf(info, &AudioSource::UnPause);
}

void SoundController::ApplyMusicSetting()
{
    const AudioInfo music(config().soundConfig->background, true);
    // Recorded before acting, so that OnUpdate sees no difference on the next frame; otherwise it
    // would restart the music every frame.
    m_IsMusicOn = playerData().musicOn;
    if (*m_IsMusicOn)
        PlayOne(music, true);
    else
        StopSound(music);
}

void SoundController::MapHelperSounds()
{
    const SoundConfig& sounds = *config().soundConfig;
    dictSoundStartByHelperId = {{HelperId::ScaleUp, sounds.biggerHoleOn},
                                {HelperId::Magnet, sounds.magnetOn},
                                {HelperId::Compass, sounds.compassOn},
                                {HelperId::FrozenTime, sounds.freezeTimeOn}};
    dictSoundEndByHelperId = {{HelperId::ScaleUp, sounds.biggerHoleOff},
                              {HelperId::Magnet, sounds.magnetOff},
                              {HelperId::Compass, sounds.compassOff},
                              {HelperId::FrozenTime, sounds.freezeTimeOff}};
    // ScaleUp has no entry, so a lookup must allow for a missing key. The `true` makes these clips
    // loop, so they need a StopSound to end them.
    dictSoundActiveByHelperId = {{HelperId::Magnet, {sounds.magnetActive, true}},
                                 {HelperId::Compass, {sounds.compassActive, true}},
                                 {HelperId::FrozenTime, {sounds.freezeTimeActive, true}}};
}

// Reaches only the sources that exist now. One added while sound is off needs no mute, because
// Play does not start it.
void SoundController::SetMuteAll(bool isMute)
{
    for (const Ref<AudioSource>& source : m_ListAudio)
        source->mute = isMute;
}

void SoundController::Play(AudioSource& source, const AudioInfo& info, float volume)
{
    source.Stop();
    source.clip = info.clip;
    source.loop = info.isLoop;
    source.volume = volume;
    // This is the one place where a source is started, so both switches are checked here. The clip
    // is set even when they are off, which lets PlayOne find the source again.
    if (game().enableSound && playerData().soundOn)
        source.Play();
}

AudioSource& SoundController::FindOrAddSource(const std::function<bool(const AudioSource&)>& fits)
{
    for (const Ref<AudioSource>& source : m_ListAudio)
        if (fits(*source))
            return *source;
    // The result refers to the source itself, not to the element of the list, so it stays valid
    // when the list grows.
    return *m_ListAudio.emplace_back(Instantiate(audioPrefab, &object()).Require<AudioSource>());
}

void SoundController::ForEachSourceOf(const AudioInfo& info, void (AudioSource::*action)())
{
    // Only the clip is compared, not the loop flag, so stopping the music also stops the same clip
    // played as an effect.
    for (const Ref<AudioSource>& source : m_ListAudio)
        if (source->clip == info.clip)
            std::invoke(action, *source);
}

} // namespace Vexlo
