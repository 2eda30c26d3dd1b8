#pragma once

#include "core/modules/editor_asset_helper.h"
#include "core/text/parse.h"
#include "engine/records/serialize.h"
#include "tools/sheets/google_sheet_to_csv.h"

// The editor's import of a spreadsheet into a list of records: a row to a record, a column to the field that its
// header names. `onLoadComplete` may be empty.
namespace Vexlo::GoogleSheetUtility
{

// Blocks until the relay has answered. Outside the editor it only reports an error.
void DownLoadCsvEditor(std::string_view url, bool skipFirstLine, const GoogleSheetToCSV::OnRows& onComplete,
                       const GoogleSheetToCSV::OnError& onError);

// "Item Name (text)" gives "itemname".
std::string ColumnKey(std::string_view header);

// Tells whether the cell gave a value. Throws std::invalid_argument for a cell that is no number or no member.
template <class Field>
bool SetFieldValue(std::string_view cell, Field& value)
{
    std::optional<Field> parsed = Field{};
    if constexpr (std::same_as<Field, bool>)
        parsed = !cell.empty() && TryParse<bool>(cell) != false;
    else if constexpr (std::same_as<Field, int> || std::same_as<Field, float>)
        parsed = IsBlank(cell) ? 0 : TryParse<Field>(cell);
    else if constexpr (std::same_as<Field, std::string>)
        parsed = cell;
    else if constexpr (NamedEnum<Field>)
    {
        const std::string name = ReplaceAll(Trim(cell), " ", "");
        if (name.empty())
            return false;
        const std::vector<Field> members = EnumValues<Field>();
        const auto found = std::ranges::find_if(members, [&](Field m) { return EqualsIgnoreCase(EnumName(m), name); });
        parsed = found == members.end() ? std::nullopt : std::optional(*found);
    }
    if (!parsed)
        throw std::invalid_argument(fmt::format("The cell \"{}\" does not fit its column", cell));
    value = std::move(*parsed);
    return true;
}

// A list takes one element from each column that bears its name.
template <class Element>
bool SetFieldValue(std::string_view cell, std::vector<Element>& list)
{
    Element element{};
    SetFieldValue(cell, element);
    list.push_back(std::move(element));
    return true;
}

// How many places of the two lists differ.
template <class Row>
int CalculateChange(const std::vector<Row>& originalList, const std::vector<Row>& newList)
{
    size_t changes = std::max(originalList.size(), newList.size());
    for (size_t i = 0; i < std::min(originalList.size(), newList.size()); ++i)
        changes -= ToJson(originalList[i]) == ToJson(newList[i]);
    return static_cast<int>(changes);
}

// Nothing for a row whose known columns are all blank.
template <Record Row>
std::optional<Row> ReadRow(const std::vector<std::string>& header, const std::vector<std::string>& cells)
{
    Row row;
    bool isBlank = true;
    for (size_t column = 0; column < header.size(); ++column)
    {
        const std::string cell = column < cells.size() ? cells[column] : "";
        ForEachField(row, [&, key = ColumnKey(header[column])](std::string_view name, auto& field) {
            if (!EqualsIgnoreCase(name, key))
                return;
            SetFieldValue(cell, field);
            isBlank = isBlank && IsBlank(cell);
        });
    }
    return isBlank ? std::nullopt : std::optional(std::move(row));
}

// The first row is the header. A cell that does not fit leaves the list as it was.
template <Record Row>
void ParseCSVToConfigAsset(const SheetRows& rows, std::string_view assetName, std::vector<Row>& listToParse,
                           const std::function<void(bool)>& onLoadComplete = {})
{
    std::vector<Row> imported;
    for (size_t i = 1; i < rows.size(); ++i)
        if (std::optional<Row> row = ReadRow<Row>(rows.front(), rows[i]))
            imported.push_back(std::move(*row));
    if (onLoadComplete)
        onLoadComplete(true);
    Log::Info("{} Change Count: {}", assetName, CalculateChange(listToParse, imported));
    listToParse = std::move(imported);
}

template <Record Row>
void ParseGoogleDocToConfigAsset(std::string_view docUrl, std::string_view assetName, std::vector<Row>& listToParse,
                                 const std::function<void(bool)>& onLoadComplete = {})
{
    const auto import = [&](const SheetRows& rows) {
        ParseCSVToConfigAsset(rows, assetName, listToParse, onLoadComplete);
    };
    DownLoadCsvEditor(docUrl, false, import, {});
}

// Empty outside the editor. Throws when the file cannot be read.
std::optional<SheetRows> ReadLocalCsv(const std::filesystem::path& localUrl);

template <Record Row>
void ParseLocalCsvToConfigAsset(const std::filesystem::path& localUrl, std::string_view assetName,
                                std::vector<Row>& listToParse, const std::function<void(bool)>& onLoadComplete = {})
{
    if (const std::optional<SheetRows> rows = ReadLocalCsv(localUrl))
        ParseCSVToConfigAsset(*rows, assetName, listToParse, onLoadComplete);
}

// Writes the asset back to its file; only in the editor.
template <Record Asset>
void SetDirty(std::string_view assetName, const Asset& asset)
{
    EditorAssetHelper::SetDirtyAndSave(assetName, ToJson(asset, JsonStyle::Asset));
}

} // namespace Vexlo::GoogleSheetUtility
