#pragma once

#include "game/board/Item.h"

class ItemEyeAni;

// The jelly bear: climbs its drop path each move until it leaves the field.
class JellyBearItem : public Item {
public:
    // Bears active on the field.
    static inline int m_Count = 0;
    // The eye blink child, when the template has one.
    ItemEyeAni* m_EyeAni = nullptr;

    void Brust(std::function<void()> Complete) override;
    void MissionApply() override;
    // The eyes follow the look.
    void SetSprite(int index) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
};
