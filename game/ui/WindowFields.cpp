/*
 * Turns a table id into display text and sets it on a label, which may be null.
 */
#include "game/ui/WindowFields.h"

#include "game/core/TableDataManager.h"

#include "engine/ui/UILabel.h"

std::string WindowFields::Text(int id)
{
    // The table writes line breaks as the two characters \ and n.
    std::string text = TableDataManager::Instance().GetLocalizeText(id);
    // The replacement is one character long, so a break found at 1 resumes the search at 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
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
