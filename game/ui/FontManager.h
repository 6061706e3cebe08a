#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <map>
#include <string>

namespace engine {
class Font;
}

// Gives the label of its object the face of the current language: one for Korean, one for
// every other language. Each face is loaded once a run.
class FontManager : public engine::Component {
public:
    static constexpr const char* FontName_Ko_Regular = "ONE Mobile POP";
    static constexpr const char* Ko_Regular = "New_Font/ONE Mobile POP";
    static constexpr const char* FontName_FredokaOne_Regular = "Fredoka One";
    static constexpr const char* FredokaOne_Regular = "New_Font/FredokaOne-Regular";

    // Loaded faces by name, shared by every label; none where the resource is no font.
    static inline std::map<std::string, engine::Font*> Fonts;

    // Gives the label the face of the current language.
    void FontSetting();

protected:
    void OnActivate() override;

private:
    engine::Task co_fontsetting();
};
