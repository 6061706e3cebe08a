#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/SortKeySource.h"

namespace engine {

// An on/off switch clicked through a collider on its object; its check mark object is shown
// while on. Toggles sharing a group number act as radio buttons: one on at a time.
class UIToggle : public Component, public PointerHandler, public SortKeySource {
public:
    // On or off.
    bool Value() const { return m_value; }
    // Switches; in a group, switching one on switches the others off.
    void SetValue(bool on);

    // Radio group number; 0 is none.
    int Group() const { return m_group; }
    void SetGroup(int group) { m_group = group; }
    // In a group: whether clicking the one that is on may switch it off.
    void SetOptionCanBeNone(bool on) { m_canBeNone = on; }
    // The object shown while the toggle is on.
    void SetCheckMark(Object* mark);

    // The toggle of a group that is on, or none.
    static UIToggle* ActiveIn(int group);

    // Raised with the new value when it switches.
    Event<bool>& Changed() { return m_changed; }

    void OnPointerClick(const PointerEvent& e) override;

    // Touch order from the widget on the object, else from the widgets below it.
    SortKey GetSortKey() const override;

    void Load(const TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    void Show();

    bool m_value = false;
    int m_group = 0;
    bool m_canBeNone = false;
    Object* m_checkMark = nullptr;
    Event<bool> m_changed;
};

}  // namespace engine
