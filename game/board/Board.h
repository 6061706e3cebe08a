#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/IBoardCell.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
}

class BottleCagePanel;
class ConveyerBeltPanel;
class GravityDisplayer;
class Item;
class ItemManager;
class MatchManager;
class Panel;
class RingPanel;
class Stage;

// One cell of the 9 x 9 field: where it is, where its pieces fall from, its
// panel stack and its piece. Everything that acts on the field goes through cells.
class Board : public engine::Component, public IBoardCell {
public:
    // Shared by all cells of the running stage.
    static inline std::vector<Board*> ListMagicColorBoard;
    static inline std::vector<Panel*> ListWarpPanel;
    static inline std::vector<Panel*> ListFoodArvPanel;
    static inline std::vector<Panel*> ListBearStartPanel;
    static inline std::vector<RingPanel*> ListRingPanel;
    static inline std::vector<BottleCagePanel*> ListBottlePanel;
    static inline std::vector<ConveyerBeltPanel*> ListConveyerBeltPanel;
    // Colours handed out in order to top spawns while IsTutorialSeed is set.
    static inline std::vector<ColorType> ListSeed;
    static inline bool IsTutorialSeed = false;
    // Warp entrances of the stage; a piece passes at most this many warps per rest.
    static inline int WarpCount = 0;

    MatchManager* m_matchMgr = nullptr;
    ItemManager* m_itemMgr = nullptr;
    int X = 0;
    int Y = 0;
    const Stage* m_stage = nullptr;
    // The floor, kept outside the stack.
    Panel* m_defaultPanel = nullptr;
    // Template of the edge masks.
    std::string m_maskTemplate = "board/edge_mask";
    engine::Object* m_maskX = nullptr;
    engine::Object* m_maskY = nullptr;
    // The panel stack, lowest first.
    std::vector<Panel*> m_listPanel;
    Item* m_item = nullptr;
    bool IsMatchingCheck = false;
    bool IsCreatorEmpty = false;
    bool IsCreatorFood = false;
    bool IsCreatorSprial = false;
    bool IsCreatorTimeBomb = false;
    bool IsCreatorFoodSprial = false;
    bool IsCreatorFoodTimeBomb = false;
    bool IsCreatorSprialTimeBomb = false;
    bool IsCreatorKey = false;
    bool IsCreatorKeyFood = false;
    bool IsCreatorKeyTimeBomb = false;
    bool IsWarpInBoard = false;
    bool IsWarpOutBoard = false;
    bool IsConveyerBeltBoard = false;
    bool IsCakeBoard = false;
    bool IsJamBoard = false;
    bool IsRingBoard = false;
    bool IsMatchBrust = false;
    bool IsItemBrusting = false;
    bool IsPanelBrusting = false;
    int PanelBrustingCount = 0;
    bool IsDropAnim = false;
    Board* m_warpInBoard = nullptr;
    Board* m_warpOutBoard = nullptr;
    Panel* m_warpInPanel = nullptr;
    Panel* m_warpOutPanel = nullptr;
    // The piece to create when the current burst completes; None when nothing is pending.
    ItemType m_NextItemType = ItemType::None;
    Item* CoveyerItem = nullptr;
    // A drop start: the refill walk begins here.
    bool IsListDrop = false;
    std::vector<DROP_DIR> m_PossibleDropDirs;
    int SeleteDropIndex = 0;
    GravityDisplayer* m_GravityDisplayer = nullptr;
    std::vector<Board*> MatchItemList;
    std::vector<Board*> TempList;
    // Which diagonal a side drop tries first.
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
    std::vector<Board*> m_AroundList;
    bool m_ScoreShowing = false;
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;

    // Prepares the cell for a stage.
    void Init(int x, int y, const Stage& stage);
    // Same column and row.
    bool Equals(const Board* bd) const { return bd && bd->X == X && bd->Y == Y; }
    // X + 9 * Y.
    int Index() const { return X + 9 * Y; }
    // The cell's world position.
    engine::Vec3 GetBoardPos() const;

    // Empties the lists of magic-colour cells, bottle cages and rings.
    static void Clear();
    // Returns the warps, food arrivals, bear starts and belts to the pool.
    static void SpecialPanelDestory();
    // Drops a panel from every static list (a panel object going away).
    static void ForgetPanel(const Panel* panel);

    // Depth of a panel of that kind relative to its cell; larger is farther.
    static float GetPanelDepth(PanelType type);

    // The neighbour on that side, or none off the field.
    Board* Top() const;
    Board* Bottom() const;
    Board* Left() const;
    Board* Right() const;
    Board* TopLeft() const;
    Board* TopRight() const;
    Board* BottomLeft() const;
    Board* BottomRight() const;
    // The neighbour pieces fall in from when the direction is dir.
    Board* operator[](DROP_DIR dir) const;
    Board* operator[](SQR_DIR dir) const;
    // 0 top, 1 bottom, 2 right, 3 left.
    Board* operator[](int side) const;

    // The current direction pieces fall in from.
    DROP_DIR DropDir() const
    {
        if (SeleteDropIndex < 0 || SeleteDropIndex >= static_cast<int>(m_PossibleDropDirs.size()))
            return DROP_DIR::U;
        return m_PossibleDropDirs[static_cast<std::size_t>(SeleteDropIndex)];
    }
    // Makes dir current when the cell has it; otherwise nothing changes.
    void SetDropDir(DROP_DIR dir);
    // The cell that feeds this one.
    Board* Drop() const
    {
        const auto i = static_cast<unsigned>(DropDir());
        return i < 4 ? Near(static_cast<int>(i)) : nullptr;
    }
    // The feeding cell of every possible direction, in list order.
    std::vector<Board*> Drops() const;
    // The two cells beside the feeding cell, seen along the fall.
    Board* DropLeft() const;
    Board* DropRight() const;
    // The paired entrance on a warp exit, else Drop.
    Board* RealDrop() const;
    // The orthogonal neighbours this cell feeds.
    std::vector<Board*> DropReference() const;
    // As DropReference, leaving out only creator-empty neighbours.
    std::vector<Board*> GravityReference() const;
    // This cell and its neighbours in dir up to the edge, at most rimit cells when rimit > 0.
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit) const;
    // The square of cells within range, row by row; only its ring with onlyboundary.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    // The same around the 2 x 2 block whose top-left cell is this one.
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;
    // Unit vector toward the feeding side.
    engine::Vec3 GetDropVector() const;
    // One cell along the fall, slightly deeper.
    engine::Vec3 GetWarpDropVector() const;
    // Local position on the cell's exit edge.
    engine::Vec3 GetDropPanelPostion(PanelType type, float margin) const;
    engine::Vec3 GetDropPanelPostion(PanelType type, float x, float y) const;
    // Turns a marker about the depth axis by the current direction.
    void SetDropRotation(engine::Transform& trans) const;

    // The piece: it exists and has that flag.
    bool IsItemExist() const;
    bool IsItemMatch() const;
    bool IsItemSwitch() const;
    bool IsItemDrop() const;
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;
    // Every panel of the stack allows it (true for an empty stack).
    bool IsPanelItemExist() const;
    bool IsPanelItemDrop() const;
    bool IsPanelItemMatch() const;
    bool IsPanelItemSwitch() const;
    bool IsPanelItemBrust() const;
    bool IsPanelBrust() const;
    bool IsPanelDestory() const;
    // Some panel has the flag (false for an empty stack).
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    // Some panel holds a piece that cannot fall.
    bool IsPanelCage() const;
    // Some panel is a solid block: no piece, never destroyed.
    bool IsPanelFixed() const;
    // Some panel never counts for missions and never goes.
    bool IsPanelNeverMission() const;
    // The top panel can be hit and destroyed.
    bool IsPanelBrustDestroy() const;
    // The top panel can be hit.
    bool IsNowPanelBrust() const;
    // The cell can receive a piece now.
    bool IsNowItemEmpty() const;
    // The piece and the stack allow it now.
    bool IsNowItemMatch() const;
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    // The piece can burst now: allowed and no burst running.
    bool IsNowItemBrust() const;
    // The top panel can go with no hit running.
    bool IsNowPanelBrustDestroy() const;
    // Something in the cell can burst now.
    bool IsNowBoardBrust() const;
    // The piece may leave the cell now.
    bool IsNowItemDrop() const;
    // The cell takes part in falling.
    bool IsCondItemDrop() const;
    // The cell holds a hole panel.
    bool IsEmptyPanel() const;

    // Puts the floor panel in place (kept outside the stack).
    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo);
    // Adds a panel on top of the stack.
    void GenPanel(PanelType type, int def, int val, const std::string& addInfo);
    // Creates the warps, food arrivals, bear starts and belts kept outside the stack.
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo);
    // The lowest panel of that kind in the stack, or none.
    Panel* GetPanel(PanelType type) const;
    // The lowest panel of class T, or none.
    template <class T>
    T* GetPanel() const
    {
        for (Panel* p : m_listPanel)
            if (T* t = dynamic_cast<T*>(p))
                return t;
        return nullptr;
    }
    // Floor, masks and the whole stack back.
    void PanelDestroy();
    // The lowest panel of that kind back and out of the stack.
    void PanelDestroy(PanelType type);
    // That panel back and out of the stack.
    void PanelDestroy(Panel* panel);
    // Edge masks of a border floor cell.
    void MaskPanelX(float y);
    void MaskPanelY(float x);
    // The belt panel on this cell, or none.
    ConveyerBeltPanel* GetConveyerBeltPanel() const;

    // Puts a new piece in the cell; none for type None or a kind without a template.
    Item* GenItem(ItemType type, ColorType color, bool falling, bool score);
    // A piece placed at the cell but not put in it (flying or carried pieces).
    Item* CreateItem(ItemType type, ColorType color);
    // Removes the cell's piece.
    void ItemDestroy();

    // Match search: the cells that would match with this cell's piece.

    // True when board is a match partner for colour: a piece that can match, at rest, of that colour.
    static bool FindMatches_Color_Check(ColorType color, const Board* board);
    // Appends the partners met walking from the neighbour in dir until the first that is not one.
    void FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) const;
    // Neighbours of the colour both ways along a line; empty unless they make a match.
    void FindMatchesLine(ColorType color, std::vector<Board*>& countedItem, SQR_DIR one, SQR_DIR other) const;
    // Row partners of the piece; empty unless there are at least two.
    std::vector<Board*>& FindMatchesHorizontal(std::vector<Board*>& TempList) const;
    // Column partners of the piece; empty unless there are at least two.
    std::vector<Board*>& FindMatchesVertical(std::vector<Board*>& TempList) const;
    // The three other cells of the piece's first full 2 x 2 square, or empty.
    std::vector<Board*>& FindMatches2X2(std::vector<Board*>& TempList) const;
    bool FindMatches2X2(ColorType color, std::vector<Board*>& countedItem) const;
    // Row, column and square partners without duplicates; empty when the piece makes no match here.
    std::vector<Board*>& FindMatchesAround();

    // Bursts: every hit on the field ends here.

    // Hits the cell: bursts its piece, or its top panel when the piece cannot burst.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore);
    // Bursts the piece as one half of a combination with a piece of combinetype.
    void CombineBrust(ItemType combinetype);
    // Collects the piece without bursting it (food at its goal).
    void Take();
    // Hits the four orthogonal neighbours after a piece whose burst reaches around.
    void AroundBrust();
    // Hits the top reachable panel; arroundRoot is the cell a side hit came from, or none.
    void PanelBrust(Board* arroundRoot);
    // Adds jam after delay seconds when the cell can take it.
    void JamPanelCreate(float delay);
    bool IsJamPanelPossible() const;
    // For shots that carry jam: true when the shot goes on carrying it past this cell.
    bool JamPanelCreateCountinue(bool jam);
    // Turns the mystery piece into its drawn outcome.
    void MysteryChange(ColorType color);
    // Starts the score display of a burst unless one is already waiting.
    void ShowSore_Init(Board* db, ColorType Color);

    // Piece bursts started and completed on all cells, for checking that every burst reports once.
    static inline long BurstsStarted = 0;
    static inline long BurstsCompleted = 0;
    static inline long BurstsCompletedTwice = 0;

    // Falling and refilling.

    // Refills this cell and, upstream, the cells that feed it; pb is the cell that asked.
    bool GravityDropItemRow(Board* pb);
    // False when a refill walk from this cell would change nothing (it meets no cell that can
    // take a piece).
    bool DropWalkMayChange() const;
    // The cell this one takes pieces from, passing over holes; the entrance on a warp exit.
    Board* GetDropBoard() const
    {
        if (IsWarpOutBoard)
            return m_warpInBoard;
        Board* c = Drop();
        // A cell with no panels is no hole: the common case, asked for most cells every frame.
        return !c || c->m_listPanel.empty() ? c : PastHoles(c);
    }
    // A new piece for a cell with nothing feeding it, when the spawn lines allow.
    bool TopSpawnItem();
    // Lets top (a warp entrance, a creator-empty cell or a creator) produce a piece here.
    bool CreatorSpawnItem(Board* top);
    bool CreatorSpawnItem_Side(Board* side);
    // The diagonal cell to take a piece from, or none; alternates sides on the second choice.
    Board* SideDrop(Board* bd);
    // True when side feeds one of this cell's possible feeding cells.
    bool IsCheckDropLine(const Board* side) const;
    // Re-picks the current direction of a cell with several (drop, or this cell).
    void ChangeDropDir(Board* drop);
    // Whether a piece arriving in this cell comes to rest here.
    bool CheckLastDrop() const;
    // Moves drop's piece into this cell and starts its fall.
    void ItemDrop(Board* drop, bool side);
    // Starts the fall of the cell's piece toward the cell.
    void ItemDropAnim(bool create, bool side);
    // The two halves of a warp transfer; this cell is the exit, top the entrance.
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);

protected:
    void OnBegin() override;
    void OnRelease() override;

private:
    MatchManager* MatchMgr() const;
    ItemManager* ItemMgr() const;
    Board* At(int x, int y) const;
    // Takes the orthogonal neighbours of the cell's place.
    void LinkNeighbours();
    // A pooled panel of that kind under the cell at its depth, initialised.
    Panel* TakePanel(PanelType type, int def, int val, const std::string& addInfo);
    // Back to the pool, unless another cell made it (shared panels go back with their maker).
    void ReturnPanel(Panel* panel);
    Board* FindWarpPartner(PanelType partnerType, int value) const;
    engine::Object* MakeMask(const engine::Vec3& offset);

    engine::Task Co_Brust(float delay, bool sound, bool comboscore);
    // Runs on this cell for bd (a side hit's neighbour completes on the cell that caused it).
    engine::Task Co_ItemBrustComplete(Board* bd);
    engine::Task Co_PanelBrustComplete(Panel* panel, bool isbrust, bool destroy);
    engine::Task Co_TakeComplete(Item* item);
    engine::Task Co_ShowScore(Board* db, ColorType color);
    engine::Task Co_JamPanelCreate(float delay);
    // The completion a piece burst reports to; bd's burst score takes the piece's score.
    std::function<void()> BrustCompletion(Board* bd, Item* item, bool combo, bool hitPanels);
    bool LastDropSingle(const Board* r) const;
    void MysteryOutcome(int index, ColorType c);

    // The orthogonal neighbours (top, bottom, left, right), taken when the cell is placed on a
    // whole field: cells never move after that, and the refill walk asks for them constantly.
    // Until then they are looked up.
    Board* m_Near[4] = {};
    bool m_HasNear = false;
    Board* Near(int side) const { return m_HasNear ? m_Near[side] : LookUpNear(side); }
    Board* LookUpNear(int side) const;
    // From c along the fall past the holes.
    static Board* PastHoles(Board* c);

    // Guards against drop paths and warps that lead back to a cell already being walked.
    bool m_InDropWalk = false;
    mutable bool m_InLastDropCheck = false;
};
