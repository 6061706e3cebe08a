/*
 * Maps panel kinds to templates and serves both pooled panels for the board and inactive sample
 * panels for reading flags. Load takes the scene's entries, and OnCreate falls back to the whole
 * panel table when there are none. The samples are built last, from the finished list. CreatePanel
 * draws on the templates and the pool, while GetPanelInfo looks up a sample and creates nothing.
 */
#include "game/board/PanelManager.h"

#include "game/board/Panel.h"
#include "game/board/PanelTable.h"
#include "game/core/Debug.h"
#include "game/core/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Template.h"
#include "engine/io/TemplateFields.h"

PanelManager* PanelManager::Instance() { return s_Instance; }

void PanelManager::Load(const engine::TemplateFields& fields)
{
    const nlohmann::json& json = fields.Json();
    if (!json.contains("List_Panel") || !json["List_Panel"].is_array())
        return;
    // A bad entry is logged and skipped, so the rest still register. If none survives, the list
    // stays empty and OnCreate fills it from the table.
    for (const nlohmann::json& entry : json["List_Panel"]) {
        std::optional<PanelType> type;
        if (entry.contains("m_PanelType") && entry["m_PanelType"].is_string())
            type = engine::EnumFromName<PanelType>(entry["m_PanelType"].get<std::string>());
        const engine::Template* prototype = nullptr;
        if (entry.contains("m_PanelObj") && entry["m_PanelObj"].is_string())
            prototype = engine::Template::Find(entry["m_PanelObj"].get<std::string>());
        if (!type || !prototype) {
            Util::Debug::LogError("PanelManager: skipped a registry entry " + entry.dump());
            continue;
        }
        List_Panel.push_back({*type, prototype});
    }
}

void PanelManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
    // Relies on Load having run before, as an empty list is the sign that the scene named no
    // kinds.
    if (List_Panel.empty())
        for (const PanelInfo& info : PanelTable::All()) {
            const engine::Template* prototype = engine::Template::Find(PanelTable::TemplatePath(info.type));
            if (prototype)
                List_Panel.push_back({info.type, prototype});
            else
                Util::Debug::LogError("PanelManager: no template for " + engine::EnumToString(info.type));
        }
    FillPanelInfo();
}

void PanelManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void PanelManager::FillPanelInfo()
{
    Dic_PanelInfo.clear();
    // Kept inactive, so these copies only carry the templates' fields and never play.
    m_InfoHolder = &GetObject().GetScene()->CreateObject("PanelInfo", &GetObject());
    // Switched off before the copies are made under it, so none of them starts out in an active
    // parent.
    m_InfoHolder->SetActive(false);
    for (const PanelObj& entry : List_Panel) {
        // For a kind listed twice the first entry wins, as in FindTemplate, so the flags read here
        // match the panels that CreatePanel makes.
        if (!entry.m_PanelObj || Dic_PanelInfo.count(entry.m_PanelType))
            continue;
        engine::Object* copy = entry.m_PanelObj->Instantiate(m_InfoHolder);
        Panel* panel = copy ? copy->GetComponent<Panel>() : nullptr;
        // A template without a Panel component gets no sample, and GetPanelInfo then answers null
        // for its kind.
        if (panel)
            Dic_PanelInfo[entry.m_PanelType] = panel;
    }
}

const engine::Template* PanelManager::FindTemplate(PanelType type) const
{
    for (const PanelObj& entry : List_Panel)
        if (entry.m_PanelType == type)
            return entry.m_PanelObj;
    return nullptr;
}

Panel* PanelManager::CreatePanel(PanelType type, engine::Object* parent)
{
    const engine::Template* prototype = FindTemplate(type);
    ObjectPool* pool = ObjectPool::Instance();
    if (!prototype || !pool)
        return nullptr;
    return pool->GetObject<Panel>(prototype, parent);
}

// The result is one shared sample per kind: read its flags, but don't change it or place it on the
// board.
Panel* PanelManager::GetPanelInfo(PanelType type) const
{
    auto it = Dic_PanelInfo.find(type);
    return it == Dic_PanelInfo.end() ? nullptr : it->second;
}
