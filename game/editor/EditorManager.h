#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/Stage.h"

#include "engine/core/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
class UIButton;
class UILabel;
class UIToggle;
}

class Comp;
class EBoard;
class ItemComp;
class PanelComp;

// The level editor's scene singleton: builds the 9 x 9 grid, loads a stage into it, keeps the
// stage every cell writes into, counts what is painted, and saves, creates and plays stages.
class EditorManager : public engine::Component {
public:
    enum class TOGGLE_TYPE { DEFAULT = 0, FOOD = 1, SPIRAL = 2, DONUT = 3, TIMEBOMB = 4, MYSTERY = 5, CHAMELEON = 6, KEY = 7 };

    // The manager of the editor scene, or none.
    static EditorManager* Instance() { return s_Instance; }

    // Scene settings.
    std::string EBoard_Template = "editor/EBoard";
    engine::UILabel* TextInfo = nullptr;
    engine::Object* EditorField = nullptr;
    float CellWidth = 80;
    float CellHight = 80;
    std::vector<engine::UIToggle*> List_Toggle_Default, List_Toggle_Food, List_Toggle_Spiral, List_Toggle_Donut,
        List_Toggle_TimeBomb, List_Toggle_Mystery, List_Toggle_Chameleon, List_Toggle_Key;
    engine::UIToggle* ToggleSwitch = nullptr;
    engine::UILabel* ToggleSwitchText = nullptr;
    // Where a save's outcome is told, and the number of the stage edited.
    engine::UILabel* NoticeText = nullptr;
    engine::UILabel* StageText = nullptr;

    std::vector<EBoard*> m_ListEBoard;
    Stage CSD;
    Comp* m_SelectComp = nullptr;
    int m_Set = 0;
    int m_Stage = 1;

    static inline const std::string DataSetKey = "SelectDataSet";
    static inline const std::string SaveStageKey = "EditingStage";
    static inline const std::string EditorToPlayKey = "EditorToPlay";

    bool isControl = false;
    bool ToggleOn = true;
    std::map<ItemType, int> Dic_TextInfo_Item;
    std::map<PanelType, int> Dic_TextInfo_Panel;

    // The palette entry in use, or none.
    Comp* SelectComp() const { return m_SelectComp; }
    // Selects an entry; the drop arrows show only while a drop entry is selected.
    void SetSelectComp(Comp* comp);

    // Makes the 81 cells under EditorField.
    void CreateCells();
    // Loads stage m_Stage of set m_Set into the grid.
    void LoadStage();
    // Stores the toggles, decides gravity and writes the stage file; false, told on screen, when refused.
    bool SaveStage();
    // Writes a fresh stage file for m_Stage; the grid keeps the stage being edited.
    bool NewStage();
    // Saves, then plays the stage in the game scene.
    void PlayGame();
    // Empties the palette registry before the scene is left.
    void Destory_Scene();
    // The toggles into the lines they show (X or Y), and the lines into the toggles.
    void ToggleBoxSave();
    void ToggleBoxLoad();
    // Sets every toggle of a kind's row to the state of the row's master toggle.
    void clickAllCheckToggle(int idxType);
    // The cell with that index, or none outside 0..80.
    EBoard* GetEBoard(int index) const;
    // Recounts what is painted and redraws the counts text.
    void TextInfoUpdate();
    // The stage NewStage writes: floors with random pieces, every colour, the first five X lines on.
    static Stage FreshStage();
    // Kept for the scene's buttons; they do nothing.
    void YellowPoint() {}
    void SelectDataSet() {}

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnRelease() override;

private:
    // The eight rows: toggles and the stage's X and Y lines of each kind.
    struct Row {
        std::vector<engine::UIToggle*>* toggles;
        std::vector<bool>* x;
        std::optional<std::vector<bool>>* y;
    };
    std::vector<Row> Rows();
    // Where the stage to edit comes from: the handed-back play, the plain file, the packed resource.
    std::optional<Stage> ReadStage() const;
    void Notice(const std::string& text);
    // The counts as the kinds' pictures with numbers.
    void ShowCounts();
    // The palette entry of a kind and defence (or colour); one is made, unlisted, when the palette lacks it.
    PanelComp* PanelEntry(PanelType type, int defence);
    ItemComp* ItemEntry(ItemType type, ColorType color);
    engine::Object& UnlistedHolder();
    template <typename Entry>
    Entry* MakeUnlisted(const std::string& what, const std::string& picture);

    static inline EditorManager* s_Instance = nullptr;
    engine::UIButton* m_SaveButton = nullptr;
    engine::UIButton* m_NewButton = nullptr;
    engine::UIButton* m_PlayButton = nullptr;
    engine::Object* m_Unlisted = nullptr;
    // The stage as last written.
    std::optional<Stage> m_Saved;
};
