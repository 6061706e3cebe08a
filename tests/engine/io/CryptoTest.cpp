/*
 * Checks hashing, key derivation, encryption and text encoding against published vectors, then
 * probes the edges those vectors leave open. Expected binary values are written as hex, so results
 * pass through a hex conversion before they are compared. Malformed input must come back as an
 * empty optional or an empty string, not as an exception.
 */
#include "engine/io/Crypto.h"

#include <gtest/gtest.h>

using engine::Crypto;

namespace {

// Turns each pair of hex digits into one byte, "6b" becoming 0x6b. A last unpaired digit is
// dropped, and a pair that std::stoi can't read at all throws. Writing i + 1 < size() also keeps
// the loop from running on an empty string.
std::string FromHex(const std::string& hex)
{
    std::string out;
    for(size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

} // namespace

// The lengths matter as much as the text: 62 bytes plus the marker byte and the 8-byte length need
// 71, which no longer fits one 64-byte block, so padding spills into a second.
TEST(Crypto, Md5MatchesTheReferenceSuite)
{
    // The test suite published with the MD5 definition.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for(const auto& [input, digest] : cases)
        EXPECT_EQ(Crypto::Md5Hex(input), digest) << '"' << input << '"';
}

// SHA-1 gives 20 bytes a block, so the 25-byte case needs a second block and a cut, and the
// 16-byte case cuts the first.
TEST(Crypto, Pbkdf2HmacSha1MatchesPublishedVectors)
{
    // Password and salt are std::string because one case holds zero bytes; its explicit lengths 9
    // and 5 keep the text from ending at them.
    struct Case {
        std::string password, salt;
        int iterations;
        size_t length;
        const char* derived;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for(const auto& c : cases)
        EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2HmacSha1(c.password, c.salt, c.iterations, c.length)), c.derived)
            << c.iterations << " iterations, " << c.length << " bytes";
}

TEST(Crypto, Pbkdf2LongerOutputContinuesTheSameStream)
{
    // Key and IV are cut from one 48-byte stream, which must begin with the 20-byte answer.
    const std::string longer = Crypto::Pbkdf2HmacSha1("password", "salt", 2, 48);
    // 48 bytes are a 32-byte key and a 16-byte IV, drawn from three SHA-1 blocks, the last one cut
    // to 8 bytes.
    ASSERT_EQ(longer.size(), 48u);
    EXPECT_EQ(Crypto::ToHex(longer.substr(0, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    // Zero iterations define no key, so the answer is an empty string.
    EXPECT_TRUE(Crypto::Pbkdf2HmacSha1("password", "salt", 0, 16).empty());
}

TEST(Crypto, AesCbcMatchesNistVectorAndPadsAWholeBlock)
{
    // CBC-AES256 example of NIST SP 800-38A (four blocks, so PKCS7 adds one whole block).
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string expected = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                 "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
    auto cipher = Crypto::Aes256CbcEncrypt(plain, key, iv);
    ASSERT_TRUE(cipher);
    // 64 bytes of plain text already fill four blocks, yet padding must be present for decryption
    // to remove it: 64 + 16 = 80.
    ASSERT_EQ(cipher->size(), 80u);
    // The published vector has no padding, so the fifth block is left out here and is checked by
    // the round trip below.
    EXPECT_EQ(Crypto::ToHex(cipher->substr(0, 64)), expected);
    EXPECT_EQ(Crypto::Aes256CbcDecrypt(*cipher, key, iv), plain);
}

TEST(Crypto, AesCbcRefusesBadInputWithoutThrowing)
{
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    auto cipher = Crypto::Aes256CbcEncrypt("some text", key, iv);
    ASSERT_TRUE(cipher);
    // Nine bytes of text are padded with seven more to one block.
    EXPECT_EQ(cipher->size(), 16u);

    EXPECT_FALSE(Crypto::Aes256CbcEncrypt("x", std::string(31, 'k'), iv));
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(*cipher, key, std::string(15, 'i')));
    // Even empty text encrypts to one padding block, so empty cipher text can't be valid.
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt("", key, iv));
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(cipher->substr(0, 15), key, iv));
    // The wrong key almost never leaves valid padding; over many keys none may throw and
    // most must be refused.
    int refused = 0;
    for(int i = 0; i < 64; ++i)
        refused += Crypto::Aes256CbcDecrypt(*cipher, std::string(31, 'k') + char('A' + i), iv) ? 0 : 1;
    // The bound leaves room for chance: a garbled last byte of 01 already counts as valid padding,
    // about one time in 256.
    EXPECT_GT(refused, 48);
}

TEST(Crypto, Base64MatchesPublishedVectorsBothWays)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for(const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(plain), encoded);
        EXPECT_EQ(Crypto::Base64Decode(encoded), plain) << encoded;
    }
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string at once.
    const std::string binary("\x00\xff\xfe\x80\x7f", 5);
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(binary)), binary);
}

// "Zh==" would give the same byte as "Zg==", since the two digits differ just in bits beyond the
// first eight. Refusing it leaves one accepted spelling for each value.
TEST(Crypto, Base64DecodeRefusesMalformedText)
{
    const char* bad[] = {
        "Zg",       // not whole groups
        "Zg=",      // short padding
        "Z===",     // too much padding
        "====",     // padding only
        "Zm9v\n",   // whitespace
        "Zm 9",     // space inside
        "Zm9-",     // URL alphabet
        "Zg==Zm9v", // padding in the middle
        "Zh==",     // stray bits after the last byte
        "Zm9=",     // stray bits with one pad
    };
    for(const char* text : bad)
        EXPECT_FALSE(Crypto::Base64Decode(text)) << '"' << text << '"';
}

TEST(Crypto, HmacSha256MatchesPublishedVectorsAndComparesInFixedTime)
{
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Crypto::HmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_TRUE(Crypto::EqualConstantTime("abc", "abc"));
    EXPECT_FALSE(Crypto::EqualConstantTime("abc", "abd"));
    // A shared prefix is not enough; different lengths must compare unequal.
    EXPECT_FALSE(Crypto::EqualConstantTime("abc", "abcd"));
}
