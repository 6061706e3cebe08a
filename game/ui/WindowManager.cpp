#include "game/ui/WindowManager.h"

#include "game/core/Debug.h"
#include "game/ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/io/Template.h"

#include <string>
#include <vector>

WindowManager* WindowManager::Instance() { return s_Instance; }

void WindowManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void WindowManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

BaseWindow* WindowManager::Open(WindowIds id)
{
    BaseWindow* window = GetWindow(id);
    if (!window) {
        const std::string path = "ui/" + std::string(engine::EnumName(id).value_or("none"));
        const engine::Template* prototype = engine::Template::Find(path);
        if (!prototype)
            return nullptr;
        engine::Object* object = prototype->Instantiate(m_windowRoot ? m_windowRoot : &GetObject());
        if (!object)
            return nullptr;
        window = object->GetComponent<BaseWindow>();
        if (!window) {
            Util::Debug::LogError("window template without a window: " + path);
            object->Destroy();
            return nullptr;
        }
        m_windowList[id] = window;
    }
    window->GetObject().SetActive(true);
    window->OnInit();
    return window;
}

BaseWindow* WindowManager::GetWindow(WindowIds id) const
{
    auto it = m_windowList.find(id);
    return it == m_windowList.end() ? nullptr : it->second;
}

bool WindowManager::IsActive(WindowIds id) const
{
    BaseWindow* window = GetWindow(id);
    return window && window->GetObject().ActiveSelf();
}

void WindowManager::Close(WindowIds id)
{
    Close(GetWindow(id));
}

void WindowManager::Close(BaseWindow* window)
{
    if (window)
        window->GetObject().SetActive(false);
}

void WindowManager::CloseAll()
{
    std::vector<BaseWindow*> open;
    for (auto& [id, window] : m_windowList)
        if (window->GetObject().ActiveSelf())
            open.push_back(window);
    for (BaseWindow* window : open)
        window->GetObject().SetActive(false);
}
