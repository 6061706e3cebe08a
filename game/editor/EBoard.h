#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/ConveyerBeltInfo.h"

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}

class Comp;
class DropComp;
class DropEBoard;
class EditorManager;
class EtcComp;
class ItemComp;
class PanelComp;
class Stage;
struct PanelInfo;

// One cell of the editor's grid: the painted layers as stacked pictures, the rules that keep
// impossible combinations out, and the cell written into the stage after every change.
// A cell is 80 x 80 editor units with its origin at its top-left corner.
class EBoard : public engine::Component, public engine::PointerHandler {
public:
    engine::UISprite* PanelD_Img = nullptr;
    engine::UISprite* PanelB_Img = nullptr;
    engine::UISprite* PanelF_Img = nullptr;
    engine::UISprite* PanelUn_Img = nullptr;
    engine::UISprite* Item_Img = nullptr;
    engine::UISprite* PanelUp_Img = nullptr;
    engine::UISprite* PanelT_Img = nullptr;
    // The conveyor's wheel.
    engine::UISprite* PanelUn_Img_Sub = nullptr;
    // The stele's anchor cell and the warp's pair number.
    engine::UILabel* PanelB_Text = nullptr;
    engine::UILabel* PanelT_Text = nullptr;
    // The floor's two looks (a checkerboard).
    std::string PanelD_Spr1 = "panel_floor_01";
    std::string PanelD_Spr2 = "panel_floor_02";
    engine::UISprite* Etc_Img = nullptr;
    DropEBoard* Drop_EBoard = nullptr;

    PanelComp* PanelD_Comp = nullptr;
    PanelComp* PanelB_Comp = nullptr;
    PanelComp* PanelF_Comp = nullptr;
    PanelComp* PanelUn_Comp = nullptr;
    ItemComp* Item_Comp = nullptr;
    PanelComp* PanelUp_Comp = nullptr;
    PanelComp* PanelT_Comp = nullptr;
    int PanelB_Value = 0;
    int PanelT_Value = 0;

    // Belt pictures (board atlas): straight, turn and wheel.
    std::string ConveyerBelt1 = "panel_conveyor_straight";
    std::string ConveyerBelt2 = "panel_conveyor_corner";
    std::string ConveyerBelt3 = "panel_conveyor_wheel";
    ConveyerBeltInfo m_ConveyerBeltInfo;

    int X = 0;
    int Y = 0;
    int INDEX = 0;
    EditorManager* Edit_Mgr = nullptr;
    // The stage being edited.
    Stage* CCS = nullptr;
    float AxiScrollWheel = 0;
    bool MouseOver = false;

    // The cells of the current left-button drag, in order.
    static inline std::vector<EBoard*> List_EBoard;
    static inline bool isDown = false;
    static inline bool isLeftDown = true;

    // Sets the column, row and index.
    void Init(int x, int y);
    // Clears every layer, the piece, the numbers and the focus; the stage becomes the editor's.
    void Reset();
    // Writes the cell into the stage.
    void SaveCopyData();

    // Puts a panel entry into its layer by the layer rules (a floor first where one is missing).
    void SetPanel(PanelComp* pcomp, bool save);
    // Erases what the selected panel entry's kind stands for, then saves.
    void DeletePanel(PanelComp* pcomp);
    // Puts a piece entry into the cell when its layers allow a piece.
    void SetItem(ItemComp* icomp, bool save);
    // A random normal piece again, or none with the left Control key held; saves.
    void DeleteItem(ItemComp* icomp);
    // Turns on the arrow of the entry's direction.
    void SetDropDir(DropComp* dcomp, bool save);
    // Turns every arrow off and saves.
    void DeleteDropDir(DropComp* dcomp);
    // Turns every arrow off, then those of the list on, without saving.
    void IninDropDir(const std::vector<DROP_DIR>& drop_dirs);
    // Shows the focus mark and adds the cell to the stage's focus list.
    void SetEtc(EtcComp* ecomp);
    // Hides the focus mark and takes the cell off the list.
    void DeleteEtc(EtcComp* ecomp);
    // A left click with a panel entry: the entry and, for multi-cell kinds, its other cells.
    void SetPanel_Click(PanelComp* pcomp);
    // Redraws the belt (and closes a loop whose ends meet); saves when asked.
    void ConveyerBeltUpdate(bool save);
    // The cells of the left drag become one belt.
    static void ConveyerBeltSetting(const std::vector<EBoard*>& cells);
    // Shows or hides the drop arrows.
    void ShowDrop(bool shown);
    // The cell's drop directions as the stage stores them.
    std::vector<DROP_DIR> DropDirections() const;
    // The focus mark is on.
    bool HasFocus() const;
    // Shows or hides the focus mark without touching the stage.
    void ShowFocus(bool on);
    // Removes the piece entry without saving.
    void ClearItem();

    // True when comp is none or its kind allows a piece.
    static bool CheckPossbleItem(const PanelComp* comp);
    // False when a layer forbids a piece, or when the cell has no layer at all.
    bool CheckPossbleItem() const;
    // The same two tests on whether a kind counts together with missions.
    static bool CheckPossbleTogetherMission(const PanelComp* comp);
    bool CheckBoardMission() const;

    // True when the cells are orthogonal neighbours.
    static bool IsArroundBoard(int c, int o);
    // The side of c that o lies on.
    static ConveyerBeltDir GetArroundDir(int c, int o);
    static ConveyerBeltDir GeDirOtherBoard(int c, int o);

    // Painting: a press applies (left) or erases (right) the selected entry, an enter with a
    // button held does the same, a release ends the drag (a conveyor drag becomes a belt).
    void EventPointerDown(engine::PointerButton button);
    void EventPointerEnter();
    void EventPointerExit();
    void EventPointerUp();

    void OnPointerPress(const engine::PointerEvent& e) override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
    void OnPointerRelease(const engine::PointerEvent& e) override;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnRelease() override;

private:
    void OnLeftSingleDown(Comp* comp);
    void OnRightSingleDown(Comp* comp);
    // The layers, lowest first.
    std::vector<PanelComp*> Layers() const;
    // False when a layer's kind lacks the flag, or when the cell has no layer at all.
    bool EveryLayerAllows(bool PanelInfo::*flag) const;
    void ClearLayer(PanelComp*& layer, engine::UISprite* image);
    void PlaceLayer(PanelComp*& layer, engine::UISprite* image, PanelComp* comp);
    void ShowNumber(engine::UILabel* label, bool shown, int value);
    EBoard* Cell(int index) const;
};
