#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Platform
{
namespace
{

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& action)
{
    throw std::system_error(errno, std::generic_category(), action);
}

FileHandle Open(const fs::path& path, int flags)
{
    FileHandle file(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen())
        Fail("open " + path.string());
    return file;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path)
{
    const FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t length = read(file.descriptor(), block.data(), block.size()))
    {
        if (length > 0)
            bytes.append(block.data(), static_cast<std::size_t>(length));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    std::swap(m_Descriptor, other.m_Descriptor);
    return *this;
}

FileHandle::~FileHandle()
{
    if (isOpen())
        close(m_Descriptor);
}

void FileOperations::CreateFolder(const fs::path& path)
{
    if (fs::create_directories(path))
        fs::permissions(path, fs::perms::owner_all);
}

FileHandle FileOperations::Create(const fs::path& path)
{
    // A file left behind would pass on its permissions, and could be a second name of something precious.
    unlink(path.c_str());
    return Open(path, O_WRONLY | O_CREAT | O_EXCL);
}

FileHandle FileOperations::OpenForAppend(const fs::path& path)
{
    return Open(path, O_WRONLY | O_CREAT | O_APPEND);
}

FileHandle FileOperations::OpenFolder(const fs::path& path)
{
    return Open(path, O_RDONLY | O_DIRECTORY);
}

void FileOperations::Write(const FileHandle& file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t length = write(file.descriptor(), bytes.data(), bytes.size());
        if (length >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(length));
        else if (errno != EINTR)
            Fail("write");
    }
}

void FileOperations::Sync(const FileHandle& file)
{
    if (fsync(file.descriptor()) != 0)
        Fail("fsync");
}

void FileOperations::Duplicate(const fs::path& from, const fs::path& to)
{
    unlink(to.c_str());
    if (link(from.c_str(), to.c_str()) == 0)
        return;
    // Not every file system has hard links.
    fs::copy_file(from, to);
    Sync(Open(to, O_RDONLY));
}

void FileOperations::Rename(const fs::path& from, const fs::path& to)
{
    fs::rename(from, to);
}

void WritePrivateFile(const fs::path& path, std::string_view bytes)
{
    FileOperations files;
    files.Write(files.Create(path), bytes);
}

} // namespace Platform
