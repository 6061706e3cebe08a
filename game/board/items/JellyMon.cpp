/*
 * Feeds a monster until it is full, then lets the player pick it up and send it jumping onto
 * another piece. A tap on a full monster stores it in m_BrustJellyMon and makes the touches wait
 * for a drop; JellyMonDrop then starts Fly, whose tween ends in Land, and the landing callback
 * removes the old monster and creates a new one on the target. Both statics are shared by all
 * monsters, so one at most is held or flying. m_Life ties a landing callback to the life that
 * started it.
 */
#include "game/board/items/JellyMon.h"

#include "game/ability/AbilityManager.h"
#include "game/board/Board.h"
#include "game/board/items/ObstacleSupport.h"
#include "game/board/items/SpriteAnimation.h"
#include "game/core/Debug.h"
#include "game/match/MatchManager.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

std::string Look(int colour) { return "item_jellymon_0" + std::to_string(colour); }

void Select(bool on)
{
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
        ui->JellyMon_Select(on);
}

} // namespace

JellyMon::JellyMon()
{
    for (int c = 1; c <= 6; ++c) {
        std::string base = Look(c);
        // Colour 1 goes to slot 0 and runs through item_jellymon_01_eat_1, _eat_2, _eat_1 and back
        // to the plain look.
        List_AnimSprite[static_cast<std::size_t>(c - 1)] = {base + "_eat_1", base + "_eat_2", base + "_eat_1", base};
        List_FlyAnimSprite[static_cast<std::size_t>(c - 1)] = {base + "_jump", base};
    }
}

void JellyMon::Load(const engine::TemplateFields& fields)
{
    Item::Load(fields);
    // A key that is missing or not an array leaves the built-in frames alone. An array replaces
    // the whole list and entries that are not strings are dropped, so an empty array leaves no
    // frames.
    auto read = [&](const std::string& key, Frames& out) {
        const nlohmann::json& j = fields.Json();
        auto it = j.find(key);
        if (it == j.end() || !it->is_array())
            return;
        Frames frames;
        for (const auto& v : *it)
            if (v.is_string())
                frames.push_back(v.get<std::string>());
        out = std::move(frames);
    };
    for (int c = 1; c <= 6; ++c) {
        read("List_AnimSprite_" + std::to_string(c), List_AnimSprite[static_cast<std::size_t>(c - 1)]);
        read("List_FlyAnimSprite_" + std::to_string(c), List_FlyAnimSprite[static_cast<std::size_t>(c - 1)]);
    }
}

void JellyMon::OnCreate()
{
    if (List_FrameInfo.empty())
        List_FrameInfo.assign(List_AnimSprite.begin(), List_AnimSprite.end());
    if (List_FlyFrameInfo.empty())
        List_FlyFrameInfo.assign(List_FlyAnimSprite.begin(), List_FlyAnimSprite.end());
    SpriteAnim = GetObject().GetComponentInChildren<SpriteAnimation>(true);
    if (!SpriteAnim) {
        engine::SpriteRenderer* sprite = GetObject().GetComponentInChildren<engine::SpriteRenderer>(true);
        engine::Object& host = sprite ? sprite->GetObject() : GetObject();
        SpriteAnim = &host.AddComponent<SpriteAnimation>();
    }
    TouchEffect = GetObject().GetComponentInChildren<engine::ParticleSystem>(true);
    TutorialEffect = GetObject().Find("tutorial");
    Item::OnCreate();
}

void JellyMon::Init(Board* board, ItemType type, ColorType color)
{
    // Empty before the base sets the colour, so the normal look is shown.
    m_EatCnt = 0;
    Item::Init(board, type, color);
    // A new life number makes a landing callback from the previous life fail its comparison, even
    // though the object is the same.
    ++m_Life;
    if (m_BrustJellyMon) {
        m_BrustJellyMon = nullptr;
        // A pick-up cancelled here must not leave the touches waiting for a drop.
        MatchManager* mm = MatchMgr();
        // Touches go back only if they still wait for a drop and no jump runs; a running jump
        // resets them itself when it completes.
        if (mm && mm->m_TouchState == TouchState::JellyMonDrop && !JellyMon_Fly) {
            mm->SetTouchState(TouchState::Switching);
            Select(false);
        }
    }
    ShowEffects(false);
    if (SpriteAnim)
        SpriteAnim->GetTransform().SetLocalEuler({0, 0, 0});
}

void JellyMon::Copy(Item* item)
{
    auto* other = dynamic_cast<JellyMon*>(item);
    if (!other)
        return;
    m_EatCnt = other->m_EatCnt;
    if (m_IsFull())
        SetFullSprite();
}

void JellyMon::Brust(std::function<void()>)
{
    // Nothing reports: the template keeps the board from bursting a monster at all.
    ObstacleSupport::WorkThenFrame(*this, [] {});
}

void JellyMon::SetSprite(int index)
{
    // Full looks sit six places after the normal ones: index 2 shows sprite 2 before the monster
    // is full and sprite 8 afterwards. The animation frames below take the unshifted index, as
    // their table has one entry per colour.
    Item::SetSprite(m_IsFull() ? index + 6 : index);
    if (SpriteAnim && index >= 0 && index < static_cast<int>(List_FrameInfo.size()))
        SpriteAnim->SetFrames(List_FrameInfo[static_cast<std::size_t>(index)]);
}

void JellyMon::ResetSprite()
{
    Item::ResetSprite();
    if (SpriteAnim) {
        SpriteAnim->GetTransform().SetLocalScale({1, 1, 1});
        SpriteAnim->GetTransform().SetLocalEuler({0, 0, 0});
    }
}

void JellyMon::Animation_Stop()
{
    animplay = false;
    if (!SpriteAnim)
        return;
    SpriteAnim->m_FramePerSec = 16;
    SpriteAnim->m_Loop = false;
    SpriteAnim->Pause();
}

void JellyMon::Animation_play()
{
    Animation_Stop();
    animplay = true;
    // The table position is the colour minus one, so colour 1 reads entry 0. A colour without an
    // entry plays no frames, though the sound still follows.
    int i = static_cast<int>(m_Color) - 1;
    if (SpriteAnim && i >= 0 && i < static_cast<int>(List_FrameInfo.size())) {
        SpriteAnim->SetFrames(List_FrameInfo[static_cast<std::size_t>(i)]);
        SpriteAnim->m_FramePerSec = 16;
        SpriteAnim->m_Loop = false;
        SpriteAnim->Play();
    }
    ObstacleSupport::Play("jellymon_eat");
}

void JellyMon::Animation_Fly()
{
    Animation_Stop();
    animplay = true;
    int i = static_cast<int>(m_Color) - 1;
    if (SpriteAnim && i >= 0 && i < static_cast<int>(List_FlyFrameInfo.size())) {
        SpriteAnim->SetFrames(List_FlyFrameInfo[static_cast<std::size_t>(i)]);
        SpriteAnim->m_FramePerSec = 20;
        SpriteAnim->m_Loop = true;
        SpriteAnim->Play();
    }
}

void JellyMon::OnFrame()
{
    Item::OnFrame();
    // The end of an animation is found by polling: on the first frame after it stops playing the
    // flag is cleared, and a full monster gets the full look that the eating frames had replaced.
    if (animplay && (!SpriteAnim || !SpriteAnim->IsPlaying())) {
        animplay = false;
        if (m_IsFull())
            SetFullSprite();
    }
}

void JellyMon::SetFullSprite()
{
    SetColor(m_Color);
    ShowEffects(true);
}

void JellyMon::ShowEffects(bool show)
{
    if (TutorialEffect)
        TutorialEffect->SetActive(show);
    if (!TouchEffect)
        return;
    TouchEffect->GetObject().SetActive(show);
    if (show)
        TouchEffect->Play();
    else
        TouchEffect->Stop();
}

void JellyMon::OnTouchUp()
{
    MatchManager* mm = MatchMgr();
    // Taps count only while the match is being played and its step is waiting, so no pick-up
    // starts in the middle of a step.
    if (!mm || mm->m_MatchState != MatchState::Playing || mm->m_StepType != StepType::Wait)
        return;
    Item::OnTouchUp();
    if (SwitchingTouch || !m_IsFull() || JellyMon_Fly)
        return;
    // The first tap picks up. While a monster is held, a tap on any full monster cancels the
    // pick-up, not just a tap on the held one.
    if (!m_BrustJellyMon) {
        mm->HintInit();
        Select(true);
        mm->SetTouchState(TouchState::JellyMonDrop);
        m_BrustJellyMon = this;
    } else {
        Select(false);
        mm->SetTouchState(TouchState::Switching);
        m_BrustJellyMon = nullptr;
    }
}

void JellyMon::JellyMonDrop(Board* board)
{
    JellyMon* monster = m_BrustJellyMon;
    if (SwitchingTouch || JellyMon_Fly || !board || !monster)
        return;
    if (board->m_item && board->m_item->m_ItemType == ItemType::JellyMon)
        return;
    // The release that drops is taken by pieces only; an empty cell has nothing to land on.
    if (!board->m_item)
        return;
    monster->Fly(board);
}

void JellyMon::Fly(Board* target)
{
    // Set first, so that OnTouchUp and JellyMonDrop refuse further taps until the jump completes.
    JellyMon_Fly = true;
    ShowEffects(false);
    ObstacleSupport::Play("jellymon_jump");
    Select(false);

    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.Position();
    t.SetPosition({p.x, p.y, p.z - 1});
    if (SpriteAnim) {
        // Facing depends on X: a jump from 5 to 2 gives angle 0, while one from 5 to 5 or higher
        // gives 180.
        bool left = m_Board && target->X < m_Board->X;
        SpriteAnim->GetTransform().SetLocalEuler({0, left ? 0.0f : 180.0f, 0});
    }
    Animation_Fly();

    engine::Tweens::Kill(GetObject());
    engine::Vec3 to = target->GetBoardPos();
    to.z -= 1;
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.Insert(0, engine::Tweens::Scale(t, 1.5f, 0.5f).SetEase(engine::Ease::OutCubic));
    seq.Insert(0.5f, engine::Tweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::InCubic));
    seq.Insert(0, engine::Tweens::Jump(t, to, 1.5f, 1, 1.0f).SetEase(engine::Ease::Linear));
    seq.SetTarget(&GetObject());
    seq.OnComplete([this, target] {
        JellyMon_Fly = false;
        MatchManager* mm = MatchMgr();
        if (mm)
            mm->SetTouchState(TouchState::Switching);
        if (m_Board && m_Board->IsJamBoard)
            target->JamPanelCreate(0);
        ColorType colour = mm ? mm->GetRandomColor() : m_Color;
        m_EatCnt = 0;
        SetColor(colour);
        Board* home = m_Board;
        // Home cell and life are taken now because the smash may finish later, when this object
        // may already have begun another life. The numbers then differ, and nothing is destroyed
        // or created.
        std::uint32_t life = m_Life;
        Land(target, [this, home, target, colour, life] {
            bool current = life == m_Life && GetObject().ActiveInHierarchy();
            if (current) {
                Animation_Stop();
                // The cell removes the monster if it still holds it; otherwise the monster removes
                // itself, so another piece that has since taken the cell is left alone.
                if (home && home->m_item == this)
                    home->ItemDestroy();
                else
                    Destroy();
            }
            if (m_BrustJellyMon == this)
                m_BrustJellyMon = nullptr;
            // The replacement comes last, after the smash has finished and the old monster has
            // gone, in the colour drawn at the end of the jump.
            if (current)
                target->GenItem(ItemType::JellyMon, colour, false, false);
        });
    });
}

void JellyMon::Land(Board* target, std::function<void()> done)
{
    if (AbilityManager* abilities = AbilityManager::Instance()) {
        abilities->Ability_JellyMon(target, 1, std::move(done));
        return;
    }
    // Without the ability runner there is no smash; the monster still moves, so nothing waits.
    Util::Debug::LogWarning("JellyMon: no ability runner; the landing does not smash");
    done();
}

void JellyMon::OnDeactivate()
{
    Item::OnDeactivate();
    // A monster taken back mid-pick-up or mid-jump must not leave the next stage waiting on it.
    if (m_BrustJellyMon == this) {
        m_BrustJellyMon = nullptr;
        JellyMon_Fly = false;
    }
}
