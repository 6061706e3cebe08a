#include "game/ui/UI_ThreeMatch.h"

UI_ThreeMatch* UI_ThreeMatch::Instance() { return s_Instance; }

void UI_ThreeMatch::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void UI_ThreeMatch::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void UI_ThreeMatch::JellyMon_Select(bool) {}

void UI_ThreeMatch::CashItemUse(Board*) {}

void UI_ThreeMatch::ScoreText(int, const engine::Vec3&, ColorType) {}

void UI_ThreeMatch::ScoreUpdate(int) {}

void UI_ThreeMatch::UI_Init()
{
    m_cashUseCnt = {};
}

void UI_ThreeMatch::SetBackground(int) {}

void UI_ThreeMatch::ShufflingText() {}

void UI_ThreeMatch::MoveLimitSetting(int) {}

void UI_ThreeMatch::MoveWarning() {}
