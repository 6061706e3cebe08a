#pragma once

#include "game/core/AppEnums.h"

#include "engine/core/Component.h"

#include <map>

namespace engine {
class Object;
}

class BaseWindow;

// Opens and closes the game's windows. A window is loaded from its template "ui/NAME" on
// its first opening and kept for the rest of the run.
class WindowManager : public engine::Component {
public:
    // The window manager of the game scene, or none.
    static WindowManager* Instance();

    // True while a store purchase is in flight: the return from the store's sheet shows nothing.
    bool setNotAd = false;
    // The object the windows are created under (this one's object when unset).
    engine::Object* m_windowRoot = nullptr;

    // Shows a window, loading it on first use; none when its template is missing or has no window.
    virtual BaseWindow* Open(WindowIds id);
    // Open, as the window's own class; none when it is not one.
    template <class T>
    T* Open(WindowIds id)
    {
        return dynamic_cast<T*>(Open(id));
    }
    // The registered window, or none; loads nothing.
    BaseWindow* GetWindow(WindowIds id) const;
    // Whether the window is registered and shown.
    bool IsActive(WindowIds id) const;
    // Hides one window (its close action runs).
    virtual void Close(WindowIds id);
    virtual void Close(BaseWindow* window);
    // Hides every shown window (each one's close action runs).
    virtual void CloseAll();

protected:
    void OnCreate() override;
    void OnRelease() override;

    std::map<WindowIds, BaseWindow*> m_windowList;

private:
    static inline WindowManager* s_Instance = nullptr;
};
