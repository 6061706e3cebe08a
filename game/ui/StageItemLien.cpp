/*
 * Finds the buttons a template lists for one row and deals stage records out to them in order, a
 * button past the end of the records getting none.
 */
#include "game/ui/StageItemLien.h"

#include "game/ui/StageItem.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

void StageItemLien::Load(const engine::TemplateFields& fields)
{
    Items.clear();
    const auto& list = fields.Json().find("Items");
    if (list == fields.Json().end() || !list->is_array())
        return;
    for (const auto& path : *list) {
        engine::Object* o = path.is_string() ? fields.Root().Find(path.get<std::string>()) : nullptr;
        // An empty path stands for the root object itself; a path that leads to no StageItem
        // leaves no gap.
        if (path.is_string() && path.get<std::string>().empty())
            o = &fields.Root();
        if (StageItem* item = o ? o->GetComponent<StageItem>() : nullptr)
            Items.push_back(item);
    }
}

void StageItemLien::Init(const std::vector<StageData>& datas)
{
    for (int j = 0; j < ItemCount(); ++j)
        Items[j]->Init(j < static_cast<int>(datas.size()) ? std::optional<StageData>(datas[j]) : std::nullopt);
    // Three records for four buttons fill three of them but keep the row hidden.
    GetObject().SetActive(!datas.empty() && static_cast<int>(datas.size()) >= ItemCount());
}

StageItem* StageItemLien::FindStageToStageIndex(int index) const
{
    for (StageItem* item : Items)
        if (item->m_StageData && item->m_StageData->StageNum == index)
            return item;
    return nullptr;
}
