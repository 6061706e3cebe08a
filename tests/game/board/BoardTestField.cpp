/*
 * Sets up a scene of 81 board cells and turns a Stage into a laid-out field without starting a
 * match. The constructor makes the objects and fills the match's cell list; Build then looks those
 * cells up through Cell, initialises them and lays their panels. The static state of Board and
 * Item is reset on the way in and on the way out, so one fixture does not leak into the next.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/BoardTemplateTypes.h"
#include "game/core/CoreTemplateTypes.h"

#include "engine/io/Resources.h"

BoardTestField::BoardTestField()
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    RegisterCoreTemplateTypes();
    RegisterBoardTemplateTypes();
    Board::Clear();
    Board::SpecialPanelDestory();
    Item::ResetSwapState();

    pool = &harness.Create("Pool").AddComponent<ObjectPool>();
    field = &harness.Create("Field");
    match = &harness.Create("Match").AddComponent<MatchManager>();
    match->m_gameField = field;
    panels = &harness.Create("Panels").AddComponent<PanelManager>();
    items = &harness.Create("Items").AddComponent<ItemManager>();
    display = &harness.Create("Display").AddComponent<RecordingDisplay>();
    for (int i = 0; i < 81; ++i) {
        Board* cell = pool->GetObject<Board>("board/board", field);
        match->m_ListBoard.push_back(cell);
    }
}

BoardTestField::~BoardTestField()
{
    Board::Clear();
    Board::SpecialPanelDestory();
    Item::ResetSwapState();
}

Stage BoardTestField::FloorStage()
{
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo.push_back({PanelType::Default_Full, -1, 0, std::nullopt});
    stage.colors.assign(81, ColorType::Rnd);
    stage.appearColor.assign(6, true);
    return stage;
}

void BoardTestField::Build(const Stage& stage)
{
    // The match gets its own copy and csd refers to it, so CreateGravity below leaves the caller's
    // stage as it was.
    match->m_CSD = stage;
    Stage& csd = *match->m_CSD;
    if (!csd.isUseGravity)
        csd.CreateGravity();
    match->m_AppearColor.clear();
    // Flag i stands for colour value i + 1: flags on at 0 and 2 alone give the colours 1 and 3.
    for (int i = 0; i < 6 && i < static_cast<int>(csd.appearColor.size()); ++i)
        if (csd.appearColor[static_cast<std::size_t>(i)])
            match->m_AppearColor.push_back(static_cast<ColorType>(i + 1));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            Cell(x, y)->Init(x, y, csd);
    // These clears come before the panel loop, so they can't wipe what laying the panels adds.
    Board::Clear();
    Board::SpecialPanelDestory();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            Board* cell = Cell(x, y);
            for (const PanelData& data : csd.panels[static_cast<std::size_t>(x + 9 * y)].listinfo) {
                int t = static_cast<int>(data.paneltype);
                std::string add = data.addData.value_or("");
                if ((t >= -33 && t <= -30) || data.paneltype == PanelType::ConveyerBelt) {
                    cell->GenSpecialPanel(data.paneltype, data.defence, data.value, add);
                } else if (data.paneltype == PanelType::Default_Full) {
                    cell->DefaultPanel(data.paneltype, data.defence, data.value, add);
                    // The four tests are independent, so the corner cell (0, 0) gets both an X
                    // mask of 0.72 and a Y mask of -0.72, while an inner cell gets none.
                    if (y == 0)
                        cell->MaskPanelX(0.72f);
                    if (y == 8)
                        cell->MaskPanelX(-0.72f);
                    if (x == 0)
                        cell->MaskPanelY(-0.72f);
                    if (x == 8)
                        cell->MaskPanelY(0.72f);
                } else {
                    cell->GenPanel(data.paneltype, data.defence, data.value, add);
                }
            }
        }
}
