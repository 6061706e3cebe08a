#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/TextScript.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

// Every font of the run: found by family through fontconfig, by file, or by resource path;
// each opened once and kept. Also picks the fallback face for characters a font lacks.
class FontLibrary {
public:
    // The library of the run.
    static FontLibrary& Instance();
    // Starts the font renderer; safe to call more than once.
    static void EnsureInit();

    // The installed face of exactly this family; none (logged once) when it is not installed.
    Font* Family(const std::string& family, bool bold = false);
    // A face of a font file; none when unreadable.
    Font* File(const std::string& path, int faceIndex = 0);
    // A font shipped as a resource ("fonts/Name", with or without its extension); none when missing.
    Font* Resource(const std::string& path);
    // The face used when a label names none.
    Font* Default(bool bold = false);

    // The face that draws a script; han tells which regional face draws Han characters.
    Font* ForScript(TextScript script, bool bold = false, TextScript han = TextScript::Han);
    // The face to draw c with: preferred when it has the glyph, else the script's face, else
    // any face of the fallback list that has it; preferred (or the default) when none does.
    Font* Pick(char32_t c, Font* preferred, TextScript han = TextScript::Han);

    // Closes every face's sizes that nothing asked for since the last call.
    void ReleaseIdleSizes();

    // The regional style for Han characters in a text: Japanese with kana, Korean with hangul.
    static TextScript HanContext(const std::u32string& text);

private:
    FontLibrary() = default;
    ~FontLibrary();

    std::map<std::tuple<std::string, int>, std::unique_ptr<Font>> m_files;
    std::map<std::tuple<std::string, bool>, Font*> m_families;
    std::map<std::string, std::unique_ptr<Font>> m_resources;
};

}  // namespace engine
