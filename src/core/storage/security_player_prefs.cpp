/*
 * Keeps values as enciphered text with a checksum in the platform's settings. A setter turns its
 * value into text, and SetSecurityValue adds the hash, enciphers the whole and stores it under a
 * hashed name. A getter takes the way back through Open, then parses the text or gives the
 * default. The keys are derived once, in the constructor, and saves can be found and read only
 * while the pass phrases and salt stay the same.
 */
#include "core/storage/security_player_prefs.h"

#include "core/config/keys.h"
#include "core/text/parse.h"
#include "platform/crypto.h"
#include "platform/run_state.h"
#include "platform/settings/settings_store.h"

#include <fmt/format.h>

namespace Vexlo
{
namespace
{

namespace Crypto = Platform::Crypto;
using Platform::Settings;

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;
// An MD5 hash has 16 bytes, which make 32 hex digits.
constexpr size_t kHashLength = 32;
constexpr int kIterations = 1000;

// The suffix changes both the entry names and the cipher key, so the two sets can share the same
// settings. A salt that is not valid hex throws here.
SecurityPlayerPrefs WithShippedKeys(const std::string& passPhraseSuffix)
{
    return {keys().entryNamePassPhrase + passPhraseSuffix, keys().cipherPassPhrase + passPhraseSuffix,
            Crypto::FromHex(keys().derivationSalt).value()};
}

struct DeviceEntries
{
    SecurityPlayerPrefs entries = WithShippedKeys("");
};

struct EditorEntries
{
    SecurityPlayerPrefs entries = WithShippedKeys(".editor");
};

} // namespace

SecurityPlayerPrefs& SecurityPlayerPrefs::OnDevice()
{
    return Platform::RunState<DeviceEntries>().entries;
}

SecurityPlayerPrefs& SecurityPlayerPrefs::InEditor()
{
    return Platform::RunState<EditorEntries>().entries;
}

SecurityPlayerPrefs::SecurityPlayerPrefs(std::string_view entryNamePassPhrase, std::string_view cipherPassPhrase,
                                         std::string_view salt)
    : m_SaltForKey(Crypto::ToBase64(Crypto::Pbkdf2HmacSha1(entryNamePassPhrase, salt, kIterations, kBlockBytes)))
{
    // Key and IV are cut from one run of 48 bytes. Two separate calls would both start at the
    // first byte, and the IV would repeat the start of the key.
    const std::string derived = Crypto::Pbkdf2HmacSha1(cipherPassPhrase, salt, kIterations, kKeyBytes + kBlockBytes);
    m_Key = derived.substr(0, kKeyBytes);
    m_Iv = derived.substr(kKeyBytes);
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view text)
{
    return Crypto::ToHex(Crypto::Md5(text));
}

std::string SecurityPlayerPrefs::EncryptBytes(std::string_view bytes) const
{
    return Crypto::EncryptAesCbc(bytes, m_Key, m_Iv);
}

std::optional<std::string> SecurityPlayerPrefs::DecryptBytes(std::string_view bytes) const
{
    return Crypto::DecryptAesCbc(bytes, m_Key, m_Iv);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) const
{
    return Crypto::ToBase64(EncryptBytes(text));
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view text) const
{
    const auto bytes = Crypto::FromBase64(text);
    return bytes ? DecryptBytes(*bytes) : std::nullopt;
}

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value)
{
    const std::string name = EntryName(key);
    // This must come before the write below, which would destroy the damaged text. An empty result
    // means there is nothing to keep.
    if (const std::string stored = Settings().GetString(name); !stored.empty() && !Open(stored))
        Settings().SetString(name + ".unreadable", stored);
    // The value "12" becomes a payload of 2 + 32 = 34 characters before it is enciphered.
    Settings().SetString(name, Encrypt(std::string(value) + MakeHash(value)));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) const
{
    // Absent, damaged and empty entries all come out as an empty text here.
    return Open(Settings().GetString(EntryName(key))).value_or("");
}

std::optional<std::string> SecurityPlayerPrefs::Open(std::string_view stored) const
{
    const auto payload = Decrypt(stored);
    // Without the length check the subtraction below would wrap round for a short payload. Exactly
    // 32 characters are allowed: that is a stored empty text, which is intact and so not set aside
    // as damaged.
    if (!payload || payload->size() < kHashLength)
        return std::nullopt;
    const std::string value = payload->substr(0, payload->size() - kHashLength);
    return payload->ends_with(MakeHash(value)) ? std::optional(value) : std::nullopt;
}

void SecurityPlayerPrefs::SetLong(std::string_view key, std::int64_t value)
{
    // SetInt also comes this way, so GetLong can read what it wrote.
    SetSecurityValue(key, fmt::to_string(value));
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value)
{
    // fmt writes the shortest text that reads back as the same float, such as "0.1" for 0.1f.
    SetSecurityValue(key, fmt::to_string(value));
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) const
{
    return TryParse<int>(GetSecurityValue(key)).value_or(defaultValue);
}

std::int64_t SecurityPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) const
{
    return TryParse<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const
{
    return TryParse<float>(GetSecurityValue(key)).value_or(defaultValue);
}

std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(defaultValue) : value;
}

void SecurityPlayerPrefs::DeleteKey(std::string_view key)
{
    // An ".unreadable" copy of the entry stays behind.
    Settings().DeleteKey(EntryName(key));
}

void SecurityPlayerPrefs::DeleteAll()
{
    Settings().DeleteAll();
}

bool SecurityPlayerPrefs::Save()
{
    return Settings().Save();
}

std::string SecurityPlayerPrefs::EntryName(std::string_view key) const
{
    return MakeHash(std::string(key) + m_SaltForKey);
}

} // namespace Vexlo
