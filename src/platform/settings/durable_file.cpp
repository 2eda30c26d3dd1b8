/*
 * Replaces a file by writing a temporary one beside it and renaming that into place, with the
 * previous version kept as a backup. Load tries the file, then the backup, and notes what could
 * not be read; those files are moved aside before anything new takes their names. Load must
 * therefore come before the first Replace. A lock on the folder keeps a second user out.
 */
#include "platform/settings/durable_file.h"

#include "platform/log.h"

#include <sys/file.h>

#include <cerrno>

namespace Platform
{
namespace
{

namespace fs = std::filesystem;

constexpr std::string_view kBackupSuffix = ".bak";

// A path that cannot even be examined counts as present: something may be there.
bool IsPresent(const fs::path& path)
{
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// Counts up from 1 to the first unused name, such as "prefs.json.unreadable-1", so earlier rescued
// files are kept.
fs::path FreeNameFor(const fs::path& path)
{
    for (int number = 1;; ++number)
    {
        const fs::path candidate = fmt::format("{}.unreadable-{}", path.string(), number);
        if (!fs::exists(candidate))
            return candidate;
    }
}

} // namespace

DurableFile::DurableFile(fs::path path, std::unique_ptr<FileOperations> files)
    : m_Path(std::move(path)), m_Files(std::move(files))
{
    // Only system errors stop here, and Replace tries the folder again. The plain runtime_error
    // for a folder in use passes on to the caller.
    try
    {
        LockFolder();
    }
    catch (const std::system_error& error)
    {
        Log::Error("Cannot use the data folder: {}", error.what());
    }
}

DurableFile::Source DurableFile::Load(const Reader& reader)
{
    if (TryRead(m_Path, reader))
        return Source::File;
    const bool hasBackup = TryRead(Sibling(kBackupSuffix), reader);
    if (hasBackup)
        Log::Error("Using the backup of {}", m_Path.string());
    try
    {
        // A failure here is only logged: the paths stay listed, and Replace tries again before it
        // writes.
        SetAsideUnreadable();
    }
    catch (const std::system_error& error)
    {
        Log::Error("Cannot set an unreadable file aside: {}", error.what());
    }
    return hasBackup ? Source::Backup : Source::Nothing;
}

void DurableFile::Replace(std::string_view text)
{
    if (!m_Folder.isOpen())
        LockFolder();
    // Must come before the renames below, which would overwrite an unreadable file. If moving it
    // fails, the exception ends the call with nothing written.
    SetAsideUnreadable();

    const fs::path temporary = Sibling(".tmp");
    const FileHandle file = m_Files->Create(temporary);
    m_Files->Write(file, text);
    // The text has to be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    m_Files->Sync(file);

    KeepBackup();
    m_Files->Rename(temporary, m_Path);
    // Syncing the folder makes the renames themselves last through a crash.
    m_Files->Sync(m_Folder);
}

// The lock is on the folder itself: it needs no right to write, and it ends with the process.
void DurableFile::LockFolder()
{
    const fs::path path = m_Path.parent_path();
    m_Files->CreateFolder(path);
    FileHandle folder = m_Files->OpenFolder(path);
    // Does not wait for the lock. Only a lock held elsewhere is an error; if flock fails for
    // another reason, the folder is used without one.
    if (flock(folder.descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Another game is already using the data folder {}", path.string()));
    m_Folder = std::move(folder);
}

bool DurableFile::TryRead(const fs::path& path, const Reader& reader)
{
    if (!IsPresent(path))
        return false;
    if (const auto text = ReadFile(path); text && reader(*text))
        return true;
    // Both a failed read and a refusal by the reader end up here; an absent file does not.
    m_Unreadable.push_back(path);
    return false;
}

void DurableFile::SetAsideUnreadable()
{
    // The entry is removed after its rename, so an exception leaves it listed for the next
    // attempt.
    for (; !m_Unreadable.empty(); m_Unreadable.pop_back())
    {
        const fs::path& path = m_Unreadable.back();
        if (!IsPresent(path))
            continue;
        const fs::path aside = FreeNameFor(path);
        m_Files->Rename(path, aside);
        Log::Error("{} cannot be read; it is kept as {}", path.string(), aside.filename().string());
    }
}

// The file is duplicated, not renamed, so that there is no moment without it.
void DurableFile::KeepBackup()
{
    // After an unreadable file was moved aside there is nothing to copy, and the older backup
    // stays in place.
    if (!IsPresent(m_Path))
        return;
    const fs::path temporary = Sibling(".bak.tmp");
    m_Files->Duplicate(m_Path, temporary);
    m_Files->Rename(temporary, Sibling(kBackupSuffix));
}

fs::path DurableFile::Sibling(std::string_view suffix) const
{
    // Appends to the name without a separator: "prefs.json" becomes "prefs.json.bak". Staying in
    // one folder lets a rename replace the target in one step.
    return fs::path(m_Path) += suffix;
}

} // namespace Platform
