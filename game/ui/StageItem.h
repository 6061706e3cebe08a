#pragma once

#include "game/ui/StageData.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
class UILabel;
class UISprite;
}

// One stage button of the world map: number, cover when closed, best stars, the highlight of
// the next stage; a tap starts the stage.
class StageItem : public engine::Component {
public:
    // The next star reveal is immediate (set by the result window's next-level button).
    static inline bool isNextPlayButtonClick = true;

    // The record shown, or none (the button is hidden).
    std::optional<StageData> m_StageData;
    // The three star sprites, the stars group, the cover, the background and the highlight.
    std::vector<engine::UISprite*> m_Stars;
    engine::Object* m_StarObj = nullptr;
    engine::Object* m_Cover = nullptr;
    engine::Object* m_Back = nullptr;
    engine::Object* m_Select = nullptr;
    engine::UISprite* m_BackSprite = nullptr;
    engine::UILabel* m_StageNum = nullptr;
    // Background sprites and number colours, one per row of four, used in turn.
    std::vector<std::string> m_backAtlasName;
    std::vector<engine::Color> m_labelColors;

    // Shows a record, or hides the button for none.
    void Init(const std::optional<StageData>& data);
    // Reveals stars up to starCount (animated unless the next-level button asked otherwise).
    void StarDisplay(int starCount);
    // The button: plays the click and starts the stage.
    void OnStageStartButtonClick();

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    engine::Task Co_StarDisplay(int from, int starCount);
};
