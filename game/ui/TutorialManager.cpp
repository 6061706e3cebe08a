#include "game/ui/TutorialManager.h"

TutorialManager* TutorialManager::Instance() { return s_Instance; }

void TutorialManager::OnCreate()
{
    if (!s_Instance)
        s_Instance = this;
}

void TutorialManager::OnRelease()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page)
{
    (void)stage;
    (void)start_page;
    (void)end_page;
    return false;
}

void TutorialManager::SwitchingApply(Item* A, Item* B)
{
    (void)A;
    (void)B;
}

void TutorialManager::Tutorial_End()
{
    isTutorial = false;
}

void TutorialManager::OnClick_Skip()
{
    Tutorial_End();
}
