/*
 * Wraps OpenSSL so that callers pass and receive plain byte strings, and a failure comes back as
 * an empty string or no value. Both cipher directions meet in AesCbc, which checks the sizes and
 * manages the buffer, while the two digests finish in ToHex. Base64 decoding checks the text
 * through Base64Value before OpenSSL converts it. No state is kept between calls.
 */
#include "engine/io/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

namespace engine {

namespace {

// Lets unique_ptr free the context on every early return in AesCbc.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

struct DigestContextFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

const unsigned char* Bytes(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::optional<std::string> AesCbc(std::string_view input, std::string_view key, std::string_view iv,
                                  bool encrypt)
{
    // OpenSSL reads the key and IV through bare pointers with no length, so a shorter view would
    // be read past its end.
    if(key.size() != 32 || iv.size() != 16)
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if(!ctx)
        return std::nullopt;
    if(EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes encrypt to 32. The true length is set at the end.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int final = 0;
    auto* dest = reinterpret_cast<unsigned char*>(out.data());
    if(EVP_CipherUpdate(ctx.get(), dest, &written, Bytes(input), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Encryption writes the last padded block here. Decryption holds its last block back until
    // this call, which checks and strips the padding and fails when it is malformed.
    if(EVP_CipherFinal_ex(ctx.get(), dest + written, &final) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + final));
    return out;
}

int Base64Value(char c)
{
    if(c >= 'A' && c <= 'Z')
        return c - 'A';
    if(c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if(c >= '0' && c <= '9')
        return c - '0' + 52;
    if(c == '+')
        return 62;
    if(c == '/')
        return 63;
    return -1;
}

} // namespace

std::string Crypto::Md5Hex(std::string_view data)
{
    // The buffer fits the largest digest OpenSSL has; size receives the length really written, 16
    // bytes for MD5.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    DigestContext ctx(EVP_MD_CTX_new());
    if(!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1
       || EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1
       || EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1)
        return {};
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest), size));
}

std::string Crypto::HmacSha256Hex(std::string_view key, std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if(!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &size))
        return {};
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest), size));
}

bool Crypto::EqualConstantTime(std::string_view a, std::string_view b)
{
    // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both
    // views.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> Crypto::Aes256CbcEncrypt(std::string_view plain, std::string_view key,
                                                    std::string_view iv)
{
    return AesCbc(plain, key, iv, true);
}

std::optional<std::string> Crypto::Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                                    std::string_view iv)
{
    // Padding makes even an empty text encrypt to one block, so valid input is never empty.
    if(cipher.empty() || cipher.size() % 16 != 0)
        return std::nullopt;
    return AesCbc(cipher, key, iv, false);
}

// Returns raw bytes, not hexadecimal text. A length of 0 and a failure inside OpenSSL also give an
// empty string.
std::string Crypto::Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                   size_t length)
{
    if(iterations < 1 || length == 0)
        return {};
    std::string out(length, '\0');
    if(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                              static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                              reinterpret_cast<unsigned char*>(out.data()))
       != 1)
        return {};
    return out;
}

std::string Crypto::Base64Encode(std::string_view data)
{
    if(data.empty())
        return {};
    // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a terminating
    // NUL that needs the extra byte. For 5 bytes the buffer is 4 * 2 + 1 = 9, and the resize to
    // the returned 8 drops the NUL.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(data),
                            static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text)
{
    if(text.size() % 4 != 0)
        return std::nullopt;
    if(text.empty())
        return std::string();
    size_t padding = 0;
    // The text has at least four characters here, so looking at the last two is in range.
    if(text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Base64Value gives -1 for '=' too, so padding anywhere but the end is refused. Passing this
    // loop also means the last character below has a value of 0 to 63.
    for(size_t i = 0; i < text.size() - padding; ++i)
        if(Base64Value(text[i]) < 0)
            return std::nullopt;
    // A last group with bits that the padding says are unused would decode to the same
    // bytes as another text; refusing it keeps every byte string to one encoding.
    const int last = Base64Value(text[text.size() - padding - 1]);
    // One '=' leaves 2 unused bits and two leave 4. "QQ==" ends in Q = 16, whose low four bits are
    // 0, and passes; "QR==" ends in R = 17 and is refused.
    if((padding == 1 && (last & 0x03) != 0) || (padding == 2 && (last & 0x0F) != 0))
        return std::nullopt;

    std::string out(3 * (text.size() / 4), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                            static_cast<int>(text.size()));
    if(n < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" returns 3, and taking off 2 leaves the
    // single byte "A".
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

std::string Crypto::ToHex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type keeps bytes from 0x80 up from turning into negative indexes; 0xAF gives
    // 'a' then 'f'.
    for(unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0x0F]);
    }
    return out;
}

} // namespace engine
