/*
 * Converts text between UTF-8 and code points and answers which script a character belongs to and
 * where a line may end. Decode and Encode are the two directions, with Append writing one code
 * point. The character tests build on each other: ScriptOf asks IsMark first, IsIdeographic uses
 * ScriptOf, and CanBreakBetween combines KeepsTogether, the space test and the two punctuation
 * lists in a fixed order. No state is kept between calls.
 */
#include "engine/ui/Unicode.h"

namespace engine {

namespace {

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

}  // namespace

std::u32string Unicode::Decode(std::string_view s)
{
    // Each pass of the loop consumes at least one byte and adds one code point, so the byte count
    // is an upper bound and the string never has to grow.
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c = 0;
        int extra = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits. For E2 82 AC the lead byte gives 0x2, the
            // second byte makes it 0x82, and the third makes it 0x20AC, the euro sign.
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // A broken or cut-off sequence costs one byte only, so the bytes after the lead are read
        // again as possible starts. C3 41 gives U+FFFD and then 'A', not a swallowed letter.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Overlong forms, surrogates and values past the last plane are not characters.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // kMin is indexed by the number of continuation bytes. C0 80 has one and decodes to 0,
        // below 0x80, so the two bytes together become a single U+FFFD.
        if (c < kMin[extra] || c > 0x10FFFF || In(c, 0xD800, 0xDFFF)) c = 0xFFFD;
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// The value picks the length: below 0x80 one byte, below 0x800 two, below 0x10000 three, otherwise
// four. U+20AC takes the three-byte branch and gives E2 82 AC, the reverse of Decode.
void Unicode::Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Unicode::Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

TextScript Unicode::ScriptOf(char32_t c)
{
    // Marks must be tested before the blocks, because many lie inside them. U+064B is in the
    // Arabic block and U+094D in the Devanagari block, yet both report Inherited, so a mark
    // carries no script of its own.
    if (IsMark(c)) return TextScript::Inherited;
    if (c < 0x80) {
        if (In(c, 'A', 'Z') || In(c, 'a', 'z')) return TextScript::Latin;
        return TextScript::Common;
    }
    if (In(c, 0x00C0, 0x024F)) return (c == 0x00D7 || c == 0x00F7) ? TextScript::Common : TextScript::Latin;
    if (In(c, 0x0250, 0x02AF) || In(c, 0x1E00, 0x1EFF) || In(c, 0x2C60, 0x2C7F) || In(c, 0xA720, 0xA7FF))
        return TextScript::Latin;
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF)) return TextScript::Greek;
    if (In(c, 0x0400, 0x052F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F)) return TextScript::Cyrillic;
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return TextScript::Hebrew;
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF)) {
        // The Arabic comma, semicolon and question mark follow their text like other punctuation.
        return TextScript::Arabic;
    }
    if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF)) return TextScript::Devanagari;
    if (In(c, 0x0E00, 0x0E7F)) return TextScript::Thai;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7AF) ||
        In(c, 0xD7B0, 0xD7FF) || In(c, 0xFFA0, 0xFFDC))
        return TextScript::Hangul;
    if (In(c, 0x3040, 0x309F) || In(c, 0x30A0, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F))
        return TextScript::Kana;
    if (In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x3FFFF) ||
        c == 0x3005 || c == 0x3007 || In(c, 0x2E80, 0x2FDF))
        return TextScript::Han;
    return TextScript::Common;
}

const char* Unicode::ScriptTag(TextScript script)
{
    switch (script) {
    case TextScript::Latin: return "Latn";
    case TextScript::Greek: return "Grek";
    case TextScript::Cyrillic: return "Cyrl";
    case TextScript::Hebrew: return "Hebr";
    case TextScript::Arabic: return "Arab";
    case TextScript::Devanagari: return "Deva";
    case TextScript::Thai: return "Thai";
    case TextScript::Hangul: return "Hang";
    case TextScript::Kana: return "Kana";
    case TextScript::Han: return "Hani";
    case TextScript::Common:
    case TextScript::Inherited: break;
    }
    return "Zyyy";
}

bool Unicode::IsRightToLeft(TextScript script)
{
    return script == TextScript::Arabic || script == TextScript::Hebrew;
}

// Besides accents this covers Thai upper and lower vowels and tone marks, vowel and final Hangul
// jamo, variation selectors and the joiners U+200C and U+200D. The range starts just after U+200B,
// because WordBreak must allow a break and not suppress one.
bool Unicode::IsMark(char32_t c)
{
    return In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x0591, 0x05BD) || c == 0x05BF ||
           In(c, 0x05C1, 0x05C2) || In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) ||
           In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) ||
           In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED) || In(c, 0x08D3, 0x08FF) || In(c, 0x0900, 0x0903) ||
           In(c, 0x093A, 0x093C) || In(c, 0x093E, 0x094F) || In(c, 0x0951, 0x0957) || In(c, 0x0962, 0x0963) ||
           c == 0x0E31 || In(c, 0x0E34, 0x0E3A) || In(c, 0x0E47, 0x0E4E) || In(c, 0x1160, 0x11FF) ||
           In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) || In(c, 0x20D0, 0x20FF) ||
           In(c, 0x302A, 0x302F) || In(c, 0x3099, 0x309A) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) ||
           In(c, 0xE0100, 0xE01EF);
}

bool Unicode::IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == 0x3000 || In(c, 0x2000, 0x200A) || c == 0x205F;
}

bool Unicode::IsIdeographic(char32_t c)
{
    // CJK punctuation and fullwidth forms count too, so a break is possible beside them.
    // CanBreakBetween consults the opening and closing lists first to hold back the ones that must
    // cling to their text.
    TextScript s = ScriptOf(c);
    return s == TextScript::Han || s == TextScript::Kana || In(c, 0x3000, 0x303F) || In(c, 0xFF01, 0xFF60);
}

namespace {

// Closing marks that must not start a line.
bool NoBreakBefore(char32_t c)
{
    // The list also holds small kana, the iteration marks and the long vowel mark, which continue
    // the character before them.
    static constexpr std::u32string_view kClosers =
        U"!%),.:;?]}\u00BB\u060C\u061B\u061F\u0964\u0965\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u301F\u309D\u309E\u30FC\u30FD\u30FE\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9"
        U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u3005";
    return kClosers.find(c) != std::u32string_view::npos;
}

// Opening marks that must not end a line.
bool NoBreakAfter(char32_t c)
{
    static constexpr std::u32string_view kOpeners = U"([{\u00AB\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
    return kOpeners.find(c) != std::u32string_view::npos;
}

bool ThaiConsonant(char32_t c) { return In(c, 0x0E01, 0x0E2E); }
bool ThaiLeadingVowel(char32_t c) { return In(c, 0x0E40, 0x0E44); }

}  // namespace

bool Unicode::IsLineStartForbidden(char32_t c) { return NoBreakBefore(c); }

bool Unicode::KeepsTogether(char32_t prev, char32_t next)
{
    if (IsMark(next)) return true;
    if (prev == 0x094D) return true;  // a virama joins the next consonant into a conjunct
    // These vowels are written before the consonant they belong to, so the pair would be torn by a
    // break after the vowel.
    if (ThaiLeadingVowel(prev)) return true;
    // Thai vowels written after their consonant.
    if (next == 0x0E30 || next == 0x0E32 || next == 0x0E33 || next == 0x0E45) return true;
    return false;
}

// The first matching rule decides, so the order matters. Between 'a' and a space the answer is no,
// between the space and 'b' yes. U+3002 after an ideograph is refused by the closing list before
// the ideograph rule could allow it. A hyphen allows a break before a letter but not before a
// digit, so "-5" stays whole.
bool Unicode::CanBreakBetween(char32_t prev, char32_t next, bool wordsMarked)
{
    if (prev == '\n') return true;
    if (prev == WordBreak) return true;
    if (KeepsTogether(prev, next)) return false;
    if (IsSpace(next)) return false;  // spaces hang at the end of the line
    if (NoBreakBefore(next) || NoBreakAfter(prev)) return false;
    if (IsSpace(prev)) return true;
    if (IsIdeographic(prev) || IsIdeographic(next)) return true;
    if (prev == '-' && !IsSpace(next)) return ScriptOf(next) != TextScript::Common;
    // Thai has no spaces between words: break before a consonant starting a new syllable.
    if (!wordsMarked && ScriptOf(prev) == TextScript::Thai && ThaiConsonant(next)) return true;
    return false;
}

}  // namespace engine
