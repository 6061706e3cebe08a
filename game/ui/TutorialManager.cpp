/*
 * Runs a stage's tutorial page by page on a layer with pooled openings, a talk box, a finger, an
 * arrow and two buttons. Tutorial_Start collects the pages, and Tutorial_Set draws one and moves
 * CurrentInfoIndex on. A swap or the next button starts Co_Tutorial_End, which clears the page,
 * waits for the match to come to rest and draws the next; Tutorial_Set ends the tutorial when none
 * is left. Tutorial_Init takes things down: true clears the drawn page, false also drops the run's
 * state. isDirty tells whether a page is drawn, so a second clearing stops early.
 */
#include "game/ui/TutorialManager.h"

#include "game/board/Board.h"
#include "game/board/GravityDisplayer.h"
#include "game/board/Item.h"
#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/MatchDefine.h"
#include "game/core/ObjectPool.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/StoreKeys.h"
#include "game/match/MatchManager.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/TextLocalization.h"
#include "game/ui/TutorialInfo.h"
#include "game/ui/TutorialTarget.h"
#include "game/ui/UIMask.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr int kSkipText = 92;
constexpr int kNextText = 91;
constexpr int kLastText = 93;
constexpr float kHalfCell = TutorialManager::CellSize / 2;

// The layer's objects are found below the manager's object by path.
engine::Object* Under(engine::Object& owner, const engine::TemplateFields& fields, const char* key)
{
    const std::string path = fields.String(key);
    return path.empty() ? nullptr : owner.Find(path);
}

} // namespace

TutorialManager* TutorialManager::Instance() { return s_Instance; }

void TutorialManager::Load(const engine::TemplateFields& fields)
{
    engine::Object& self = GetObject();
    m_listPath = fields.String("List_TutoInfo", m_listPath);
    Root = Under(self, fields, "Root");
    if (engine::Object* finger = Under(self, fields, "Finger"))
        Finger = finger->GetComponent<engine::UISprite>();
    Arrow = Under(self, fields, "Arrow");
    TalkBox = Under(self, fields, "TalkBox");
    Btn_Next = Under(self, fields, "Btn_Next");
    Btn_Skip = Under(self, fields, "Btn_Skip");
    TextBox = Under(self, fields, "TextBox");
    PF_Mask = fields.String("PF_Mask", PF_Mask);
    const nlohmann::json& json = fields.Json();
    if (auto it = json.find("TutorialItemUnlockStage"); it != json.end() && it->is_array()) {
        TutorialItemUnlockStage.clear();
        // The position in this list is the item's index, so an entry that is not an integer stays
        // as -1 and does not shift the later ones.
        for (const auto& stage : *it)
            TutorialItemUnlockStage.push_back(stage.is_number_integer() ? stage.get<int>() : -1);
    }
    ButtonBindings::Bind(fields, [this](const std::string& method) {
        if (method == "OnClick_Next")
            OnClick_Next();
        else if (method == "OnClick_Skip")
            OnClick_Skip();
        else if (method == "OnClickBg")
            OnClickBg();
        else
            return false;
        return true;
    });
}

void TutorialManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
    // The pages are the page components below the list object; anything else there is dropped.
    if (engine::Object* list = m_listPath.empty() ? nullptr : GetObject().Find(m_listPath)) {
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (engine::Object* page = list->Child(i); TutorialInfo* info = page->GetComponent<TutorialInfo>())
                List_TutoInfo.push_back(info);
            else
                Util::Debug::LogWarning("tutorial: '" + page->Name() + "' holds no page; dropped");
    }
    if (Root)
        Root->SetActive(false);
}

void TutorialManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) const
{
    for (TutorialInfo* info : List_TutoInfo)
        if (info->m_Stage == stage && info->m_Page == page)
            return info;
    return nullptr;
}

bool TutorialManager::CellOnLayer(int x, int y, engine::Vec3& lowerLeft, engine::Vec2& size) const
{
    Board* board = MatchMgr ? MatchMgr->GetBoard(x, y) : nullptr;
    if (!board || !Root)
        return false;
    // Through the two cameras, so the opening follows the board's real scale on every screen;
    // without them the layer's design scale is used.
    const engine::Vec3 centre = board->GetTransform().Position();
    // Both corners are converted, not the centre, because the size of the opening is the distance
    // between them on the layer.
    const engine::Vec3 lo{centre.x - MatchDefine::BoardWidth / 2, centre.y - MatchDefine::BoardHeight / 2, centre.z};
    const engine::Vec3 hi{centre.x + MatchDefine::BoardWidth / 2, centre.y + MatchDefine::BoardHeight / 2, centre.z};
    GameManager* game = GameManager::Instance();
    if (game && game->m_matchCamera && game->m_uICamera) {
        auto onLayer = [&](const engine::Vec3& world) {
            return Root->GetTransform().InverseTransformPoint(game->m_uICamera->ScreenToWorld(game->m_matchCamera->WorldToScreen(world)));
        };
        lowerLeft = onLayer(lo);
        const engine::Vec3 far = onLayer(hi);
        size = {far.x - lowerLeft.x, far.y - lowerLeft.y};
    } else {
        // A cell centred two board widths to the right has lo.x at 1.5 widths, so its opening
        // starts at 1.5 * CellSize.
        lowerLeft = {lo.x / MatchDefine::BoardWidth * CellSize, lo.y / MatchDefine::BoardHeight * CellSize, 0};
        size = {CellSize, CellSize};
    }
    lowerLeft.z = 0;
    return true;
}

bool TutorialManager::PageFitsField(const TutorialInfo& page) const
{
    // One bad cell rejects the whole page; a page that opens no cells fits any field.
    for (const BoardInfo& b : page.List_MaskBoard) {
        const int x = static_cast<int>(b.coordinate.x), y = static_cast<int>(b.coordinate.y);
        const Board* board = MatchMgr ? MatchMgr->GetBoard(x, y) : nullptr;
        if (!board || board->IsEmptyPanel() || board->IsCreatorEmpty)
            return false;
    }
    return true;
}

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page)
{
    MatchMgr = MatchManager::Instance();
    // A page-end task of an earlier tutorial must not turn this one's pages.
    StopTask(m_pageEnd);
    // A page still drawn (a stage started again over it) gives its openings back first.
    if (isDirty)
        Tutorial_Init(true);
    // The items of this stage are uncovered and stored before the pages are looked for, so this
    // happens even when no page is left to show.
    ApplyItemCover(stage, true, true);
    List_CurrentInfo.clear();
    CurrentInfoIndex = 0;
    // Pages keep the order of the list object's children; m_Page only selects them and does not
    // sort.
    for (TutorialInfo* info : List_TutoInfo) {
        if (info->m_Stage != stage || info->m_Page < start_page || info->m_Page > end_page)
            continue;
        // A page over cells this stage does not have (holes, changed stage data) would point at nothing.
        if (!PageFitsField(*info)) {
            Util::Debug::LogWarning("tutorial: page " + std::to_string(info->m_Page) + " of stage " + std::to_string(stage) +
                                    " opens a cell that is not on the field; skipped");
            continue;
        }
        List_CurrentInfo.push_back(info);
    }
    if (List_CurrentInfo.empty()) {
        ApplyItemCover(stage, false, true);
        return false;
    }
    Tutorial_Set(List_CurrentInfo);
    return true;
}

void TutorialManager::ApplyItemCover(int stage, bool data, bool effect)
{
    // The loop runs on after a match, so one stage can unlock several items. data changes what is
    // stored, effect only refreshes the display.
    for (std::size_t i = 0; i < TutorialItemUnlockStage.size(); ++i) {
        if (TutorialItemUnlockStage[i] != stage)
            continue;
        if (data) {
            SecurityPlayerPrefs::SetBool(StoreKeys::ItemCovers + std::to_string(i), false);
            if (GameManager* game = GameManager::Instance(); game && i < game->m_GameData.CashItemCover.size())
                game->m_GameData.CashItemCover[i] = false;
            SecurityPlayerPrefs::Save();
        }
        if (effect)
            if (UI_ThreeMatch* display = UI_ThreeMatch::Instance())
                display->TutorialCashItemInit(static_cast<int>(i));
    }
}

UIMask* TutorialManager::TakeMask()
{
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || PF_Mask.empty() || !Root)
        return nullptr;
    engine::Object* opening = pool->GetObject(PF_Mask, Root);
    UIMask* mask = opening ? opening->GetComponentInChildren<UIMask>(true) : nullptr;
    if (!mask) {
        if (opening)
            pool->Restore(*opening);
        return nullptr;
    }
    // The handle is noted as soon as the opening is accepted, so Tutorial_Init can return it. The
    // scale and position are then reset, as a pooled object may carry those of its last use.
    List_Mask.push_back(pool->HandleOf(*opening));
    opening->GetTransform().SetLocalScale({1, 1, 1});
    opening->GetTransform().SetLocalPosition({0, 0, 0});
    return mask;
}

void TutorialManager::SetLabel(engine::Object* holder, int textId)
{
    if (!holder)
        return;
    if (TextLocalization* text = holder->GetComponentInChildren<TextLocalization>(true)) {
        text->TextIndex = textId;
        text->Change();
    }
}

void TutorialManager::Tutorial_Set(const std::vector<TutorialInfo*>& list)
{
    // Reaching the end of the list is how the tutorial finishes. Callers pass List_CurrentInfo
    // itself and Tutorial_Init clears it, so list must not be read after that call.
    if (CurrentInfoIndex >= static_cast<int>(list.size())) {
        Tutorial_Init(false);
        return;
    }
    CurrentInfo = list[static_cast<std::size_t>(CurrentInfoIndex)];
    const TutorialInfo& page = *CurrentInfo;
    if (Root)
        Root->SetActive(true);
    isTutorial = true;
    // From here on the index names the next page, which the test for the last page relies on: on
    // page 3 of 3 it is already 3.
    ++CurrentInfoIndex;
    SoundManager::Instance().PlayEffect("popup");

    if (TalkBox) {
        engine::Transform& t = TalkBox->GetTransform();
        // The drop started by Co_Tutorial_End or an earlier slide must not go on moving the box
        // from its new place.
        engine::Tweens::Kill(t);
        t.SetLocalPosition({-700, page.m_TalkBox_Hight, 0});
        UI_ThreeMatch* display = UI_ThreeMatch::Instance();
        if (display && display->m_topPoint) {
            const float top = display->m_topPoint->GetTransform().Position().y;
            engine::Vec3 world = t.Position();
            if (world.y > top) {
                world.y = top;
                t.SetPosition(world);
            }
        }
        engine::Tweens::LocalMoveX(t, 0, 0.15f).SetEase(engine::Ease::OutSine);
        SetLabel(TalkBox->FindChild("Text"), page.m_TextTableIndex);
    }

    std::vector<engine::Vec3> touches;
    // TouchedCount counts touch cells only. Touch targets further down join touches, which places
    // the finger and chooses the buttons, but they are not counted.
    TouchedCount = 0;
    SetLabel(Btn_Skip, kSkipText);

    for (const BoardInfo& b : page.List_MaskBoard) {
        engine::Vec3 corner;
        engine::Vec2 cell;
        if (!CellOnLayer(static_cast<int>(b.coordinate.x), static_cast<int>(b.coordinate.y), corner, cell))
            continue;
        UIMask* mask = TakeMask();
        if (!mask)
            continue;
        // The page's shifts and extra sizes are in design cells; they follow the board's scale.
        const float fx = cell.x / CellSize, fy = cell.y / CellSize;
        engine::Transform& t = mask->GetObject().GetTransform();
        // addPos.y counts downward, hence the minus. If a cell is drawn at half of CellSize, fx is
        // 0.5 and an addSize.x of 20 widens the opening by 10.
        t.SetLocalPosition({corner.x + b.addPos.x * fx, corner.y - b.addPos.y * fy, 0});
        mask->size = {b.addSize.x * fx + cell.x, b.addSize.y * fy + cell.y};
        mask->Build(0);
        if (b.touch) {
            const engine::Vec3 p = t.LocalPosition();
            // The finger aims at the middle of one cell, measured from the opening's corner, even
            // when addSize makes the opening larger.
            touches.push_back({p.x + cell.x / 2, p.y + cell.y / 2, p.z - 10});
            ++TouchedCount;
        }
    }

    UI_ThreeMatch* display = UI_ThreeMatch::Instance();
    for (const TargetInfo& target : page.List_MaskTarget) {
        if (target.type != UIType::ThreeMatch || !display)
            continue;
        const TutorialTarget* found = nullptr;
        for (const TutorialTarget& entry : display->List_Tutorial_Target)
            if (entry.Stage == page.m_Stage && entry.Page == page.m_Page && entry.Index == target.index && entry.Obj)
                found = &entry;
        if (!found)
            continue;
        UIMask* mask = TakeMask();
        if (!mask)
            continue;
        engine::Transform& t = mask->GetObject().GetTransform();
        const engine::Vec3 at = found->Obj->GetTransform().Position();
        // The part's world position is brought onto the layer first and then shifted by half the
        // bound, because an opening is placed by its lower left corner. A bound of 100 by 60
        // around local 0, 0 gives a corner at -50, -30, and centre comes back to 0, 0.
        t.SetPosition({at.x, at.y, Root->GetTransform().Position().z});
        engine::Vec3 local = t.LocalPosition();
        local.x -= target.bound.x / 2;
        local.y -= target.bound.y / 2;
        t.SetLocalPosition(local);
        mask->size = target.bound;
        mask->Build(0);
        const engine::Vec3 centre{local.x + target.bound.x / 2, local.y + target.bound.y / 2, local.z};
        if (target.touch)
            touches.push_back({centre.x, centre.y, centre.z - 10});
        if (target.arrow)
            ShowArrow(centre, target.bound.y / 2, page.m_ArrowBottom);
    }

    ShowFinger(touches);

    // A last page shows the next button alone, even when it asks for a touch. Another page shows
    // both buttons when nothing is to be touched, and only the skip button when something is, so
    // that going on takes the touch.
    const bool last = list.size() == 1 || CurrentInfoIndex >= static_cast<int>(list.size());
    if (last) {
        if (Btn_Next) {
            Btn_Next->SetActive(true);
            SetBtnPostion(Btn_Next, -1);
            SetLabel(Btn_Next, kLastText);
        }
        if (Btn_Skip)
            Btn_Skip->SetActive(false);
    } else if (touches.empty()) {
        if (Btn_Next) {
            Btn_Next->SetActive(true);
            SetBtnPostion(Btn_Next, 0);
            SetLabel(Btn_Next, kNextText);
        }
        if (Btn_Skip) {
            Btn_Skip->SetActive(true);
            SetBtnPostion(Btn_Skip, 1);
        }
    } else {
        if (Btn_Next)
            Btn_Next->SetActive(false);
        if (Btn_Skip) {
            Btn_Skip->SetActive(true);
            SetBtnPostion(Btn_Skip, -1);
        }
    }

    // The queue is replaced as a whole; a page without colours leaves the colours of an earlier
    // page as they are.
    if (!page.List_Seed.empty()) {
        Board::ListSeed.assign(page.List_Seed.begin(), page.List_Seed.end());
        Board::IsTutorialSeed = true;
    }
    isDirty = true;
}

void TutorialManager::ShowFinger(const std::vector<engine::Vec3>& points)
{
    if (!Finger || points.empty())
        return;
    engine::Object& finger = Finger->GetObject();
    engine::Transform& t = finger.GetTransform();
    finger.SetActive(true);
    t.SetLocalPosition(points[0]);
    Finger->SetColor(engine::Color::White());
    if (points.size() < 2)
        return;
    const engine::Vec3 from = points[0], to = points[1];
    engine::UISprite* sprite = Finger;
    engine::Sequence& s = engine::Tweens::NewSequence();
    // Each round starts back at the first point in full white, because the one before ended at the
    // second point faded out. The move takes 1 second and the fade starts at 1.0 for 0.2, so a
    // round lasts 1.2 seconds.
    s.AppendCallback([&t, sprite, from] {
        t.SetLocalPosition(from);
        sprite->SetColor(engine::Color::White());
    });
    s.Append(engine::Tweens::LocalMove(t, to, 1.0f).SetEase(engine::Ease::Linear));
    s.Insert(1.0f, engine::Tweens::Alpha(*sprite, 0, 0.2f));
    s.SetLoops(-1);
    // The target ties the endless sequence to the finger's object, which is what Tutorial_Init
    // kills it by.
    s.SetTarget(&finger);
    Finger_Seq = s.Handle();
}

void TutorialManager::ShowArrow(const engine::Vec3& centre, float halfHeight, bool below)
{
    if (!Arrow)
        return;
    engine::Transform& t = Arrow->GetTransform();
    Arrow->SetActive(true);
    engine::Tweens::Kill(*Arrow);
    // For a target 100 high, halfHeight is 50 and offset 100: the arrow swings between 100 and 120
    // from the centre, moving away from the target and back.
    const float offset = halfHeight + 50;
    t.SetLocalEuler({0, 0, below ? 90.0f : 270.0f});
    t.SetLocalPosition({centre.x, below ? centre.y - offset : centre.y + offset, centre.z});
    const float bob = below ? t.LocalPosition().y - 20 : t.LocalPosition().y + 20;
    m_arrowBob = engine::Tweens::LocalMoveY(t, bob, 0.4f).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(Arrow).Handle();
}

void TutorialManager::SetBtnPostion(engine::Object* obj, int index)
{
    if (!obj)
        return;
    // The values are places, not an order: 0 is right, -1 is the centre and anything else is left.
    const float x = index == 0 ? 120.0f : index == -1 ? 0.0f : -120.0f;
    obj->GetTransform().SetLocalPosition({x, -70, 0});
}

void TutorialManager::SwitchingApply(Item* A, Item* B)
{
    // On a page without touch cells a swap ends the whole tutorial.
    if (TouchedCount <= 0) {
        Tutorial_Init(false);
        return;
    }
    if (CurrentInfo && MatchMgr) {
        for (const BoardInfo& b : CurrentInfo->List_MaskBoard) {
            if (!b.touch)
                continue;
            const Board* cell = MatchMgr->GetBoard(static_cast<int>(b.coordinate.x), static_cast<int>(b.coordinate.y));
            if (!cell)
                continue;
            // A and B are checked apart, so with two touch cells a swap of both brings the count
            // from 2 to 0. A swap that hits one leaves 1, and Co_Tutorial_End then ends the
            // tutorial instead of turning the page.
            if (A && A->m_Board == cell)
                --TouchedCount;
            if (B && B->m_Board == cell)
                --TouchedCount;
        }
    }
    m_pageEnd = StartTask(Co_Tutorial_End());
}

void TutorialManager::OnClick_Next()
{
    SoundManager::Instance().PlayEffect("play_click");
    m_pageEnd = StartTask(Co_Tutorial_End());
}

void TutorialManager::OnClick_Skip()
{
    // The pending page turn is stopped before the reset, so it cannot carry on with an emptied
    // list.
    StopTask(m_pageEnd);
    Tutorial_Init(false);
    SoundManager::Instance().PlayEffect("play_click");
}

void TutorialManager::OnClickBg()
{
    // A tap on the background acts as the next button when that is shown; otherwise it skips the
    // rest of the tutorial.
    if (Btn_Next && Btn_Next->ActiveSelf())
        OnClick_Next();
    else
        OnClick_Skip();
}

void TutorialManager::Tutorial_End()
{
    m_pageEnd = StartTask(Co_Tutorial_End());
}

engine::Task TutorialManager::Co_Tutorial_End()
{
    if (TalkBox)
        engine::Tweens::LocalMoveY(TalkBox->GetTransform(), -800, 0.1f).SetEase(engine::Ease::Linear);
    // The wait outlasts the 0.1 second drop, so the box has finished moving before the layer is
    // hidden.
    co_await engine::WaitSeconds{0.2f};
    if (TouchedCount > 0) {
        Tutorial_Init(false);
        co_return;
    }
    // True keeps the page list and the index, which Tutorial_Set needs below; isTutorial stays set
    // while the board settles.
    Tutorial_Init(true);
    for (;;) {
        // A stage left meanwhile ends the tutorial: its next page would show over the map.
        GameManager* game = GameManager::Instance();
        const bool left = game && game->GetGameState() != GAMESTATE::ThreeMatch;
        if (!MatchMgr || left || MatchMgr->m_StepType == StepType::Clear) {
            Tutorial_Init(false);
            co_return;
        }
        if (MatchMgr->m_StepType == StepType::Wait)
            break;
        co_await engine::WaitFrame{};
    }
    Tutorial_Set(List_CurrentInfo);
}

void TutorialManager::Tutorial_Init(bool pageinit)
{
    // The stage is read before CurrentInfo is cleared, since ApplyItemCover needs it at the end.
    const int stage = CurrentInfo ? CurrentInfo->m_Stage : -1;
    if (!pageinit) {
        List_CurrentInfo.clear();
        CurrentInfo = nullptr;
        CurrentInfoIndex = 0;
        isTutorial = false;
        if (!GravityDisplayer::UseDefaultGravity && MatchMgr)
            MatchMgr->ShowGravity();
    }
    // Nothing is drawn, for instance when the tutorial ends while Co_Tutorial_End waits between
    // pages, so only the run's state had to go.
    if (!isDirty)
        return;
    if (Root)
        Root->SetActive(false);
    if (Btn_Skip)
        Btn_Skip->SetActive(false);
    if (Btn_Next)
        Btn_Next->SetActive(false);
    if (Arrow) {
        engine::Tweens::Kill(*Arrow);
        Arrow->SetActive(false);
    }
    if (Finger) {
        engine::Tweens::Kill(Finger->GetObject());
        Finger->GetObject().SetActive(false);
    }
    if (ObjectPool* pool = ObjectPool::Instance())
        for (const PoolHandle& handle : List_Mask)
            pool->Restore(handle);
    List_Mask.clear();
    ApplyItemCover(stage, false, true);
    isDirty = false;
}
