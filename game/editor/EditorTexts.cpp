#include "game/editor/EditorTexts.h"

#include "game/core/TableDataManager.h"

#include <string_view>

std::string EditorTexts::Text(int id)
{
    TableDataManager& tables = TableDataManager::Instance();
    if (tables.m_LocalizingData.empty())
        tables.Load_LocalizingTable();
    return tables.GetLocalizeText(id);
}

std::string EditorTexts::RefusalText(const std::string& fault)
{
    constexpr std::string_view loop = "DropDirs loop back to cell ";
    if (fault.rfind(loop, 0) == 0) {
        std::string text = Text(DropLoop);
        if (std::size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, fault.substr(loop.size()));
        return text;
    }
    if (fault == "appearColor has no colour" || fault.rfind("appearColor has 0 colours", 0) == 0)
        return Text(NoColour);
    if (fault.rfind("appearColor has ", 0) == 0)
        return Text(TooFewColours);
    return Text(Unsound);
}
