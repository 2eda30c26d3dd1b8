#include "engine/audio/audio_device.h"

#include "engine/loop/time.h"
#include "engine/math/math.h"
#include "platform/log.h"
#include "platform/run_state.h"

#include <map>
#include <span>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace Engine
{
namespace
{

constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024; // 23 ms; fewer answer sooner, but crackle on a busy machine
constexpr int kChannels = 32;        // sounds at once; further ones stay silent
constexpr float kLimiterKnee = 0.8f;
constexpr int kMostCopies = 3;          // of one effect, begun together
constexpr float kRepeatGain = 0.5f;     // for each copy of the effect begun together with this one
constexpr double kOverlapSeconds = 0.1; // copies begun within this add up at their loudest

// Many sounds at once can add up to more than the device takes: bend the peaks instead of cutting them off.
void Limit(void*, Uint8* stream, int bytes)
{
    constexpr float kRoom = 1.f - kLimiterKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float)))
        if (const float excess = std::abs(sample) - kLimiterKnee; excess > 0.f)
            sample = std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, ALSA prints a page of its own complaints; our one warning says enough.
void QuietenAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

struct Device
{
    bool hasDriver = false;
    bool isOpen = false;
    std::map<std::string, std::vector<double>> recentStarts; // by clip, on the loop's unscaled clock

    ~Device()
    {
        if (isOpen)
            Mix_CloseAudio();
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// Notes the start, and tells how many copies of the clip began so shortly before that their attacks add up. A copy
// begun in the same frame as another adds nothing but loudness, so it counts as too many.
int RecentStarts(const AudioClip& clip)
{
    std::vector<double>& starts = Platform::RunState<Device>().recentStarts[clip.path()];
    const double now = Time::unscaledTime();
    std::erase_if(starts, [now](double start) { return now - start >= kOverlapSeconds; });
    const bool isSameFrame = !starts.empty() && starts.back() == now;
    starts.push_back(now);
    return isSameFrame ? kMostCopies : static_cast<int>(starts.size()) - 1;
}

// A heap of swallowed items starts one effect many times in a few frames, and copies that begin together add up to
// many times its loudness. So each copy that began just before makes a new one quieter, and beyond a few it is not
// heard at all. A copy that begins later than that is heard in full, as the player expects of each swallow.
float RepeatGain(const AudioClip& clip, bool isLoop)
{
    if (isLoop)
        return 1.f;
    const int copies = RecentStarts(clip);
    return copies >= kMostCopies ? 0.f : std::pow(kRepeatGain, static_cast<float>(copies));
}

} // namespace

void AudioDevice::Open()
{
    Device& device = Platform::RunState<Device>();
    if (device.isOpen)
        return;
    QuietenAlsa();
    device.hasDriver = device.hasDriver || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts from the clips' format to the device's.
    device.isOpen =
        device.hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0;
    if (!device.isOpen)
        return Platform::Log::Error("No sound device, so the game is silent: {}", SDL_GetError());
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, nullptr);
}

bool AudioDevice::isOpen()
{
    return Platform::RunState<Device>().isOpen;
}

AudioChannel::AudioChannel(AudioClip clip, bool isLoop, float volume)
    : m_Clip(std::move(clip)), m_Gain(RepeatGain(m_Clip, isLoop))
{
    const Samples& samples = m_Clip.WaitForSamples();
    // The mixer only reads them, though its interface does not say so.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<StereoSample*>(samples.data()));
    m_Chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(StereoSample)));
    SetVolume(volume);
    m_Channel = Mix_PlayChannel(-1, m_Chunk, isLoop ? -1 : 0);
}

AudioChannel::~AudioChannel()
{
    Mix_FreeChunk(m_Chunk); // also halts it
}

void AudioChannel::SetVolume(float volume)
{
    Mix_VolumeChunk(m_Chunk, static_cast<int>(std::lround(m_Gain * Clamp01(volume) * MIX_MAX_VOLUME)));
}

void AudioChannel::SetPaused(bool isPaused)
{
    // Once the clip has ended, its channel may carry another.
    if (m_Channel < 0 || Mix_GetChunk(m_Channel) != m_Chunk)
        return;
    if (isPaused)
        Mix_Pause(m_Channel);
    else
        Mix_Resume(m_Channel);
}

} // namespace Engine
