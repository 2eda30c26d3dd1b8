/*
 * Builds a zip archive whose entry names try to leave the target folder, by parent steps, an
 * absolute path and symbolic links, and checks where the extracted files land. ZipOf writes the
 * archive with libzip and returns its bytes, the form that ExtractZipFile takes.
 */
#include "platform/files.h"
#include "support/harness/temporary_folder.h"
#include "tools/sheets/zip_utils.h"

#include <fstream>
#include <gtest/gtest.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace Vexlo
{
namespace
{

// Each entry holds its own name.
std::string ZipOf(const fs::path& file, const std::vector<std::string>& names)
{
    // The entries point into names without copying, and libzip reads them as late as zip_close, so
    // names must stay alive and unchanged until then.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const std::string& name : names)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, name.data(), name.size(), 0), 0);
    zip_close(archive);
    std::ifstream stream(file, std::ios::binary);
    return ZipUtils::ReadFully(stream);
}

TEST(ZipUtils, NothingIsWrittenOutsideTheTargetFolder)
{
    const TemporaryFolder root;
    const fs::path target = root.path() / "target";
    const fs::path outside = root.path() / "outside";
    fs::create_directories(target);
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, target / "door");
    // The link's target does not exist yet. Writing through the link would create it, and outside
    // would no longer be empty.
    fs::create_symlink(outside / "c", target / "trap");

    const std::string zip = ZipOf(root.path() / "a.zip", {"../outside/a", "x/../../outside/b", outside / "absolute",
                                                          "door/d", "trap", "deep/er/file", "x/../kept"});
    ZipUtils::ExtractZipFile(zip, target, 5);
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(Platform::ReadFile(target / "deep/er/file"), "deep/er/file");
    EXPECT_EQ(Platform::ReadFile(target / "kept"), "x/../kept");
    // A zip's directory stands at its end, so the first 40 bytes are not a readable archive.
    EXPECT_THROW(ZipUtils::ExtractZipFile(zip.substr(0, 40), target, 5), std::runtime_error);
}

} // namespace
} // namespace Vexlo
