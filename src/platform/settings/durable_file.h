#pragma once

#include "platform/files.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

// A file that is always found whole, in its old form or its new one, whenever a write fails or the process dies.
// The version before the latest is kept as "<name>.bak", and nothing unreadable is ever overwritten.
class DurableFile
{
public:
    enum class Source
    {
        Nothing,
        File,
        Backup
    };

    // Takes the text when it makes sense of it.
    using Reader = std::function<bool(const std::string& text)>;

    // Claims the file's folder. Throws std::runtime_error when another process, or another instance, holds it.
    DurableFile(std::filesystem::path path, std::unique_ptr<FileOperations> files);

    // Offers the file to the reader, and the backup if that fails.
    Source Load(const Reader& reader);

    // Throws std::system_error when the text may not have reached the disk.
    void Replace(std::string_view text);

private:
    void LockFolder();
    bool TryRead(const std::filesystem::path& path, const Reader& reader);
    void SetAsideUnreadable();
    void KeepBackup();
    std::filesystem::path Sibling(std::string_view suffix) const;

    std::filesystem::path m_Path;
    std::unique_ptr<FileOperations> m_Files;
    FileHandle m_Folder;                             // Carries the lock.
    std::vector<std::filesystem::path> m_Unreadable; // Still to be moved out of the way.
};

} // namespace Platform
