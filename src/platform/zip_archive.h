#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Platform
{

struct ZipEntry
{
    std::uint64_t index = 0;
    std::string name; // As the archive gives it: it may point anywhere, so check it before using it as a path.
    std::uint64_t size = 0;

    bool isDirectory() const { return name.ends_with('/'); }
};

// Reads a zip archive held in memory. A damaged archive or entry throws std::runtime_error.
class ZipArchive
{
public:
    explicit ZipArchive(std::string bytes);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::vector<ZipEntry>& entries() const { return m_Entries; }

    std::string Read(const ZipEntry& entry) const;
    void Read(const ZipEntry& entry, std::size_t chunkSize, const std::function<void(std::string_view)>& onChunk) const;

private:
    std::string m_Bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    std::vector<ZipEntry> m_Entries;
};

} // namespace Platform
