/*
 * Fills one goal slot of the in-game display. SetInfo stores the mission, picks its picture by
 * kind, shows its count and places the slot by the number of goals; SetLabel can then update the
 * count alone. With three goals a slot may take the designed position of another slot, read from
 * the list of the UI_ThreeMatch instance, so those slots need their template fields loaded first.
 */
#include "game/ui/GoalItem.h"

#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <array>

namespace {

// Picture of each mission kind, from kind 1.
constexpr std::array<const char*, 40> kMissionSprites{"item_01", "item_02", "item_03", "item_04", "item_05",
    "item_06", "item_donut", "item_spiral", "panel_bread_01", "panel_lolly_cage_01", "panel_ice_cage_01",
    "panel_cracker_rnd", "panel_bottle_01", "panel_s_tree_01", "Mission_L", "Mission_LL", "Mission_C", "Mission_LC",
    "Mission_CC", "Mission_B", "Mission_LB", "Mission_BC", "Mission_BB", "item_rainbow", "Mission_LR", "Mission_CR",
    "Mission_BR", "Mission_RR", "Mission_TimeBomb", "panel_wafer_01", "Food_01", "Food_02", "Food_03", "Food_04",
    "Food_05", "Food_06", "Mission_Bear", "panel_icecream_01", "panel_jam", "panel_Stele"};

} // namespace

std::string GoalItem::GetMissionSpriteName(int kind)
{
    // Kinds count from 1 and the table from 0: kind 7 reads entry 6, "item_donut", while 0 and 41
    // give an empty name.
    if (kind < 1 || kind > static_cast<int>(kMissionSprites.size()))
        return {};
    return kMissionSprites[static_cast<std::size_t>(kind - 1)];
}

void GoalItem::Load(const engine::TemplateFields& fields)
{
    m_LocalPos = fields.GetVec3("m_LocalPos", m_LocalPos);
    m_Sprite = fields.ComponentAt<engine::UISprite>("m_Sprite");
    m_Label = fields.ComponentAt<engine::UILabel>("m_Label");
    m_Check = fields.ObjectAt("m_Check");
    m_HitEffect = fields.ComponentAt<engine::ParticleSystem>("m_HitEffect");
}

void GoalItem::OnCreate()
{
    if (m_HitEffect)
        m_HitEffect->Stop();
}

void GoalItem::SetInfo(const MissionInfo& info, int index, int totalcnt)
{
    m_Info = info;
    SetSprite(static_cast<int>(info.kind));
    if (m_Label)
        m_Label->GetObject().SetActive(true);
    if (m_Check)
        m_Check->SetActive(false);
    SetLabel(info.count, false, false);
    engine::Transform& t = GetTransform();
    // Back to the designed place first, so that a slot moved for an earlier goal count does not
    // keep that position when no case below moves it.
    t.SetLocalPosition(m_LocalPos);
    const UI_ThreeMatch* display = UI_ThreeMatch::Instance();
    auto designed = [display](int slot) {
        // Without a display, or with a list that is too short or has an empty entry, the position
        // falls back to the origin.
        if (!display || slot >= static_cast<int>(display->m_listGoalItem.size()) || !display->m_listGoalItem[static_cast<std::size_t>(slot)])
            return engine::Vec3{};
        return display->m_listGoalItem[static_cast<std::size_t>(slot)]->m_LocalPos;
    };
    switch (totalcnt) {
    case 3:
        // One slot centred on the upper row, two on the lower one.
        if (index == 0)
            t.SetLocalPosition({0, m_LocalPos.y, 0});
        else if (index == 1)
            t.SetLocalPosition(designed(2));
        else if (index == 2)
            t.SetLocalPosition(designed(3));
        break;
    case 2:
        // Both slots keep their own x and share the height 4; a single goal is centred at that
        // height as well.
        t.SetLocalPosition({m_LocalPos.x, 4, 0});
        break;
    case 1:
        t.SetLocalPosition({0, 4, 0});
        break;
    default:
        break;
    }
}

void GoalItem::SetLabel(int num, bool per, bool eff)
{
    // A percentage is never done here: 0 with per set still shows "0%", while a plain count of 0
    // or less gives way to the check mark.
    const bool done = num <= 0 && !per;
    if (m_Label) {
        m_Label->GetObject().SetActive(!done);
        if (!done)
            m_Label->SetText(std::to_string(num) + (per ? "%" : ""));
    }
    if (m_Check)
        m_Check->SetActive(done);
    if (m_HitEffect) {
        if (eff)
            m_HitEffect->Play();
        else
            m_HitEffect->Stop();
    }
}

void GoalItem::SetSprite(int kind)
{
    if (m_Sprite)
        m_Sprite->SetSpriteName(GetMissionSpriteName(kind));
}
