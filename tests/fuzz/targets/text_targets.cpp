#include "engine/canvas/text_layout.h"
#include "fuzz/targets/fuzz_target.h"
#include "support/harness/temporary_folder.h"
#include "tools/sheets/csv.h"
#include "tools/sheets/zip_utils.h"

namespace fs = std::filesystem;

namespace Vexlo::Fuzz
{

void ReadCsv(const std::string& input)
{
    const SheetRows rows = ParseCSV(input, false);
    Expect(!rows.empty(), "there is a first row");
    for (const std::vector<std::string>& row : rows)
        Expect(row.size() <= rows.front().size(), "no row has more cells than the first");
    Expect(ParseCSV(input, true) == SheetRows(rows.begin() + 1, rows.end()), "only the first row is skipped");
}

void ReadRichText(const std::string& input)
{
    Engine::TextLayout layout;
    layout.SetText(input, true);
    for (const bool wrap : {false, true})
    {
        layout.Arrange({.box = {300.f, 120.f}, .fontSize = 40.f, .minFontSize = 20.f, .wrap = wrap});
        Expect(layout.glyphs().size() <= input.size(), "no character is made up");
        for (const Engine::TextLayout::Glyph& glyph : layout.glyphs())
            Expect(std::isfinite(glyph.pen.x + glyph.pen.y + glyph.size), "every character has a place");
    }
}

void ReadZip(const std::string& input)
{
    constexpr size_t kBufferSize = 4096;
    const TemporaryFolder outside;
    try
    {
        ZipUtils::ExtractZipFile(input, outside.path() / "target", kBufferSize);
    }
    catch (const std::runtime_error&)
    {
        // The way to refuse an archive.
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(outside.path()))
        Expect(entry.path().filename() == "target", "nothing is written outside the folder");
}

} // namespace Vexlo::Fuzz
