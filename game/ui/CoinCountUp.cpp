/*
 * Moves a number towards a total by a fixed step, chosen once in Start, and writes it to a label
 * on each Step.
 */
#include "game/ui/CoinCountUp.h"

#include "game/core/PlayerAssetManager.h"
#include "game/ui/BaseWindow.h"

#include <string>

int CoinCountUp::StepFor(int amount)
{
    if (amount < 100)
        return 20;
    if (amount < 500)
        return 50;
    if (amount < 5001)
        return 200;
    if (amount < 50000)
        return 1000;
    if (amount < 500000)
        return 10000;
    return 50000;
}

void CoinCountUp::Start(int nowCoin, int addCoin)
{
    m_nowCoin = nowCoin;
    m_addCoin = addCoin;
    m_moveGab = StepFor(addCoin);
    m_running = true;
}

bool CoinCountUp::Step(engine::UILabel* label)
{
    if (!m_running)
        return false;
    // Start(1000, 120) picks a step of 50 and shows 1050, 1100 and 1150, leaving -30; the next
    // call shows the wallet's own text, so overshoot does not stay.
    if (m_addCoin > 0) {
        m_nowCoin += m_moveGab;
        m_addCoin -= m_moveGab;
        BaseWindow::SetText(label, std::to_string(m_nowCoin));
        return true;
    }
    BaseWindow::SetText(label, PlayerAssetManager::Instance().GetCoinSting());
    m_running = false;
    return false;
}
