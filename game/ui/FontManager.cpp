/*
 * Chooses a font by the current language and sets it on the label beside this component.
 * Activation starts a task that does this one frame later, and the loaded fonts sit in a static
 * map, so later labels reuse them.
 */
#include "game/ui/FontManager.h"

#include "game/core/Debug.h"
#include "game/core/TableDataManager.h"

#include "engine/core/Object.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UILabel.h"

void FontManager::OnActivate()
{
    StartTask(co_fontsetting());
}

engine::Task FontManager::co_fontsetting()
{
    co_await engine::WaitFrame{};
    FontSetting();
}

void FontManager::FontSetting()
{
    engine::UILabel* label = GetObject().GetComponent<engine::UILabel>();
    if (!label)
        return;
    bool korean = TableDataManager::Instance().CurrentLanguage() == Language::KO;
    std::string name = korean ? FontName_Ko_Regular : FontName_FredokaOne_Regular;
    auto cached = Fonts.find(name);
    if (cached == Fonts.end()) {
        engine::Font* font = engine::FontLibrary::Instance().Resource(korean ? Ko_Regular : FredokaOne_Regular);
        // A missing face leaves the label on its script's fallback face rather than on no glyphs.
        if (!font)
            Util::Debug::LogWarning("fonts: " + name + " is missing; labels keep their fallback face");
        // A null font is stored too, so a missing face is looked up and logged once, not for every
        // label.
        cached = Fonts.emplace(name, font).first;
    }
    if (label->GetFont() != cached->second)
        label->SetFont(cached->second);
}
