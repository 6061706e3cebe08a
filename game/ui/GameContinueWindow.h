#pragma once

#include "game/core/MissionEnums.h"
#include "game/ui/BackBaseWindow.h"

#include <vector>

namespace engine {
class Object;
class UILabel;
class UISprite;
}

// The offer to continue a failed stage: free up to stage 20, then for an advertisement on the
// first failure and for coins from the price table after it.
class GameContinueWindow : public BackBaseWindow {
public:
    // How a continue is paid.
    enum class Payment { Free, Advertisement, Coins };
    // What the window offers for a stage and failure.
    struct Offer {
        Payment payment = Payment::Free;
        int price = 0;
        bool priceShown = false;
        bool freeMarkShown = true;
        bool coinHolderShown = false;
        // The price label reads "FREE".
        bool readsFree = false;
    };
    // The offer at a stage number for the failCnt-th failure, with or without a ready advertisement.
    static Offer OfferFor(int stage, int failCnt, bool adReady);
    // The price table's continue price for the failCnt-th failure.
    static int ContinuePrice(int failCnt);

    engine::UILabel* m_nowgold = nullptr;
    engine::UILabel* m_infoTxt = nullptr;
    engine::UILabel* m_Endgame = nullptr;
    engine::UILabel* m_keepPlay = nullptr;
    std::vector<engine::Object*> m_continueList;
    engine::UILabel* m_continueGoldLabel = nullptr;
    engine::Object* m_continuGold = nullptr;
    engine::Object* m_freeContinue = nullptr;
    engine::UILabel* m_title = nullptr;
    GameContinueType m_continueType = GameContinueType::MovePlus;
    int m_failCnt = 1;
    int m_continueGold = 0;

    // Sets the offer by its kind and the number of this failure.
    virtual void SetUI(GameContinueType continueType, int failCnt);
    // The continue button.
    void Click_Continue();
    // Gives up: the game-over window follows.
    void Click_EndGame();
    // The special-piece picture; does nothing.
    void SpecialiconClick() {}
    // Refreshes the player's coins.
    void nowGoldSetting();
    // Pays the continue with coins, or opens the shop when they do not suffice.
    void ContinuCoinChk();
    void BackButtonClick() override { Click_EndGame(); }

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

private:
    // Closes and grants the continue; false (and the window left open) when there is no
    // failed stage to continue.
    bool GrantContinue();
    int StageNumber() const;

};
