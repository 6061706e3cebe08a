/*
 * Turns four flags loaded from a template into animator states and parameters. Init is the common
 * path: activation, a change of the special flag and the end of the pop all run it, and it reads
 * the flags afresh. Animation events come in through OnAnimationEvent, which picks the method that
 * clears the matching parameter.
 */
#include "game/ui/ButtonAniManager.h"

#include "game/core/GameManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Animator.h"

void ButtonAniManager::Load(const engine::TemplateFields& fields)
{
    m_special_ani = fields.Bool("m_special_ani", m_special_ani);
    default_ani = fields.Bool("default_ani", default_ani);
    button_diplay = fields.Bool("button_diplay", button_diplay);
    button_pop = fields.Bool("button_pop", button_pop);
}

void ButtonAniManager::OnCreate() { m_animator = GetObject().GetComponent<engine::Animator>(); }

void ButtonAniManager::Init()
{
    if (!m_animator)
        return;
    if (m_animator->GetBool("BUTTON_PRESS"))
        m_animator->SetBool("BUTTON_PRESS", false);
    // default_ani wins: with both flags true "Button" plays and the special state is not reached.
    if (default_ani)
        m_animator->Play("Button");
    else if (m_special_ani)
        m_animator->Play("Button_Special");
    if (button_diplay)
        m_animator->Play("Button_Display");
    if (GameManager::Instance() && button_pop)
        m_animator->SetBool("BUTTON_POP", true);
}

void ButtonAniManager::special_ani(bool value)
{
    if (m_special_ani && !value)
        SetPressAni();
    m_special_ani = value;
    Init();
}

void ButtonAniManager::SetPressAni()
{
    if (!m_animator)
        return;
    m_animator->SetBool("BUTTON_PRESS", true);
    m_animator->Play("Button_press");
}

void ButtonAniManager::SetPressAniEnd()
{
    if (m_animator)
        m_animator->SetBool("BUTTON_PRESS", false);
}

void ButtonAniManager::ButtonDisplayEnd()
{
    if (m_animator)
        m_animator->SetBool("BUTTON_DISPLAY", false);
}

void ButtonAniManager::EndButtonPop()
{
    if (m_animator)
        m_animator->SetBool("BUTTON_POP", false);
    // Cleared before Init runs, which could otherwise set BUTTON_POP again.
    button_pop = false;
    // From here the two flags exclude each other, so a special button gets past the default_ani
    // test in Init.
    default_ani = !m_special_ani;
    Init();
}

bool ButtonAniManager::OnAnimationEvent(const std::string& method, const std::string&)
{
    if (method == "SetPressAniEnd")
        SetPressAniEnd();
    else if (method == "ButtonDisplayEnd")
        ButtonDisplayEnd();
    else if (method == "EndButtonPop")
        EndButtonPop();
    else
        return false;
    return true;
}
