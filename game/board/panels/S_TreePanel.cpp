/*
 * Wears a tree down layer by layer and drops a weighted random piece when the last layer goes.
 * Brust leaves the layer to PanelFx::TakeLayer and passes a follow-up that calls ItemCreate once
 * Defence is 0. ItemCreate finds the stage's row of weights and draws a number, PickOutcome turns
 * the draw into a piece, and a Normal piece stands in when no outcome results.
 */
#include "game/board/panels/S_TreePanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/ItemManager.h"
#include "game/board/panels/PanelFx.h"
#include "game/core/SpawnEnums.h"
#include "game/core/Stage.h"

#include "engine/core/Random.h"

#include <numeric>

namespace {

// The piece of each tree outcome, in outcome order.
constexpr ItemType Outcomes[] = {ItemType::Normal, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb,
    ItemType::Rainbow, ItemType::Donut, ItemType::Spiral, ItemType::JellyBear, ItemType::TimeBomb, ItemType::Mystery,
    ItemType::Chameleon, ItemType::JellyMon, ItemType::Ghost, ItemType::Key};

// Colourless pieces come without a colour; the rest take a stage colour.
ColorType OutcomeColor(ItemType type)
{
    switch (type) {
    case ItemType::Rainbow:
    case ItemType::Donut:
    case ItemType::Spiral:
    case ItemType::Ghost: return ColorType::None;
    default: return ColorType::Rnd;
    }
}

} // namespace

void S_TreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void S_TreePanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    PanelFx::TakeLayer(*this, false, Complete, &EffectManager::S_TreeEffect, "defense_destroy", [this] {
        if (Defence == 0)
            ItemCreate();
    });
}

void S_TreePanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::S_Tree); }

// Adds up the weights until the running sum exceeds r. With weights 10, 0, 5 a draw of 9 gives
// Normal, while 10 passes the first two entries and gives Line_Y at 15. An outcome of weight 0 is
// therefore never picked, and weights beyond the Outcomes table are ignored.
ItemType S_TreePanel::PickOutcome(const std::vector<int>& weights, int r)
{
    int sum = 0;
    for (std::size_t i = 0; i < weights.size() && i < std::size(Outcomes); ++i) {
        sum += weights[i];
        if (sum > r)
            return Outcomes[i];
    }
    return ItemType::None;
}

void S_TreePanel::ItemCreate()
{
    if (!m_Board)
        return;
    ItemType type = ItemType::None;
    ItemManager* items = ItemManager::Instance();
    if (items && m_Board->m_stage) {
        const auto& rows = items->m_S_TreeData.List_Prob;
        // A negative setting becomes a huge index here and fails the size check below.
        std::size_t row = static_cast<std::size_t>(m_Board->m_stage->S_Tree_SettingType);
        if (row < rows.size()) {
            // The row's own sum, so a stale stored total never draws past the weights.
            int total = std::accumulate(rows[row].begin(), rows[row].end(), 0);
            // An empty or all-zero row has nothing to draw from and leaves the type at None.
            if (total > 0)
                type = PickOutcome(rows[row], engine::Random::Range(0, total));
        }
    }
    // None also stands for a missing manager or stage, or a row out of range; the cell still gets
    // a piece.
    if (type == ItemType::None)
        type = ItemType::Normal;
    m_Board->GenItem(type, OutcomeColor(type), false, false);
}
