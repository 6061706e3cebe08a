/*
 * OnBegin shows the logo, if there is one, and starts a task that waits and then loads the scene
 * "Threematch".
 */
#include "game/ui/Splash.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

void Splash::Load(const engine::TemplateFields& fields) { m_Logo = fields.ObjectAt("m_Logo"); }

void Splash::OnBegin()
{
    if (m_Logo)
        m_Logo->SetActive(true);
    StartTask(CompanylogoStart());
}

engine::Task Splash::CompanylogoStart()
{
    co_await engine::WaitSeconds{0.9f};
    engine::Engine::Get().LoadScene("Threematch");
}
