/*
 * Keeps the text the label holds when the component is created and adds it to the list once the
 * component begins, with the scroll value at 0 then and at each activation.
 */
#include "game/ui/AddUITextList.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITextList.h"

void AddUITextList::Load(const engine::TemplateFields& fields)
{
    if (fields.Has("m_UITextList"))
        m_UITextList = fields.ComponentAt<engine::UITextList>("m_UITextList");
}

void AddUITextList::OnCreate()
{
    // A list named in the template takes precedence over one on the same object.
    if (!m_UITextList)
        m_UITextList = GetObject().GetComponent<engine::UITextList>();
    if (m_UITextList && m_UITextList->Label())
        m_Text = m_UITextList->Label()->Text();
}

void AddUITextList::OnActivate()
{
    if (m_UITextList)
        m_UITextList->SetScrollValue(0);
}

void AddUITextList::OnBegin()
{
    if (!m_UITextList)
        return;
    m_UITextList->SetScrollValue(0);
    m_UITextList->Add(m_Text);
}
