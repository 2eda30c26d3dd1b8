/*
 * Keeps a play state and a clock, and makes the channel follow them. Play and each update while
 * playing end in SyncChannel, which creates the channel once the device is open and the clip's
 * samples are ready, then hands it the level and the pause.
 */
#include "engine/audio/audio_source.h"

#include "engine/loop/loop.h"
#include "engine/loop/time.h"

#include <cmath>

namespace Engine
{

void AudioSource::Play()
{
    Stop();
    if (!clip || !isRunning())
        return;
    m_State = State::Playing;
    SyncChannel();
}

void AudioSource::Stop()
{
    m_State = State::Stopped;
    m_Time = 0.f;
    m_Channel.reset();
}

void AudioSource::Pause()
{
    if (isPlaying())
        m_State = State::Paused;
    SyncChannel();
}

void AudioSource::UnPause()
{
    if (isPaused())
        m_State = State::Playing;
    SyncChannel();
}

void AudioSource::OnUpdate()
{
    if (!isPlaying())
        return;
    // The clock waits for a clip that is still being synthesised, or its end would be cut off.
    if (m_Channel || !AudioDevice::isOpen())
        m_Time += Time::unscaledDeltaTime();
    // Past this test only a looping clip can be beyond its end, so 2.5 s into a 2 s clip becomes
    // 0.5 s.
    if (!clip || (!loop && m_Time >= clip.length()))
        return Stop();
    m_Time = std::fmod(m_Time, clip.length());
    SyncChannel();
}

void AudioSource::SyncChannel()
{
    const float level = mute ? 0.f : volume;
    if (!m_Channel && isPlaying() && AudioDevice::isOpen() && clip.RequestSamples())
        m_Channel.emplace(clip, loop, level);
    if (!m_Channel)
        return;
    m_Channel->SetVolume(level);
    m_Channel->SetPaused(isPaused() || Loop::isPaused());
}

} // namespace Engine
