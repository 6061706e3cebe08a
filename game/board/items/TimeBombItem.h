#pragma once

#include "game/board/Item.h"

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class TextMesh;
class UITweenScale;
}

// The time bomb: counts the accepted swaps down; at 0 the stage is lost.
class TimeBombItem : public Item {
public:
    // Time bombs active on the field.
    static inline int m_Count = 0;
    // From these counts on the bomb warns: pulses at 5 and 4, alarm from 3.
    static constexpr int TimeBombAlarmValue1 = 5;
    static constexpr int TimeBombAlarmValue2 = 3;

    // The count over the bomb.
    engine::TextMesh* m_Text = nullptr;
    // The continuous alarm pulse, on from the alarm count.
    engine::UITweenScale* m_TweenScale = nullptr;
    // Swaps left.
    int m_Value = 0;
    // The next count change is the first of this life (no warning then).
    bool m_Firstset = true;
    // The running warning pulse.
    engine::TweenHandle m_Seq;

    // The count; setting it shows it and warns.
    int m_TimeBombCnt() const { return m_Value; }
    void m_TimeBombCnt(int v);

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void SetSprite(int index) override;
    void Brust(std::function<void()> Complete) override;
    void MissionApply() override;
    // One accepted swap.
    void SwitchingApply();
    // The count's colour for a piece colour (white for all).
    static engine::Color GetTextColor(ColorType color);
    // True while the continuous alarm runs.
    bool IsAlarmOn() const;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // Stops the warning pulse and puts the piece back to scale 1.
    void StopSeq();
    void AlarmOff();
    // Two 1.5 pulses; then runs onDone.
    void Pulse(std::function<void()> onDone);
};
