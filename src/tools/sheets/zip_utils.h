#pragma once

#include "platform/zip_archive.h"

#include <filesystem>
#include <iosfwd>

namespace Vexlo::ZipUtils
{

void GetZipFileFromByteArray(std::string bytes, const std::function<void(const Platform::ZipArchive&)>& action);
std::string ReadFully(std::istream& stream);

// An entry whose path leads outside the folder, by "..", from the root or through a link, is not written.
// Throws for a damaged archive or a file that cannot be written.
void ExtractZipFile(std::string bytes, const std::filesystem::path& targetDirectory, size_t bufferSize);

} // namespace Vexlo::ZipUtils
