/*
 * Opens windows without templates: an id in refused yields null, otherwise a window is found or
 * built, switched on and initialised. Recording windows get the same call log as the manager, so
 * one log shows the order of events across them.
 */
#include "tests/support/RecordingWindowManager.h"

#include "tests/support/CallLog.h"
#include "tests/support/RecordingContinueWindow.h"
#include "tests/support/RecordingMissionWindow.h"
#include "tests/support/RecordingNoticeWindow.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <string>

BaseWindow* RecordingWindowManager::Open(WindowIds id)
{
    const std::string name(engine::EnumName(id).value_or("?"));
    // Checked before the lookup, so an id refused after its window was made also yields null.
    if (refused.count(id)) {
        if (log)
            log->Add("windows:refused " + name);
        return nullptr;
    }
    if (log)
        log->Add("windows:open " + name);
    BaseWindow* window = GetWindow(id);
    if (!window) {
        engine::Object& object = GetObject().GetScene()->CreateObject(name, &GetObject());
        switch (id) {
        case WindowIds::mission_window: window = &object.AddComponent<RecordingMissionWindow>(log); break;
        case WindowIds::game_continue_window: window = &object.AddComponent<RecordingContinueWindow>(log); break;
        case WindowIds::notice_window: window = &object.AddComponent<RecordingNoticeWindow>(log); break;
        default: window = &object.AddComponent<BaseWindow>(); break;
        }
        m_windowList[id] = window;
    }
    window->GetObject().SetActive(true);
    // Runs on every opening, for a reused window as well as a new one.
    window->OnInit();
    return window;
}

void RecordingWindowManager::CloseAll()
{
    if (log)
        log->Add("windows:CloseAll");
    WindowManager::CloseAll();
}
