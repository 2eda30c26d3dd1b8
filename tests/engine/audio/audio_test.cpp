#include "engine/audio/audio_source.h"
#include "engine/audio/score.h"
#include "engine/engine_test.h"
#include "engine/loop/time.h"
#include "engine/records/asset.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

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

        // A sound that starts late feels like lag, and an offset thumps when the sound starts and ends.
        const auto start = std::ranges::find_if(samples, [&](const StereoSample& s) { return loudness(s) > 1e-3f; });
        EXPECT_LT(start - samples.begin(), SampleCount(0.01f));
        StereoSample sum;
        for (const StereoSample& sample : samples)
            sum = {sum.left + sample.left, sum.right + sample.right};
        const auto count = static_cast<float>(samples.size());
        EXPECT_LT(std::max(std::abs(sum.left), std::abs(sum.right)) / count, 1e-3f);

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

std::uintmax_t SizeOf(const std::filesystem::path& file)
{
    std::error_code ignored;
    return std::filesystem::file_size(file, ignored);
}

// What the device has played, once it has played `bytes` more than `from`.
std::vector<float> AwaitPlayed(const std::filesystem::path& file, std::uintmax_t from, std::uintmax_t bytes)
{
    for (int tries = 0; tries < 1000 && SizeOf(file) < from + bytes; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<float> played(SizeOf(file) / sizeof(float));
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(played.data()), played.size() * sizeof(float));
    return played;
}

TEST_F(AudioTest, AHeapOfSwallowsThroughTheMixerStaysBelowTheLimiter)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / fmt::format("heap-{}.raw", getpid());
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
    // The device mixes a buffer only now and then, so copies started over many frames all start on the same
    // sample: the loudest a heap can be.
    setenv("SDL_DISKAUDIODELAY", "100", true);
    AudioDevice::Open();
    ASSERT_TRUE(AudioDevice::isOpen());
    const AudioClip clip = AudioClip::Load("sounds/normal_consume.json");
    const Samples& samples = clip.WaitForSamples();
    const auto from = SizeOf(file);
    // Ten frames, so that the first copy still sounds on the game's clock when the device plays it.
    for (int i = 0; i < 10; ++i)
    {
        AudioSource& source = Scene::Create("speaker").Add<AudioSource>();
        source.clip = clip;
        source.Play();
        RunFrames(1);
    }
    // The copies start with the next buffer, and the file is written in blocks of a few buffers.
    const std::vector<float> played = AwaitPlayed(file, from, samples.size() * sizeof(StereoSample) + 32768);
    std::filesystem::remove(file);

    const auto loudest = [](const auto& range) {
        return std::ranges::max(range, {}, [](float s) { return std::abs(s); });
    };
    const float one = std::abs(loudest(std::span(&samples[0].left, 2 * samples.size())));
    // The limiter bends what is above 0.8; a heap should not need it.
    EXPECT_THAT(std::abs(loudest(played)), testing::AllOf(testing::Gt(one), testing::Lt(0.8f)));
}

} // namespace
} // namespace Engine
