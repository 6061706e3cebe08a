#pragma once

#include "game/ui/StageData.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class UIPanel;
class UIScrollView;
class UIWrapContent;
}

class StageItem;
class StageItemLien;

// The world map's list of stage buttons, four to a row, in a recycled wrap list. It keeps the
// progress counters of the run and, after the newest stage is cleared, reveals its stars,
// walks the marker on, opens the next stage and stores the progress.
class StageItemManager : public engine::Component {
public:
    // The stage list of the scene, or none.
    static StageItemManager* Instance();

    // One record per stage, in stage order.
    std::vector<StageData> m_StageDatas;
    // The row objects of the wrap list.
    std::vector<StageItemLien*> m_NewStageItemLiens;
    engine::UIScrollView* m_ScrollView = nullptr;
    engine::UIWrapContent* m_WrapContent = nullptr;
    // The scrolled panel's object.
    engine::Object* m_SpringPnael = nullptr;
    // The player marker (optional).
    engine::Object* m_MyCharacter = nullptr;
    // Stages cleared, for opening stages and for stars, the marker and the next stage.
    int CurrentStage = 0;
    int TotalnowStage = 0;
    int LastStage = 300;
    // Best stars of the stage just finished (set by the result window).
    int rewardstar = 0;
    // Index (stage - 1) of the stage last started.
    int nowplaystage = 0;
    // The stage last played was the newest and has just been cleared.
    bool IsNewStageClear = false;

    bool isLastStage() const { return TotalnowStage == LastStage; }
    bool isNewStage() const { return nowplaystage == TotalnowStage; }

    // Rebuilds all records from the saved progress and scrolls to the next stage.
    void Init(bool bRefresh);
    // Scrolls the list to the next stage and refills the rows.
    void MyPostionSetting();
    // The star reveal of the stage just played.
    void StageSartSetting(int cnt);
    // Re-reads the stored best stars of a stage into its record.
    void UpdateStageData(int stageIdx);
    // Starts the marker's move when the newest stage was just cleared.
    void NextStageMove();
    // Moves the marker on, advances and stores the progress, opens the next stage.
    void CharactermoveStart();
    // Opens stage index.
    void OpneStage(int index);
    // The button on screen showing stage index, or none.
    StageItem* FindStageToStageIndex(int index) const;
    // Fills the row the wrap list just placed.
    void OnInitailizeItem(engine::Object& go, int wrapIndex, int realIndex);
    // Lays out every row from start downward, and refills them.
    void ItemAllRePostion(const engine::Vec3& start);
    void ItemAllUpdata();
    // Row index of a vertical position in the list.
    int PostionToIndex(float posY) const;
    // The list's y for a stage count: the next stage three rows below the top, the last row
    // never above the bottom.
    float TargetPosition(int total) const;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnRelease() override;

private:
    void StartListTask();
    engine::Task Co_ListTask();
    void FillRow(StageItemLien& row, int k);
    float RowPitch() const;
    float ViewHeight() const;
    void FitClip();
    void ShowMarker();

    std::string m_rowTemplate;
    int m_rowCount = 10;
    engine::TaskHandle m_listTask;
    static inline StageItemManager* s_Instance = nullptr;
};
