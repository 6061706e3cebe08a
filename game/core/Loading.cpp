/*
 * Keeps the current overlay reachable through one file-wide pointer, set at creation, and switches
 * its objects on and off.
 */
#include "game/core/Loading.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

namespace {

Loading* g_Instance = nullptr;

} // namespace

Loading* Loading::Instance()
{
    return g_Instance;
}

void Loading::Load(const engine::TemplateFields& fields)
{
    root = fields.ObjectAt("root");
    loading1 = fields.ObjectAt("loading1");
}

void Loading::OnCreate()
{
    g_Instance = this;
}

void Loading::OnRelease()
{
    // A newer overlay may have taken the pointer over, and releasing the older one must not clear
    // it.
    if (g_Instance == this)
        g_Instance = nullptr;
}

void Loading::OnBegin()
{
    // An overlay already shown through SetShow before this call stays up.
    if (!m_isShow && root)
        root->SetActive(false);
}

void Loading::SetShow(bool v, LoadingType /*type*/)
{
    Util::Debug::Log(std::string("Loading Set : ") + (v ? "True" : "False"));
    m_isShow = v;
    if (root)
        root->SetActive(v);
    if (v && loading1)
        loading1->SetActive(true);
}
