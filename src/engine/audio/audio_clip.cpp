/*
 * Loads a sound's recipe at once but renders its samples on another thread, and only when they are
 * first asked for. Copies of a clip share one Data, and so one score and one rendering.
 * RequestSamples polls for the result and WaitForSamples blocks for it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/score.h"
#include "engine/records/asset.h"
#include "platform/run_state.h"

#include <future>

namespace Engine
{
namespace
{

struct ShippedInstruments
{
    InstrumentList list = LoadAsset<InstrumentList>("sounds/instruments.json");
};

Score LoadScore(const std::string& path)
{
    // A JSON error does not know the file, so it is passed on with the path.
    try
    {
        return {LoadAsset<SoundRecipe>(path), Platform::RunState<ShippedInstruments>().list};
    }
    catch (const JsonError& error)
    {
        throw AssetError(path, error.what());
    }
}

} // namespace

struct AudioClip::Data
{
    Score score;
    // After the score: its destructor waits for the thread that reads the score.
    std::shared_future<Samples> samples;

    const std::shared_future<Samples>& Synthesis()
    {
        // The future is valid from the first request on, so the score is rendered once. The thread
        // holds the address of `score`, which must therefore stay in place.
        if (!samples.valid())
            samples = std::async(std::launch::async, &Score::Render, &score);
        return samples;
    }
};

AudioClip AudioClip::Load(std::string path)
{
    AudioClip clip;
    // The path is read here before it is moved from below.
    clip.m_Data = std::make_shared<Data>(LoadScore(path));
    clip.m_Path = std::move(path);
    return clip;
}

float AudioClip::length() const
{
    return m_Data ? m_Data->score.seconds() : 0.f;
}

const Samples* AudioClip::RequestSamples() const
{
    const bool isDone = m_Data && m_Data->Synthesis().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return isDone ? &WaitForSamples() : nullptr;
}

const Samples& AudioClip::WaitForSamples() const
{
    if (!m_Data)
        throw std::logic_error("An empty audio clip has no samples");
    // The reference points into the shared result, so it is good only while a clip with this Data
    // lives. An exception thrown by the rendering comes out here.
    return m_Data->Synthesis().get();
}

Json WriteJson(const AudioClip& clip, JsonStyle)
{
    return clip ? Json(clip.m_Path) : Json();
}

void ReadJson(const Json& json, AudioClip& clip, JsonStyle)
{
    clip = json.IsNull() ? AudioClip() : AudioClip::Load(json.AsString());
}

} // namespace Engine
