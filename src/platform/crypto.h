#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, key derivation, AES and the text encodings that go with them. Bytes travel in strings.
namespace Platform::Crypto
{

std::string Md5(std::string_view bytes);
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// AES-256 with PKCS#7 padding. A key that is not 32 bytes, or an IV that is not 16, throws std::invalid_argument.
// Deciphering gives nothing when the length or the padding is wrong.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);
std::string EncryptAesEcb(std::string_view plain, std::string_view key);
std::optional<std::string> DecryptAesEcb(std::string_view cipher, std::string_view key);

std::string ToBase64(std::string_view bytes); // Standard alphabet, with padding.
std::optional<std::string> FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes); // Lower case.
std::optional<std::string> FromHex(std::string_view text);

} // namespace Platform::Crypto
