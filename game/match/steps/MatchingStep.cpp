/*
 * Resolves the board frame by frame: it takes arrived food, lets pieces fall, finds matches and
 * decides which special piece a match leaves behind. Step_Process repeats this until no cell
 * bursts or falls, then hands on to the time bomb step. The search for one cell fills list_x,
 * list_y and list_2x2, which the later methods share. They are then joined into list_x, and from
 * there on list_x stands for the whole set. m_ChainPasses bounds how long matches may keep causing
 * new ones.
 */
#include "game/match/steps/MatchingStep.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/board/items/FoodItem.h"
#include "game/board/items/JellyMon.h"
#include "game/board/panels/RingPanel.h"
#include "game/core/Debug.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

void MatchingStep::Step_Init()
{
    MatchBrust = false;
    list_x.clear();
    list_y.clear();
    list_2x2.clear();
    m_ChainPasses = 0;
}

void MatchingStep::Step_Play()
{
    m_ChainPasses = 0;
}

void MatchingStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    // While a special effect runs nothing falls, matches or hands on; the whole frame is skipped.
    if (!mm || mm->SpecialEffect > 0)
        return;
    CheckFood();
    Drop();
    if (m_ChainPasses < MaxChainPasses) {
        CheckMatchCondition(mm->m_ListBoard);
    } else {
        // Past the limit the flags are dropped unsearched. No new match starts, so the board can
        // come to rest and the step can end.
        for (Board* cell : mm->m_ListBoard)
            cell->IsMatchingCheck = false;
    }
    CheckRing();

    // The test comes after the drops and the match search, so it sees the state they leave behind
    // in this frame.
    bool busy = std::any_of(mm->m_ListBoard.begin(), mm->m_ListBoard.end(), [](const Board* b) {
        return b->IsItemBrusting || b->PanelBrustingCount > 0 || b->IsDropAnim;
    });
    // A frame counts as one pass and one combo however many matches it found. The test for
    // equality logs the limit once, since the counter only rises until the next Step_Play.
    if (MatchBrust) {
        if (++m_ChainPasses == MaxChainPasses)
            Util::Debug::LogError("a chain passed " + std::to_string(MaxChainPasses)
                                  + " passes; it ends when the board rests, and what still lines up waits for the next move");
        mm->ComboPlus(true);
        MatchBrust = false;
        if (MissionManager* missions = MissionMgr ? MissionMgr : MissionManager::Instance())
            missions->SequenceInit();
    }
    if (busy)
        return;
    mm->ComboText();
    mm->SetStep(StepType::TimeBomb);
    for (Board* b : mm->m_ListBoard)
        if (b->m_item)
            b->m_item->m_WarpPassCount = 0;
}

void MatchingStep::Drop()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    // The walk only reads the cells it passes until it meets one that can take a piece; with
    // none on the field it changes nothing, and most frames of a move have none.
    if (std::none_of(mm->m_ListBoard.begin(), mm->m_ListBoard.end(), [](const Board* b) { return b->IsNowItemEmpty(); }))
        return;
    for (Board* start : mm->m_ListDropStart)
        if (start && start->DropWalkMayChange())
            start->GravityDropItemRow(nullptr);
}

void MatchingStep::CheckFood()
{
    // A copy: taking the food may change nothing here, but the list is shared.
    std::vector<Panel*> arrivals = Board::ListFoodArvPanel;
    for (Panel* panel : arrivals) {
        Board* cell = panel ? panel->m_Board : nullptr;
        // Food that is still falling or bursting is left alone; a later frame looks at the panel
        // again. The cast also rejects empty cells.
        if (!cell || !dynamic_cast<FoodItem*>(cell->m_item) || cell->IsDropAnim || cell->IsItemBrusting)
            continue;
        panel->PlaySpriteTweenScale(1.5f);
        cell->Take();
    }
}

void MatchingStep::CheckRing()
{
    RingPanel::CheckRings();
}

void MatchingStep::CheckMatchCondition(std::vector<Board*>& boards)
{
    // Passes only clear flags, so the cells flagged now are all that a pass can look at.
    m_Flagged.clear();
    for (Board* cell : boards)
        if (cell->IsMatchingCheck)
            m_Flagged.push_back(cell);
    // A cell's partners stay what they were until some match starts (that may change pieces),
    // so until then a cell is searched again only in a pass its shape can meet.
    m_Shapes.assign(m_Flagged.size(), Shape{});
    // The passes run from the highest item type down to 0, so a cell that fits several shapes is
    // taken by the type with the highest value.
    for (int pass = static_cast<int>(ItemType::CondItem_Last); pass >= 0 && !m_Flagged.empty(); --pass) {
        for (std::size_t i = 0; i < m_Flagged.size(); ++i) {
            Board* cell = m_Flagged[i];
            // A match found earlier lowers the flags of its whole set, so its cells are not
            // matched again here.
            if (!cell->IsMatchingCheck || cell->IsDropAnim || cell->IsItemBrusting || !cell->IsNowItemMatch())
                continue;
            if (m_Shapes[i].known && !Forms(m_Shapes[i], pass))
                continue;
            // The three lists are shared by all cells and must be filled again for this one,
            // because the condition below works on them and not on the stored shape.
            cell->FindMatchesHorizontal(list_x);
            cell->FindMatchesVertical(list_y);
            cell->FindMatches2X2(list_2x2);
            // The shape has to be taken before the condition runs, since a match replaces list_x
            // with the joined set.
            m_Shapes[i] = ShapeOf(cell);
            if (!SpecailItemCondition(cell, pass))
                continue;
            for (Shape& shape : m_Shapes)
                shape.known = false;
            // At this point list_x holds the whole set, the cell itself included. One jam cell in
            // it is enough to spread jam to the others.
            bool jam = std::any_of(list_x.begin(), list_x.end(), [](const Board* b) { return b->IsJamBoard; });
            for (Board* b : list_x) {
                b->IsMatchingCheck = false;
                b->IsMatchBrust = true;
            }
            if (jam)
                for (Board* b : list_x)
                    if (!b->IsJamBoard)
                        b->JamPanelCreate(0);
            MatchBrust = true;
        }
    }
    // With nothing flagged no pass ran, so every flag is still down.
    if (!m_Flagged.empty())
        for (Board* cell : boards)
            cell->IsMatchingCheck = false;
    // The controller gets the boards after the last pass, when the set of cells marked
    // IsMatchBrust is complete.
    if (MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance())
        mm->MatchBrust(boards);
}

MatchingStep::Shape MatchingStep::ShapeOf(const Board* bd) const
{
    Shape shape;
    shape.known = true;
    // The counts leave out the cell itself: a row of 4 partners means five in a line.
    shape.row = list_x.size();
    shape.column = list_y.size();
    shape.square = !list_2x2.empty();
    // The bits tell on which sides partners lie: 1 for smaller X, 2 for larger X, 4 for larger Y
    // and 8 for smaller Y.
    for (const Board* b : list_x)
        shape.sides |= b->X < bd->X ? 1 : 2;
    for (const Board* b : list_y)
        shape.sides |= b->Y < bd->Y ? 8 : 4;
    return shape;
}

bool MatchingStep::Forms(const Shape& shape, int type)
{
    // The bomb's values each hold one row bit and one column bit: 5 is 1 + 4, 6 is 2 + 4, 9 is 1 +
    // 8 and 10 is 2 + 8. A T with row partners on both sides gives 1 + 2 + 4 = 7, which fails
    // there but still fits Line_C.
    const std::size_t r = shape.row, v = shape.column;
    switch (static_cast<ItemType>(type)) {
    case ItemType::Rainbow: return r >= 4 || v >= 4;
    // An L: every row partner on one side and every column partner on one side.
    case ItemType::Bomb: return r >= 2 && v >= 2 && (shape.sides == 5 || shape.sides == 6 || shape.sides == 9 || shape.sides == 10);
    case ItemType::Line_C: return r >= 2 && v >= 2;
    case ItemType::Line_Y: return v >= 3;
    case ItemType::Line_X: return r >= 3;
    case ItemType::Butterfly: return shape.square;
    case ItemType::Normal: return r == 2 || v == 2;
    default: return false;
    }
}

bool MatchingStep::SpecailItemCondition(Board* bd, int type)
{
    if (!Forms(ShapeOf(bd), type))
        return false;
    auto make = [&](ItemType kind, const char* sound) {
        SetSpecailItem(bd, kind);
        SoundManager::Instance().PlayEffect(sound);
        return true;
    };
    switch (static_cast<ItemType>(type)) {
    case ItemType::Rainbow: return make(ItemType::Rainbow, "5m");
    case ItemType::Bomb: return make(ItemType::Bomb, "tm");
    case ItemType::Line_C: return make(ItemType::Line_C, "tm");
    // Four in a column make the piece that clears a row.
    case ItemType::Line_Y: return make(ItemType::Line_X, "4m");
    case ItemType::Line_X: return make(ItemType::Line_Y, "4m");
    case ItemType::Butterfly: return make(ItemType::Butterfly, "4m");
    case ItemType::Normal:
        // A plain match promises no new piece, and the null cell passed on limits the effects to a
        // hungry monster in the set.
        bd->m_NextItemType = ItemType::None;
        BuildLineSet(bd);
        SetSpecialEffect(nullptr);
        return true;
    default: return false;
    }
}

void MatchingStep::BuildLineSet(Board* bd)
{
    // The set is built in a local copy because list_x is both source and result. The order matters
    // to SpecialTarget, which walks it: row partners, the cell, then column partners.
    std::vector<Board*> set = list_x;
    set.push_back(bd);
    set.insert(set.end(), list_y.begin(), list_y.end());
    list_x = std::move(set);
}

Board* MatchingStep::SpecialTarget(Board* bd) const
{
    // A cell already promised a new piece keeps it; the next one that can burst takes this one.
    auto takes = [](const Board* b) {
        return b && b->m_item && b->m_item->m_Brust && !b->m_item->HaveNextItem && b->m_NextItemType == ItemType::None;
    };
    if (takes(bd))
        return bd;
    for (Board* b : list_x)
        if (takes(b))
            return b;
    // With no cell able to take the piece, the match still bursts but SetSpecailItem leaves no
    // special behind.
    return nullptr;
}

void MatchingStep::SetSpecailItem(Board* bd, ItemType type)
{
    if (type == ItemType::Butterfly) {
        std::vector<Board*> set = list_x;
        // Cells of the square can also be row or column partners, so one may stand in the set
        // twice; SetSpecialEffect filters such repeats.
        set.insert(set.end(), list_2x2.begin(), list_2x2.end());
        set.push_back(bd);
        set.insert(set.end(), list_y.begin(), list_y.end());
        list_x = std::move(set);
    } else {
        BuildLineSet(bd);
    }
    // The effects must run before the type is stored. They ask SpecialTarget for the same cell,
    // and a cell already promised a piece would be passed over for another one.
    SetSpecialEffect(bd);
    if (Board* target = SpecialTarget(bd))
        target->m_NextItemType = type;
}

void MatchingStep::SetJellyMonCheck()
{
    int monsters = 0;
    for (Board* b : list_x)
        if (b->m_item && b->m_item->m_ItemType == ItemType::JellyMon)
            ++monsters;
    // The monsters are counted first, so a set with fewer than three keeps all their colours,
    // while from three on each of them changes.
    if (monsters < 3)
        return;
    for (Board* b : list_x)
        if (b->m_item && b->m_item->m_ItemType == ItemType::JellyMon)
            b->m_item->SetColorRandomOther();
}

void MatchingStep::FlyCopies(Board* to, const std::vector<Board*>& from, float moveTime, float endScale, Board* made)
{
    if (!to || (from.empty() && !made))
        return;
    // The copies fly one unit nearer along z than the pieces, to the target's piece or to the
    // cell's own position when it is empty.
    engine::Vec3 goal = to->m_item ? to->m_item->GetTransform().Position() : to->GetBoardPos();
    goal.z -= 1;
    std::vector<Item*> copies;
    engine::Sequence& seq = engine::Tweens::NewSequence();
    for (Board* b : from) {
        // The piece is read without a test, so callers must pass only cells that hold one; both
        // take them from cells that passed IsNowItemDrop.
        Item* copy = b->CreateItem(b->m_item->m_ItemType, b->m_item->m_Color);
        if (!copy)
            continue;
        engine::Transform& t = copy->GetTransform();
        engine::Vec3 p = b->m_item->GetTransform().Position();
        t.SetPosition({p.x, p.y, p.z - 1});
        t.SetLocalScale({1, 1, 1});
        seq.Insert(0, engine::Tweens::Scale(t, 1.5f, 0.1f).SetEase(engine::Ease::Linear));
        seq.Insert(0.15f, engine::Tweens::Move(t, goal, moveTime).SetEase(engine::Ease::Linear));
        // For a merge with moveTime 0.15 the copies swell until 0.1, fly from 0.15 to 0.30, show
        // the change effect at 0.40 and are removed at 0.50. A monster's meal takes 0.22 for the
        // flight and shrinks the copies to half size.
        seq.Insert(0.15f, engine::Tweens::Scale(t, endScale, endScale < 1 ? 0.17f : 0.05f).SetEase(engine::Ease::Linear));
        copies.push_back(copy);
    }
    seq.AppendInterval(0.1f);
    if (made)
        seq.AppendCallback([made] {
            if (EffectManager* effects = EffectManager::Instance())
                effects->ItemChangeEffect(made->GetBoardPos());
        });
    seq.AppendInterval(0.1f);
    // The copies go back however the sequence ends, so none is left on the field.
    seq.OnComplete([copies] {
        // A copy that is already inactive is not destroyed a second time.
        for (Item* c : copies)
            if (c->GetObject().ActiveSelf())
                c->Destroy();
    });
}

void MatchingStep::SpecialGlow(const std::vector<Board*>& cells)
{
    EffectManager* effects = EffectManager::Instance();
    if (!effects)
        return;
    for (Board* b : cells)
        if (b->m_item)
            effects->ItemSpecialEffect(b->m_item->GetTransform().Position());
}

void MatchingStep::SetSpecialEffect(Board* bd)
{
    Board* monster = nullptr;
    // Only the first monster in the set can eat. If it is full, the set is treated like one
    // without a monster, even when another stands further on.
    for (Board* b : list_x)
        if (b->m_item && b->m_item->m_ItemType == ItemType::JellyMon) {
            monster = b;
            break;
        }
    auto* hungry = monster ? dynamic_cast<JellyMon*>(monster->m_item) : nullptr;
    if (hungry && !hungry->m_IsFull()) {
        // The monster eats the set: the fallable pieces fly into it.
        hungry->Animation_play();
        if (list_x.size() >= 4)
            SpecialGlow(list_x);
        SetJellyMonCheck();
        std::vector<Board*> eaten;
        for (Board* b : list_x)
            if (b->IsNowItemDrop() && b->m_item->m_ItemType != ItemType::JellyMon &&
                std::find(eaten.begin(), eaten.end(), b) == eaten.end()) {
                // Each cell feeds the monster once, however often it stands in the set. The real
                // piece gets half a second to live while its copy flies.
                hungry->EatCount();
                b->m_item->SetDestroyTime(0.5f, false);
                eaten.push_back(b);
            }
        FlyCopies(monster, eaten, 0.22f, 0.5f, bd ? SpecialTarget(bd) : nullptr);
        return;
    }
    // A plain match without a hungry monster ends here, with neither glow nor flying copies.
    if (!bd)
        return;
    SpecialGlow(list_x);
    std::vector<Board*> merged;
    for (Board* b : list_x) {
        if (!b->IsNowItemDrop() || std::find(merged.begin(), merged.end(), b) != merged.end())
            continue;
        ItemType k = b->m_item->m_ItemType;
        // Only these three kinds are drawn into the new piece; others in the set get no copy and
        // no destroy time here.
        if (k == ItemType::Normal || k == ItemType::JellyBear || k == ItemType::Chameleon) {
            b->m_item->SetDestroyTime(0.5f, false);
            merged.push_back(b);
        }
    }
    FlyCopies(bd, merged, 0.15f, 1.0f, bd);
}
