#pragma once

#include "core/config/game_config.h"
#include "core/lifecycle/controller.h"
#include "core/sound/audio_info.h"
#include "core/sound/sound_config.h"
#include "core/sound/throttle.h"
#include "engine/scene/template.h"
#include "gameplay/config/helper_id.h"

namespace Engine
{
class AudioSource;
}

namespace Vexlo
{

// Plays the music and every effect: `soundController().PlaySound(config().soundConfig->coin)`.
// Nothing starts while sound is switched off, by the game or by the player.
class SoundController : public Controller, public IEventListener, public IEventAwake, public IEventStart
{
public:
    Template audioPrefab = PlainSource();

    // Filled at start. A helper may lack an active sound.
    std::map<HelperId, AudioInfo> dictSoundStartByHelperId;
    std::map<HelperId, AudioInfo> dictSoundEndByHelperId;
    std::map<HelperId, AudioInfo> dictSoundActiveByHelperId;

    // On top of whatever is playing.
    void PlaySound(const AudioInfo& info, float volume = 1.f);
    // At most one copy of the clip at a time: one that is playing starts over if `isReplay`, and goes on otherwise.
    void PlayOne(const AudioInfo& info, bool isReplay, float volume = 1.f);
    // Drops this and every other request made this way for `timeDelay` seconds after one has played.
    void PlaySoundWithInterval(const AudioInfo& info, float timeDelay, float volume = 1.f);
    void PlayClickBtnAudio();
    void PlayExitBtnAudio();

    // Each of these acts on every copy of the clip.
    void StopSound(const AudioInfo& info);
    void PauseSound(const AudioInfo& info);
    void UnPauseSound(const AudioInfo& info);

    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void OnUpdate() override;

private:
    static Template PlainSource();

    void ApplyMusicSetting();
    void MapHelperSounds();
    void SetMuteAll(bool isMute);
    void Play(AudioSource& source, const AudioInfo& info, float volume);
    AudioSource& FindOrAddSource(const std::function<bool(const AudioSource&)>& fits);
    void ForEachSourceOf(const AudioInfo& info, void (AudioSource::*action)());

    std::vector<Ref<AudioSource>> m_ListAudio;
    Throttle m_Throttle;
    // The music switch as last acted on; nothing before the start.
    std::optional<bool> m_IsMusicOn;
};

} // namespace Vexlo
