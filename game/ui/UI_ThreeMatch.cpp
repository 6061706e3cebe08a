#include "game/ui/UI_ThreeMatch.h"

UI_ThreeMatch* UI_ThreeMatch::Instance() { return s_Instance; }

void UI_ThreeMatch::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void UI_ThreeMatch::OnRelease()
{
    UI_Base::OnRelease();
    if (s_Instance == this)
        s_Instance = nullptr;
}

void UI_ThreeMatch::JellyMon_Select(bool) {}

void UI_ThreeMatch::CashItemUse(Board*) {}

void UI_ThreeMatch::ScoreText(int, const engine::Vec3&, ColorType) {}

void UI_ThreeMatch::ScoreUpdate(int) {}

void UI_ThreeMatch::MoveLimitSetting(int) {}

void UI_ThreeMatch::MoveWarning() {}

void UI_ThreeMatch::MoveCountAni(int, std::function<void()> done)
{
    if (done)
        done();
}

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>&) {}

void UI_ThreeMatch::MissionUpdate(int, const MissionInfo&) {}

void UI_ThreeMatch::ScoreUIInit() {}

void UI_ThreeMatch::ComboText(int) {}

engine::Task UI_ThreeMatch::GetMissionItemAnim(engine::Object*, int, MissionKind, int, bool, std::function<void()> done)
{
    if (done)
        done();
    co_return;
}

engine::Task UI_ThreeMatch::GetMissionItemAnim_Stele(
    engine::Object*, int, MissionKind, int, bool, int, std::function<void()> done)
{
    if (done)
        done();
    co_return;
}

void UI_ThreeMatch::UI_Init()
{
    m_cashUseCnt = {};
}

void UI_ThreeMatch::SetBackground(int) {}

void UI_ThreeMatch::ShufflingText() {}

engine::Task UI_ThreeMatch::StageClearEvent() { co_return; }

void UI_ThreeMatch::BonusTime() {}
