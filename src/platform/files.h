#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

// The whole file; nothing when it is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// An open file descriptor that closes itself.
class FileHandle
{
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : m_Descriptor(descriptor) {}
    FileHandle(FileHandle&& other) noexcept { *this = std::move(other); }
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    int descriptor() const { return m_Descriptor; }
    bool isOpen() const { return m_Descriptor >= 0; }

private:
    int m_Descriptor = -1;
};

// The steps of which a durable write is made. Each throws std::system_error when it fails.
// They are virtual so that a test can make any one of them fail.
class FileOperations
{
public:
    virtual ~FileOperations() = default;

    // Folders and files are made for their owner only.
    virtual void CreateFolder(const std::filesystem::path& path);
    virtual FileHandle Create(const std::filesystem::path& path);
    virtual FileHandle OpenForAppend(const std::filesystem::path& path);
    virtual FileHandle OpenFolder(const std::filesystem::path& path);
    virtual void Write(const FileHandle& file, std::string_view bytes);
    virtual void Sync(const FileHandle& file);
    // Gives the file's content a second name, replacing any file of that name.
    virtual void Duplicate(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

// Creates or replaces a file that only its owner can read, with no promise about a crash. Throws std::system_error.
void WritePrivateFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace Platform
