#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vexlo
{

// Enciphered entries in the platform's settings. Existing saves depend on every detail of this format:
//
//     name  = md5hex(key + base64(pbkdf2(entry-name pass phrase, salt, 16 bytes)))
//     value = base64(aes-256-cbc(text + md5hex(text))), key and IV = pbkdf2(cipher pass phrase, salt, 32 + 16 bytes)
//
// PBKDF2 uses HMAC-SHA1 and 1000 iterations. An entry that has been changed, and an empty text, read as absent.
// A damaged entry is never overwritten: it may be all that is left of a save, so it moves to "<name>.unreadable".
class SecurityPlayerPrefs
{
public:
    // The entries of a device, and those of the editor. Neither can read the other's.
    static SecurityPlayerPrefs& OnDevice();
    static SecurityPlayerPrefs& InEditor();

    SecurityPlayerPrefs(std::string_view entryNamePassPhrase, std::string_view cipherPassPhrase, std::string_view salt);

    static std::string MakeHash(std::string_view text);
    std::string EncryptBytes(std::string_view bytes) const;
    std::optional<std::string> DecryptBytes(std::string_view bytes) const;
    // To and from Base64.
    std::string Encrypt(std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view text) const;

    void SetSecurityValue(std::string_view key, std::string_view value);
    std::string GetSecurityValue(std::string_view key) const;

    void SetInt(std::string_view key, int value) { SetLong(key, value); }
    void SetLong(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }

    int GetInt(std::string_view key, int defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    bool HasKey(std::string_view key) const { return !GetSecurityValue(key).empty(); }
    void DeleteKey(std::string_view key);
    // These two act on all of the platform's settings, the plain ones included.
    static void DeleteAll();
    static bool Save();

    // The key's name among the platform's settings.
    std::string EntryName(std::string_view key) const;

private:
    // Nothing for a stored text that is damaged.
    std::optional<std::string> Open(std::string_view stored) const;

    std::string m_SaltForKey;
    std::string m_Key;
    std::string m_Iv;
};

} // namespace Vexlo
