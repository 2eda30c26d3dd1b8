/*
 * Opens zip archives held in memory and unpacks them below a target folder. Each entry name is
 * normalised and checked step by step before its folders and file are made. A refused entry is
 * logged and the rest go on, while a failed write throws and leaves the earlier files in place.
 */
#include "tools/sheets/zip_utils.h"

#include "platform/log.h"

#include <fstream>

namespace fs = std::filesystem;

namespace Vexlo::ZipUtils
{
namespace
{

constexpr size_t kBlockSize = 16384;

bool StaysInside(fs::path folder, const fs::path& name)
{
    for (const fs::path& step : name)
    {
        // Appending a rooted step replaces the folder instead of extending it, so such a step is
        // refused below. Links are looked for at each level, since the name alone does not show
        // them.
        folder /= step;
        if (step == ".." || step.has_root_path() || fs::is_symlink(folder))
            return false;
    }
    return true;
}

void WriteEntry(const Platform::ZipArchive& archive, const Platform::ZipEntry& entry, const fs::path& path,
                size_t bufferSize)
{
    // For a folder entry such as "a/b/" the parent path is "a/b", so this line makes the folder
    // itself.
    fs::create_directories(path.parent_path());
    if (entry.isDirectory())
        return;
    std::ofstream file(path, std::ios::binary);
    // Flushing each chunk brings a write error out before the check below; otherwise the last
    // bytes might be written only when the stream closes.
    archive.Read(entry, bufferSize, [&](std::string_view chunk) { file << chunk << std::flush; });
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

} // namespace

void GetZipFileFromByteArray(std::string bytes, const std::function<void(const Platform::ZipArchive&)>& action)
{
    // The archive lives only for this call, so the action must not keep a reference to it.
    action(Platform::ZipArchive(std::move(bytes)));
}

std::string ReadFully(std::istream& stream)
{
    std::string bytes;
    std::array<char, kBlockSize> block;
    // The last block is usually short and sets the fail state, so the count decides: 20000 bytes
    // come as 16384, then 3616, then 0.
    while (stream.read(block.data(), block.size()).gcount() > 0)
        bytes.append(block.data(), stream.gcount());
    return bytes;
}

void ExtractZipFile(std::string bytes, const fs::path& targetDirectory, size_t bufferSize)
{
    fs::create_directories(targetDirectory);
    const Platform::ZipArchive archive(std::move(bytes));
    for (const Platform::ZipEntry& entry : archive.entries())
    {
        // "a/../b.txt" becomes "b.txt" and is written, while "../b.txt" keeps its leading step and
        // is refused.
        const fs::path name = fs::path(entry.name).lexically_normal();
        if (StaysInside(targetDirectory, name))
            WriteEntry(archive, entry, targetDirectory / name, bufferSize);
        else
            Platform::Log::Warning("The zip entry {} leads outside its folder", entry.name);
    }
}

} // namespace Vexlo::ZipUtils
