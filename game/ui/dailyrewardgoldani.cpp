/*
 * Turns the animation event named rewardgoldaniend into an AddMyCoin call on the linked map; other
 * names return false, and without a map the event still counts as handled.
 */
#include "game/ui/dailyrewardgoldani.h"

#include "game/ui/WorldMapUI.h"

#include "engine/io/TemplateFields.h"

void dailyrewardgoldani::Load(const engine::TemplateFields& fields)
{
    if (fields.Has("m_worldmap"))
        m_worldmap = fields.ComponentAt<WorldMapUI>("m_worldmap");
}

void dailyrewardgoldani::rewardgoldaniend()
{
    if (m_worldmap)
        m_worldmap->AddMyCoin();
}

bool dailyrewardgoldani::OnAnimationEvent(const std::string& method, const std::string&)
{
    if (method != "rewardgoldaniend")
        return false;
    rewardgoldaniend();
    return true;
}
