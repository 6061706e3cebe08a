#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
class Scene;
class UIRoot;
}

// In a game scene started by the editor's play: the stage handed over in memory is the one
// started, and a small button leads back to the editor.
class EditorPlay : public engine::Component {
public:
    // The template of the button.
    static inline const char* ButtonTemplate = "ui/editor_play";

    // In a game scene just built: when the editor handed a stage over, points the scene's start
    // at it and adds the way back. True when it did.
    static bool AttachIfHanded(engine::Scene& scene);

    // The stage number being played from the editor.
    int m_Stage = 0;

protected:
    void OnBegin() override;
    void OnLateFrame() override;

private:
    engine::Object* m_Corner = nullptr;
    engine::UIRoot* m_Root = nullptr;
};
