#include "game/core/GameManager.h"

GameManager* GameManager::Instance() { return s_Instance; }

void GameManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void GameManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void GameManager::SetGameState(GAMESTATE state)
{
    m_GameState = state;
}
