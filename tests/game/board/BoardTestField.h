#pragma once

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/ui/UI_ThreeMatch.h"

#include "tests/support/EngineHarness.h"

#include <vector>

// The display as the board sees it, remembering what it was handed.
class RecordingDisplay : public UI_ThreeMatch {
public:
    std::vector<Board*> cashItemCells;
    std::vector<int> captions;
    void CashItemUse(Board* board) override { cashItemCells.push_back(board); }
    void ScoreText(int score, const engine::Vec3&, ColorType) override { captions.push_back(score); }
};

// A running scene with the pool, the controller, the factory, the panel registry,
// a recording display and 81 cells from the shipped templates.
class BoardTestField {
public:
    BoardTestField();
    ~BoardTestField();

    // A stage whose every cell is a floor with a random colour, all six colours on.
    static Stage FloorStage();

    // Builds the cells from a stage the way a stage start does: every cell, the
    // static lists, then each cell's panels in its list order.
    void Build(const Stage& stage);
    Board* Cell(int x, int y) const { return match->GetBoard(x, y); }
    Board* Cell(int index) const { return match->GetBoard(index % 9, index / 9); }

    EngineHarness harness{720, 720};
    ObjectPool* pool = nullptr;
    MatchManager* match = nullptr;
    ItemManager* items = nullptr;
    PanelManager* panels = nullptr;
    RecordingDisplay* display = nullptr;
    engine::Object* field = nullptr;
};
