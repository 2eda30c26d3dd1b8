#pragma once

#include "engine/audio/samples.h"
#include "engine/records/json_values.h"

#include <memory>
#include <string>

namespace Engine
{

// A sound that can be played: a cheap handle, empty by default. Its JSON form is the path of its recipe.
// The samples are made only when they are asked for, so a game without a sound device never pays for them.
class AudioClip
{
public:
    // `path` is an asset name such as "sounds/coin.json". Throws AssetError for a broken recipe.
    static AudioClip Load(std::string path);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const AudioClip& other) const { return m_Path == other.m_Path; }

    const std::string& path() const { return m_Path; }
    // Seconds; 0 for an empty clip.
    float length() const;

    // The first call starts the synthesis on another thread, and the result is null until that is done.
    const Samples* RequestSamples() const;
    // Blocks until the synthesis is done.
    const Samples& WaitForSamples() const;

    friend Json WriteJson(const AudioClip& clip, JsonStyle style);
    friend void ReadJson(const Json& json, AudioClip& clip, JsonStyle style);

private:
    struct Data;

    std::string m_Path;
    std::shared_ptr<Data> m_Data;
};

} // namespace Engine
