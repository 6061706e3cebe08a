#pragma once

#include "game/board/Panel.h"

// One quarter of a 2 x 2 cake. Hits on all four count on part A; the eighth starts the blast.
class CakePanel : public Panel {
public:
    // Holds of the cake blast; side hits on cakes are refused while above 0.
    static inline int CakePanelAbility = 0;
    // Hits over the four parts that start the blast.
    static constexpr int BlastHits = 8;

    // Part A of this cake (itself for part A), or none when the stage left it out.
    CakePanel* CakePanel_A = nullptr;
    // On part A: hits counted for the whole cake.
    int CakeBrustCnt = 0;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off; the last layer stays on the plate until the blast.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // Counts a hit on the whole cake; true once it passes seven.
    bool CakeBrustCount();

private:
    // The blast at part A's cell, then every part off the board.
    void StartBlast();
    // Takes the four parts of the cake whose part A lies on a off, B, C, D, then A.
    static void RemoveCake(Board* a);
    // Part A still stands on its cell (a pooled object may have moved on).
    bool HasPartA() const;
    Board* m_CellA = nullptr;
    bool m_BlastStarted = false;
};
