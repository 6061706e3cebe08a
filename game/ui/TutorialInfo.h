#pragma once

#include "game/core/BoardEnums.h"
#include "game/ui/BoardInfo.h"
#include "game/ui/TargetInfo.h"

#include "engine/core/Component.h"
#include "engine/io/EnumNames.h"

#include <vector>

// Where a tutorial page's character would stand; kept with the page, not drawn.
ENGINE_NAMED_ENUM(TutorialCharacterPosition, int, None = 0, Left = 1, Right = 2)

// One page of a stage's tutorial: its text, the cells and display parts it opens, and the
// colours it forces on the pieces that fall in next.
class TutorialInfo : public engine::Component {
public:
    int m_Stage = 0;
    int m_Page = 0;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<TargetInfo> List_MaskTarget;
    TutorialCharacterPosition CharacterPosition = TutorialCharacterPosition::Right;
    // Local height of the talk box on this page.
    float m_TalkBox_Hight = 0;
    // The arrow stands below its target (else above).
    bool m_ArrowBottom = false;
    bool m_BtnBottom = false;
    // Id of the page's text in the text table.
    int m_TextTableIndex = 0;
    // Colours of the next pieces that fall in at the top (empty: none forced).
    std::vector<ColorType> List_Seed;

    // The page asks for a swap.
    bool HasTouchCells() const;

    // Reads the page's fields; cells and targets as lists of objects.
    void Load(const engine::TemplateFields& fields) override;
};
