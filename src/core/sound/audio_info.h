#pragma once

#include "core/prelude.h"
#include "core/random/random_utils.h"
#include "engine/audio/audio_clip.h"

namespace Vexlo
{

// What to play. A clip alone stands for playing it once.
struct AudioInfo
{
    AudioClip clip;
    bool isLoop = false;

    AudioInfo() = default;
    AudioInfo(AudioClip clip, bool isLoop = false) : clip(std::move(clip)), isLoop(isLoop) {}
    // One of the clips, chosen at random.
    AudioInfo(const std::vector<AudioClip>& clips, bool isLoop) : AudioInfo(RandomUtils::Sample(clips), isLoop) {}
};

} // namespace Vexlo
