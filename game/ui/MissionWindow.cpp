/*
 * Shows a stage's goals and starts play when the window closes by its own doing. OnInit clears the
 * flags, OnActivate starts the countdown, and MissioninfoSetting fills the slots. The countdown, a
 * tap and an earned reward all go through CloseAndPlay, which sets m_closing; OnDeactivate uses
 * that flag up and calls Mission_Pop, which moves the match from PrepareGame to Playing.
 */
#include "game/ui/MissionWindow.h"

#include "game/core/Debug.h"
#include "game/core/Stage.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/ui/GoalItem.h"
#include "game/ui/StageAds.h"
#include "game/ui/TemplateLists.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <utility>

void MissionWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_missionTxt = fields.ComponentAt<engine::UILabel>("m_missionTxt");
    m_adObject = fields.ObjectAt("m_adObject");
    m_missionGrid = fields.ComponentAt<engine::UIGrid>("m_missionGrid");
    m_mission = TemplateLists::Objects(fields, "m_mission");
}

bool MissionWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"Click_MissionPop", &MissionWindow::Click_MissionPop}, {"AdView", &MissionWindow::AdView}}) ||
           BackBaseWindow::OnButton(method);
}

void MissionWindow::OnInit()
{
    m_isReward = false;
    m_closing = false;
}

void MissionWindow::OnActivate()
{
    BackBaseWindow::OnActivate();
    // A countdown left from an earlier showing would close this one too early.
    StopTask(m_autoClose);
    m_autoClose = StartTask(Co_AutoClose());
}

void MissionWindow::OnDeactivate()
{
    BackBaseWindow::OnDeactivate();
    // Only the window's own close starts play; a stage start closing every window does not.
    if (std::exchange(m_closing, false))
        Mission_Pop();
}

void MissionWindow::MissioninfoSetting(const Stage& stage)
{
    // All slots are hidden first, so a stage with fewer goals than the last leaves no old ones
    // showing. Goals beyond the number of slots are not shown: with two slots, a third goal is
    // left out.
    for (engine::Object* slot : m_mission)
        if (slot)
            slot->SetActive(false);
    if (stage.missionInfo.empty()) {
        Util::Debug::LogError("미션이 세팅되어 있지 않습니다.!");
        return;
    }
    for (std::size_t i = 0; i < stage.missionInfo.size() && i < m_mission.size(); ++i) {
        engine::Object* slot = m_mission[i];
        if (!slot)
            continue;
        slot->SetActive(true);
        if (auto* sprite = slot->GetComponent<engine::UISprite>())
            sprite->SetSpriteName(GoalItem::GetMissionSpriteName(static_cast<int>(stage.missionInfo[i].kind)));
        if (auto* label = slot->GetComponentInChildren<engine::UILabel>())
            label->SetText(std::to_string(stage.missionInfo[i].count));
    }
    if (m_missionGrid)
        m_missionGrid->Reposition();
    if (m_adObject)
        m_adObject->SetActive(StageAds::IsRewardedReady());
}

// Closes 3 s after activation unless an advertisement is showing at that moment. One that covers
// the window from second 2 to second 20 is waited out, and a fresh 3 s moves the close to about
// second 23, so the goals can still be read.
engine::Task MissionWindow::Co_AutoClose()
{
    co_await engine::WaitSeconds{3.0f};
    bool covered = false;
    while (StageAds::IsShowing()) {
        covered = true;
        co_await engine::WaitFrame{};
    }
    if (covered)
        co_await engine::WaitSeconds{3.0f};
    CloseAndPlay();
}

void MissionWindow::CloseAndPlay()
{
    // A late countdown or reward finds the window already inactive and must not mark a new close.
    if (!GetObject().ActiveSelf())
        return;
    m_closing = true;
    Close();
}

void MissionWindow::Click_MissionPop()
{
    CloseAndPlay();
}

void MissionWindow::AdView()
{
    if (!StageAds::IsRewardedReady()) {
        CloseAndPlay();
        return;
    }
    // The countdown must not close the window behind the advertisement. If no reward comes, it is
    // not restarted, and the window waits for a tap or the back key.
    StopTask(m_autoClose);
    m_isReward = false;
    StageAds::Rewarded("InGame", [this](bool rewarded) {
        if (rewarded)
            AdRewardResult();
    });
}

void MissionWindow::AdRewardResult()
{
    // Set before the close, whose end reads it.
    m_isReward = true;
    CloseAndPlay();
}

void MissionWindow::Mission_Pop()
{
    MatchManager* match = MatchManager::Instance();
    if (!match || match->m_MatchState != MatchState::PrepareGame)
        return;
    // May run as the callback of MoveAddCnt, so it captures nothing of this window, and it looks
    // up the match and checks its state again before starting play.
    auto play = [] {
        if (MatchManager* m = MatchManager::Instance(); m && m->m_MatchState == MatchState::PrepareGame) {
            m->TutorialCheck();
            m->SetMatchState(MatchState::Playing);
        }
    };
    MissionManager* missions = MissionManager::Instance();
    if (m_isReward && missions)
        missions->MoveAddCnt(MoveAddType::Continue, 3, play);
    else
        play();
}
