#pragma once

#include "engine/core/Component.h"

class Item;

// Runs the tutorial pages of a stage.
class TutorialManager : public engine::Component {
public:
    // The tutorial manager of the game scene, or none.
    static TutorialManager* Instance();

    // A tutorial is running (holds back pauses, hints and the back key).
    bool isTutorial = false;

    // Starts the tutorial of a stage's pages in range; true when the stage has such pages.
    virtual bool Tutorial_Start(int stage, int start_page, int end_page);
    // Checks an accepted swap against the page shown.
    virtual void SwitchingApply(Item* A, Item* B);
    // Ends the tutorial now running.
    virtual void Tutorial_End();
    // The player skips the tutorial now running (its skip button, the back key).
    virtual void OnClick_Skip();

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    static inline TutorialManager* s_Instance = nullptr;
};
