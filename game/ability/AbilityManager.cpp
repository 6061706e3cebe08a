/*
 * Plays the effects of special pieces, their combinations and the boosters on the match board,
 * mostly as coroutine tasks. A typical entry method logs, checks its input and starts a task that
 * animates, waits, then bursts cells through BrustCell and reports through a completion callback.
 * Combinations work from a snapshot of the swapped pair taken before the first wait, because
 * pieces can leave their cells while a task sleeps. Longer effects take a Hold, which raises a
 * shared counter until it is released. StopAll gives those counts back and ends the tasks, using
 * an epoch number to keep old holds from being returned twice.
 */
#include "game/ability/AbilityManager.h"

#include "game/ability/EffectManager.h"
#include "game/ability/GhostEffect.h"
#include "game/ability/ItemEffect.h"
#include "game/ability/RainbowConvertEffect.h"
#include "game/ability/TwinLineEffect.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/board/items/ButterFlyItem.h"
#include "game/board/items/IRainbowBurst.h"
#include "game/board/items/JellyMon.h"
#include "game/board/items/NormalItem.h"
#include "game/board/items/RainbowItem.h"
#include "game/board/items/SpiralItem.h"
#include "game/board/panels/CakePanel.h"
#include "game/core/Debug.h"
#include "game/core/ObjectPool.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Seconds a swapped piece takes to grow. The combination tasks that use it wait 0.3 or 0.4 seconds
// after Lift before going on, so a longer value here needs longer waits there.
constexpr float kLiftTime = 0.3f;

// Ability_Ghost uses this to decide when the ghost's partner bursts: a piece of these kinds is
// kept until the ghost's bombs have been set, any other bursts at once.
bool IsSpecialKind(ItemType t)
{
    switch (t) {
    case ItemType::Butterfly:
    case ItemType::Line_X:
    case ItemType::Line_Y:
    case ItemType::Line_C:
    case ItemType::Bomb:
    case ItemType::Rainbow:
    case ItemType::Ghost: return true;
    default: return false;
    }
}

bool HasBottleCage(const Board* cell) { return cell->GetPanel(PanelType::Bottle_Cage) != nullptr; }

// Returns the first cake part found on the cell, or null when it has none. Callers read Defence
// from the result, so they must test it first.
Panel* CakePart(const Board* cell)
{
    for (PanelType t : {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D})
        if (Panel* p = cell->GetPanel(t))
            return p;
    return nullptr;
}

// Completion callbacks are optional. Calling an empty std::function throws, so callbacks go
// through this test.
void Call(const AbilityManager::Action& fn)
{
    if (fn)
        fn();
}

// Without a pool the piece is only switched off, which still takes it off the screen. Null is
// accepted because a flying piece may have been dropped by its task.
void ReturnPiece(Item* piece)
{
    if (!piece)
        return;
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(piece->GetObject());
    else
        piece->GetObject().SetActive(false);
}

} // namespace

// The pair keeps raw pointers from the moment of the swap. The piece is handed out only while its
// cell still holds that same pointer, so after a burst or a refill the result is null. The old
// piece is compared but not dereferenced, and Lift and SignOn accept the null.
Item* AbilityManager::Pair::PieceA() const { return cellA && cellA->m_item == a ? a : nullptr; }
Item* AbilityManager::Pair::PieceB() const { return cellB && cellB->m_item == b ? b : nullptr; }

// Remembers the epoch in which the count was taken, so that Release can tell whether StopAll has
// run since. A hold without an owner counts nothing and releases nothing.
AbilityManager::Hold::Hold(AbilityManager* owner, bool cake)
    : m_owner(owner), m_epoch(owner ? owner->m_Epoch : 0), m_cake(cake)
{
    if (m_owner)
        m_owner->TakeHold(m_cake);
}

// The source loses its owner, so its destructor does nothing and the count is given back once, by
// the new holder.
AbilityManager::Hold::Hold(Hold&& other) noexcept
    : m_owner(other.m_owner), m_epoch(other.m_epoch), m_cake(other.m_cake)
{
    other.m_owner = nullptr;
}

// The count held so far is returned before the other one is taken over. Without the self test,
// assigning a hold to itself would release it and leave it empty.
AbilityManager::Hold& AbilityManager::Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        Release();
        m_owner = other.m_owner;
        m_epoch = other.m_epoch;
        m_cake = other.m_cake;
        other.m_owner = nullptr;
    }
    return *this;
}

AbilityManager::Hold::~Hold() { Release(); }

// May be called repeatedly, since the owner is cleared the first time. Tasks release early, before
// their last frame wait, and the destructor covers those that end or are destroyed sooner.
void AbilityManager::Hold::Release()
{
    // A hold from before StopAll was already given back there.
    if (m_owner && m_owner->m_Epoch == m_epoch)
        m_owner->LetGo(m_cake);
    m_owner = nullptr;
}

AbilityManager* AbilityManager::Instance() { return s_Instance; }

void AbilityManager::OnCreate()
{
    // The first manager created stays the shared instance. OnRelease clears the pointer only for
    // that one, so the end of a second manager does not disturb it.
    if (!s_Instance)
        s_Instance = this;
}

void AbilityManager::OnBegin()
{
    m_MatchMgr = MatchManager::Instance();
    m_EffectMgr = EffectManager::Instance();
}

void AbilityManager::OnRelease()
{
    // The counters raised by holds live in MatchManager and CakePanel, so they must be given back
    // before this object goes; otherwise they would stay raised with nobody left to lower them.
    StopAll();
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Falls back to a fresh lookup while the cached pointer is null, for instance before OnBegin or
// when the other manager did not exist yet at that time. The result can still be null, and callers
// check it.
MatchManager* AbilityManager::Match() const { return m_MatchMgr ? m_MatchMgr : MatchManager::Instance(); }

EffectManager* AbilityManager::Effects() const { return m_EffectMgr ? m_EffectMgr : EffectManager::Instance(); }

// Every hold is counted twice: in this manager's own total and in the shared counter. The own
// total tells StopAll how much of the shared value came from here. A cake hold does not raise
// SpecialEffect, so a task that needs both takes two holds.
void AbilityManager::TakeHold(bool cake)
{
    if (cake) {
        ++m_CakeHolds;
        ++CakePanel::CakePanelAbility;
        return;
    }
    ++m_Holds;
    if (MatchManager* mm = Match())
        ++mm->SpecialEffect;
}

// The own total is the guard: when it is already zero, the shared counter is left alone, because
// what remains there belongs to others. The clamp covers a shared counter that was reset elsewhere
// in the meantime.
void AbilityManager::LetGo(bool cake)
{
    if (cake) {
        if (m_CakeHolds <= 0)
            return;
        --m_CakeHolds;
        CakePanel::CakePanelAbility = std::max(0, CakePanel::CakePanelAbility - 1);
        return;
    }
    if (m_Holds <= 0)
        return;
    --m_Holds;
    if (MatchManager* mm = Match())
        mm->SpecialEffect = std::max(0, mm->SpecialEffect - 1);
}

AbilityManager::Hold AbilityManager::HoldBoard() { return Hold(this, false); }

AbilityManager::Hold AbilityManager::HoldCake() { return Hold(this, true); }

// The epoch must move before the tasks are stopped, because destroying their frames runs the Hold
// destructors. Example: SpecialEffect is 3 and two of those holds are from here. It drops to 1,
// the tasks go, and their holds see an older epoch and subtract nothing more.
void AbilityManager::StopAll()
{
    // Holds of the stopped tasks are given back here, not when their frames go.
    ++m_Epoch;
    if (MatchManager* mm = Match())
        mm->SpecialEffect = std::max(0, mm->SpecialEffect - m_Holds);
    CakePanel::CakePanelAbility = std::max(0, CakePanel::CakePanelAbility - m_CakeHolds);
    m_Holds = 0;
    m_CakeHolds = 0;
    StopAllTasks();
}

// Copies cell, kind and colour besides the pointers, because the tasks need these values after the
// pieces have been consumed. It must run before the first wait, while Swap_A and Swap_B still
// describe this swap. A missing piece leaves its half of the pair at the defaults, which NeedPair
// then judges.
AbilityManager::Pair AbilityManager::TakePair()
{
    Pair p;
    p.a = Item::Swap_A;
    p.b = Item::Swap_B;
    if (p.a) {
        p.cellA = p.a->m_Board;
        p.typeA = p.a->m_ItemType;
        p.colorA = p.a->m_Color;
    }
    if (p.b) {
        p.cellB = p.b->m_Board;
        p.typeB = p.b->m_ItemType;
        p.colorB = p.b->m_Color;
    }
    return p;
}

// Common start of the two-piece combinations. The callers' run functions move the same callback
// that is passed here as complete, so complete must not be used after run. NeedPair calls it only
// on the failing path, where run is skipped, so the callback goes one way or the other.
void AbilityManager::StartPair(const char* name, const Action& complete, const std::function<engine::Task(const Pair&)>& run)
{
    Pair pair = TakePair();
    OnAbilityStarted(name, pair.cellB);
    if (NeedPair(pair, name, complete))
        StartTask(run(pair));
}

// On an invalid pair the callback still runs, so whoever waits for the combination can go on
// although nothing bursts.
bool AbilityManager::NeedPair(const Pair& pair, const char* name, const Action& complete)
{
    if (pair.Valid())
        return true;
    Util::Debug::LogError(std::string(name) + ": no swapped pair; the combination only completes");
    Call(complete);
    return false;
}

void AbilityManager::BrustCell(Board* cell, bool rangebrust, float delay, bool sound, bool comboscore)
{
    // Null is accepted so that neighbours beyond the edge of the board can be passed without a
    // test at each call.
    if (cell)
        cell->Brust(rangebrust, delay, sound, comboscore);
}

void AbilityManager::ConsumeCell(Board* cell)
{
    if (cell)
        cell->CombineBrust(ItemType::None);
}

void AbilityManager::JamCell(Board* cell, float delay)
{
    if (cell)
        cell->JamPanelCreate(delay);
}

// Takes the jam state a shot brings to this cell and returns the state it carries on to the next
// one. A missing cell ends the jam.
bool AbilityManager::JamCarry(Board* cell, bool jam) { return cell ? cell->JamPanelCreateCountinue(jam) : false; }

void AbilityManager::PlaySound(const std::string& clip) { SoundManager::Instance().PlayEffect(clip); }

void AbilityManager::OnAbilityStarted(const char* name, const Board* centre)
{
    Util::Debug::Log(std::string("Ability ") + name + (centre ? " at " + std::to_string(centre->Index()) : ""));
}

// Brings the piece nearer by lowering its local z, so that it is drawn over its neighbours while
// it grows. OutBack overshoots the final scale a little before settling. Neither change is undone
// here, so this is meant for pieces that are about to burst.
void AbilityManager::Lift(Item* piece, float forward, float scale, float seconds)
{
    if (!piece)
        return;
    engine::Transform& t = piece->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, p.y, p.z - forward});
    engine::Tweens::Scale(t, scale, seconds).SetEase(engine::Ease::OutBack);
}

// Draws the line only; the cells are burst by separate shots. Kind 0 is the row, 1 the column and
// any other value the diagonals.
void AbilityManager::LineEffect(int kind, Board* cell, ColorType color)
{
    EffectManager* fx = Effects();
    if (!fx || !cell)
        return;
    TwinLineEffect* line = fx->GetTwinLineEffect();
    if (!line)
        return;
    engine::Vec3 pos = cell->GetBoardPos();
    if (kind == 0)
        line->LineXEffect(pos, color);
    else if (kind == 1)
        line->LineYEffect(pos, color);
    else
        line->LineCEffect(pos, color);
}

void AbilityManager::SignOn(Item* piece, float seconds)
{
    EffectManager* fx = Effects();
    // The sign is drawn on the sprite, so a piece without a sprite renderer is passed over.
    if (fx && piece && piece->m_SpriteRender)
        fx->SignEffect(piece->m_SpriteRender, seconds);
}

void AbilityManager::BombBlast(Board* cell, ColorType color)
{
    if (EffectManager* fx = Effects(); fx && cell)
        fx->BombEffect(cell->GetBoardPos(), EffectManager::PieceColor(color));
}

// Shapes

AbilityManager::Waves AbilityManager::RingWaves(const Board* centre, int range)
{
    Waves waves;
    if (!centre)
        return waves;
    // Rings start at 1, so the centre cell is not requested and must be burst by the caller if it
    // is to go. Range 2 gives two waves, the inner ring first; range 0 gives none, and
    // Co_RingWaves then returns without waiting.
    for (int r = 1; r <= range; ++r)
        waves.push_back(centre->GetBoardAround(r, true));
    return waves;
}

AbilityManager::Waves AbilityManager::RingWaves2X2(const Board* topLeft, int range)
{
    Waves waves;
    if (!topLeft)
        return waves;
    for (int r = 1; r <= range; ++r)
        waves.push_back(topLeft->GetBoardAround2X2(r, true));
    return waves;
}

std::vector<Board*> AbilityManager::BombTips(const Board* centre, int range)
{
    std::vector<Board*> tips;
    if (!centre)
        return tips;
    // A tip counts only when the full line came back. For range 1, steps is 2 and three cells are
    // asked for; the last of them is the tip. Near the edge the line is shorter and that direction
    // adds nothing.
    int steps = range + 1;
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        std::vector<Board*> line = centre->GetBoardDir(dir, steps + 1);
        if (static_cast<int>(line.size()) == steps + 1)
            tips.push_back(line.back());
    }
    return tips;
}

engine::Task AbilityManager::Shot_Dir(Board* start, SQR_DIR dir, bool jam) { return Co_Shot(start, dir, jam, false); }

engine::Task AbilityManager::BigShot_Dir(Board* start, SQR_DIR dir, bool jam, bool noWaitOne)
{
    return Co_Shot(start, dir, jam, noWaitOne);
}

// Bursts the cells of one line in turn, SerialBrustDelay apart. With noWaitOne the first gap
// shrinks to one frame. The wide shots use this for lanes that start one cell behind the middle
// lane: their second cell then bursts about when the middle lane's first does, and the front
// advances level.
engine::Task AbilityManager::Co_Shot(Board* start, SQR_DIR dir, bool jam, bool noWaitOne)
{
    if (!start)
        co_return;
    std::vector<Board*> cells = start->GetBoardDir(dir, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Board* cell = cells[i];
        // Read before the hit: what stops the shot is what stood there when it arrived.
        bool stop = dynamic_cast<SpiralItem*>(cell->m_item) != nullptr || cell->GetPanel(PanelType::S_Tree) != nullptr;
        BrustCell(cell, true, 0, true, false);
        // The stopping cell has been hit, but the shot neither jams it nor goes on to the cells
        // behind it.
        if (stop)
            co_return;
        // The jam state is updated cell by cell, so what one cell answers decides what the next
        // one receives.
        jam = JamCarry(cell, jam);
        if (i + 1 == cells.size())
            break;
        if (i == 0 && noWaitOne)
            co_await engine::WaitFrame{};
        else
            co_await engine::WaitSeconds{SerialBrustDelay};
    }
}

// Three waves at 0.1 burst at 0, 0.1 and 0.2 seconds, and the task ends at 0.3. The closing wait
// lets a caller that awaits this task keep its hold until the last ring has had its time. With
// skipCake, cake cells get neither the burst nor the jam.
engine::Task AbilityManager::Co_RingWaves(Waves waves, float interval, bool jam, bool skipCake)
{
    for (std::size_t w = 0; w < waves.size(); ++w) {
        if (w > 0)
            co_await engine::WaitSeconds{interval};
        for (Board* cell : waves[w]) {
            if (skipCake && cell->IsCakeBoard)
                continue;
            BrustCell(cell, true, 0, true, false);
            if (jam)
                JamCell(cell, 0);
        }
    }
    if (!waves.empty())
        co_await engine::WaitSeconds{interval};
}

// Runs as its own task, so the caller goes on bursting cells while the board shakes.
void AbilityManager::Shake(float power) { StartTask(Co_Shake(power)); }

engine::Task AbilityManager::Co_Shake(float power)
{
    MatchManager* mm = Match();
    if (!mm)
        co_return;
    // The lower limit keeps the range for the offsets from turning round. Each axis moves by 0.02
    // up to this value in a random direction, so a power of 0.02 shakes by a fixed amount.
    float top = std::max(power, 0.02f);
    // The list is gathered anew on each use, because pieces may burst or be replaced between
    // frames and stored transform pointers would then be stale.
    auto sprites = [mm] {
        std::vector<engine::Transform*> list;
        for (Board* cell : mm->m_ListBoard) {
            Item* piece = cell ? cell->m_item : nullptr;
            // A sprite on the piece's own object would move the piece off its cell.
            if (piece && piece->m_SpriteRender && &piece->m_SpriteRender->GetObject() != &piece->GetObject())
                list.push_back(&piece->m_SpriteRender->GetTransform());
        }
        return list;
    };
    for (int frame = 0; frame < 6; ++frame) {
        float x = (engine::Random::Chance() ? 1.0f : -1.0f) * engine::Random::Range(0.02f, top);
        float y = (engine::Random::Chance() ? 1.0f : -1.0f) * engine::Random::Range(0.02f, top);
        for (engine::Transform* t : sprites())
            t->SetLocalPosition({x, y, t->LocalPosition().z});
        co_await engine::WaitFrame{};
    }
    // Sprites are put back to local x and y of zero, not to a remembered place, so zero has to be
    // their rest position. Their depth is kept.
    for (engine::Transform* t : sprites())
        t->SetLocalPosition({0, 0, t->LocalPosition().z});
}

// Limits count / divisor to 1 up to maximum, then rounds to the nearest whole number, with halves
// going to the even one in the default rounding mode. With divisor 3 and maximum 3, 7 pieces give
// 2 groups, 8 give 3 and 20 give 3. With divisor 10, 25 pieces give 2.
int AbilityManager::GroupCount(int count, int divisor, int maximum)
{
    double a = static_cast<double>(count) / divisor;
    if (a < 1)
        a = 1;
    else
        a = std::min(a, static_cast<double>(maximum));
    return static_cast<int>(std::nearbyint(a));
}

// Lines, cross and bomb

void AbilityManager::Ability_LineX(Board* cell, ColorType color)
{
    OnAbilityStarted("Ability_LineX", cell);
    StartTask(Co_Ability_LineX(cell, color));
}

void AbilityManager::Ability_LineY(Board* cell, ColorType color)
{
    OnAbilityStarted("Ability_LineY", cell);
    StartTask(Co_Ability_LineY(cell, color));
}

void AbilityManager::Ability_Cross(Board* cell, ColorType color)
{
    OnAbilityStarted("Ability_Cross", cell);
    StartTask(Co_Ability_Cross(cell, color));
}

engine::Task AbilityManager::Co_Ability_LineX(Board* cell, ColorType color)
{
    if (!cell)
        co_return;
    // The shots run as tasks of their own, so this task ends a frame later while the line may
    // still be travelling.
    LineShots(cell, 0, color, {SQR_DIR::LEFT, SQR_DIR::RIGHT});
    co_await engine::WaitFrame{};
}

engine::Task AbilityManager::Co_Ability_LineY(Board* cell, ColorType color)
{
    if (!cell)
        co_return;
    LineShots(cell, 1, color, {SQR_DIR::TOP, SQR_DIR::BOTTOM});
    co_await engine::WaitFrame{};
}

engine::Task AbilityManager::Co_Ability_Cross(Board* cell, ColorType color)
{
    if (!cell)
        co_return;
    LineShots(cell, 2, color, {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT});
    co_await engine::WaitFrame{};
}

// The shots start at the neighbours, so the centre cell is not burst here. At the edge the
// neighbour is null and that shot ends at once. Every arm starts with the jam state of the centre.
// As a plain function this finishes reading dirs before it returns, which a suspended coroutine
// could not rely on for a temporary list.
void AbilityManager::LineShots(Board* cell, int kind, ColorType color, std::initializer_list<SQR_DIR> dirs)
{
    LineEffect(kind, cell, color);
    PlaySound("line");
    bool jam = cell->IsJamBoard;
    for (SQR_DIR dir : dirs)
        StartTask(Shot_Dir((*cell)[dir], dir, jam));
}

void AbilityManager::Ability_Bomb(Board* cell, Item* piece, int range, Action complete)
{
    OnAbilityStarted("Ability_Bomb", cell);
    if (!cell) {
        Call(complete);
        return;
    }
    StartTask(Co_Ability_Bomb(cell, piece, range, std::move(complete)));
}

// The sign shows at once, the blast follows at 0.3 seconds, and at 0.6 the callback runs just
// before the first ring bursts. The centre is not part of the waves, so bursting it is left to
// others, as the butterfly's bomb does in its callback. Colour and jam are read before the waits
// because the cell may have changed afterwards.
engine::Task AbilityManager::Co_Ability_Bomb(Board* cell, Item* piece, int range, Action complete)
{
    ColorType color = piece ? piece->m_Color : ColorType::None;
    bool jam = cell->IsJamBoard;
    SignOn(piece, 0.5f);
    co_await engine::WaitSeconds{0.3f};
    BombBlast(cell, color);
    co_await engine::WaitSeconds{0.3f};
    Shake(0.05f);
    PlaySound("bomb");
    Call(complete);
    Waves waves = RingWaves(cell, range);
    std::vector<Board*> tips = BombTips(cell, range);
    // The tips form one more wave after the outermost ring. An empty wave is not added, as it
    // would only lengthen the task by one interval.
    if (!tips.empty())
        waves.push_back(std::move(tips));
    co_await Co_RingWaves(std::move(waves), 0.1f, jam, false);
}

void AbilityManager::Ability_LineLine(ColorType, Action complete)
{
    StartPair("Ability_LineLine", complete, [&](const Pair& pair) { return Co_Ability_LineLine(pair, std::move(complete)); });
}

// The row takes the colour of the row piece and the column that of the other, wherever each stood.
// With a red Line_Y as A and a blue Line_X as B, the row is blue and the column red. Two pieces of
// the same direction still give one row and one column, both through the cell of B.
engine::Task AbilityManager::Co_Ability_LineLine(Pair pair, Action complete)
{
    Lift(pair.PieceA(), 1, 2, kLiftTime);
    co_await engine::WaitSeconds{0.4f};
    ConsumeCell(pair.cellA);
    ConsumeCell(pair.cellB);
    Call(complete);
    bool aIsRow = pair.typeA == ItemType::Line_X;
    ColorType row = aIsRow ? pair.colorA : pair.colorB;
    ColorType column = aIsRow ? pair.colorB : pair.colorA;
    Ability_LineX(pair.cellB, row);
    Ability_LineY(pair.cellB, column);
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_CrossLine(ColorType color, Action complete)
{
    StartPair("Ability_CrossLine", complete, [&](const Pair& pair) { return Co_Ability_CrossLine(pair, color, std::move(complete)); });
}

// The cross piece is the one that grows, and the straight lines take the colour of its partner.
// Row, column and diagonals together send eight shots out from the cell of B.
engine::Task AbilityManager::Co_Ability_CrossLine(Pair pair, ColorType color, Action complete)
{
    Lift(pair.typeA == ItemType::Line_C ? pair.PieceA() : pair.PieceB(), 1, 2, kLiftTime);
    co_await engine::WaitSeconds{0.4f};
    ConsumeCell(pair.cellA);
    ConsumeCell(pair.cellB);
    Call(complete);
    ColorType line = pair.typeB == ItemType::Line_C ? pair.colorA : pair.colorB;
    Ability_LineX(pair.cellB, line);
    Ability_LineY(pair.cellB, line);
    Ability_Cross(pair.cellB, color);
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_BombLine(ColorType color, Action complete)
{
    StartPair("Ability_BombLine", complete, [&](const Pair& pair) { return Co_Ability_BombLine(pair, color, std::move(complete)); });
}

// Makes a cross three cells wide around the cell of B. The hold is taken before the first wait, so
// it also covers the growing of the piece.
engine::Task AbilityManager::Co_Ability_BombLine(Pair pair, ColorType color, Action complete)
{
    Hold hold = HoldBoard();
    bool lineIsA = pair.typeA != ItemType::Bomb;
    Lift(lineIsA ? pair.PieceA() : pair.PieceB(), 1, 2, kLiftTime);
    co_await engine::WaitSeconds{0.4f};
    Board* c = pair.cellB;
    PlaySound("crossbomb");
    ColorType lineColor = lineIsA ? pair.colorA : pair.colorB;
    // Neighbours at the edge can be null here. LineEffect and the shots both accept that, so a
    // combination at the border simply loses the lanes that lie outside.
    for (Board* at : {c, c->Top(), c->Bottom()})
        LineEffect(0, at, color);
    for (Board* at : {c, c->Left(), c->Right()})
        LineEffect(1, at, lineColor);
    ConsumeCell(pair.cellA);
    ConsumeCell(pair.cellB);
    Call(complete);
    bool jam = c->IsJamBoard;
    // Each direction gets three lanes. The middle one starts at the neighbour ahead and the outer
    // two beside the centre, one step further back; their true flag removes the first delay to
    // make up for that step.
    StartTask(BigShot_Dir(c->Left(), SQR_DIR::TOP, jam, true));
    StartTask(BigShot_Dir(c->Top(), SQR_DIR::TOP, jam, false));
    StartTask(BigShot_Dir(c->Right(), SQR_DIR::TOP, jam, true));
    StartTask(BigShot_Dir(c->Left(), SQR_DIR::BOTTOM, jam, true));
    StartTask(BigShot_Dir(c->Bottom(), SQR_DIR::BOTTOM, jam, false));
    StartTask(BigShot_Dir(c->Right(), SQR_DIR::BOTTOM, jam, true));
    StartTask(BigShot_Dir(c->Top(), SQR_DIR::RIGHT, jam, true));
    StartTask(BigShot_Dir(c->Right(), SQR_DIR::RIGHT, jam, false));
    StartTask(BigShot_Dir(c->Bottom(), SQR_DIR::RIGHT, jam, true));
    StartTask(BigShot_Dir(c->Top(), SQR_DIR::LEFT, jam, true));
    StartTask(BigShot_Dir(c->Left(), SQR_DIR::LEFT, jam, false));
    StartTask(BigShot_Dir(c->Bottom(), SQR_DIR::LEFT, jam, true));
    // The lanes are independent tasks, so this pause is what keeps the hold up during their first
    // half second.
    co_await engine::WaitSeconds{0.5f};
    hold.Release();
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_BombCross(ColorType, Action complete)
{
    StartPair("Ability_BombCross", complete, [&](const Pair& pair) { return Co_Ability_BombCross(pair, std::move(complete)); });
}

engine::Task AbilityManager::Co_Ability_BombCross(Pair pair, Action complete)
{
    Hold hold = HoldBoard();
    bool lineIsA = pair.typeA != ItemType::Bomb;
    Lift(lineIsA ? pair.PieceA() : pair.PieceB(), 1, 2, kLiftTime);
    co_await engine::WaitSeconds{0.4f};
    Board* c = pair.cellB;
    PlaySound("crossbomb");
    // The partner of the bomb colours the two outer diagonals, and the bomb colours the middle
    // one.
    ColorType lineColor = lineIsA ? pair.colorA : pair.colorB;
    ColorType bombColor = lineIsA ? pair.colorB : pair.colorA;
    LineEffect(2, c, bombColor);
    LineEffect(2, c->Top(), lineColor);
    LineEffect(2, c->Bottom(), lineColor);
    ConsumeCell(pair.cellA);
    ConsumeCell(pair.cellB);
    Call(complete);
    bool jam = c->IsJamBoard;
    // The same scheme as the straight version, turned by 45 degrees: the middle lane starts at the
    // diagonal neighbour without the flag, the outer lanes at the two straight neighbours with it.
    StartTask(BigShot_Dir(c->Top(), SQR_DIR::TOPLEFT, jam, true));
    StartTask(BigShot_Dir(c->Left(), SQR_DIR::TOPLEFT, jam, true));
    StartTask(BigShot_Dir(c->TopLeft(), SQR_DIR::TOPLEFT, jam, false));
    StartTask(BigShot_Dir(c->Bottom(), SQR_DIR::BOTTOMRIGHT, jam, true));
    StartTask(BigShot_Dir(c->Right(), SQR_DIR::BOTTOMRIGHT, jam, true));
    StartTask(BigShot_Dir(c->BottomRight(), SQR_DIR::BOTTOMRIGHT, jam, false));
    StartTask(BigShot_Dir(c->Top(), SQR_DIR::TOPRIGHT, jam, true));
    StartTask(BigShot_Dir(c->Right(), SQR_DIR::TOPRIGHT, jam, true));
    StartTask(BigShot_Dir(c->TopRight(), SQR_DIR::TOPRIGHT, jam, false));
    StartTask(BigShot_Dir(c->Bottom(), SQR_DIR::BOTTOMLEFT, jam, true));
    StartTask(BigShot_Dir(c->Left(), SQR_DIR::BOTTOMLEFT, jam, true));
    StartTask(BigShot_Dir(c->BottomLeft(), SQR_DIR::BOTTOMLEFT, jam, false));
    co_await engine::WaitSeconds{0.5f};
    hold.Release();
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_BombBomb(Board*, int range, Action complete)
{
    StartPair("Ability_BombBomb", complete, [&](const Pair& pair) { return Co_Ability_BombBomb(pair, range, std::move(complete)); });
}

// Three pauses of 0.3 seconds separate the growing, the sign, the blast and the burst, so the
// callback runs after 0.9 seconds. This task awaits the rings itself instead of starting them as a
// separate task.
engine::Task AbilityManager::Co_Ability_BombBomb(Pair pair, int range, Action complete)
{
    Lift(pair.PieceA(), 1, 2, kLiftTime);
    co_await engine::WaitSeconds{0.3f};
    SignOn(pair.PieceA(), 0.5f);
    co_await engine::WaitSeconds{0.3f};
    if (EffectManager* fx = Effects())
        fx->BombBigEffect(pair.cellB->GetBoardPos(),
            {EffectManager::PieceColor(pair.colorA), EffectManager::PieceColor(pair.colorB)});
    co_await engine::WaitSeconds{0.3f};
    PlaySound("bomb");
    ConsumeCell(pair.cellB);
    Call(complete);
    co_await Co_RingWaves(RingWaves(pair.cellB, range), 0.1f, pair.cellB->IsJamBoard, false);
}

// Butterflies

bool AbilityManager::IsMissionTargetBoard(const Board* cell) const
{
    // Caged cells are no target, nor are cake parts with a Defence of 1 or less. A part with
    // Defence 2 still qualifies, and so does a cell without cake.
    if (!cell || HasBottleCage(cell))
        return false;
    Panel* cake = CakePart(cell);
    return !(cake && cake->Defence <= 1);
}

// Walks the 2x2 block from its top-left cell and adds the parts whose Defence is not -1. Any other
// starting cell would look at the wrong four cells. Entries are appended, so earlier finds stay in
// the list.
void AbilityManager::GetRemainCakeBoard(Board* topLeft, std::vector<Board*>& list) const
{
    if (!topLeft)
        return;
    for (Board* cell : {topLeft, topLeft->Right(), topLeft->Bottom(), topLeft->BottomRight()}) {
        Panel* part = cell ? CakePart(cell) : nullptr;
        if (part && part->Defence != -1)
            list.push_back(cell);
    }
}

namespace {

bool IsCakeKind(MissionKind k)
{
    switch (k) {
    case MissionKind::StrawberryCake:
    case MissionKind::ChocolatePiece:
    case MissionKind::MintCake:
    case MissionKind::Parfait:
    case MissionKind::WhiteCake:
    case MissionKind::Hamburger: return true;
    default: return false;
    }
}

bool IsFood(const Item* piece)
{
    // This is a range test on the enum values, so the food kinds must stay consecutive from
    // Misson_Food1 to Misson_Food6, with no other kind between them.
    int t = piece ? static_cast<int>(piece->m_ItemType) : -1;
    return t >= static_cast<int>(ItemType::Misson_Food1) && t <= static_cast<int>(ItemType::Misson_Food6);
}

// Ability_Butterfly sets both flags on the cell it flies to, so a cell already claimed by one
// butterfly is not free for the next.
bool IsFree(const Board* cell) { return !cell->IsItemBrusting && !cell->IsPanelBrusting; }

} // namespace

// Appends the cells whose burst would help the given mission and leaves existing entries in place.
// A cell can be added more than once, for example when two foods lead to the same one, and this
// raises its share in the random pick of GetFlyTargetBoard.
void AbilityManager::GetMissionTargetBoards(MissionKind kind, std::vector<Board*>& list) const
{
    MatchManager* mm = Match();
    if (!mm)
        return;
    int k = static_cast<int>(kind);
    auto pieceIs = [](const Board* cell, ItemType type) {
        // The order of the two tests matters: the piece is read only after the cell has said that
        // its item can burst.
        return cell->IsNowItemBrust() && cell->m_item->m_ItemType == type;
    };
    auto panelOf = [](MissionKind mk) {
        switch (mk) {
        case MissionKind::Bread: return PanelType::Bread_Block;
        case MissionKind::LollyCage: return PanelType::Lolly_Cage;
        case MissionKind::IceCage: return PanelType::Ice_Cage;
        case MissionKind::Cracker: return PanelType::Cracker;
        case MissionKind::S_Tree: return PanelType::S_Tree;
        case MissionKind::IceCream: return PanelType::IceCream_Block;
        default: return PanelType::Default_Empty;
        }
    };
    for (Board* cell : mm->m_ListBoard) {
        if (!cell || !IsMissionTargetBoard(cell))
            continue;
        // The values 1 to 6 are colour missions and are compared directly with the number of the
        // piece's colour, so the two enums must agree there. Kind 3 collects normal pieces whose
        // colour has the value 3.
        if (k >= 1 && k <= 6) {
            if (pieceIs(cell, ItemType::Normal) && static_cast<int>(cell->m_item->m_Color) == k)
                list.push_back(cell);
            continue;
        }
        switch (kind) {
        case MissionKind::Donut:
            if (pieceIs(cell, ItemType::Donut))
                list.push_back(cell);
            break;
        case MissionKind::Spiral:
            if (pieceIs(cell, ItemType::Spiral))
                list.push_back(cell);
            break;
        case MissionKind::TimeBomb:
            if (pieceIs(cell, ItemType::TimeBomb))
                list.push_back(cell);
            break;
        case MissionKind::Bear:
            if (pieceIs(cell, ItemType::JellyBear))
                list.push_back(cell);
            break;
        case MissionKind::Bottle:
            if (pieceIs(cell, ItemType::Key))
                list.push_back(cell);
            break;
        case MissionKind::Bread:
        case MissionKind::LollyCage:
        case MissionKind::IceCage:
        case MissionKind::Cracker:
        case MissionKind::S_Tree:
        case MissionKind::IceCream:
            if (IsFree(cell) && cell->GetPanel(panelOf(kind)))
                list.push_back(cell);
            break;
        case MissionKind::Wafer:
            if (IsFree(cell) && cell->GetPanel(PanelType::Wafer_floor) && cell->IsNowPanelBrustDestroy())
                list.push_back(cell);
            break;
        case MissionKind::Stele:
            // The cover must still lie on the stele, as shown by both panels being present, and a
            // ring on the cell rules it out.
            if (IsFree(cell) && cell->IsNowPanelBrustDestroy() && cell->GetPanel(PanelType::Stele)
                && cell->GetPanel(PanelType::Stele_Hide) && !cell->GetPanel(PanelType::Ring))
                list.push_back(cell);
            break;
        case MissionKind::Jam:
            // Looks for cells that can still receive jam. Only the front panel is examined: it
            // must be able to burst and have at least 1 Defence left, while a cell without panels
            // qualifies directly.
            if (IsFree(cell) && !cell->IsPanelNeverMission() && !cell->IsJamBoard
                && (cell->m_listPanel.empty()
                    || (cell->m_listPanel.front()->PanelBrust && cell->m_listPanel.front()->Defence >= 1)))
                list.push_back(cell);
            break;
        default:
            // Cake missions are served by the food pieces: the food's own cell is a target, and so
            // are the burstable cells from DropReference.
            if (!IsCakeKind(kind) || !IsFood(cell->m_item))
                break;
            list.push_back(cell);
            for (Board* n : cell->DropReference()) {
                if (!n || !n->IsNowBoardBrust())
                    continue;
                // Part A is the top-left cell, B lies to its right, C below it and D diagonally.
                // Stepping back from the part found leads to A, where GetRemainCakeBoard has to
                // start.
                if (n->IsCakeBoard) {
                    // The standing parts of the cake that lies there, from its top-left part.
                    Board* topLeft = n->GetPanel(PanelType::Cake_B)   ? n->Left()
                        : n->GetPanel(PanelType::Cake_C)             ? n->Top()
                        : n->GetPanel(PanelType::Cake_D)             ? n->TopLeft()
                                                                      : n;
                    GetRemainCakeBoard(topLeft, list);
                } else {
                    list.push_back(n);
                }
            }
            break;
        }
    }
}

// Searches in stages, and each later stage runs only if the list is still empty. First comes one
// of stele, wafer, jam for a butterfly from a jammed cell, or the first open cake mission; then
// the other open missions, keys, burstable panels and finally burstable pieces. With an open stele
// mission but no stele cell, the search goes on with the other missions and does not try wafers.
Board* AbilityManager::GetFlyTargetBoard(bool jam)
{
    MatchManager* mm = Match();
    if (!mm)
        return nullptr;
    std::vector<MissionInfo> missions;
    if (MissionManager* mission = MissionManager::Instance())
        missions = mission->List_MsInfo_PC;
    // A mission is open while its remaining count is above zero.
    auto open = [&missions](MissionKind kind) {
        return std::any_of(missions.begin(), missions.end(),
            [kind](const MissionInfo& m) { return m.kind == kind && m.count > 0; });
    };
    std::vector<Board*> list;
    if (open(MissionKind::Stele)) {
        GetMissionTargetBoards(MissionKind::Stele, list);
    } else if (open(MissionKind::Wafer)) {
        GetMissionTargetBoards(MissionKind::Wafer, list);
    } else if (jam) {
        GetMissionTargetBoards(MissionKind::Jam, list);
    } else {
        for (const MissionInfo& m : missions)
            if (IsCakeKind(m.kind) && m.count > 0) {
                GetMissionTargetBoards(m.kind, list);
                break;
            }
    }
    if (list.empty())
        for (const MissionInfo& m : missions)
            if (m.count > 0 && m.kind != MissionKind::Stele && m.kind != MissionKind::Wafer
                && m.kind != MissionKind::Jam && !IsCakeKind(m.kind))
                GetMissionTargetBoards(m.kind, list);
    // Here a bottle mission blocks the stage even when its count is zero, unlike the open test
    // above.
    if (list.empty()
        && std::none_of(missions.begin(), missions.end(), [](const MissionInfo& m) { return m.kind == MissionKind::Bottle; }))
        GetMissionTargetBoards(MissionKind::Bottle, list);
    if (list.empty())
        for (Board* cell : mm->m_ListBoard) {
            if (!cell || cell->IsItemBrusting || !cell->IsNowPanelBrustDestroy())
                continue;
            // A cake is entered through part A only. Its other cells are skipped here, so each
            // cake adds its parts once and not four times.
            if (cell->IsCakeBoard) {
                if (cell->GetPanel(PanelType::Cake_A))
                    GetRemainCakeBoard(cell, list);
                continue;
            }
            list.push_back(cell);
        }
    if (list.empty())
        for (Board* cell : mm->m_ListBoard)
            if (cell && cell->IsNowItemBrust() && cell->GetObject().ActiveInHierarchy())
                list.push_back(cell);
    if (list.empty())
        return nullptr;
    // The upper bound is taken as excluded: four entries must give an index from 0 to 3. The list
    // is not empty at this point, so the range is valid.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void AbilityManager::Ability_Butterfly(Board* cell, ColorType color, ItemType carried)
{
    OnAbilityStarted("Ability_Butterfly", cell);
    if (cell)
        StartTask(Co_Ability_Butterfly(cell, color, carried));
}

engine::Task AbilityManager::Co_Ability_Butterfly(Board* cell, ColorType color, ItemType carried)
{
    bool jam = cell->IsJamBoard;
    // The target is chosen before the flying piece is created. Without a target there is no
    // flight, and nothing has to be cleaned up.
    Board* target = GetFlyTargetBoard(jam);
    if (!target)
        co_return;
    Item* fly = cell->CreateItem(ItemType::Butterfly, color);
    // Pieces are pooled, so the same pointer may later stand for a piece in a new use. The id is
    // kept to recognise that after the flight.
    std::uint64_t flyId = fly ? fly->GetObject().Id() : 0;
    if (auto* butterfly = dynamic_cast<ButterFlyItem*>(fly))
        butterfly->Animation_Fly();
    if (EffectManager* fx = Effects())
        if (ItemEffect* burst = fx->GetDefaultEffect())
            burst->DefaultBrustEffect(cell->GetBoardPos(), color, 1);
    PlaySound("butterfly_ready");
    // Reserves the target for the duration of the flight, so that searches which test these flags
    // pass it over and butterflies launched together spread out. The flags must be cleared again
    // on landing.
    target->IsItemBrusting = target->IsPanelBrusting = target->IsDropAnim = true;

    engine::Vec3 from = cell->GetBoardPos();
    engine::Vec3 to = target->GetBoardPos();
    float dx = to.x - from.x, dy = to.y - from.y;
    float distance = std::sqrt(dx * dx + dy * dy);
    // Three units of distance take one second, within 0.7 to 1.5 seconds. A neighbour 0.9 units
    // away would give 0.3 and is raised to 0.7; anything beyond 4.5 units takes 1.5.
    float flight = std::clamp(distance / 3.0f, 0.7f, 1.5f);
    if (fly) {
        constexpr float kImageAngle = 120.0f;
        constexpr float kDegrees = 180.0f / 3.14159265f;
        engine::Transform& t = fly->GetTransform();
        t.SetPosition({from.x, from.y, from.z - 1});
        engine::Vec3 dir{0, 0, 0};
        // Keeps the division from running on a zero distance when start and target coincide. The
        // direction is then zero and so is the sideways swing.
        if (distance >= 0.00001f)
            dir = {dx / distance, dy / distance, 0};
        // The heading is turned into degrees and the image's own angle is added: flying right
        // gives 0 + 120, flying up 90 + 120.
        t.SetLocalEuler({0, 0, std::atan2(dir.y, dir.x) * kDegrees + kImageAngle});
        engine::Vec3 side{-dir.y, dir.x, 0};
        float s = engine::Random::Chance() ? 1.0f : -1.0f;
        // Out to one side and back in: the two moves add up to the destination.
        engine::Sequence& seq = engine::Tweens::NewSequence();
        seq.Insert(0, engine::Tweens::Scale(t, 1.5f, flight / 2).SetEase(engine::Ease::OutCubic));
        seq.Insert(flight / 2, engine::Tweens::Scale(t, 1.0f, flight / 2).SetEase(engine::Ease::InCubic));
        seq.Insert(0, engine::Tweens::AdditiveMove(t, {dx + s * side.x, dy + s * side.y, 0}, flight).SetEase(engine::Ease::Linear));
        // OutBack runs ahead of the linear move, which bends the path. For a flight of 3 units to
        // the right with s = 1, the linear part adds (3, 1) and this part (0, -1), so the piece
        // first swings down and ends exactly at (3, 0).
        seq.Insert(0, engine::Tweens::AdditiveMove(t, {-s * side.x, -s * side.y, 0}, flight).SetEase(engine::Ease::OutBack));
        // The previous position is held in shared storage because the update callback needs it
        // from frame to frame, independently of this coroutine's own locals.
        auto last = std::make_shared<engine::Vec3>(t.Position());
        seq.OnUpdate([&t, last] {
            engine::Vec3 now = t.Position();
            float mx = now.x - last->x, my = now.y - last->y;
            float angle = std::sqrt(mx * mx + my * my) < 0.00001f ? 0.0f : std::atan2(my, mx) * kDegrees;
            t.SetLocalEuler({0, 0, angle + kImageAngle});
            *last = now;
        });
        seq.SetTarget(&fly->GetObject());
    }
    // The wait has the length of the sequence; the task does not ask the tween whether it has
    // finished.
    co_await engine::WaitSeconds{flight};

    // The flying piece may have been taken back meanwhile (a restart returns all pieces).
    if (fly && (!fly->GetObject().ActiveSelf() || fly->GetObject().Id() != flyId))
        fly = nullptr;
    target->IsItemBrusting = target->IsPanelBrusting = target->IsDropAnim = false;
    if (jam)
        JamCell(target, 0);
    if (carried == ItemType::Bomb) {
        // The target is reserved again until the bomb goes off. The callback clears the flags,
        // bursts the target and only then returns the piece, because the bomb still uses the piece
        // for its colour and sign in the meantime.
        target->IsItemBrusting = target->IsPanelBrusting = target->IsDropAnim = true;
        Ability_Bomb(target, fly, 1, [this, target, fly] {
            target->IsItemBrusting = target->IsPanelBrusting = target->IsDropAnim = false;
            BrustCell(target, false, 0, true, true);
            ReturnPiece(fly);
        });
        co_return;
    }
    // The landing cell is burst here because the line abilities start at its neighbours. A carried
    // kind of Butterfly matches none of the branches below and means a plain landing.
    BrustCell(target, false, 0, true, true);
    if (carried == ItemType::Line_X)
        Ability_LineX(target, color);
    else if (carried == ItemType::Line_Y)
        Ability_LineY(target, color);
    else if (carried == ItemType::Line_C)
        Ability_Cross(target, color);
    ReturnPiece(fly);
}

void AbilityManager::Ability_ButterflyButterfly(ColorType, Action complete)
{
    StartPair("Ability_ButterflyButterfly", complete, [&](const Pair& pair) { return Co_Ability_ButterflyButterfly(pair, std::move(complete)); });
}

engine::Task AbilityManager::Co_Ability_ButterflyButterfly(Pair pair, Action complete)
{
    ConsumeCell(pair.cellA);
    ConsumeCell(pair.cellB);
    Lift(pair.PieceA(), 1, 2, kLiftTime);
    co_await engine::WaitSeconds{0.4f};
    Call(complete);
    // Three butterflies leave from the cell of B, two in the colour of A and one in that of B.
    // Each looks for its own target.
    StartTask(Co_Ability_Butterfly(pair.cellB, pair.colorA, ItemType::Butterfly));
    StartTask(Co_Ability_Butterfly(pair.cellB, pair.colorA, ItemType::Butterfly));
    StartTask(Co_Ability_Butterfly(pair.cellB, pair.colorB, ItemType::Butterfly));
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_LineXButterfly(Action complete)
{
    StartPair("Ability_LineXButterfly", complete, [&](const Pair& pair) { return Co_Ability_SpecialButterfly(pair, ItemType::Line_X, std::move(complete)); });
}

void AbilityManager::Ability_LineYButterfly(Action complete)
{
    StartPair("Ability_LineYButterfly", complete, [&](const Pair& pair) { return Co_Ability_SpecialButterfly(pair, ItemType::Line_Y, std::move(complete)); });
}

void AbilityManager::Ability_CrossButterfly(Action complete)
{
    StartPair("Ability_CrossButterfly", complete, [&](const Pair& pair) { return Co_Ability_SpecialButterfly(pair, ItemType::Line_C, std::move(complete)); });
}

void AbilityManager::Ability_BombButterfly(Action complete)
{
    StartPair("Ability_BombButterfly", complete, [&](const Pair& pair) { return Co_Ability_SpecialButterfly(pair, ItemType::Bomb, std::move(complete)); });
}

engine::Task AbilityManager::Co_Ability_SpecialButterfly(Pair pair, ItemType special, Action complete)
{
    // Sorts out which side is the special piece. With a red butterfly as A and a Line_X as B this
    // is false, so the butterfly's cell and colour come from A. The flight still starts from the
    // cell of B, where the swap ended.
    bool specialIsA = pair.typeA == special;
    Board* specialCell = specialIsA ? pair.cellA : pair.cellB;
    Board* butterflyCell = specialIsA ? pair.cellB : pair.cellA;
    ColorType butterflyColor = specialIsA ? pair.colorB : pair.colorA;
    Lift(specialIsA ? pair.PieceB() : pair.PieceA(), 1, 2, kLiftTime);
    co_await engine::WaitSeconds{0.4f};
    if (special != ItemType::Bomb)
        ConsumeCell(specialCell);
    ConsumeCell(butterflyCell);
    Call(complete);
    StartTask(Co_Ability_Butterfly(pair.cellB, butterflyColor, special));
    co_await engine::WaitFrame{};
}

// Rainbow

void AbilityManager::Ability_Rainbow(Board* cell, Action complete)
{
    OnAbilityStarted("Ability_Rainbow", cell);
    MatchManager* mm = Match();
    if (!cell) {
        Call(complete);
        return;
    }
    // Set off without a partner, the rainbow has no colour to copy, so the match manager draws
    // one.
    ColorType color = mm ? mm->GetRandomColor() : ColorType::None;
    StartTask(Co_Ability_RainBowColorBrust(cell, color, cell->IsJamBoard, std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* cell, Action complete)
{
    Pair pair = TakePair();
    OnAbilityStarted("Ability_RainbowNormal", pair.cellB);
    if (!cell || !NeedPair(pair, "Ability_RainbowNormal", complete))
        return;
    // The rainbow stands on the given cell, so the colour comes from the other half of the pair.
    // The jam state is that of the cell of B, whichever piece stood there.
    ColorType color = cell == pair.cellA ? pair.colorB : pair.colorA;
    StartTask(Co_Ability_RainBowColorBrust(cell, color, pair.cellB->IsJamBoard, std::move(complete)));
}

// Lifts and enlarges the rainbow and sets its aura turning. The rotation loops without end, so a
// rainbow with an aura needs EndRainBowEffect later to stop it.
void AbilityManager::StartRainBowEffect(Item* piece)
{
    if (!piece)
        return;
    engine::Transform& t = piece->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, p.y, p.z - 2.5f});
    t.SetLocalEuler({0, 0, 0});
    engine::Object* aura = nullptr;
    if (auto* rainbow = dynamic_cast<RainbowItem*>(piece))
        aura = rainbow->m_AuraEffect;
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.AppendInterval(0.1f);
    seq.Append(engine::Tweens::Scale(t, 2.0f, 0.2f).SetEase(engine::Ease::OutBack));
    if (aura)
        seq.AppendCallback([aura] {
            // One turn a second, each adding to the last.
            engine::Tweens::Rotate(aura->GetTransform(), {0, 0, 360}, 1.0f, engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetRelative()
                .SetLoops(-1, engine::LoopType::Incremental);
        });
    seq.SetTarget(&piece->GetObject());
}

void AbilityManager::EndRainBowEffect(Item* piece)
{
    if (!piece)
        return;
    engine::Object* aura = nullptr;
    if (auto* rainbow = dynamic_cast<RainbowItem*>(piece))
        aura = rainbow->m_AuraEffect;
    // The aura keeps turning while the piece shrinks and is stopped only when the scale has
    // reached zero.
    engine::Tweens::Scale(piece->GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([aura] {
        if (aura)
            engine::Tweens::Kill(*aura);
    });
}

// The list is taken by value because the task outlives the group it was built from.
engine::Task AbilityManager::RainBowColorBrustEffect(std::vector<Item*> pieces, Board* start, ColorType color, float delay)
{
    EffectManager* fx = Effects();
    if (!fx || pieces.empty() || !start || !start->m_item)
        co_return;
    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    // Read again after the delay, as the rainbow may have left its cell during the wait.
    Item* rainbow = start->m_item;
    if (!rainbow)
        co_return;
    for (Item* piece : pieces) {
        RainbowConvertEffect* line = fx->GetRainbowConvertEffect();
        if (!line || !piece)
            continue;
        engine::Object* target = &piece->GetObject();
        line->SetInfo(&rainbow->GetObject(), target, 0.8f, ItemType::Normal, color, nullptr,
            [target] { engine::Tweens::Kill(*target); });
    }
    PlaySound("lightning");
}

engine::Task AbilityManager::Co_Ability_RainBowColorBrust(Board* cell, ColorType color, bool jam, Action complete)
{
    MatchManager* mm = Match();
    Item* rainbow = cell->m_item;
    PlaySound("line_ready");
    StartRainBowEffect(rainbow);
    co_await engine::WaitSeconds{0.5f};
    std::vector<Board*> targets;
    if (mm)
        for (Board* b : mm->m_ListBoard) {
            Item* piece = b ? b->m_item : nullptr;
            // Pieces that are dropping or already bursting are left alone, since another effect
            // has hold of them.
            if (!piece || piece->m_Color != color || b->IsDropAnim || b->IsItemBrusting)
                continue;
            if (dynamic_cast<JellyMon*>(piece) || HasBottleCage(b))
                continue;
            // Marks the piece as taken while the lines are drawn, so other effects that test the
            // flag pass it over. It is cleared just before the real burst below.
            b->IsItemBrusting = true;
            targets.push_back(b);
        }
    std::vector<Board*> shuffled = targets;
    ShuffleList(shuffled);
    std::vector<std::vector<Board*>> groups = SplitGroups(shuffled, GroupCount(static_cast<int>(shuffled.size()), 3, 3));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<Item*> pieces;
        for (Board* b : groups[g])
            pieces.push_back(b->m_item);
        // The first group starts at once and the others 0.1 to 0.2 seconds later, so the lines do
        // not all leave together. The one-second wait that follows covers the longest delay plus
        // the 0.8 given to each line.
        StartTask(RainBowColorBrustEffect(std::move(pieces), cell, color, g == 0 ? 0.0f : engine::Random::Range(0.1f, 0.2f)));
    }
    co_await engine::WaitSeconds{1.0f};
    for (Board* b : targets) {
        // The piece is told that a rainbow is the cause before the burst reaches it. An emptied
        // cell gives a null cast and skips this.
        if (auto* normal = dynamic_cast<IRainbowBurst*>(b->m_item))
            normal->isRainbowBurst(true);
        b->IsItemBrusting = false;
        BrustCell(b, false, 0, true, false);
        if (jam)
            JamCell(b, 0);
    }
    PlaySound("bomb");
    Shake(0.05f);
    // The animation runs only if the same rainbow is still in the cell; a piece that has taken its
    // place must not be shrunk.
    if (rainbow && cell->m_item == rainbow)
        EndRainBowEffect(rainbow);
    co_await engine::WaitSeconds{0.2f};
    Call(complete);
    co_await engine::WaitFrame{};
}

// Shared start of the rainbow combinations that turn pieces into specials. Line_X stands for both
// line directions here, since ChangeCell picks between them.
void AbilityManager::RainbowChange(Board* cell, const char* name, ItemType type, Action complete)
{
    Pair pair = TakePair();
    OnAbilityStarted(name, pair.cellB);
    if (cell && NeedPair(pair, name, complete))
        StartTask(Co_Ability_RainBowChangeItem(cell, pair, type, std::move(complete)));
}

void AbilityManager::Ability_RainbowButterfly(Board* cell, Action complete)
{
    RainbowChange(cell, "Ability_RainbowButterfly", ItemType::Butterfly, std::move(complete));
}

void AbilityManager::Ability_RainbowLine(Board* cell, Action complete)
{
    RainbowChange(cell, "Ability_RainbowLine", ItemType::Line_X, std::move(complete));
}

void AbilityManager::Ability_RainbowCross(Board* cell, Action complete)
{
    RainbowChange(cell, "Ability_RainbowCross", ItemType::Line_C, std::move(complete));
}

void AbilityManager::Ability_RainbowBomb(Board* cell, Action complete)
{
    RainbowChange(cell, "Ability_RainbowBomb", ItemType::Bomb, std::move(complete));
}

void AbilityManager::RainbowChangeEffectArrived(Board* cell, ItemType type)
{
    ChangeCell(cell, type, Item::Swap_B && Item::Swap_B->m_Board && Item::Swap_B->m_Board->IsJamBoard);
}

void AbilityManager::ChangeCell(Board* cell, ItemType type, bool jam)
{
    if (!cell)
        return;
    // A requested Line_X becomes a Line_Y in about half of the cases, so the converted pieces are
    // a mix of both. The colour of the old piece is kept, and an empty cell gets a random one.
    ItemType make = type == ItemType::Line_X && engine::Random::Chance() ? ItemType::Line_Y : type;
    ColorType keep = cell->m_item ? cell->m_item->m_Color : ColorType::Rnd;
    cell->GenItem(make, keep, false, false);
    if (jam)
        JamCell(cell, 0);
}

engine::Task AbilityManager::RainbowChangeEffectVisit(std::vector<Board*> cells, Board* start, ItemType type)
{
    EffectManager* fx = Effects();
    if (!fx || cells.empty())
        co_return;
    // Shared with the hop effects, which may land after this visit has gone.
    auto running = std::make_shared<bool>(false);
    // Remembered by value so that a hop landing after StopAll can see that its attempt is over.
    std::uint64_t epoch = m_Epoch;
    // The visits start from the moved-onto cell, whose jam they spread.
    bool jam = start && start->IsJamBoard;
    Board* previous = start;
    for (Board* cell : cells) {
        *running = true;
        RainbowConvertEffect* hop = fx->GetRainbowConvertEffect();
        Item* from = previous ? previous->m_item : nullptr;
        Item* to = cell->m_item;
        if (hop && from && to) {
            hop->SetInfo(&from->GetObject(), &to->GetObject(), 0.4f, ItemType::Normal, to->m_Color, nullptr,
                [this, running, epoch, cell, type, jam] {
                    *running = false;
                    // A hop of an attempt that has been stopped changes nothing.
                    if (m_Epoch == epoch)
                        ChangeCell(cell, type, jam);
                });
        } else {
            // No line to draw: the cell is converted all the same.
            *running = false;
            ChangeCell(cell, type, jam);
        }
        PlaySound("lightning");
        // In about half of the cases the next hop starts without waiting for this one to land,
        // which makes the rhythm uneven. The conversion itself still happens when the hop arrives.
        if (engine::Random::Chance())
            *running = false;
        while (*running)
            co_await engine::WaitFrame{};
        co_await engine::WaitFrame{};
        previous = cell;
    }
}

engine::Task AbilityManager::Co_Ability_RainBowChangeItem(Board* cell, Pair pair, ItemType type, Action complete)
{
    Hold hold = HoldBoard();
    MatchManager* mm = Match();
    Item* rainbow = cell->m_item;
    Board* partnerCell = cell == pair.cellA ? pair.cellB : pair.cellA;
    ColorType color = cell == pair.cellA ? pair.colorB : pair.colorA;
    PlaySound("ch_2");
    StartRainBowEffect(rainbow);
    co_await engine::WaitSeconds{0.4f};

    std::vector<Board*> tracking;
    if (mm)
        for (Board* b : mm->m_ListBoard) {
            Item* piece = b ? b->m_item : nullptr;
            if (!piece || b->IsItemBrusting || dynamic_cast<JellyMon*>(piece) || HasBottleCage(b) || piece->m_Color != color)
                continue;
            ItemType t = piece->m_ItemType;
            // Normal pieces are converted, and pieces that already are of the wanted kind join in.
            // For lines that means both directions. Other specials of the same colour are left as
            // they are.
            if (t == ItemType::Normal || t == type || (type == ItemType::Line_X && t == ItemType::Line_Y))
                tracking.push_back(b);
        }
    // The partner heads the burst list below, so it must not be in this list too, or it would be
    // burst twice.
    std::erase(tracking, partnerCell);
    ShuffleList(tracking);
    // About one group for every ten pieces, at least one and at most five: 14 pieces give 1 group
    // and 60 give 5.
    std::vector<std::vector<Board*>> groups = SplitGroups(tracking, GroupCount(static_cast<int>(tracking.size()), 10, 5));
    engine::TaskHandle last;
    for (std::vector<Board*>& group : groups)
        last = StartTask(RainbowChangeEffectVisit(group, pair.cellB, type));
    while (IsTaskRunning(last))
        co_await engine::WaitFrame{};
    std::vector<Board*> bursts{partnerCell};
    bursts.insert(bursts.end(), tracking.begin(), tracking.end());
    co_await engine::WaitSeconds{0.7f};
    // The bursts are handed out at once with growing delays: the partner goes immediately, the
    // fourth cell after three times SerialBrustDelay.
    for (std::size_t i = 0; i < bursts.size(); ++i)
        BrustCell(bursts[i], false, SerialBrustDelay * static_cast<float>(i), true, false);
    if (rainbow && cell->m_item == rainbow)
        EndRainBowEffect(rainbow);
    co_await engine::WaitSeconds{0.2f};
    Call(complete);
    hold.Release();
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_RainbowRainbow(Board* cell, Action complete)
{
    Pair pair = TakePair();
    OnAbilityStarted("Ability_RainbowRainbow", pair.cellB);
    if (cell && NeedPair(pair, "Ability_RainbowRainbow", complete))
        StartTask(Co_Ability_RainbowRainbow(cell, pair, std::move(complete)));
}

// Takes 0.9 seconds of build-up, then sends eight rings out from the cell of B, 0.1 seconds apart.
// The hold stays up until the last of them is through.
engine::Task AbilityManager::Co_Ability_RainbowRainbow(Board* cell, Pair pair, Action complete)
{
    Hold hold = HoldBoard();
    Board* other = cell == pair.cellA ? pair.cellB : pair.cellA;
    Lift(pair.PieceA(), 1, 2.5f, kLiftTime);
    co_await engine::WaitSeconds{0.3f};
    SignOn(pair.PieceA(), 0.5f);
    co_await engine::WaitSeconds{0.3f};
    if (EffectManager* fx = Effects())
        fx->BombBigEffect(other->GetBoardPos());
    co_await engine::WaitSeconds{0.3f};
    if (EffectManager* fx = Effects())
        fx->RainbowBigBrustEffect(other->GetBoardPos());
    Call(complete);
    ConsumeCell(cell);
    ConsumeCell(other);
    co_await Co_RingWaves(RingWaves(pair.cellB, 8), 0.1f, pair.cellB->IsJamBoard, false);
    hold.Release();
    co_await engine::WaitFrame{};
}

// Ghost, jelly monster, cake and bonus pieces

void AbilityManager::Ability_Ghost(Board* cell, Action complete, bool isCombination)
{
    Pair pair = isCombination ? TakePair() : Pair{};
    OnAbilityStarted("Ability_Ghost", isCombination ? pair.cellB : cell);
    // NeedPair has already run the callback when it refuses a pair, so it is called here only for
    // a missing cell. Calling it in both cases would report completion twice.
    if (!cell || (isCombination && !NeedPair(pair, "Ability_Ghost", complete))) {
        if (!cell)
            Call(complete);
        return;
    }
    StartTask(Co_Ability_Ghost(cell, pair, std::move(complete), isCombination));
}

engine::Task AbilityManager::Co_Ability_Ghost(Board* cell, Pair pair, Action complete, bool isCombination)
{
    Hold hold = HoldBoard();
    MatchManager* mm = Match();
    Board* partner = nullptr;
    if (isCombination) {
        Board* other = pair.cellB == cell ? pair.cellA : pair.cellB;
        ItemType partnerType = pair.cellB == cell ? pair.typeA : pair.typeB;
        // A special partner would set off its own effect, so it is kept back until the bombs are
        // placed. An ordinary one bursts straight away.
        if (IsSpecialKind(partnerType))
            partner = other;
        else
            BrustCell(other, false, 0, true, true);
    }
    Item* ghost = cell->m_item;
    Lift(ghost, 2.4f, 2, 0.3f);
    co_await engine::WaitSeconds{0.4f};
    PlaySound("ghost_sound");
    std::vector<Board*> candidates;
    if (mm)
        for (Board* b : mm->m_ListBoard)
            if (b && dynamic_cast<NormalItem*>(b->m_item) && !b->IsItemBrusting)
                candidates.push_back(b);
    std::vector<Board*> chosen;
    // Drawing until three different cells are found ends only because there are more than three to
    // draw from. With three or fewer, all are taken without a draw.
    if (candidates.size() > 3) {
        while (chosen.size() < 3) {
            Board* b = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            if (std::find(chosen.begin(), chosen.end(), b) != chosen.end())
                continue;
            b->IsItemBrusting = true;
            chosen.push_back(b);
        }
    } else {
        chosen = candidates;
    }
    if (EffectManager* fx = Effects(); fx && ghost)
        for (Board* b : chosen)
            if (GhostEffect* wisp = fx->GetGhostEffect(); wisp && b->m_item)
                wisp->SetInfo(&ghost->GetObject(), &b->m_item->GetObject(), 0, 0, 0);
    co_await engine::WaitSeconds{0.8f};
    bool jam = cell->IsJamBoard;
    for (Board* b : chosen) {
        // The reservation is lifted, then the piece is replaced by a bomb of random colour that
        // bursts 0.3 seconds later. The jam follows after 0.8 seconds, behind the bomb.
        b->IsItemBrusting = false;
        b->GenItem(ItemType::Bomb, ColorType::Rnd, false, false);
        BrustCell(b, false, 0.3f, true, false);
        if (jam)
            JamCell(b, 0.8f);
    }
    if (ghost && cell->m_item == ghost)
        engine::Tweens::Scale(ghost->GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack);
    co_await engine::WaitSeconds{0.2f};
    if (partner)
        BrustCell(partner, false, 0, true, true);
    Call(complete);
    hold.Release();
}

void AbilityManager::Ability_JellyMon(Board* cell, int range, Action complete)
{
    OnAbilityStarted("Ability_JellyMon", cell);
    if (!cell) {
        Call(complete);
        return;
    }
    StartTask(Co_Ability_JellyMon(cell, range, std::move(complete)));
}

engine::Task AbilityManager::Co_Ability_JellyMon(Board* cell, int range, Action complete)
{
    Hold hold = HoldBoard();
    if (EffectManager* fx = Effects())
        fx->SmokeEffect(cell->GetBoardPos());
    Shake(0.05f);
    PlaySound("bomb");
    Waves waves = RingWaves(cell, range);
    bool jam = cell->IsJamBoard;
    // Used in both branches below, which differ in when the callback runs: before the rings, or
    // after the centre has finished bursting.
    auto burstRings = [&] {
        for (const std::vector<Board*>& wave : waves)
            for (Board* b : wave) {
                BrustCell(b, true, 0, true, false);
                if (jam)
                    JamCell(b, 0);
            }
    };
    if (cell->IsItemHaveNextItem()) {
        Call(complete);
        burstRings();
    } else {
        // The next kind has to be set before the burst, as it names what the cell is to hold
        // afterwards.
        cell->m_NextItemType = ItemType::JellyMon;
        BrustCell(cell, true, 0, true, false);
        burstRings();
        // Checks once per frame until the centre has finished, so the callback does not run while
        // the old piece is still going.
        while (cell->IsItemBrusting)
            co_await engine::WaitFrame{};
        Call(complete);
    }
    // Sends the board back to matching, unless it is in that step already.
    if (MatchManager* mm = Match(); mm && mm->m_StepType != StepType::Matching)
        mm->SetStep(StepType::Matching);
    hold.Release();
}

void AbilityManager::Ability_CakePanel(Board* cell, Action complete)
{
    OnAbilityStarted("Ability_CakePanel", cell);
    if (!cell) {
        Call(complete);
        return;
    }
    StartTask(Co_Ability_CakePanel(cell, std::move(complete)));
}

engine::Task AbilityManager::Co_Ability_CakePanel(Board* cell, Action complete)
{
    Hold hold = HoldBoard();
    engine::Vec3 p = cell->GetBoardPos();
    if (EffectManager* fx = Effects())
        fx->BombBigEffect({p.x + 0.36f, p.y - 0.36f, p.z});
    co_await engine::WaitSeconds{0.3f};
    Call(complete);
    // The cake counter is raised only for the waves, after the callback, while the board hold
    // spans the whole effect. Seven waves at 0.15 keep it up for about a second. Cake cells are
    // skipped by these waves.
    Hold cake = HoldCake();
    co_await Co_RingWaves(RingWaves2X2(cell, 7), 0.15f, cell->IsJamBoard, true);
    cake.Release();
    hold.Release();
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_BonusCross(Board* cell, Action complete)
{
    OnAbilityStarted("Ability_BonusCross", cell);
    if (!cell) {
        Call(complete);
        return;
    }
    StartTask(Co_Ability_BonusCross(cell, std::move(complete)));
}

engine::Task AbilityManager::Co_Ability_BonusCross(Board* cell, Action complete)
{
    LineEffect(2, cell, cell->m_item ? cell->m_item->m_Color : ColorType::None);
    PlaySound("line");
    // Unlike the full cross, this touches just the four diagonal neighbours and sends no shots
    // further out.
    for (Board* b : {cell->TopLeft(), cell->TopRight(), cell->BottomLeft(), cell->BottomRight()})
        if (b)
            BrustCell(b, true, SerialBrustDelay, true, false);
    Call(complete);
    co_await engine::WaitFrame{};
}

void AbilityManager::Ability_BonusBomb(Board* cell, int, Action complete)
{
    OnAbilityStarted("Ability_BonusBomb", cell);
    if (!cell) {
        Call(complete);
        return;
    }
    StartTask(Co_Ability_BonusBomb(cell, std::move(complete)));
}

engine::Task AbilityManager::Co_Ability_BonusBomb(Board* cell, Action complete)
{
    BombBlast(cell, cell->m_item ? cell->m_item->m_Color : ColorType::None);
    co_await engine::WaitSeconds{0.3f};
    Shake(0.03f);
    PlaySound("bomb");
    // Bursts just the four direct neighbours, 0.3 seconds after the blast appears; there are no
    // rings as with the full bomb.
    for (Board* b : {cell->Top(), cell->Bottom(), cell->Left(), cell->Right()})
        if (b)
            BrustCell(b, true, 0, true, false);
    Call(complete);
    co_await engine::WaitFrame{};
}

// Boosters

ColorType AbilityManager::BoosterStart(Board* cell)
{
    // The colour is read here and returned because callers burst the cell next, after which its
    // piece may be gone. An empty cell gives None.
    ColorType c = cell->m_item ? cell->m_item->m_Color : ColorType::None;
    if (EffectManager* fx = Effects())
        fx->CashItemEffect(cell->GetBoardPos(), EffectManager::PieceColor(c));
    PlaySound("bomb");
    return c;
}

engine::Task AbilityManager::Hammer(Board* cell, Action)
{
    OnAbilityStarted("Hammer", cell);
    if (!cell)
        co_return;
    BoosterStart(cell);
    Shake(0.02f);
    BrustCell(cell, false, 0, true, false);
    if (MatchManager* mm = Match())
        mm->ComboPlus(false);
    co_await engine::WaitFrame{};
}

engine::Task AbilityManager::CrossBomb(Board* cell, Action)
{
    OnAbilityStarted("CrossBomb", cell);
    if (!cell)
        co_return;
    ColorType c = BoosterStart(cell);
    Shake(0.05f);
    // The cell is burst directly because both lines begin at its neighbours and would leave it
    // standing.
    BrustCell(cell, false, 0, true, false);
    Ability_LineX(cell, c);
    Ability_LineY(cell, c);
    if (MatchManager* mm = Match())
        mm->ComboPlus(false);
    co_await engine::WaitFrame{};
}

engine::Task AbilityManager::ColorThunder(Board* cell, Action)
{
    OnAbilityStarted("ColorThunder", cell);
    MatchManager* mm = Match();
    if (!cell || !mm)
        co_return;
    ColorType c = BoosterStart(cell);
    bool jam = cell->IsJamBoard;
    EffectManager* fx = Effects();
    for (Board* b : mm->m_ListBoard) {
        Item* piece = b ? b->m_item : nullptr;
        if (!piece || piece->m_Color != c || dynamic_cast<JellyMon*>(piece) || HasBottleCage(b))
            continue;
        // The delay of one second leaves the piece in place while the bolt is drawn to it. It also
        // keeps the tapped cell's own piece available as the starting point for the bolts of later
        // cells.
        BrustCell(b, false, 1.0f, true, false);
        if (fx && cell->m_item)
            if (RainbowConvertEffect* bolt = fx->GetRainbowConvertEffect())
                bolt->SetInfo(&cell->m_item->GetObject(), &piece->GetObject(), 0.4f, piece->m_ItemType, c, nullptr, [] {});
        if (jam)
            JamCell(b, 0.1f);
    }
    PlaySound("lightning");
    mm->ComboPlus(false);
    Shake(0.03f);
    co_await engine::WaitFrame{};
}
