/*
 * Passes three animation events on to the result window, each doing nothing when no window was
 * bound.
 */
#include "game/ui/ResultStarAni.h"

#include "game/ui/GameResultWindow.h"

#include "engine/io/TemplateFields.h"

void ResultStarAni::Load(const engine::TemplateFields& fields)
{
    m_gameresultpop = fields.ComponentAt<GameResultWindow>("m_gameresultpop");
}

void ResultStarAni::NextSartAni()
{
    if (m_gameresultpop)
        m_gameresultpop->ResultStarNext();
}

void ResultStarAni::GoldPlusAni()
{
    if (m_gameresultpop)
        m_gameresultpop->RewardGoldSetting(false);
}

void ResultStarAni::starEffect()
{
    if (m_gameresultpop)
        m_gameresultpop->starEffect();
}
