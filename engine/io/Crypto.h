#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Digests, ciphers and encodings over byte strings (std::string holds raw bytes).
class Crypto {
public:
    // MD5 digest as 32 lower-case hexadecimal digits; empty when the library cannot make one.
    static std::string Md5Hex(std::string_view data);

    // AES-256-CBC with PKCS7 padding; the key is 32 bytes, the IV 16. None on a wrong key or
    // IV size, and on decryption when the input is not whole blocks or the padding is bad.
    static std::optional<std::string> Aes256CbcEncrypt(std::string_view plain, std::string_view key,
                                                       std::string_view iv);
    static std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                                       std::string_view iv);

    // PBKDF2 with HMAC-SHA1: `length` bytes of the derived stream (any length; the first
    // bytes are the same whatever length is asked for). Empty on iterations < 1.
    static std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                      size_t length);

    // HMAC-SHA256 of data under key, as 64 lower-case hexadecimal digits; empty on failure.
    static std::string HmacSha256Hex(std::string_view key, std::string_view data);
    // Compares two texts in a time that does not depend on where they differ.
    static bool EqualConstantTime(std::string_view a, std::string_view b);

    // Standard Base64 with '=' padding.
    static std::string Base64Encode(std::string_view data);
    // Strict decoding: whole groups of four, the standard alphabet only, padding only at the
    // end and no stray bits in the last group; anything else gives none.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // Lower-case hexadecimal text of bytes.
    static std::string ToHex(std::string_view bytes);
};

} // namespace engine
