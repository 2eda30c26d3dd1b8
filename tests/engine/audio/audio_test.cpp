#include "engine/audio/audio_source.h"
#include "engine/audio/score.h"
#include "engine/engine_test.h"
#include "engine/loop/time.h"
#include "engine/records/asset.h"

#include <cstdlib>

namespace Engine
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

using AudioTest = EngineTest;

Score SineScore(std::string notes, std::string instrument = "sine")
{
    const InstrumentList instruments{{{.name = "sine", .overtones = {Overtone{}}}}};
    return {{.step = 0.5f, .steps = 4.f, .tracks = {{.instrument = instrument, .notes = {notes}}}}, instruments};
}

int CountWaves(const Samples& samples, float from, float to)
{
    int waves = 0;
    for (size_t i = SampleCount(from); i < SampleCount(to); ++i)
        waves += samples[i - 1].left < 0.f && samples[i].left >= 0.f;
    return waves;
}

// The largest change of slope around a stretch of samples, taken as a ring: a click is a sudden one.
float Roughness(const Samples& samples, size_t from, size_t count)
{
    const auto at = [&](size_t i) { return samples[i % samples.size()].left; };
    float roughest = 0.f;
    for (size_t i = from; i < from + count; ++i)
        roughest = std::max(roughest, std::abs(at(i) - 2.f * at(i + 1) + at(i + 2)));
    return roughest;
}

TEST(Score, PlaysNotesAtTheirPitchAndTime)
{
    const Samples samples = SineScore("A4 | . Eb5:2").Render();
    ASSERT_EQ(samples.size(), SampleCount(2.f));
    EXPECT_NEAR(CountWaves(samples, 0.1f, 0.4f), 440 * 0.3, 1);
    EXPECT_EQ(CountWaves(samples, 0.6f, 1.f), 0);
    EXPECT_NEAR(CountWaves(samples, 1.1f, 1.9f), 622.25 * 0.8, 1);
}

TEST(Score, NamesWhatIsWrongWithARecipe)
{
    EXPECT_THAT([] { SineScore("A4 H4"); }, ThrowsMessage<JsonError>(HasSubstr("\"H4\" is not a note")));
    EXPECT_THAT([] { SineScore("A4:-1"); }, ThrowsMessage<JsonError>(HasSubstr("\"-1\" is not a length")));
    EXPECT_THAT([] { SineScore("A4:5"); }, ThrowsMessage<JsonError>(HasSubstr("does not fit")));
    EXPECT_THAT([] { SineScore("A4", "kazoo"); }, ThrowsMessage<JsonError>(HasSubstr("kazoo")));
}

TEST_F(AudioTest, ShippedClipsAreAudibleLeaveHeadroomAndEndWithoutAClick)
{
    for (const std::string& path : Platform::Assets::List("sounds"))
    {
        if (path.ends_with("instruments.json"))
            continue;
        SCOPED_TRACE(path);
        const AudioClip clip = AudioClip::Load(path);
        const Samples& samples = clip.WaitForSamples();
        const auto loudness = [](const StereoSample& s) { return std::max(std::abs(s.left), std::abs(s.right)); };
        EXPECT_THAT(loudness(std::ranges::max(samples, {}, loudness)),
                    testing::AllOf(testing::Gt(0.05f), testing::Lt(0.7f)));

        const size_t seam = samples.size() - 2;
        constexpr size_t kNearby = 200;
        EXPECT_LE(Roughness(samples, seam, 2), 1.5f * Roughness(samples, seam - kNearby, kNearby) + 1e-3f);
    }
    EXPECT_GE(AudioClip::Load("sounds/background.json").length(), 30.f);
}

TEST_F(AudioTest, WithoutADeviceASourcePlaysOnTheUnscaledClock)
{
    Time::SetTimeScale(0.f);
    AudioSource& source = Scene::Create("speaker").Add<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying());

    source.clip = AudioClip::Load("sounds/level_up.json");
    source.Play();
    RunSeconds(source.clip.length() - 0.1f);
    source.Pause();
    RunSeconds(1.f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.2f);
    source.UnPause();
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(source.clip.length() * 3.f);
    EXPECT_TRUE(source.isPlaying());
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AMissingDriverMeansSilenceAndAnOpenDeviceOutlivesItsSources)
{
    setenv("SDL_AUDIODRIVER", "none-such", true);
    AudioDevice::Open();
    EXPECT_FALSE(AudioDevice::isOpen());

    setenv("SDL_AUDIODRIVER", "dummy", true);
    AudioDevice::Open();
    ASSERT_TRUE(AudioDevice::isOpen());
    const AudioClip clip = AudioClip::Load("sounds/coin.json");
    clip.WaitForSamples();
    // More sounds than the device has channels, all still sounding when the run ends.
    for (int i = 0; i < 40; ++i)
    {
        AudioSource& source = Scene::Create("speaker").Add<AudioSource>();
        source.clip = clip;
        source.Play();
    }
    RunFrames(6);
    for (const AudioSource* source : Scene::FindAll<AudioSource>())
        EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
}

} // namespace
} // namespace Engine
