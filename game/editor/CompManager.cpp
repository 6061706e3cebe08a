/*
 * Runs the palette groups and the scene-wide lists of their entries. On creation a group prepares
 * and registers the entries under its fold-out, and at the start it shows the first of them.
 * Clicks on the toggle or on an entry both arrive at EventPointerClick, which selects through the
 * EditorManager or opens the fold-out. The four lists are shared by the groups and hold plain
 * pointers without owning them, so entries must be unregistered before they go.
 */
#include "game/editor/CompManager.h"

#include "game/editor/Comp.h"
#include "game/editor/DropComp.h"
#include "game/editor/EditorManager.h"
#include "game/editor/EtcComp.h"
#include "game/editor/ItemComp.h"
#include "game/editor/PanelComp.h"

#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

#include <algorithm>

namespace {

// Entries stand 60 units apart in the fold-out.
constexpr float EntryPitch = 60.0f;

// Searches in order of registration, so of two equal entries the earlier one is found.
template <typename T, typename Match>
T* FirstOf(const std::vector<T*>& list, Match match)
{
    auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : *it;
}

// When either picture is missing, the target keeps the look it had.
void CopyLook(engine::UISprite* to, const engine::UISprite* from)
{
    if (!to || !from)
        return;
    to->SetSprite(from->AtlasName(), from->SpriteName());
    to->SetColor(from->GetColor());
}

} // namespace

ItemComp* CompManager::GetItemComp(ItemType _type, ColorType _color)
{
    return FirstOf(m_ListItemComp, [&](ItemComp* c) { return c->m_ItemType == _type && c->m_ColorType == _color; });
}

PanelComp* CompManager::GetPanelComp(PanelType _type, int _def)
{
    return FirstOf(m_ListPanelComp, [&](PanelComp* c) { return c->m_PanelType == _type && c->Defence == _def; });
}

EtcComp* CompManager::GetEtcComp(EtcType _type)
{
    return FirstOf(m_ListEtcComp, [&](EtcComp* c) { return c->m_EtcType == _type; });
}

DropComp* CompManager::GetDropComp(DROP_DIR _dir)
{
    return FirstOf(m_ListDropComp, [&](DropComp* c) { return c->m_DropDir == _dir; });
}

// Drops the pointers alone; the entries themselves live on in the scene.
void CompManager::Destory_Comp()
{
    m_ListItemComp.clear();
    m_ListPanelComp.clear();
    m_ListEtcComp.clear();
    m_ListDropComp.clear();
}

// An entry of none of the four classes is left out. Nothing checks for duplicates, so an entry
// must be registered once.
void CompManager::Register(Comp* comp)
{
    if (auto* item = dynamic_cast<ItemComp*>(comp))
        m_ListItemComp.push_back(item);
    else if (auto* panel = dynamic_cast<PanelComp*>(comp))
        m_ListPanelComp.push_back(panel);
    else if (auto* etc = dynamic_cast<EtcComp*>(comp))
        m_ListEtcComp.push_back(etc);
    else if (auto* drop = dynamic_cast<DropComp*>(comp))
        m_ListDropComp.push_back(drop);
}

// Compares addresses, so the class need not be known. A pointer found in no list changes nothing,
// which lets both the entry and its group call this.
void CompManager::Unregister(Comp* comp)
{
    std::erase(m_ListItemComp, comp);
    std::erase(m_ListPanelComp, comp);
    std::erase(m_ListEtcComp, comp);
    std::erase(m_ListDropComp, comp);
}

std::vector<Comp*> CompManager::Entries() const
{
    std::vector<Comp*> entries;
    if (m_Extension)
        entries = m_Extension->GetComponentsInChildren<Comp>(true);
    return entries;
}

void CompManager::OnCreate()
{
    m_Extension = GetObject().FindChild("Extension");
    // The background grows with the number of children: three make it 60 by 180.
    if (m_Extension)
        if (auto* back = m_Extension->GetComponent<engine::UISprite>())
            back->SetSize(EntryPitch, EntryPitch * static_cast<float>(m_Extension->ChildCount()));
    if (engine::Object* toggle = GetObject().FindChild("Toggle"))
        m_Toggle = toggle->GetComponent<engine::UIToggle>();
    m_ToggleImage = GetObject().GetComponent<engine::UISprite>();
    for (Comp* comp : Entries()) {
        comp->Init();
        Register(comp);
    }
    SetShowExtension(false);
}

// Showing the first entry also makes it the editor's selection, but leaves the toggle as it is.
void CompManager::OnBegin()
{
    std::vector<Comp*> entries = Entries();
    Ext_Cnt = static_cast<int>(entries.size());
    if (!entries.empty())
        SetShowComp(entries.front());
}

void CompManager::OnRelease()
{
    for (Comp* comp : Entries())
        Unregister(comp);
}

void CompManager::SetShowComp(Comp* _comp)
{
    if (!_comp)
        return;
    CopyLook(m_ToggleImage, _comp->m_Image);
    ShowComp = _comp;
    if (EditorManager* editor = EditorManager::Instance())
        editor->SetSelectComp(_comp);
}

// Leaves the group's picture and ShowComp alone; a click on an entry therefore goes through
// SetShowComp first.
void CompManager::SetSelectComp(Comp* _comp)
{
    if (EditorManager* editor = EditorManager::Instance())
        editor->SetSelectComp(_comp);
    if (m_Toggle)
        m_Toggle->SetValue(true);
    SetShowExtension(false);
}

void CompManager::SetShowExtension(bool var)
{
    m_ShowExtention = var;
    if (m_Extension)
        m_Extension->SetActive(var);
}

void CompManager::EventPointerClick(engine::Object& clicked, engine::PointerButton button)
{
    if (button == engine::PointerButton::Right)
        OnRightSingleClick(clicked);
    else if (button == engine::PointerButton::Left)
        OnLeftSingleClick(clicked);
}

void CompManager::OnLeftSingleClick(engine::Object& obj)
{
    // A click on the group itself reuses the entry it shows. A clicked object without an entry
    // gives null, and then nothing is selected.
    Comp* comp = ShowComp;
    if (&obj != &GetObject()) {
        comp = obj.GetComponent<Comp>();
        SetShowComp(comp);
    }
    if (comp)
        SetSelectComp(comp);
}

void CompManager::OnRightSingleClick(engine::Object& obj)
{
    // With fewer than two entries there is nothing to choose from, so the right click selects like
    // a left one.
    if (Ext_Cnt >= 2)
        SetShowExtension(!m_ShowExtention);
    else
        OnLeftSingleClick(obj);
}

void CompManager::OnPointerClick(const engine::PointerEvent& e)
{
    EventPointerClick(GetObject(), e.button);
}
