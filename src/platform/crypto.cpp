/*
 * Wraps OpenSSL's digests, key derivation and AES-256, along with Base64 and hex, in functions
 * that take and return byte strings. Encryption and decryption share Transform, which differs only
 * by a direction flag. Two kinds of failure are kept apart: input that cannot be decoded or
 * decrypted gives an empty optional, while a failing library call or a key of the wrong length
 * throws.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace Platform::Crypto
{
namespace
{

// The values are those EVP_CipherInit_ex expects for its direction argument.
enum Direction
{
    kDecrypt = 0,
    kEncrypt = 1
};

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The library takes lengths as int, so inputs have to fit into one.
int Length(std::string_view bytes)
{
    return static_cast<int>(bytes.size());
}

void Check(int result)
{
    if (result != 1)
        throw std::runtime_error("The cryptography library failed");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes)
{
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr));
    return digest;
}

std::optional<std::string> Transform(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                                     std::string_view key, std::string_view iv)
{
    // The library gets bare pointers and reads as many bytes as the cipher needs, so a short key
    // would be read past its end. AES-256 takes a 32-byte key, with a 16-byte IV for CBC and none
    // for ECB.
    if (Length(key) != EVP_CIPHER_get_key_length(cipher) || Length(iv) != EVP_CIPHER_get_iv_length(cipher))
        throw std::invalid_argument("The cipher's key or IV has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can lengthen the text by up to a block: 16 plain bytes become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction));
    Check(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)));
    // When decrypting, this step checks the padding and the length, so a damaged text or a wrong
    // key normally shows here. That is an expected outcome and not an exception.
    if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1)
    {
        // Empties the library's error queue, so this failure is not mistaken for that of a later
        // call.
        ERR_clear_error();
        return std::nullopt;
    }
    // For 20 plain bytes the update writes 16 and the final step another 16, so 32 remain of the
    // larger buffer.
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

} // namespace

std::string Md5(std::string_view bytes)
{
    // These are 16 raw bytes; ToHex turns them into the usual 32 digits.
    return Digest(EVP_md5(), bytes);
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length)
{
    std::string key(length, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, Length(key),
                                 Out(key)));
    return key;
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv)
{
    return Transform(EVP_aes_256_cbc(), kEncrypt, plain, key, iv).value();
}

std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return Transform(EVP_aes_256_cbc(), kDecrypt, cipher, key, iv);
}

std::string EncryptAesEcb(std::string_view plain, std::string_view key)
{
    return Transform(EVP_aes_256_ecb(), kEncrypt, plain, key, {}).value();
}

std::optional<std::string> DecryptAesEcb(std::string_view cipher, std::string_view key)
{
    return Transform(EVP_aes_256_ecb(), kDecrypt, cipher, key, {});
}

std::string ToBase64(std::string_view bytes)
{
    // Three bytes become four characters, rounded up, plus one for the terminating zero the
    // library writes. Five bytes need 8 + 1; the returned count is 8, so the resize cuts the zero
    // off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // The library decodes the padding as zero bytes, wherever it stands.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Padding is accepted at the very end alone: "ab=c" and "====" are refused.
    if (text.size() % 4 != 0 || text.substr(0, text.size() - padding).find('=') != std::string_view::npos)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    // The library counts padding as decoded bytes and returns -1 for a bad character, so a valid
    // text gives exactly three bytes per four characters. "TWE=" decodes to 3 bytes, of which the
    // resize below keeps 2.
    if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text)
{
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2))
    {
        unsigned char byte = 0;
        // Both characters must be used up: "4g" stops after the first and is refused. Capital
        // digits are accepted too.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    // A character left over means an odd length, which is refused; an empty text gives an empty
    // string.
    return text.empty() ? std::optional(bytes) : std::nullopt;
}

} // namespace Platform::Crypto
