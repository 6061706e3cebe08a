#pragma once

#include "game/core/AppEnums.h"

#include "engine/core/Component.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
class Object;
}

class BaseWindow;
class BackBaseWindow;

// Keys the window registry by the ids' integer values.
struct WindowIdComparer {
    bool operator()(WindowIds a, WindowIds b) const { return static_cast<int>(a) == static_cast<int>(b); }
    std::size_t operator()(WindowIds id) const { return std::hash<int>()(static_cast<int>(id)); }
};

// Opens and closes the game's windows. A window is loaded from its template "ui/NAME" on its
// first opening and kept for the rest of the run. The windows that answer the back key are
// stacked; a dimming background lies just under the topmost one. The back key closes the top
// window, or asks to quit on the title and map and pauses a stage; coming back from the
// background in a stage pauses it.
class WindowManager : public engine::Component {
public:
    // The window manager of the game scene, or none.
    static WindowManager* Instance();

    // The object the windows are created under (this one's object when unset).
    engine::Object* m_windowRoot = nullptr;
    // The dimming background; its panel is moved just under the top window.
    engine::Object* m_background = nullptr;
    // A store purchase is in flight: the return from the background shows nothing.
    bool setNotAd = false;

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
    // The registered window as its class, or none; loads nothing.
    template <class T>
    T* GetWindow(WindowIds id) const
    {
        return dynamic_cast<T*>(GetWindow(id));
    }
    // Whether the window is registered and shown.
    bool IsActive(WindowIds id) const;
    // Hides one window (its close action runs).
    virtual void Close(WindowIds id);
    virtual void Close(BaseWindow* window);
    // Hides every shown window (each one's close action runs).
    virtual void CloseAll();
    // Puts the dimming background just under the top window, or hides it with none open.
    void BackgroundSetting();
    // Changes an object's active state only when it exists and the state differs.
    static void SetActive(engine::Object* object, bool active);

    // The stacked windows, in opening order (the last is on top).
    const std::vector<BackBaseWindow*>& BackWindows() const { return m_backWindowList; }
    // A window being destroyed is dropped from the registry and the stack.
    void Forget(BaseWindow* window);

    // Whether an advertisement covers the game now.
    virtual bool IsShowAd() const;
    // Whether an interstitial advertisement is due.
    virtual bool IsInterstitial() const;
    // Shows the due interstitial; done runs when it is over (at once when none could show).
    virtual void ShowInterstitial(std::function<void()> done);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnRelease() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    std::vector<BackBaseWindow*> m_backWindowList;
    std::unordered_map<WindowIds, BaseWindow*, WindowIdComparer, WindowIdComparer> m_windowList;
    // The application went to the background and has not come back yet.
    bool isPause = false;

private:
    BaseWindow* LoadWindow(WindowIds id);
    void Stack(BackBaseWindow& window);
    void Unstack(BaseWindow* window);
    void BackKey();
    void ComeBack();
    void PlayPopup() const;

    static inline WindowManager* s_Instance = nullptr;
};
