// Renders the shipped sounds to WAV files, so that they can be measured and looked at with ordinary tools.
// `--heap CLIP N` also plays N copies of one clip through the open device, one a frame, as a heap of swallowed items
// sounds; with SDL_AUDIODRIVER=disk the device's file holds what the mixer made of them.
#include "engine/audio/audio_source.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "platform/assets.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace Engine
{
namespace
{

template <typename T>
void Put(std::ofstream& file, T value)
{
    file.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Samples as 32-bit floats, two channels: nothing is rounded or cut off on the way to the file.
void WriteWav(const std::filesystem::path& name, const Samples& samples)
{
    constexpr std::uint16_t kFloat = 3;
    constexpr std::uint16_t kChannels = 2;
    constexpr std::uint16_t kBytes = sizeof(StereoSample);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytes);
    std::ofstream file(name, std::ios::binary);
    file.write("RIFF", 4);
    Put<std::uint32_t>(file, 36 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 16);
    Put(file, kFloat);
    Put(file, kChannels);
    Put<std::uint32_t>(file, kSampleRate);
    Put<std::uint32_t>(file, kSampleRate * kBytes);
    Put(file, kBytes);
    Put<std::uint16_t>(file, 32);
    file.write("data", 4);
    Put(file, dataBytes);
    file.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

void RenderAll(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const std::string& path : Platform::Assets::List("sounds"))
    {
        if (path.ends_with("instruments.json"))
            continue;
        const std::filesystem::path name = folder / std::filesystem::path(path).filename().replace_extension(".wav");
        WriteWav(name, AudioClip::Load(path).WaitForSamples());
        std::cout << name.string() << '\n';
    }
}

// Frames pass in real time, so the device plays the copies as the game would start them.
void PlayHeap(const std::string& path, int copies)
{
    constexpr float kFrame = 1.f / 60.f;
    const auto runFrame = [kFrame] {
        Loop::RunFrame(kFrame);
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    };
    AudioDevice::Open();
    const AudioClip clip = AudioClip::Load(path);
    clip.WaitForSamples();
    for (int i = 0; i < copies; ++i)
    {
        AudioSource& source = Scene::Create("speaker").Add<AudioSource>();
        source.clip = clip;
        source.Play();
        runFrame();
    }
    for (float waited = 0.f; waited < clip.length() + 0.5f; waited += kFrame)
        runFrame();
    Loop::Reset();
}

} // namespace
} // namespace Engine

int main(int argc, char** argv)
{
    std::string folder = "sounds";
    std::string heapClip;
    int copies = 20;
    CLI::App parser("Renders every shipped sound to FOLDER/NAME.wav, or plays a heap of one through the device.");
    parser.add_option("folder", folder, "Where the WAV files go");
    parser.add_option("--heap", heapClip, "A clip such as sounds/normal_consume.json, played once a frame");
    parser.add_option("--copies", copies, "How many copies --heap plays")->check(CLI::Range(1, 1000));
    CLI11_PARSE(parser, argc, argv);
    try
    {
        if (heapClip.empty())
            Engine::RenderAll(folder);
        else
            Engine::PlayHeap(heapClip, copies);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
