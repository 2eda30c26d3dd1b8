/*
 * Ties a folder under the system's temporary directory to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// A new, empty folder that is removed with this object.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "tarnlow-XXXXXX";
        // Overwrites the six X's in place, so pattern holds the real path afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        m_Path = pattern;
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The error code overload reports a failure without throwing out of the destructor.
        std::filesystem::remove_all(m_Path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
