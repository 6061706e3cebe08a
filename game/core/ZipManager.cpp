/*
 * Converts archive passwords between text and a hex code, and passes single-entry archives to and
 * from the engine's zip code. UnZipText turns the hex code back into the plain password, reads the
 * first entry with it and drops a leading byte-order mark. Zip goes the other way with a plain
 * password, so a caller must not hand it the code that PasswordCode makes. PasswordCode and
 * DecodePassword mirror each other through the two UTF converters, and no state is kept between
 * calls.
 */
#include "game/core/ZipManager.h"

#include "game/core/Debug.h"
#include "game/core/JFileMgr.h"

#include "engine/io/Zip.h"

#include <filesystem>

namespace {

// Takes both cases, so 'a' and 'A' give 10; -1 marks any other character, which DecodePassword
// turns into no result.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes the shortest UTF-8 form, for example 0x20AC as E2 82 AC. Surrogates are not checked here,
// so callers must pass Replacement in their place.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t Replacement = 0xFFFD;

// UTF-16LE bytes to UTF-8; broken pairs and a lone last byte become U+FFFD.
std::string Utf16LeToUtf8(const std::string& bytes)
{
    std::string out;
    std::size_t i = 0;
    // Reads two bytes, so the caller must have checked that at + 1 is inside the string. The casts
    // through unsigned char keep bytes from 0x80 up from being sign-extended into the other half.
    auto unit = [&](std::size_t at) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    while (i + 1 < bytes.size()) {
        char16_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < bytes.size()) {
                char16_t low = unit(i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    i += 2;
                    // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                    AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                    continue;
                }
            }
            // Just the high unit has been consumed here, so the unit after it is read again as a
            // character of its own.
            AppendUtf8(out, Replacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < bytes.size())
        AppendUtf8(out, Replacement);
    return out;
}

// UTF-8 to UTF-16LE bytes; a broken sequence becomes U+FFFD.
std::string Utf8ToUtf16Le(const std::string& text)
{
    std::string out;
    auto put = [&](char16_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c = Replacement;
        // The top bits of the lead byte give the sequence length, for example 0xE2 gives 3. A
        // continuation byte or an impossible lead gives 0 and is replaced alone.
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            i += 1;
        } else {
            c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
            bool ok = true;
            for (std::size_t k = 1; k < length; ++k) {
                unsigned char next = static_cast<unsigned char>(text[i + k]);
                ok = ok && (next & 0xC0) == 0x80;
                c = (c << 6) | (next & 0x3F);
            }
            // A broken sequence advances by one byte, so a good character that starts inside the
            // expected length is still read.
            i += ok ? length : 1;
            if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                c = Replacement;
        }
        if (c >= 0x10000) {
            // 0x1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
            put(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            put(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            put(static_cast<char16_t>(c));
        }
    }
    return out;
}

} // namespace

std::optional<std::string> ZipManager::UnZipText(const std::string& archiveBytes, const std::string& password,
                                                 std::size_t maxBytes)
{
    std::optional<std::string> plain = DecodePassword(password);
    if (!plain) {
        Util::Debug::LogError("zip password code is not hexadecimal");
        return std::nullopt;
    }
    std::optional<std::string> data = engine::Zip::ReadFirstEntry(archiveBytes, *plain, maxBytes);
    if (!data)
        return std::nullopt;
    // The mark would otherwise stay in front of the text as an invisible first character.
    if (data->size() >= 3 && data->compare(0, 3, "\xEF\xBB\xBF") == 0)
        data->erase(0, 3);
    return data;
}

bool ZipManager::Zip(const std::string& sourceFileName, const std::string& zipFileName, const std::string& password)
{
    std::optional<std::string> data = JFileMgr::File_Read_Bytes(sourceFileName);
    if (!data)
        return false;
    const std::string entry = std::filesystem::path(JFileMgr::Normalise(sourceFileName)).filename().string();
    std::optional<std::string> archive = engine::Zip::WriteSingle(entry, *data, password);
    return archive && JFileMgr::File_Create(zipFileName, *archive);
}

std::string ZipManager::PasswordCode(const std::string& password)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string code;
    // The high digit comes first and the low byte of a unit precedes its high byte, so "A" becomes
    // "4100".
    for (unsigned char b : Utf8ToUtf16Le(password)) {
        code += Digits[b >> 4];
        code += Digits[b & 0xF];
    }
    return code;
}

std::optional<std::string> ZipManager::DecodePassword(const std::string& code)
{
    std::string bytes;
    // The bound drops an odd last digit, so "41004" decodes like "4100". An empty code gives an
    // empty password, not none.
    for (std::size_t i = 0; i + 1 < code.size(); i += 2) {
        int high = HexDigit(code[i]);
        int low = HexDigit(code[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return Utf16LeToUtf8(bytes);
}
