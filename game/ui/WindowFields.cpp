#include "game/ui/WindowFields.h"

#include "game/core/TableDataManager.h"

#include "engine/ui/UILabel.h"

std::string WindowFields::Text(int id)
{
    return TableDataManager::Instance().GetLocalizeText(id);
}

void WindowFields::SetText(engine::UILabel* label, int id)
{
    SetText(label, Text(id));
}

void WindowFields::SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}
