#pragma once

#include "game/core/BoardEnums.h"

#include "engine/core/Component.h"

#include <map>
#include <vector>

namespace engine {
class Object;
class Template;
class TemplateFields;
}

class Panel;

// One registry entry: the template that makes panels of a kind.
struct PanelObj {
    PanelType m_PanelType = PanelType::Default_Full;
    const engine::Template* m_PanelObj = nullptr;
};

// The scene's registry of panel templates by kind.
class PanelManager : public engine::Component {
public:
    // The registry of the scene, or none.
    static PanelManager* Instance();

    // Set in the scene; every kind of the panel table when left empty.
    std::vector<PanelObj> List_Panel;
    // Template flags by kind without an instance on the board (the stage painter reads them).
    std::map<PanelType, Panel*> Dic_PanelInfo;

    // A pooled panel of that kind under parent; none when the kind is not registered.
    Panel* CreatePanel(PanelType type, engine::Object* parent);
    // The template's own panel of that kind, for reading its flags; none when not registered.
    Panel* GetPanelInfo(PanelType type) const;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    const engine::Template* FindTemplate(PanelType type) const;
    void FillPanelInfo();

    engine::Object* m_InfoHolder = nullptr;
    static inline PanelManager* s_Instance = nullptr;
};
