/*
 * Keeps one list of the active toggles and uses it to hold a radio group to a single lit member. A
 * click goes through OnPointerClick to SetValue, which turns off the active others of the group
 * before it stores its own value, updates the check mark and raises the event. Load writes the
 * fields directly, without events or group handling, and OnCreate brings the check mark in line
 * with the stored value.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<UIToggle*>& Live()
{
    static std::vector<UIToggle*> toggles;
    return toggles;
}

}  // namespace

void UIToggle::SetCheckMark(Object* mark)
{
    m_checkMark = mark;
    Show();
}

void UIToggle::Show()
{
    if (m_checkMark && m_checkMark->ActiveSelf() != m_value) m_checkMark->SetActive(m_value);
}

void UIToggle::SetValue(bool on)
{
    if (on == m_value) return;
    if (on && m_group != 0) {
        // Copy: switching others off raises their events, which may change the list.
        std::vector<UIToggle*> others = Live();
        for (UIToggle* t : others) {
            if (t != this && t->m_group == m_group && t->m_value) t->SetValue(false);
        }
    }
    // Stored before the event is raised, so a handler that reads Value or ActiveIn sees the new
    // state.
    m_value = on;
    Show();
    m_changed.Raise(m_value);
}

UIToggle* UIToggle::ActiveIn(int group)
{
    for (UIToggle* t : Live())
        if (t->m_group == group && t->m_value) return t;
    return nullptr;
}

void UIToggle::OnPointerClick(const PointerEvent& e)
{
    // Clipped away by its panel: not there to be clicked.
    if (UIPanel* panel = UIPanel::Find(GetObject()); panel && !panel->IsVisible(e.world)) return;
    // The lit member of a group ignores clicks unless none may be on; SetValue(false) from code is
    // not held to this.
    if (m_group != 0 && m_value && !m_canBeNone) return;
    SetValue(!m_value);
}

void UIToggle::OnCreate() { Show(); }

void UIToggle::OnActivate()
{
    auto& live = Live();
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}

void UIToggle::OnDeactivate()
{
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Removing twice does no harm, and a released toggle must not leave its pointer in the list.
void UIToggle::OnRelease() { OnDeactivate(); }

SortKey UIToggle::GetSortKey() const { return UIWidget::SortKeyOf(GetObject()); }

void UIToggle::Load(const TemplateFields& fields)
{
    m_value = fields.Bool("value", m_value);
    m_group = fields.Int("group", m_group);
    m_canBeNone = fields.Bool("optionCanBeNone", m_canBeNone);
    if (fields.Has("checkMark")) m_checkMark = fields.ObjectAt("checkMark");
}

}  // namespace engine
