/*
 * Checks the hashes, key derivation and AES against known results, the decoders against malformed
 * text, and the ZIP reader against an archive held in memory, first whole and then damaged. Bad
 * data makes the decoding functions return nothing, while a key of the wrong length and a broken
 * archive throw.
 */
#include "platform/crypto.h"
#include "platform/zip_archive.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

using namespace Crypto;

TEST(Crypto, GivesThePublishedTestVectors)
{
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", "salt", 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");

    const std::string key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = *FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string block = *FromHex("6bc1bee22e409f96e93d7e117393172a");
    // Only the first 16 bytes, 32 hex digits, are compared, since padding can follow them.
    EXPECT_EQ(ToHex(EncryptAesCbc(block, key, iv)).substr(0, 32), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(ToHex(EncryptAesEcb(block, key)).substr(0, 32), "f3eed1bdb5d2a03c064b5a7e3db181f8");
    EXPECT_EQ(DecryptAesCbc(EncryptAesCbc(block, key, iv), key, iv), block);
}

TEST(Crypto, RefusesWhatItDidNotWrite)
{
    const std::string key(32, 'k');
    EXPECT_FALSE(DecryptAesEcb("", key));
    EXPECT_FALSE(DecryptAesEcb("not a whole block", key));
    EXPECT_THROW(EncryptAesEcb("text", "short key"), std::invalid_argument);

    // Lengths of 0 to 3 bytes cover an empty text and endings with two, one and no padding signs.
    for (const char* bytes : {"", "f", "fo", "foo"})
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    // In turn: padding left out, padding too early, nothing but padding, data after padding, a
    // sign outside the alphabet, and blanks.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z!9v", "    "})
        EXPECT_FALSE(FromBase64(text)) << text;
    // An odd number of digits, a letter past f, and a minus sign, which a number parser would
    // accept.
    for (const char* text : {"a", "0g", "-1"})
        EXPECT_FALSE(FromHex(text)) << text;
}

TEST(ZipArchive, ReadsItsEntriesAndNoticesDamage)
{
    // The folder "d/", and in it "a.txt": the word "hole " twenty times, deflated.
    std::string bytes = *FromBase64(
        "UEsDBBQAAAAAAAAAIQAAAAAAAAAAAAAAAAACAAAAZC9QSwMEFAAAAAgAAAAhALmkSKUKAAAAZAAAAAcAAABkL2EudHh0y8jPSVXI"
        "oC0BAFBLAQIUAxQAAAAAAAAAIQAAAAAAAAAAAAAAAAACAAAAAAAAAAAAAACAAQAAAABkL1BLAQIUAxQAAAAIAAAAIQC5pEilCgAA"
        "AGQAAAAHAAAAAAAAAAAAAACAASAAAABkL2EudHh0UEsFBgAAAAACAAIAZQAAAE8AAAAAAA==");
    const ZipArchive archive(bytes);
    ASSERT_EQ(archive.entries().size(), 2u);
    EXPECT_TRUE(archive.entries()[0].isDirectory());
    EXPECT_EQ(archive.entries()[1].name, "d/a.txt");
    const std::string text = archive.Read(archive.entries()[1]);
    EXPECT_EQ(text.size(), 100u);
    EXPECT_TRUE(text.starts_with("hole hole "));

    // A ZIP file is read from the directory at its end, which this cut removes, so opening it
    // already fails.
    EXPECT_THROW(ZipArchive(bytes.substr(0, 60)), std::runtime_error);
    // The first match is the name in the entry's local header, ahead of the directory. The name
    // takes 7 bytes, so an offset of 9 lands in the data behind it.
    bytes[bytes.find("d/a.txt") + 9] ^= 1;
    // The directory is untouched, so the archive still opens, and the damage shows only when the
    // entry is read.
    const ZipArchive damaged(bytes);
    EXPECT_THROW(damaged.Read(damaged.entries()[1]), std::runtime_error);
}

} // namespace
} // namespace Platform
