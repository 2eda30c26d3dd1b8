#pragma once

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace Engine
{

// The loudspeaker. Until the host opens it, and when there is none, the game is silent and otherwise the same.
namespace AudioDevice
{

// Stays open for this run. Logs an error when there is no device.
void Open();
bool isOpen();

} // namespace AudioDevice

// One clip sounding on the open device, from its beginning until it ends or this is destroyed.
class AudioChannel
{
public:
    AudioChannel(AudioClip clip, bool isLoop, float volume);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    void SetVolume(float volume);
    void SetPaused(bool isPaused);

private:
    // Keeps the samples alive while the mixer's thread reads them.
    AudioClip m_Clip;
    Mix_Chunk* m_Chunk = nullptr;
    int m_Channel = -1;
    // Of an effect's copies, the later ones are quieter; see RepeatGain.
    float m_Gain = 1.f;
};

} // namespace Engine
