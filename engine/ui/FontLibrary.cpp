/*
 * Finds, opens and caches the faces that text is drawn with, and chooses a face for a character.
 * Pick tries the caller's font, then goes through ForScript, Family and File, with fontconfig
 * mapping a family name to a file. Fonts are owned by the file and resource maps, while the family
 * map only points into the file map. Failed lookups are cached as null too, so each is tried and
 * logged once.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Unicode.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <optional>

namespace engine {

namespace {

struct ScriptFamily {
    TextScript script;
    const char* family;
};

// Which installed family draws which script.
constexpr ScriptFamily kScriptFamilies[] = {
    {TextScript::Latin, "Noto Sans"},
    {TextScript::Greek, "Noto Sans"},
    {TextScript::Cyrillic, "Noto Sans"},
    {TextScript::Common, "Noto Sans"},
    {TextScript::Hebrew, "Noto Sans Hebrew"},
    {TextScript::Arabic, "Noto Sans Arabic"},
    {TextScript::Devanagari, "Noto Sans Devanagari"},
    {TextScript::Thai, "Noto Sans Thai"},
    {TextScript::Hangul, "Noto Sans CJK KR"},
    {TextScript::Kana, "Noto Sans CJK JP"},
    {TextScript::Han, "Noto Sans CJK SC"},
};

// Searched in this order for characters whose script face lacks them (symbols, punctuation).
constexpr TextScript kFallbackOrder[] = {TextScript::Latin, TextScript::Han, TextScript::Arabic,
                                         TextScript::Devanagari, TextScript::Thai, TextScript::Hebrew};

}  // namespace

// The family map is skipped because its fonts are owned by m_files and would otherwise be visited
// twice, and the second visit would close sizes that were still in use.
void FontLibrary::ReleaseIdleSizes()
{
    for (auto& [key, font] : m_files)
        if (font) font->ReleaseIdleSizes();
    for (auto& [key, font] : m_resources)
        if (font) font->ReleaseIdleSizes();
}

FontLibrary& FontLibrary::Instance()
{
    static FontLibrary library;
    return library;
}

void FontLibrary::EnsureInit()
{
    // Each library holds its own reference, so another part quitting the renderer leaves ours open.
    static bool started = false;
    // The flag is set only on success, so a failed start is tried again by the next call.
    if (!started) {
        if (TTF_Init() != 0) {
            Log::EngineError(std::string("fonts: cannot start the font renderer: ") + TTF_GetError());
            return;
        }
        started = true;
    }
}

FontLibrary::~FontLibrary()
{
    // The bare pointers go before the fonts they point to.
    m_families.clear();
    m_resources.clear();
    m_files.clear();
}

Font* FontLibrary::File(const std::string& path, int faceIndex)
{
    auto key = std::make_tuple(path, faceIndex);
    auto it = m_files.find(key);
    if (it != m_files.end()) return it->second.get();
    std::unique_ptr<Font> font = Font::OpenFile(path, faceIndex);
    if (!font) Log::EngineError("fonts: cannot open " + path + " face " + std::to_string(faceIndex));
    Font* raw = font.get();
    m_files.emplace(key, std::move(font));
    return raw;
}

Font* FontLibrary::Family(const std::string& family, bool bold)
{
    auto key = std::make_tuple(family, bold);
    auto it = m_families.find(key);
    if (it != m_families.end()) return it->second;

    Font* found = nullptr;
    if (FcInit()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        // Both substitutions have to run before FcFontMatch: they apply the configured rules and
        // fill in the properties left unset.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        if (match) {
            FcChar8* file = nullptr;
            int index = 0;
            bool sameFamily = false;
            // Fontconfig always answers with something; only the family asked for will do.
            FcChar8* name = nullptr;
            // A face can report several family names, and an exact match with one of them is
            // enough. Weight is not compared, so a bold request may yield another weight of the
            // same family.
            for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
                if (family == reinterpret_cast<const char*>(name)) sameFamily = true;
            }
            if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                // The index selects the face inside a collection file and stays 0 when the match
                // gives none.
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // Going through File gives the font its owner and lets families that resolve to
                // the same file and index share one instance.
                found = File(reinterpret_cast<const char*>(file), index);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (!found) Log::EngineError("fonts: the family \"" + family + "\" is not installed");
    m_families.emplace(key, found);
    return found;
}

Font* FontLibrary::Resource(const std::string& path)
{
    auto it = m_resources.find(path);
    if (it != m_resources.end()) return it->second.get();
    std::unique_ptr<Font> font;
    // The first name that exists decides, and later extensions are not tried even if it fails to
    // open. The path as given comes first, so a name that already has its extension works.
    for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
        std::string file = path + ext;
        if (!Resources::Exists(file)) continue;
        // Opened from the file where there is one: FreeType then reads only what it needs,
        // which matters for collections of many megabytes.
        if (std::optional<std::filesystem::path> real = Resources::Resolve(file)) {
            font = Font::OpenFile(real->string(), 0);
        } else if (std::optional<std::string> bytes = Resources::ReadBytes(file)) {
            font = Font::OpenBytes(std::move(*bytes), 0, file);
        }
        if (!font) Log::EngineError("fonts: the resource " + file + " is no font");
        break;
    }
    if (!font) Log::EngineError("fonts: no font resource at " + path);
    Font* raw = font.get();
    m_resources.emplace(path, std::move(font));
    return raw;
}

Font* FontLibrary::Default(bool bold) { return ForScript(TextScript::Latin, bold); }

Font* FontLibrary::ForScript(TextScript script, bool bold, TextScript han)
{
    // Han characters are shared by several languages. With han set to Kana, a Han character is
    // drawn by the Japanese family instead of the Simplified Chinese one.
    if (script == TextScript::Han && (han == TextScript::Kana || han == TextScript::Hangul)) script = han;
    // Inherited has no entry in the table, so combining marks use the Common family.
    if (script == TextScript::Inherited) script = TextScript::Common;
    for (const ScriptFamily& entry : kScriptFamilies) {
        if (entry.script == script) return Family(entry.family, bold);
    }
    return Family("Noto Sans", bold);
}

// The fallback follows the weight of the preferred font, or is regular without one. The returned
// face may lack the glyph when no candidate has it, and it is null only if there is no preferred
// font and the default cannot be opened.
Font* FontLibrary::Pick(char32_t c, Font* preferred, TextScript han)
{
    if (preferred && preferred->HasGlyph(c)) return preferred;
    bool bold = preferred ? preferred->IsBold() : false;
    TextScript script = Unicode::ScriptOf(c);
    Font* face = ForScript(script, bold, han);
    if (face && face->HasGlyph(c)) return face;
    // CJK punctuation and full-width forms: the regional face of the text.
    if (script == TextScript::Common && Unicode::IsIdeographic(c)) {
        face = ForScript(TextScript::Han, bold, han);
        if (face && face->HasGlyph(c)) return face;
    }
    // Passing han along keeps the Han entry of this list on the regional face as well.
    for (TextScript s : kFallbackOrder) {
        face = ForScript(s, bold, han);
        if (face && face->HasGlyph(c)) return face;
    }
    return preferred ? preferred : Default(bold);
}

TextScript FontLibrary::HanContext(const std::u32string& text)
{
    bool hangul = false;
    for (char32_t c : text) {
        TextScript s = Unicode::ScriptOf(c);
        // Kana settles the answer at once, even after hangul. Hangul is only remembered, because
        // kana may still follow. A text with neither, including an empty one, gives Han.
        if (s == TextScript::Kana) return TextScript::Kana;
        if (s == TextScript::Hangul) hangul = true;
    }
    return hangul ? TextScript::Hangul : TextScript::Han;
}

}  // namespace engine
