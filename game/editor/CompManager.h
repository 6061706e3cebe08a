#pragma once

#include "game/core/BoardEnums.h"
#include "game/editor/EditorEnums.h"

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

#include <vector>

namespace engine {
class Object;
class UISprite;
class UIToggle;
}

class Comp;
class DropComp;
class EtcComp;
class ItemComp;
class PanelComp;

// One palette group: a toggle showing the entry in use and a fold-out list of its entries
// (child "Extension"). Every entry of the scene is also registered by class for lookups.
class CompManager : public engine::Component, public engine::PointerHandler {
public:
    // The fold-out list of entries.
    engine::Object* m_Extension = nullptr;
    // On while an entry of this group is selected.
    engine::UIToggle* m_Toggle = nullptr;
    // The group's picture: the entry it shows.
    engine::UISprite* m_ToggleImage = nullptr;
    Comp* ShowComp = nullptr;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;

    static inline std::vector<ItemComp*> m_ListItemComp;
    static inline std::vector<PanelComp*> m_ListPanelComp;
    static inline std::vector<EtcComp*> m_ListEtcComp;
    static inline std::vector<DropComp*> m_ListDropComp;

    // The first registered entry with exactly those values, or none.
    static ItemComp* GetItemComp(ItemType _type, ColorType _color);
    static PanelComp* GetPanelComp(PanelType _type, int _def);
    static EtcComp* GetEtcComp(EtcType _type);
    static DropComp* GetDropComp(DROP_DIR _dir);
    // Empties the four registries (before the scene is left).
    static void Destory_Comp();
    // Registers an entry by its class, and takes it out again.
    static void Register(Comp* comp);
    static void Unregister(Comp* comp);

    // Shows the entry on the group's toggle and selects it.
    void SetShowComp(Comp* _comp);
    // Selects the entry, switches the group's toggle on and closes the fold-out.
    void SetSelectComp(Comp* _comp);
    // Opens or closes the fold-out.
    void SetShowExtension(bool var);
    // A click on the group's toggle or on one of its entries.
    void EventPointerClick(engine::Object& clicked, engine::PointerButton button);
    // A left click selects (the toggle keeps its entry); a right click opens or closes the fold-out.
    void OnLeftSingleClick(engine::Object& obj);
    void OnRightSingleClick(engine::Object& obj);

    void OnPointerClick(const engine::PointerEvent& e) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    // The entries leave the registry with their group (closed fold-outs tell their entries nothing).
    void OnRelease() override;

private:
    std::vector<Comp*> Entries() const;
};
