#pragma once

#include "game/board/Item.h"
#include "game/core/MissionEnums.h"

#include "engine/task/Task.h"

#include <initializer_list>

namespace engine {
class ParticleSystem;
}

class AbilityManager;

// Common ground of the pieces made from a match: light, burst, combine and mission credit.
class SpecialItem : public Item {
public:
    // Light effect in the piece colour, or none.
    engine::ParticleSystem* Light = nullptr;

protected:
    // A partner kind and the extra credit a combine with it earns.
    struct ComboCredit {
        ItemType partner;
        MissionKind kind;
    };

    void OnCreate() override;

    // Runs the piece's own ability one frame before ending, or only bursts without a manager.
    void StartBrust(void (AbilityManager::*ability)(Board*, ColorType), const char* who, std::function<void()> Complete);
    // Ends the base combine; returns the manager, or completes and returns null without one.
    AbilityManager* BeginCombine(ItemType combinetype, std::function<void()>& Complete);
    // Credits the piece once, plus the combo credit of its recorded partner.
    void ApplyMissions(MissionKind own, std::initializer_list<ComboCredit> combos);
    // Tints the light on the line pieces' shared sheet of six colour frames.
    void TintLineLight(ColorType color);
    static void Finish(std::function<void()>& Complete);

private:
    engine::Task Co_Brust(void (AbilityManager::*ability)(Board*, ColorType), const char* who,
                          std::function<void()> Complete);
};
