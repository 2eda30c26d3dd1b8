#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine
{

// Plays one clip at a time. Its state follows the loop's unscaled clock, so the game behaves the same with and
// without a sound device. It stops when it is disabled and holds while the application is paused.
class AudioSource : public Component
{
public:
    // Set these two before `Play`.
    AudioClip clip;
    bool loop = false;
    // From 0 to 1. Changes to these two are heard from the next frame on.
    float volume = 1.f;
    bool mute = false;

    // From the beginning. An empty clip plays nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // False while paused.
    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    // Seconds into the clip.
    float time() const { return m_Time; }

    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool) override { SyncChannel(); }

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    void SyncChannel();

    State m_State = State::Stopped;
    float m_Time = 0.f;
    std::optional<AudioChannel> m_Channel;
};

} // namespace Engine
