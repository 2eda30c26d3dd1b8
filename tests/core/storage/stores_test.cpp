/*
 * Checks that the key-value stores keep their values over a restart and give the caller's default
 * for what they cannot read. One typed suite puts the same demands on three stores. The enciphered
 * entries are then compared in both directions with a shell script that uses openssl, so that a
 * mistake made alike in writing and reading does not go unnoticed. The last test covers the two
 * picture loaders.
 */
#include "core/config/keys.h"
#include "core/storage/load_resource_service.h"
#include "core/storage/player_prefs_module.h"
#include "core/storage/secure_player_prefs_module.h"
#include "platform/files.h"
#include "platform/platform_test.h"

namespace Vexlo
{
namespace
{

using Platform::Settings;

// The defaults differ from what the tests store, so a field filled from here can be told from one
// that was read.
struct Prize
{
    std::string name = "none";
    int amount = 7;
    RECORD(Prize, name, amount)
};

template <class Store>
class EveryStore : public Platform::PlatformTest
{
protected:
    // Builds a new store on each call, so after a restart the values cannot come from the members
    // of the earlier object.
    Store Open() const { return Store(m_Json); }

private:
    JsonTextModule m_Json;
};

using Stores = testing::Types<PlayerPrefsModule, SecurePlayerPrefsModule, SecurePlayerPrefsUtilModule>;
TYPED_TEST_SUITE(EveryStore, Stores);

TYPED_TEST(EveryStore, WhatWasSavedIsThereAfterARestart)
{
    // The fixture is a template, so its members are found only through this.
    auto before = this->Open();
    before.SetInt("int", -5);
    before.SetFloat("float", 0.1f);
    before.SetBool("bool", false);
    // The name mixes characters of one, two and four bytes in UTF-8, and each store has to return
    // them unchanged.
    before.SetObject("record", Prize{"pièce 🪙", 3});
    before.Save();
    this->Restart();

    const auto store = this->Open();
    EXPECT_EQ(store.GetInt("int", 0), -5);
    // Compared exactly: the stored form of a float must lead back to the same value.
    EXPECT_EQ(store.GetFloat("float", 0), 0.1f);
    EXPECT_FALSE(store.GetBool("bool", true));
    EXPECT_EQ(store.GetObject("record", Prize()).name, "pièce 🪙");
}

TYPED_TEST(EveryStore, WhatIsMissingOrUnusableGivesTheCallersDefault)
{
    auto store = this->Open();
    EXPECT_TRUE(store.GetBool("key", true));
    EXPECT_FALSE(store.HasKey("key"));
    // A bool can be read from a stored number, but not by a plain test for non-zero: 7 counts as
    // true and -1 as false.
    store.SetInt("key", 7);
    EXPECT_TRUE(store.GetBool("key", false));
    store.SetInt("key", -1);
    EXPECT_FALSE(store.GetBool("key", false));

    const auto fallback = std::make_shared<Prize>();
    for (const char* text : {"", "\"\"", "null", "{\"amount\":", "{\"amount\": []}"})
    {
        store.SetString("key", text);
        // Comparing the shared pointers checks that the caller gets its own object back, not a new
        // record that merely has the same contents.
        EXPECT_EQ(store.GetObject("key", fallback), fallback) << text;
        EXPECT_EQ(store.GetInt("key", 5), 5) << text;
    }
    store.SetString("key", R"({"name": "gold", "unknown": 1})");
    // The absent field takes the default of the record, 7, and not the 0 of the caller's object,
    // because the text as a whole was readable. The unknown field is ignored.
    EXPECT_EQ(store.GetObject("key", Prize{"", 0}).amount, 7);
}

class EncipheredEntries : public Platform::PlatformTest
{
protected:
    // Runs a script that knows only the entry format, the three keys and the openssl command.
    std::string WithOpenssl(const std::string& commands) const
    {
        // Doubled braces become single ones when fmt fills in the text. An entry's name is the MD5
        // of its key followed by the Base64 form of 16 derived bytes. The cipher pass phrase gives
        // 48 bytes, or 96 hex digits: the first 64 are the AES-256 key, the other 32 the initial
        // vector.
        constexpr const char* kFormat = R"sh(
            derive() {{ openssl kdf -binary -keylen "$1" -kdfopt digest:SHA1 -kdfopt iter:1000 \
                -kdfopt "pass:$2" -kdfopt hexsalt:{salt} PBKDF2; }}
            md5() {{ printf %s "$1" | openssl dgst -md5 -r | cut -c1-32; }}
            name() {{ md5 "$1$(derive 16 {names} | openssl base64 -A)"; }}
            secret=$(derive 48 {cipher} | od -An -v -tx1 | tr -d ' \n')
            aes() {{ openssl enc "$1" -aes-256-cbc -base64 -A \
                -K "$(echo "$secret" | cut -c1-64)" -iv "$(echo "$secret" | cut -c65-96)"; }}
            cd '{folder}' && {{ {commands}; }} > output)sh";
        const std::string script =
            fmt::format(kFormat, fmt::arg("salt", keys().derivationSalt), fmt::arg("names", keys().entryNamePassPhrase),
                        fmt::arg("cipher", keys().cipherPassPhrase), fmt::arg("folder", folder().string()),
                        fmt::arg("commands", commands));
        EXPECT_EQ(std::system(script.c_str()), 0);
        return Platform::ReadFile(folder() / "output").value_or("");
    }

    static SecurityPlayerPrefs& entries() { return SecurityPlayerPrefs::OnDevice(); }
};

TEST_F(EncipheredEntries, OpensslReadsWhatTheGameWrote)
{
    const std::string record = R"({"level":12,"name":"Zoë"})";
    entries().SetString("PlayerData", record);
    entries().Save();

    // Relies on prefs.json holding each entry on a line of its own, where the fourth field between
    // quotes is the value. The deciphered text is the record with its hash appended.
    EXPECT_EQ(WithOpenssl(R"sh(grep "$(name PlayerData)" prefs.json | cut -d'"' -f4 | aes -d)sh"),
              record + SecurityPlayerPrefs::MakeHash(record));
}

TEST_F(EncipheredEntries, TheGameReadsWhatOpensslWroteUnlessItsCheckIsWrong)
{
    // Both entries are enciphered correctly, but Forged carries the hash of 4200 behind the value
    // 9999, so only the hash can give it away.
    WithOpenssl(R"sh(printf '{"%s": "%s", "%s": "%s"}' \
        "$(name Gold)" "$(printf %s "4200$(md5 4200)" | aes -e)" \
        "$(name Forged)" "$(printf %s "9999$(md5 4200)" | aes -e)" > prefs.json)sh");

    EXPECT_EQ(entries().GetInt("Gold", 0), 4200);
    EXPECT_EQ(entries().GetInt("Forged", 0), 0);
    EXPECT_FALSE(SecurityPlayerPrefs::InEditor().HasKey("Gold"));
}

TEST_F(EncipheredEntries, ADamagedEntryReadsAsAbsent)
{
    // The script ends its output with a line break, so only the 32 hex digits are kept.
    const std::string name = WithOpenssl("name key").substr(0, 32);
    entries().SetString("key", "a value that fills more than one block");
    const std::string stored = Settings().GetString(name);
    ASSERT_FALSE(stored.empty());

    // Both letters are valid Base64, so the text still decodes and the damage shows only after
    // that.
    const std::string flipped = (stored.front() == 'A' ? 'B' : 'A') + stored.substr(1);
    // The other three fail in different ways: 24 characters give 18 bytes, which is no whole
    // number of 16-byte blocks, the next is not Base64, and "short" deciphers well but has no room
    // for a hash of 32 digits.
    for (const std::string& text :
         {flipped, stored.substr(0, 24), std::string("not Base64!"), entries().Encrypt("short")})
    {
        Settings().SetString(name, text);
        EXPECT_EQ(entries().GetString("key", "default"), "default") << text;
        EXPECT_FALSE(entries().HasKey("key"));
    }
}

// Saves made by released versions must stay readable, so the shipped keys can never change.
TEST_F(EncipheredEntries, AnEntryOfTheFirstReleaseIsStillRead)
{
    Settings().SetString("36abad33b6ae127c60eae00542c01fec",
                         "/PJoJabOKe5tsOjnohDnK9EZOsVt1bIKwFpsAitBcSvP9zbraG5CVOZS4hR0qk03");
    EXPECT_EQ(entries().GetInt("Gold", 0), 4200);
}

using ResourceLoaders = Platform::PlatformTest;

TEST_F(ResourceLoaders, GiveAPictureOrNull)
{
    EXPECT_TRUE(BinaryLoadResource().LoadTexture2D("art/icons/coin.svg"));
    EXPECT_TRUE(EngineLoadResource().LoadTexture2D("icons/coin"));
    // An empty path, a missing file and a file that is no picture must all give null from both
    // loaders.
    for (const char* path : {"", "nothing/here", "config/servers.json"})
    {
        EXPECT_FALSE(BinaryLoadResource().LoadTexture2D(path));
        EXPECT_FALSE(EngineLoadResource().LoadTexture2D(path));
    }
}

} // namespace
} // namespace Vexlo
