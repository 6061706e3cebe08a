#pragma once

#include "game/core/StateEnums.h"

#include "engine/core/Component.h"

namespace engine {
class Object;
}

// The overlay shown while a store or cloud operation works.
class Loading : public engine::Component {
public:
    // The overlay of the scene, or none.
    static Loading* Instance();

    // The overlay's root, whether it is shown, and its spinner.
    engine::Object* root = nullptr;
    bool m_isShow = false;
    engine::Object* loading1 = nullptr;

    // Shows or hides the overlay; showing also starts the spinner (for both looks).
    void SetShow(bool v, LoadingType type);

    // Takes "root" and "loading1" as object paths of the template.
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;
};
