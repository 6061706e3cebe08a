#include "game/board/items/KeyItem.h"

#include "game/ability/ItemEffect.h"
#include "game/board/Board.h"
#include "game/board/items/ObstacleSupport.h"
#include "game/board/panels/BottleCagePanel.h"

void KeyItem::Brust(std::function<void()> Complete)
{
    ObstacleSupport::WorkThenFrame(*this, [this, Complete = std::move(Complete)] {
        if (m_BrustEffect)
            ObstacleSupport::DefaultBurst(*this, ItemEffect::kPowder);
        if (m_BrustSound)
            ObstacleSupport::Play("combo1");
        BottleBrust();
        if (Complete)
            Complete();
    });
}

void KeyItem::BottleBrust()
{
    // A cage filled by this key may leave the list while the walk goes on; a copy keeps it sound.
    const std::vector<BottleCagePanel*> cages = Board::ListBottlePanel;
    for (auto it = cages.rbegin(); it != cages.rend(); ++it)
        if (*it)
            (*it)->BottleBrust(this);
}

void KeyItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void KeyItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
