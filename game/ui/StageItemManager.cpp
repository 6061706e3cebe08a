/*
 * Keeps a record for each stage and shows the records through a small set of rows that are moved
 * and refilled as the list scrolls. Init rebuilds the records from the saved progress, then
 * MyPostionSetting scrolls, places the rows and fills them, in that order because a row's contents
 * follow from its position. The wrap list later calls OnInitailizeItem for a row it has moved.
 * CharactermoveStart advances both counters, stores the progress and opens the next stage. The
 * records are the lasting state and the buttons a view of them, so opening a stage changes its
 * record first.
 */
#include "game/ui/StageItemManager.h"

#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/ui/StageItem.h"
#include "game/ui/StageItemLien.h"
#include "game/ui/UI_WorldMap.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/io/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UIWrapContent.h"

#include <algorithm>
#include <cmath>

namespace {

// How hard the list is pulled to the next stage.
constexpr float kSpringStrength = 8.0f;
// Room under the last row when the list is scrolled to its end.
constexpr float kBottomMargin = 40.0f;

} // namespace

StageItemManager* StageItemManager::Instance() { return s_Instance; }

void StageItemManager::Load(const engine::TemplateFields& fields)
{
    m_ScrollView = fields.ComponentAt<engine::UIScrollView>("m_ScrollView");
    m_WrapContent = fields.ComponentAt<engine::UIWrapContent>("m_WrapContent");
    m_SpringPnael = fields.ObjectAt("m_SpringPnael");
    m_MyCharacter = fields.ObjectAt("m_MyCharacter");
    LastStage = std::clamp(fields.Int("LastStage", LastStage), 1, GameData::LastStage);
    m_rowTemplate = fields.String("rowTemplate", m_rowTemplate);
    m_rowCount = std::clamp(fields.Int("rowCount", m_rowCount), 1, 40);
}

void StageItemManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
    // The function looks s_Instance up at each call and gives 0 without one, so it holds no
    // pointer to a manager.
    GameData::StageListCurrentStage = [] { return s_Instance ? s_Instance->CurrentStage : 0; };
    // The rows are made from one row template; the wrap list recycles them.
    if (m_WrapContent && !m_rowTemplate.empty() && m_NewStageItemLiens.empty()) {
        for (int i = 0; i < m_rowCount; ++i) {
            engine::Object* row = engine::Template::Spawn(m_rowTemplate, &m_WrapContent->GetObject());
            if (!row)
                break;
            row->GetTransform().SetLocalPosition({0, -RowPitch() * static_cast<float>(i), 0});
            if (StageItemLien* line = row->GetComponent<StageItemLien>())
                m_NewStageItemLiens.push_back(line);
        }
    }
    if (m_WrapContent)
        m_WrapContent->SetOnInitializeItem(
            [this](engine::Object& row, int wrapIndex, int realIndex) { OnInitailizeItem(row, wrapIndex, realIndex); });
    GameManager::ResolutionChange.Add([this] { MyPostionSetting(); }, this);
}

void StageItemManager::OnRelease()
{
    GameManager::ResolutionChange.RemoveOwner(this);
    if (s_Instance == this) {
        s_Instance = nullptr;
        GameData::StageListCurrentStage = nullptr;
    }
}

void StageItemManager::OnActivate() { StartListTask(); }

void StageItemManager::StartListTask()
{
    // The old task is stopped first, so an activation during a refresh does not leave two tasks
    // placing the marker.
    StopTask(m_listTask);
    m_listTask = StartTask(Co_ListTask());
}

float StageItemManager::RowPitch() const { return m_WrapContent ? m_WrapContent->ItemSize() : 180.0f; }

float StageItemManager::ViewHeight() const
{
    const engine::UIRoot* root = engine::UIRoot::Find(GetObject());
    return root ? root->ActiveHeight() : engine::UIRoot::kDesignHeight;
}

void StageItemManager::FitClip()
{
    engine::UIPanel* panel = m_SpringPnael ? m_SpringPnael->GetComponent<engine::UIPanel>() : nullptr;
    const engine::UIRoot* root = engine::UIRoot::Find(GetObject());
    if (panel && root)
        panel->SetClipRegion({0, 0, root->ActiveWidth(), root->ActiveHeight()});
}

void StageItemManager::Init(bool bRefresh)
{
    const GameManager* game = GameManager::Instance();
    CurrentStage = TotalnowStage = game ? std::clamp(game->m_GameData.CurrentStage, 0, LastStage) : 0;
    const TableDataManager& tables = TableDataManager::Instance();
    m_StageDatas.clear();
    m_StageDatas.reserve(LastStage);
    for (int n = 1; n <= LastStage; ++n) {
        StageData data;
        data.StageNum = n;
        // With 5 stages cleared, stages 1 to 6 are open, while gold boxes are open and stars are
        // read only up to stage 5.
        data.StageOpne = n - 1 <= CurrentStage;
        data.isGoldBox = std::any_of(tables.m_GoldBoxStage.begin(), tables.m_GoldBoxStage.end(),
            [n](const GoldBoxStage& row) { return row.stage == n; });
        data.isGoldBoxOpen = data.isGoldBox && n <= TotalnowStage;
        if (n <= TotalnowStage && game)
            data.StarCount = std::clamp(const_cast<GameManager*>(game)->m_GameData.GetBestStarCount(n), 0, 3);
        m_StageDatas.push_back(data);
    }
    if (m_WrapContent) {
        // Rows run downward as 0, -1, -2 and so on: 300 stages give a lowest index of 1 - 75 =
        // -74. The division drops a last row of fewer than four stages.
        m_WrapContent->SetMinIndex(1 - static_cast<int>(m_StageDatas.size()) / 4);
        m_WrapContent->SetMaxIndex(0);
    }
    MyPostionSetting();
    if (bRefresh && m_WrapContent)
        m_WrapContent->RefreshAll();
    if (IsActive())
        StartListTask();
}

int StageItemManager::PostionToIndex(float posY) const
{
    const float s = RowPitch();
    // A row at -360 with a pitch of 180 gives 2. The sign is lost, so the caller has to rule out
    // rows above the start itself.
    return std::abs(static_cast<int>(std::nearbyint(posY / (s != 0 ? s : 1.0f))));
}

float StageItemManager::TargetPosition(int total) const
{
    const float h = ViewHeight(), s = RowPitch();
    // With a height of 1280 and a pitch of 180, p0 is 640 - 90 - 60 = 490 once more than three
    // stages are cleared. For 40 cleared stages a is 180 * (10 - 3) = 1260 and the target 1750;
    // from 4 to 15 cleared stages a is not above 0 and the list rests at p0.
    const float o = total > 3 ? 60.0f : 220.0f;
    const float p0 = h / 2 - s / 2 - o;
    const float a = s * static_cast<float>(total / 4 - 3);
    float target = a < 1 ? p0 : p0 + a;
    // The last row stays above the bottom edge.
    const int rows = (static_cast<int>(m_StageDatas.size()) + 3) / 4;
    const float last = s * static_cast<float>(std::max(0, rows - 1)) - h / 2 + s / 2 + kBottomMargin;
    return std::max(p0, std::min(target, last));
}

void StageItemManager::MyPostionSetting()
{
    FitClip();
    if (!m_SpringPnael || !m_WrapContent)
        return;
    const float s = RowPitch();
    const float target = TargetPosition(TotalnowStage);
    // The rows stand around the view's centre at the target, within the list.
    const int rows = static_cast<int>(m_NewStageItemLiens.size());
    const int lastRow = std::max(0, (static_cast<int>(m_StageDatas.size()) + 3) / 4 - 1);
    const int centre = static_cast<int>(std::lround(target / s));
    // With ten rows and a target of 1750 at a pitch of 180, centre is 10 and first is 5, so the
    // rows cover 5 to 14. The clamp keeps the set within the list at both ends.
    const int first = std::clamp(centre - rows / 2, 0, std::max(0, lastRow - rows + 1));
    engine::UISpringPanel::Begin(*m_SpringPnael, {0, target, 0}, kSpringStrength);
    // The rows are placed before they are filled, since ItemAllUpdata works out each row's stages
    // from its position.
    ItemAllRePostion({0, -s * static_cast<float>(first), 0});
    ItemAllUpdata();
}

void StageItemManager::ItemAllRePostion(const engine::Vec3& start)
{
    const float s = RowPitch();
    for (std::size_t i = 0; i < m_NewStageItemLiens.size(); ++i)
        m_NewStageItemLiens[i]->GetTransform().SetLocalPosition(
            {start.x, start.y - s * static_cast<float>(i), start.z});
}

void StageItemManager::FillRow(StageItemLien& row, int k)
{
    const int count = row.ItemCount();
    const int from = k * count;
    std::vector<StageData> datas;
    for (int j = 0; j < count && from + j < static_cast<int>(m_StageDatas.size()); ++j)
        datas.push_back(m_StageDatas[from + j]);
    row.Init(datas);
}

void StageItemManager::ItemAllUpdata()
{
    for (StageItemLien* row : m_NewStageItemLiens) {
        const int k = PostionToIndex(row->GetTransform().LocalPosition().y);
        // PostionToIndex would mirror a row above the first onto a lower one, so the height is
        // checked too. The row must also be complete: with 10 records, counted from 0, row 1 ends
        // at record 7 and is filled, while row 2 would need record 11 and is emptied.
        if (row->GetTransform().LocalPosition().y <= RowPitch() / 2 && k * 4 + 3 < static_cast<int>(m_StageDatas.size()))
            FillRow(*row, k);
        else
            row->Init({});
    }
    ShowMarker();
}

void StageItemManager::OnInitailizeItem(engine::Object& go, int, int realIndex)
{
    StageItemLien* row = go.GetComponent<StageItemLien>();
    if (!row)
        return;
    const int k = std::abs(realIndex);
    // A row that starts within the records but runs past them still gets its part of them, and its
    // Init then hides it.
    if (realIndex <= 0 && k * row->ItemCount() < static_cast<int>(m_StageDatas.size()))
        FillRow(*row, k);
    else
        row->Init({});
    ShowMarker();
}

void StageItemManager::ShowMarker()
{
    // This only switches the marker; Co_ListTask and CharactermoveStart put it on its button. With
    // all stages cleared no button matches and it stays hidden.
    if (m_MyCharacter)
        m_MyCharacter->SetActive(FindStageToStageIndex(TotalnowStage + 1) != nullptr);
}

StageItem* StageItemManager::FindStageToStageIndex(int index) const
{
    // Hidden rows are passed over, because a part-filled one may hold records though it is not
    // shown.
    for (const StageItemLien* row : m_NewStageItemLiens)
        if (row->GetObject().ActiveSelf())
            if (StageItem* item = row->FindStageToStageIndex(index))
                return item;
    return nullptr;
}

engine::Task StageItemManager::Co_ListTask()
{
    co_await engine::WaitFrame{};
    MyPostionSetting();
    if (m_WrapContent)
        m_WrapContent->WrapContent();
    co_await engine::WaitUntil{[this] { return FindStageToStageIndex(TotalnowStage + 1) != nullptr; }};
    if (m_MyCharacter) {
        if (StageItem* item = FindStageToStageIndex(TotalnowStage + 1)) {
            m_MyCharacter->SetParent(&item->GetObject(), false);
            m_MyCharacter->GetTransform().SetLocalPosition({0, 0, 0});
            m_MyCharacter->SetActive(true);
        }
    }
}

void StageItemManager::StageSartSetting(int cnt)
{
    MyPostionSetting();
    // nowplaystage counts from 0 and stage numbers from 1. A record of 1 star and a cnt of 3 start
    // the reveal; a record already at 3 is re-read instead.
    StageItem* item = FindStageToStageIndex(nowplaystage + 1);
    if (item && item->m_StageData && item->m_StageData->StarCount < cnt)
        item->StarDisplay(cnt);
    else
        UpdateStageData(nowplaystage + 1);
    rewardstar = 0;
}

void StageItemManager::UpdateStageData(int stageIdx)
{
    GameManager* game = GameManager::Instance();
    if (!game || stageIdx < 1 || stageIdx > static_cast<int>(m_StageDatas.size()))
        return;
    m_StageDatas[stageIdx - 1].StarCount = std::clamp(game->m_GameData.GetBestStarCount(stageIdx), 0, 3);
}

void StageItemManager::NextStageMove()
{
    if (!m_StageDatas.empty() && nowplaystage == TotalnowStage && IsNewStageClear)
        CharactermoveStart();
}

void StageItemManager::CharactermoveStart()
{
    // T keeps the old count while the counters move on: with T = 5 the marker is put on stage 6,
    // TotalnowStage becomes 6, and the walk goes to stage 7.
    const int T = TotalnowStage;
    if (m_MyCharacter)
        if (StageItem* item = FindStageToStageIndex(T + 1)) {
            m_MyCharacter->SetParent(&item->GetObject(), false);
            m_MyCharacter->GetTransform().SetLocalPosition({0, 0, 0});
        }
    if (T + 1 >= LastStage)
        return;
    CurrentStage += 1;
    TotalnowStage = T + 1;
    if (m_MyCharacter)
        if (StageItem* item = FindStageToStageIndex(T + 2)) {
            engine::Object* target = &item->GetObject();
            m_MyCharacter->SetParent(&GetObject(), true);
            // The end of the walk looks the button up again by id, as the object may be gone by
            // then.
            engine::Tweens::Move(m_MyCharacter->GetTransform(), target->GetTransform().Position(), 0.1f)
                .OnComplete([this, id = target->Id()] {
                    engine::Object* o = engine::Engine::Get().FindObject(id);
                    if (o && m_MyCharacter) {
                        m_MyCharacter->SetParent(o, false);
                        m_MyCharacter->GetTransform().SetLocalPosition({0, 0, 0});
                    }
                });
        }
    SoundManager::Instance().PlayEffect("5m");
    IsNewStageClear = false;
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, CurrentStage);
    SecurityPlayerPrefs::Save();
    if (GameManager* game = GameManager::Instance())
        game->m_GameData.CurrentStage = CurrentStage;
    OpneStage(CurrentStage + 1);
}

void StageItemManager::OpneStage(int index)
{
    if (index < 1 || index > static_cast<int>(m_StageDatas.size()))
        return;
    // The record is opened even when no row shows the stage; a row that scrolls to it later is
    // filled from the record.
    m_StageDatas[index - 1].StageOpne = true;
    if (StageItem* item = FindStageToStageIndex(index))
        item->Init(m_StageDatas[index - 1]);
}
