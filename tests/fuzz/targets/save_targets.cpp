/*
 * Checks that stored data survives being read and written again, at three depths: the plain
 * settings file, a single enciphered entry and the JSON records. Each reader writes what it was
 * given, reads it back and compares through Expect, which throws on a difference. ReadSettingsFile
 * works in a temporary folder of its own, while ReadEncipheredEntry goes through
 * Platform::Settings() and so resets the run state first. ReadRecords works on texts alone.
 */
#include "core/player/player_secret.h"
#include "core/services/analytic_save_data.h"
#include "core/services/service_data.h"
#include "core/storage/security_player_prefs.h"
#include "engine/records/serialize.h"
#include "fuzz/targets/fuzz_target.h"
#include "platform/run_state.h"
#include "platform/settings/settings_store.h"
#include "progression/daily_reward/daily_reward_save_data.h"
#include "progression/reward_coin/reward_coin_data.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"
#include "support/harness/temporary_folder.h"

namespace Vexlo::Fuzz
{
namespace
{

using Platform::SettingsStore;

// The texts among the settings come out of the store as they stand in the file.
void ExpectTextsKept(const std::string& file, const SettingsStore& store)
{
    // Text that does not parse counts as having no entries, and then nothing is checked.
    const Json entries = Json::TryParse(file).value_or(Json::Object());
    for (const auto& [key, ignored] : entries.AsObject())
    {
        // The value is looked up by its key, so should a key come round twice, both rounds compare
        // with the same value.
        const Json& value = entries.At(key);
        Expect(store.HasKey(key), "every setting is kept");
        Expect(!value.IsString() || store.GetString(key) == value.AsString(), "every text is kept");
    }
}

// What has been read once must come back unchanged from every later save.
template <class Record>
void ReadAndWrite(const std::string& text)
{
    const std::optional<Record> record = FromJsonText<Record>(text);
    if (!record)
        return;
    // The first save is the yardstick, not the input, which may differ in spacing or in fields
    // that the record does not know.
    const std::string saved = ToJsonText(*record);
    const std::optional<Record> again = FromJsonText<Record>(saved);
    Expect(again.has_value(), "a saved record can be read");
    Expect(ToJsonText(*again) == saved, "a saved record reads back the same");
}

} // namespace

void ReadSettingsFile(const std::string& input)
{
    const std::string kNewKey = "written after the file was read";
    const TemporaryFolder folder;
    Platform::WritePrivateFile(folder.path() / "prefs.json", input);
    {
        // The block ends this store before the next one opens the folder, so that the second reads
        // what was really written to the file.
        SettingsStore store(folder.path());
        store.SetString(kNewKey, "yes");
        Expect(store.Save(), "the settings can be saved");
    }
    const SettingsStore store(folder.path());
    Expect(store.GetString(kNewKey) == "yes", "the saved file can be read");
    // The folder is new, so a file set aside gets the number 1. If there is one, it must hold the
    // whole input; otherwise the entries must have come through.
    if (const auto setAside = Platform::ReadFile(folder.path() / "prefs.json.unreadable-1"))
        Expect(*setAside == input, "an unreadable file is kept as it was");
    else
        ExpectTextsKept(input, store);
}

void ReadEncipheredEntry(const std::string& input)
{
    // Deriving the keys takes longer than all the rest.
    static SecurityPlayerPrefs s_Entries("names", "cipher", "salt");
    // The name under which the entry stands in the settings, needed below to change it behind the
    // back of s_Entries.
    const std::string name = s_Entries.EntryName("key");
    Platform::ResetRunState();

    s_Entries.SetString("key", input);
    Expect(s_Entries.GetString("key", "") == input, "any bytes come back as they went in");
    // GetInt may give 0 for what does not fit. For 5000000000 that passes, while the cut-off
    // 705032704 would differ from GetLong and fail.
    Expect(s_Entries.GetInt("key", 0) == 0 || s_Entries.GetInt("key", 0) == s_Entries.GetLong("key", 0),
           "a number reads the same at both widths");
    // Any number will do here; the call just has to return.
    s_Entries.GetFloat("key", 0.f);

    // As the stored text, and as what that deciphers to.
    for (const std::string& stored : {input, s_Entries.Encrypt(input)})
    {
        Platform::Settings().SetString(name, stored);
        // An empty value means that the entry was refused or that it holds an empty text.
        const std::string value = s_Entries.GetString("key", "");
        Expect(value.empty() || s_Entries.Decrypt(stored) == value + SecurityPlayerPrefs::MakeHash(value),
               "only an entry with the right hash is believed");
        // Writing over the entry is what must put a damaged one aside. No copy is asked for when
        // the value was readable, nothing was stored or the entry was a valid empty text.
        s_Entries.SetString("key", "next");
        Expect(!value.empty() || stored.empty() || s_Entries.Decrypt(stored) == SecurityPlayerPrefs::MakeHash("") ||
                   Platform::Settings().GetString(name + ".unreadable") == stored,
               "a damaged entry is kept");
    }
}

void ReadRecords(const std::string& input)
{
    // The same input goes to each type, and one that cannot read it returns without a check. Json
    // comes first and tests the parser and writer by themselves.
    ReadAndWrite<Json>(input);
    ReadAndWrite<PlayerSecret>(input);
    ReadAndWrite<ServiceData>(input);
    ReadAndWrite<AnalyticSaveData>(input);
    ReadAndWrite<DailyRewardSaveData>(input);
    ReadAndWrite<RewardCoinData>(input);
    ReadAndWrite<TreasureHuntProgressData>(input);
}

} // namespace Vexlo::Fuzz
