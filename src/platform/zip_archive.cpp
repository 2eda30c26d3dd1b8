/*
 * Opens a zip archive from bytes in memory through libzip, lists its entries once, and unpacks
 * them on request. The constructor fills the entry list, whose indexes Read later uses to open an
 * entry. The whole-string Read is built on the chunked one, and failures reported by libzip end in
 * Fail.
 */
#include "platform/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

namespace Platform
{
namespace
{

constexpr std::size_t kDefaultChunkSize = 16384;

[[noreturn]] void Fail(const std::string& reason)
{
    throw std::runtime_error("Cannot read the zip archive: " + reason);
}

zip* Open(const std::string& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller and libzip reads from it in place, so the bytes must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive)
    {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it.
        zip_source_free(source);
        Fail(reason);
    }
    return archive;
}

} // namespace

// m_Bytes is declared before m_Archive, so it is filled before Open reads it and destroyed after
// the archive. Swapping the two members would break both.
ZipArchive::ZipArchive(std::string bytes) : m_Bytes(std::move(bytes)), m_Archive(Open(m_Bytes), zip_discard)
{
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(m_Archive.get(), 0));
    for (std::uint64_t index = 0; index < count; ++index)
    {
        zip_stat_t details;
        if (zip_stat_index(m_Archive.get(), index, 0, &details) != 0)
            Fail(zip_strerror(m_Archive.get()));
        m_Entries.push_back({index, details.name, details.size});
    }
}

std::string ZipArchive::Read(const ZipEntry& entry) const
{
    std::string bytes;
    Read(entry, kDefaultChunkSize, [&bytes](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

void ZipArchive::Read(const ZipEntry& entry, std::size_t chunkSize,
                      const std::function<void(std::string_view)>& onChunk) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Archive.get(), entry.index, 0),
                                                                  zip_fclose);
    if (!file)
        Fail(zip_strerror(m_Archive.get()));
    // A size of 0 is raised to 1, since an empty buffer would read 0 bytes and look like the end
    // of the entry.
    std::string chunk(std::max<std::size_t>(chunkSize, 1), '\0');
    while (const zip_int64_t length = zip_fread(file.get(), chunk.data(), chunk.size()))
    {
        if (length < 0)
            Fail(zip_file_strerror(file.get()));
        // The view points into the buffer that the next read overwrites, so the callback must copy
        // what it wants to keep.
        onChunk(std::string_view(chunk).substr(0, static_cast<std::size_t>(length)));
    }
}

} // namespace Platform
