/*
 * Follows a sheet from its address to typed records: cutting CSV text into rows, reading ids from
 * a link, matching columns to fields, and downloading through a relay. The relay is a loopback
 * server that answers with rows as JSON, so the game fixture must point its server settings there
 * at start. The download tests wait for the answer and then let the game run on, because the
 * callbacks are counted after that.
 */
#include "core/config/servers.h"
#include "core/modules/module_controller.h"
#include "platform/http/http.h"
#include "support/fixtures/game_test.h"
#include "support/servers/loopback_server.h"
#include "tools/sheets/google_sheet_utility.h"

namespace Vexlo
{
namespace
{

enum class Taste
{
    Plain,
    VerySweet
};
ENUM_NAMES(Taste, Plain, VerySweet)

struct Snack
{
    std::string itemName;
    int price = -1;
    bool isNew = false;
    Taste taste = Taste::Plain;
    std::vector<int> sizes;

    RECORD(Snack, itemName, price, isNew, taste, sizes)
};

constexpr const char* kSheet = "https://sheets.example/spreadsheets/d/DOC/edit#gid=42";

TEST(Csv, QuotesProtectSeparatorsAndRowsAreCutToTheHeader)
{
    // The header row is dropped and its two columns limit the rows below, so "extra" is cut, while
    // the short last row is not padded. Doubled quotes turn into a single quote mark, a line break
    // inside quotes becomes a plain newline, the backslash goes, and "\n\r" counts as one break.
    EXPECT_EQ(ParseCSV("a,b\r\n\"x, \"\"y\"\"\r\nz\",\\2,extra\n\rlast", true),
              (SheetRows{{"x, 'y'\nz", "2"}, {"last"}}));
    EXPECT_EQ(ParseCSV("", true), SheetRows());
}

TEST(SheetAddress, TheSheetIdIsLostBehindAQuery)
{
    EXPECT_EQ(GoogleSheetToCSV::GetDocId(kSheet), "DOC");
    // A published link keeps the "e/" as part of its id.
    EXPECT_EQ(GoogleSheetToCSV::GetDocId("https://x/spreadsheets/d/e/DOC/pub"), "e/DOC");
    EXPECT_EQ(GoogleSheetToCSV::GetDocId("https://x/spreadsheets/d/DOC"), "");
    EXPECT_EQ(GoogleSheetToCSV::GetSheetId(kSheet), "42");
    EXPECT_EQ(GoogleSheetToCSV::GetSheetId("https://x/spreadsheets/d/DOC/edit?usp=a#gid=42"), "");
    // Both & and ; separate parameters, and just the first = splits name from value. A repeated
    // name joins its values with a comma, so a becomes "1,2=3", and a parameter without a name is
    // dropped.
    EXPECT_EQ(GoogleSheetToCSV::DecodeQueryParameters("x?a=1&b;a=2=3&="),
              (std::map<std::string, std::string>{{"a", "1,2=3"}, {"b", ""}}));
}

TEST(SheetImport, ColumnsFindTheirFieldsAndBlankRowsAreDropped)
{
    // The list starts with one entry to show that an import replaces the content instead of adding
    // to it.
    std::vector<Snack> snacks(1);
    GoogleSheetUtility::ParseCSVToConfigAsset(
        {{"Item Name (text)", "PRICE", "is new", "taste", "sizes", "sizes", "note"},
         {"bun", "3", "False", "very sweet", "1", "2"},
         {"", " ", "", "", "", "", "only a note"},
         {"pie", "", "x"}},
        "snacks", snacks);
    // Headers match without regard to case, spaces or a part in brackets, and the two sizes
    // columns fill one list. The note column has no field, so its row counts as blank. For pie,
    // blank or absent cells become zero values, not the defaults of the struct: price is 0, not
    // -1.
    EXPECT_EQ(ToJsonText(snacks), R"([{"itemName":"bun","price":3,"isNew":false,"taste":1,"sizes":[1,2]},)"
                                  R"({"itemName":"pie","price":0,"isNew":true,"taste":0,"sizes":[0,0]}])");

    EXPECT_THROW(GoogleSheetUtility::ParseCSVToConfigAsset({{"price"}, {"1"}, {"dear"}}, "snacks", snacks),
                 std::invalid_argument);
    // The first row was readable, but the failed import must leave the two earlier records
    // untouched.
    EXPECT_EQ(snacks.size(), 2u);
}

using SheetDownloadTest = GameTest;

TEST_F(SheetDownloadTest, EveryReplyEndsInRowsOrInOneError)
{
    const std::tuple<const char*, int, const char*> cases[] = {{R"([["h"],["a","b"]])", 200, R"([["a","b"]])"},
                                                               {"null", 200, "Unknown Error, null Data"},
                                                               {"[]", 200, "The sheet has no first row"},
                                                               {"<html>", 200, ""},
                                                               {R"([["h"]])", 403, "Error downloading: "}};
    LoopbackServer relay;
    Start([&] {
        servers().sheetRelayHost = relay.url();
        servers().spreadsheetHost = "https://sheets.example";
    });
    for (const auto& [reply, status, expected] : cases)
    {
        relay.Answer(reply, status);
        std::vector<std::string> heard;
        ModuleController::googleSheetToCsv().DownLoadCsv(
            kSheet, true, [&](const SheetRows& rows) { heard.push_back(ToJsonText(rows)); },
            [&](const std::string& error) { heard.push_back(error); });
        Platform::Http::WaitForAnswers();
        Wait(0.1f);
        // Matching a list of exactly one entry proves that one callback ran, once, and that
        // success and error were not both reported.
        EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith(expected))) << reply;
    }
    EXPECT_THAT(relay.Requests().at(0).body,
                testing::HasSubstr("https://sheets.example/spreadsheets/d/DOC/export?format=csv&gid=42"));
}

TEST_F(SheetDownloadTest, AnImportWorksOnlyInTheEditor)
{
    LoopbackServer relay(R"([["price"],["7"]])");
    for (const Platform::Profile profile : {Platform::Profile::Phone, Platform::Profile::Editor})
    {
        // The profile has to be set before Start, which brings the game up anew for each round.
        options.profile = profile;
        Start([&] { servers().sheetRelayHost = relay.url(); });
        std::vector<Snack> snacks;
        GoogleSheetUtility::ParseGoogleDocToConfigAsset(kSheet, "snacks", snacks);
        EXPECT_EQ(snacks.size(), profile == Platform::Profile::Editor ? 1u : 0u);
    }
}

} // namespace
} // namespace Vexlo
