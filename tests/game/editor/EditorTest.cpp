#include "tests/game/match/MoveTestSupport.h"

#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Stage.h"
#include "game/editor/CompManager.h"
#include "game/editor/DropEBoard.h"
#include "game/editor/EBoard.h"
#include "game/editor/EditorManager.h"
#include "game/editor/EditorTexts.h"
#include "game/editor/EditorPlay.h"
#include "game/editor/EditorScene.h"
#include "game/editor/PanelComp.h"
#include "game/match/MatchManager.h"
#include "game/match/StageScene.h"
#include "engine/device/Device.h"
#include "game/core/SecurityPlayerPrefs.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path Assets = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets").lexically_normal();

// The editor scene on the headless engine, fed with SDL's own mouse and key events through
// the desktop backend's translation, drawn into memory for screenshots.
class Editor : public testing::Test {
protected:
    void SetUp() override
    {
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(THREEMATCH_RES_DIR);
        previousPath = DataManager::Path_Stage;
        folder = testing_support::ScratchFolder();
        DataManager::Path_Stage = folder.string() + "/";
        engine::SdlBackend::Options options;
        options.offscreen = true;
        options.width = 1280;
        options.height = 800;
        sdl = engine::SdlBackend::Create(options);
        ASSERT_TRUE(sdl);
        capture = std::make_unique<FrameCapture>(h);
        for (const char* atlas : {"board", "ui", "effect", "background"})
            engine::Atlas::Register(engine::Atlas::LoadFolder(capture->Renderer().Handle(), atlas, (Assets / "atlases" / atlas).string(), 0.7f));
        // The game's progress stays in the test's folder.
        engine::Device::SetDataFolder(folder);
        SecurityPlayerPrefs::Init({"editkeyphrase0123456789abcdef", "EditValuePhrase0123456789abcdefghij", "3ditSalt"},
            folder / "preferences.json");
        // As the game registers it: a handed-over stage starts straight after the start-up.
        StageScene::RegisterScenes(h.Engine(), 0, [](engine::Scene& scene) {
            if (EditorPlay::AttachIfHanded(scene))
                if (GameManager* game = GameManager::Instance())
                    game->isPlayFromEditor = true;
        });
        h.Engine().RegisterScene("EditorMode", [this](engine::Scene& scene) { EditorScene::Build(scene, stage); });
    }

    void TearDown() override
    {
        CompManager::Destory_Comp();
        DataManager::TakePlayStage(stage, 0);
        DataManager::Path_Stage = previousPath;
        for (const char* atlas : {"board", "ui", "effect", "background"})
            engine::Atlas::Unregister(atlas);
        engine::Resources::SetRoot(previousRoot);
        SecurityPlayerPrefs::Shutdown();
        engine::Device::ResetDataFolder();
    }

    EditorManager& Open(int number)
    {
        stage = number;
        h.Engine().LoadScene("EditorMode");
        h.Step(2);
        EditorManager* editor = EditorManager::Instance();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    const engine::Camera& FrontCamera() { return *h.Engine().Cameras().back(); }

    SDL_Event Mouse(Uint32 type, engine::Vec2 at, Uint8 button = SDL_BUTTON_LEFT) const
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(at.y);
        } else {
            e.button.button = button;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
        }
        return e;
    }

    void Feed(const SDL_Event& e)
    {
        sdl->Translate(e, h.Engine().GetInput());
        h.Step();
    }

    void Click(engine::Vec2 at, Uint8 button = SDL_BUTTON_LEFT)
    {
        Feed(Mouse(SDL_MOUSEMOTION, at));
        Feed(Mouse(SDL_MOUSEBUTTONDOWN, at, button));
        Feed(Mouse(SDL_MOUSEBUTTONUP, at, button));
    }

    void Drag(const std::vector<engine::Vec2>& path, Uint8 button = SDL_BUTTON_LEFT)
    {
        Feed(Mouse(SDL_MOUSEMOTION, path.front()));
        Feed(Mouse(SDL_MOUSEBUTTONDOWN, path.front(), button));
        for (engine::Vec2 at : path)
            Feed(Mouse(SDL_MOUSEMOTION, at));
        Feed(Mouse(SDL_MOUSEBUTTONUP, path.back(), button));
    }

    void Wheel(int steps)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = steps;
        Feed(e);
    }

    void Control(bool held)
    {
        SDL_Event e{};
        e.type = held ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = SDLK_LCTRL;
        Feed(e);
    }

    engine::Vec2 ScreenOf(const engine::Object& object, engine::Vec3 local = {})
    {
        return FrontCamera().WorldToScreen(object.GetTransform().TransformPoint(local));
    }

    engine::Vec2 CellAt(EditorManager& editor, int index)
    {
        return ScreenOf(editor.GetEBoard(index)->GetObject(), {40, -40, 0});
    }

    engine::Object* Find(EditorManager& editor, const std::string& path) const { return editor.GetObject().Find(path); }

    // Picks a palette entry as a designer does: a right click opens the group, a left click picks.
    void Select(EditorManager& editor, const std::string& group, int entry)
    {
        engine::Object* g = Find(editor, "Palette/G_" + group);
        ASSERT_NE(g, nullptr) << group;
        if (g->FindChild("Extension")->ChildCount() < 2) {
            Click(ScreenOf(*g));
            return;
        }
        Click(ScreenOf(*g), SDL_BUTTON_RIGHT);
        engine::Object* e = g->Find("Extension/E" + std::to_string(entry));
        ASSERT_NE(e, nullptr) << group << " " << entry;
        Click(ScreenOf(*e));
    }

    static std::vector<PanelType> KindsOf(const Stage& s, int cell)
    {
        std::vector<PanelType> kinds;
        for (const PanelData& p : s.panels[cell].listinfo)
            kinds.push_back(p.paneltype);
        return kinds;
    }

    static const PanelData* PanelOf(const Stage& s, int cell, PanelType kind)
    {
        for (const PanelData& p : s.panels[cell].listinfo)
            if (p.paneltype == kind)
                return &p;
        return nullptr;
    }

    EngineHarness h{1280, 800, 7};
    std::unique_ptr<engine::SdlBackend> sdl;
    std::unique_ptr<FrameCapture> capture;
    fs::path folder;
    fs::path previousRoot;
    std::string previousPath;
    int stage = 1;
};

} // namespace

// Every painting rule through the mouse, a row per click: the palette entry picked, the cell, the
// button and the left Control key, and what the stage record then holds.
TEST_F(Editor, PaintingWithTheMouseWritesTheStageRecord)
{
    EditorManager& editor = Open(900);
    Stage& s = editor.CSD;
    using Check = std::function<void(const Stage&)>;
    struct Row {
        const char* what;
        const char* group;
        int entry;
        int cell;
        Uint8 button;
        bool control;
        Check check;
    };
    const Uint8 L = SDL_BUTTON_LEFT, R = SDL_BUTTON_RIGHT;
    auto kinds = [](int cell, std::vector<PanelType> expected) {
        return [=](const Stage& st) { EXPECT_EQ(KindsOf(st, cell), expected); };
    };
    const Row clicks[] = {
        {"a red piece", "Normal", 1, 29, L, false, [](const Stage& st) {
             EXPECT_EQ(st.items[29], ItemType::Normal);
             EXPECT_EQ(st.colors[29], ColorType::RED);
         }},
        {"the right button makes it random again", "Normal", 1, 29, R, false,
         [](const Stage& st) { EXPECT_EQ(st.colors[29], ColorType::Rnd); }},
        {"with Control it empties the cell", "Normal", 1, 29, R, true, [](const Stage& st) {
             EXPECT_EQ(st.items[29], ItemType::None);
             EXPECT_EQ(st.colors[29], ColorType::None);
         }},
        {"a drop direction R", "Drop", 3, 10, L, false, [](const Stage& st) {
             EXPECT_EQ((*st.DropDirs)[10], (std::vector<DROP_DIR>{DROP_DIR::U, DROP_DIR::R}));
         }},
        {"then U: stored in the fixed order", "Drop", 0, 10, L, false, [](const Stage& st) {
             EXPECT_EQ((*st.DropDirs)[10], (std::vector<DROP_DIR>{DROP_DIR::U, DROP_DIR::R}));
         }},
        {"the right button turns every arrow off", "Drop", 0, 10, R, false, [](const Stage& st) {
             EXPECT_EQ((*st.DropDirs)[10], (std::vector<DROP_DIR>{DROP_DIR::U}));
         }},
        {"a focus mark", "Focus", 0, 12, L, false, [](const Stage& st) { EXPECT_EQ(st.focus, (std::vector<int>{12})); }},
        {"a second one", "Focus", 0, 13, L, false, [](const Stage& st) { EXPECT_EQ(st.focus, (std::vector<int>{12, 13})); }},
        {"the first taken off", "Focus", 0, 12, R, false, [](const Stage& st) { EXPECT_EQ(st.focus, (std::vector<int>{13})); }},
        {"a 3 x 2 tablet in column 7 is refused", "Stele", 3, 7 + 9 * 6, L, false,
         [](const Stage& st) { EXPECT_EQ(PanelOf(st, 61, PanelType::Stele), nullptr); }},
        {"in column 6 it fits, every cell naming the anchor", "Stele", 3, 6 + 9 * 6, L, false, [](const Stage& st) {
             for (int cell : {60, 61, 62, 69, 70, 71}) {
                 const PanelData* tablet = PanelOf(st, cell, PanelType::Stele);
                 ASSERT_NE(tablet, nullptr) << cell;
                 EXPECT_EQ(tablet->value, 60);
                 EXPECT_EQ(tablet->defence, 4);
             }
         }},
        {"a tablet over another is refused", "Stele", 0, 5 + 9 * 6, L, false, [](const Stage& st) {
             EXPECT_EQ(PanelOf(st, 59, PanelType::Stele), nullptr);
             EXPECT_EQ(PanelOf(st, 60, PanelType::Stele)->value, 60);
         }},
        {"a cake at the right edge places its left parts only", "Cake", 1, 8, L, false, [](const Stage& st) {
             EXPECT_EQ(KindsOf(st, 8), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Cake_A}));
             EXPECT_EQ(KindsOf(st, 17), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Cake_C}));
             EXPECT_EQ(PanelOf(st, 17, PanelType::Cake_C)->defence, 2);
             EXPECT_EQ(st.items[8], ItemType::None);
         }},
        {"the floor's right click makes a hole", "Floor", 0, 80, R, false, [](const Stage& st) {
             EXPECT_EQ(KindsOf(st, 80), (std::vector<PanelType>{PanelType::Default_Empty}));
             EXPECT_EQ(st.items[80], ItemType::None);
         }},
        {"a lolly cage on the hole brings a floor and a piece", "Lolly", 0, 80, L, false, [](const Stage& st) {
             EXPECT_EQ(KindsOf(st, 80), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Lolly_Cage}));
             EXPECT_EQ(st.items[80], ItemType::Normal);
             EXPECT_EQ(st.colors[80], ColorType::Rnd);
         }},
        {"a warp exit", "WarpOut", 2, 40, L, false,
         kinds(40, {PanelType::Default_Full, PanelType::Warp_Out})},
    };
    for (const Row& c : clicks) {
        SCOPED_TRACE(c.what);
        Select(editor, c.group, c.entry);
        if (c.control)
            Control(true);
        Click(CellAt(editor, c.cell), c.button);
        if (c.control)
            Control(false);
        c.check(s);
    }
    // The arrows show only while a drop entry is selected.
    EXPECT_FALSE(editor.GetEBoard(0)->Drop_EBoard->GetObject().ActiveSelf());
    Select(editor, "Drop", 0);
    EXPECT_TRUE(editor.GetEBoard(0)->Drop_EBoard->GetObject().ActiveSelf());

    // The warp's pair number: the wheel raises and lowers it with Control held, never below 0,
    // and only over its own cell.
    const PanelData* warp = nullptr;
    auto warpNumber = [&] {
        warp = PanelOf(s, 40, PanelType::Warp_Out);
        return warp ? warp->value : -1;
    };
    Feed(Mouse(SDL_MOUSEMOTION, CellAt(editor, 40)));
    Control(true);
    const std::pair<int, int> turns[] = {{1, 1}, {1, 2}, {-1, 1}, {-1, 0}, {-1, 0}};
    for (const auto& [steps, number] : turns) {
        Wheel(steps);
        EXPECT_EQ(warpNumber(), number) << steps;
    }
    Wheel(1);
    Feed(Mouse(SDL_MOUSEMOTION, CellAt(editor, 41)));
    Wheel(1);
    Control(false);
    EXPECT_EQ(warpNumber(), 1);
    EXPECT_EQ(warp->defence, 3);

    // A drag over a row with the left button cages every cell of it; a right drag erases three.
    Select(editor, "Lolly", 1);
    std::vector<engine::Vec2> row;
    for (int x = 0; x < 9; ++x)
        row.push_back(CellAt(editor, x + 9 * 5));
    Drag(row);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(KindsOf(s, x + 45), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Lolly_Cage})) << x;
        EXPECT_EQ(PanelOf(s, x + 45, PanelType::Lolly_Cage)->defence, 2);
    }
    Drag({row[2], row[3], row[4]}, SDL_BUTTON_RIGHT);
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(PanelOf(s, x + 45, PanelType::Lolly_Cage) == nullptr, x >= 2 && x <= 4) << x;

    // A conveyor dragged over three cells becomes one belt; the wheel turns its start's entry.
    Select(editor, "Conveyor", 0);
    Drag({CellAt(editor, 72), CellAt(editor, 73), CellAt(editor, 74)});
    const std::pair<int, ConveyerBeltType> belt[] = {{72, ConveyerBeltType::Start}, {73, ConveyerBeltType::Mid}, {74, ConveyerBeltType::End}};
    for (const auto& [cell, type] : belt) {
        const PanelData* p = PanelOf(s, cell, PanelType::ConveyerBelt);
        ASSERT_TRUE(p && p->addData) << cell;
        std::optional<ConveyerBeltInfo> info = ConveyerBeltInfo::FromText(*p->addData);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Type, type);
        EXPECT_EQ(info->WaropIndex, 72);
    }
    Feed(Mouse(SDL_MOUSEMOTION, CellAt(editor, 72)));
    Wheel(-1);
    EXPECT_EQ(ConveyerBeltInfo::FromText(*PanelOf(s, 72, PanelType::ConveyerBelt)->addData)->Dir_In, ConveyerBeltDir::Top);

    // The counts name what is painted.
    ASSERT_NE(editor.TextInfo, nullptr);
    EXPECT_EQ(editor.Dic_TextInfo_Panel[PanelType::Stele], 6);
    EXPECT_NE(editor.TextInfo->Text().find(EditorTexts::Name(PanelType::Lolly_Cage) + "\n<color=yellow>7</color>"),
        std::string::npos)
        << editor.TextInfo->Text();

    // Every painted cell is a stage the game can load.
    EXPECT_EQ(s.Validate(), std::nullopt);
    capture->Draw();
    capture->Save("editor_painted.png");
    // A right click opens a palette group's fold-out.
    Click(ScreenOf(*Find(editor, "Palette/G_Creators")), SDL_BUTTON_RIGHT);
    EXPECT_TRUE(Find(editor, "Palette/G_Creators/Extension")->ActiveSelf());
    capture->Save("editor_palette_open.png");
}

// A shipped stage loaded into the editor and saved unchanged is the same stage text; the first few of them.
TEST_F(Editor, AShippedStageSavedUnchangedEqualsItsSource)
{
    std::vector<int> numbers;
    for (const fs::directory_entry& entry : fs::directory_iterator(Assets / "stages"))
        if (entry.path().extension() == ".json")
            numbers.push_back(std::stoi(entry.path().stem().string()));
    std::sort(numbers.begin(), numbers.end());
    numbers.resize(std::min<std::size_t>(numbers.size(), 5));
    ASSERT_FALSE(numbers.empty());
    for (int number : numbers) {
        SCOPED_TRACE(number);
        EditorManager& editor = Open(number);
        ASSERT_TRUE(editor.SaveStage());
        std::optional<std::string> saved = engine::Files::ReadText(DataManager::StageFilePath(number, 0));
        std::optional<std::string> source = engine::Files::ReadText(Assets / "stages" / (std::to_string(number) + ".json"));
        ASSERT_TRUE(saved && source);
        EXPECT_EQ(nlohmann::json::parse(*saved), nlohmann::json::parse(*source));
    }
}

// A save the game's loader would refuse is not written: the old file stays, the screen says why.
TEST_F(Editor, ARefusedSaveKeepsTheFileAndSaysWhy)
{
    EditorManager& editor = Open(901);
    ASSERT_TRUE(editor.SaveStage());
    const std::string path = DataManager::StageFilePath(901, 0);
    const std::optional<std::string> before = engine::Files::ReadText(path);
    ASSERT_TRUE(before);

    // Two cells that take their pieces from each other: the top one from below, the one below from above.
    Select(editor, "Drop", 1);
    Click(CellAt(editor, 0), SDL_BUTTON_RIGHT);
    Click(CellAt(editor, 0));
    Select(editor, "Drop", 0);
    Click(CellAt(editor, 9));
    EXPECT_FALSE(editor.SaveStage());
    EXPECT_EQ(engine::Files::ReadText(path), before);
    ASSERT_NE(editor.NoticeText, nullptr);
    EXPECT_EQ(editor.NoticeText->Text(), "Not saved: the drop arrows go round in a circle (cell 0)");
    EXPECT_FALSE(fs::exists(engine::Files::TempPathFor(path)));

    editor.CSD.appearColor.assign(6, false);
    Select(editor, "Drop", 0);
    Click(CellAt(editor, 0), SDL_BUTTON_RIGHT);
    EXPECT_FALSE(editor.SaveStage());
    EXPECT_EQ(editor.NoticeText->Text(), "Not saved: no colour can appear on this stage");
    EXPECT_EQ(engine::Files::ReadText(path), before);
    // Two colours could never come to rest without ready-made matches.
    editor.CSD.appearColor[0] = editor.CSD.appearColor[1] = true;
    EXPECT_FALSE(editor.SaveStage());
    EXPECT_EQ(editor.NoticeText->Text(), "Not saved: a stage needs at least three colours");
    EXPECT_EQ(engine::Files::ReadText(path), before);
}

// A new stage painted, saved and played to its first move; back in the editor the stage is still there.
TEST_F(Editor, APaintedStagePlaysAndComesBackToTheEditor)
{
    EditorManager& editor = Open(902);
    Select(editor, "Lolly", 0);
    std::vector<engine::Vec2> row;
    for (int x = 0; x < 9; ++x)
        row.push_back(CellAt(editor, x + 9 * 7));
    Drag(row);
    Select(editor, "Floor", 0);
    for (int cell : {0, 8})
        Click(CellAt(editor, cell), SDL_BUTTON_RIGHT);
    Select(editor, "Bomb", 4);
    Click(CellAt(editor, 40));
    Select(editor, "Focus", 0);
    Click(CellAt(editor, 40));
    // Moves and missions are not painted; a designer writes them into the file.
    editor.CSD.limit_Move = 20;
    editor.CSD.isOrderNMission = true;
    editor.CSD.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 30}};
    const Stage painted = editor.CSD;
    Select(editor, "Normal", 0);
    capture->Draw();
    capture->Save("editor_before_play.png");

    // Play: the stage is saved where the packer reads it, then the game starts it from memory.
    Click(ScreenOf(*Find(editor, "Buttons/Play")));
    for (int f = 0; f < 60 && !(MatchManager::Instance() && MatchManager::Instance()->m_MatchState == MatchState::Playing &&
                                   MatchManager::Instance()->m_StepType == StepType::Wait && MatchManager::Instance()->m_CSD); ++f)
        h.Step();
    EXPECT_EQ(EditorManager::Instance(), nullptr);
    std::optional<Stage> file = DataManager::LoadFromFile<Stage>(DataManager::StageFilePath(902, 0));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->panels, painted.panels);
    MatchManager* match = MatchManager::Instance();
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(match->m_CSD.has_value());
    EXPECT_EQ(match->m_StageIndex, 902);
    EXPECT_EQ(match->m_CSD->panels, painted.panels);
    for (int x = 0; x < 9; ++x)
        EXPECT_NE(match->m_ListBoard[x + 63]->GetPanel(PanelType::Lolly_Cage), nullptr) << x;
    // Play begins when the goals window closes, 3 s after the start.
    h.Advance(3.2f);
    EXPECT_EQ(match->m_MatchState, MatchState::Playing);

    std::vector<Swap> swaps = AcceptedSwaps(match->m_ListBoard);
    ASSERT_FALSE(swaps.empty());
    const Swap s = swaps.front();
    const engine::Camera* board = GameManager::Instance()->m_matchCamera;
    const int moves = match->m_CSD->limit_Move;
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, board->WorldToScreen(match->GetBoard(s.ax, s.ay)->GetBoardPos())));
    Feed(Mouse(SDL_MOUSEMOTION, board->WorldToScreen(match->GetBoard(s.bx, s.by)->GetBoardPos())));
    Feed(Mouse(SDL_MOUSEBUTTONUP, board->WorldToScreen(match->GetBoard(s.bx, s.by)->GetBoardPos())));
    for (int f = 0; f < 60 && match->isSwitching; ++f)
        h.Step();
    EXPECT_EQ(match->m_CSD->limit_Move, moves - 1);
    for (int f = 0; f < 900 && match->m_StepType != StepType::Wait; ++f)
        h.Step();
    capture->Draw();
    capture->Save("editor_stage_in_play.png");

    // The way back: the stage comes back as it was painted.
    engine::Object* back = h.Scene().FindPath("EditorPlay/editor_play/Anchor/Back");
    ASSERT_NE(back, nullptr);
    Click(ScreenOf(*back));
    h.Step(2);
    EditorManager* again = EditorManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CSD.panels, painted.panels);
    EXPECT_EQ(again->CSD.items, painted.items);
    EXPECT_EQ(again->CSD.focus, (std::vector<int>{40}));
    EXPECT_EQ(KindsOf(again->CSD, 0), (std::vector<PanelType>{PanelType::Default_Empty}));
    EXPECT_TRUE(again->GetEBoard(40)->HasFocus());
    EXPECT_EQ(DataManager::PlayStageNumber(), std::nullopt);
}

// The editor reads its own plain file before the packed stage, and a panel or piece the palette
// does not offer survives loading and saving.
TEST_F(Editor, APlainFileWithWhatThePaletteLacksSurvivesARoundTrip)
{
    Stage odd = EditorManager::FreshStage();
    odd.panels[20].listinfo.push_back({PanelType::Bread_Block, 9, 0, std::nullopt});
    odd.items[20] = ItemType::None;
    odd.colors[20] = ColorType::None;
    odd.items[30] = ItemType::Line_X;
    odd.colors[30] = ColorType::None;
    odd.limit_Move = 17;
    odd.DropDirs.reset();
    for (auto* line : {&odd.defaultSpawnLineY, &odd.foodSpawnLineY, &odd.SpiralSpawnLineY, &odd.DonutSpawnLineY,
             &odd.TimeBombSpawnLineY, &odd.MysterySpawnLineY, &odd.ChameleonSpawnLineY, &odd.KeySpawnLineY})
        line->reset();
    ASSERT_TRUE(DataManager::SaveStage(1, odd, 0));
    EditorManager& editor = Open(1);
    EXPECT_EQ(editor.CSD.limit_Move, 17);
    ASSERT_TRUE(editor.SaveStage());
    std::optional<Stage> saved = DataManager::LoadFromFile<Stage>(DataManager::StageFilePath(1, 0));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, odd);
}

// The rules of the cells and the save, called as the palette calls them.
TEST_F(Editor, CellRulesAndTheSavedGravity)
{
    EditorManager& editor = Open(904);
    Stage& s = editor.CSD;
    auto panel = [](PanelType t, int d) { return CompManager::GetPanelComp(t, d); };
    EXPECT_EQ(editor.GetEBoard(81), nullptr);
    EXPECT_EQ(editor.GetEBoard(-1), nullptr);

    // Panels are written lowest first, whatever the order of painting.
    EBoard* cell = editor.GetEBoard(30);
    cell->SetPanel(panel(PanelType::Warp_In, 1), true);
    cell->SetPanel(panel(PanelType::Lolly_Cage, 1), true);
    cell->SetPanel(panel(PanelType::Wafer_floor, 2), true);
    EXPECT_EQ(KindsOf(s, 30), (std::vector<PanelType>{PanelType::Default_Full, PanelType::Wafer_floor, PanelType::Lolly_Cage,
                                  PanelType::Warp_In}));

    // A wafer floor does not go under a unit that keeps no missions (the jewel tree); a block
    // takes the piece and the covering floor away from a cell.
    EBoard* tree = editor.GetEBoard(31);
    tree->SetPanel_Click(panel(PanelType::JewelTree_A, 1));
    tree->SetPanel(panel(PanelType::Wafer_floor, 1), true);
    EXPECT_EQ(PanelOf(s, 31, PanelType::Wafer_floor), nullptr);
    EXPECT_EQ(KindsOf(s, 32), (std::vector<PanelType>{PanelType::Default_Full, PanelType::JewelTree_B}));
    EXPECT_EQ(s.items[31], ItemType::None);

    // A cake in the last row places only its upper parts.
    editor.GetEBoard(76)->SetPanel_Click(panel(PanelType::Cake_A, 3));
    EXPECT_NE(PanelOf(s, 77, PanelType::Cake_B), nullptr);
    for (int cell : {75, 78})
        EXPECT_EQ(PanelOf(s, cell, PanelType::Cake_C), nullptr);

    // A belt whose end comes back beside its start closes into a loop.
    auto belt = [&](std::initializer_list<int> cells) {
        std::vector<EBoard*> path;
        for (int c : cells) {
            path.push_back(editor.GetEBoard(c));
            path.back()->SetPanel_Click(panel(PanelType::ConveyerBelt, 1));
        }
        EBoard::ConveyerBeltSetting(path);
    };
    auto info = [&](int c) { return *ConveyerBeltInfo::FromText(*PanelOf(s, c, PanelType::ConveyerBelt)->addData); };
    belt({3, 4, 13, 12});
    for (int c : {3, 4, 13, 12})
        EXPECT_EQ(info(c).Type, ConveyerBeltType::Mid) << c;
    EXPECT_EQ(info(3).Dir_In, ConveyerBeltDir::Bottom);
    EXPECT_EQ(info(12).Dir_Out, ConveyerBeltDir::Top);
    // An open belt from cell 0, and a lone belt cell painted beside its end: the lone cell is a
    // belt of its own and the open belt stays open.
    belt({0, 1, 2});
    editor.GetEBoard(11)->SetPanel_Click(panel(PanelType::ConveyerBelt, 1));
    EXPECT_EQ(info(11).WaropIndex, 11);
    EXPECT_EQ(info(2).Type, ConveyerBeltType::End);
    EXPECT_EQ(info(0).Type, ConveyerBeltType::Start);

    // All arrows U: no gravity, no drop arrays and no Y lines written; one other arrow writes them all.
    const std::string path = DataManager::StageFilePath(904, 0);
    ASSERT_TRUE(editor.SaveStage());
    nlohmann::json plain = nlohmann::json::parse(*engine::Files::ReadText(path));
    EXPECT_FALSE(plain["isUseGravity"].get<bool>());
    EXPECT_TRUE(plain["DropDirs"].is_null());
    EXPECT_TRUE(plain["KeySpawnLineY"].is_null());
    editor.GetEBoard(70)->DeleteDropDir(nullptr);
    editor.GetEBoard(70)->SetDropDir(CompManager::GetDropComp(DROP_DIR::L), true);
    ASSERT_TRUE(editor.SaveStage());
    nlohmann::json gravity = nlohmann::json::parse(*engine::Files::ReadText(path));
    EXPECT_TRUE(gravity["isUseGravity"].get<bool>());
    ASSERT_EQ(gravity["DropDirs"].size(), 81u);
    EXPECT_EQ(gravity["DropDirs"][70], nlohmann::json::array({"L"}));
    EXPECT_EQ(gravity["KeySpawnLineY"].size(), 9u);

    // The X/Y switch shows the row lines; the toggles go back into the lines they show.
    editor.List_Toggle_Key[3]->SetValue(true);
    editor.ToggleSwitch->SetValue(false);
    h.Step();
    EXPECT_TRUE(s.KeySpawnLine[3]);
    EXPECT_EQ(editor.ToggleSwitchText->Text(), "Y");
    editor.List_Toggle_Key[3]->SetValue(false);
    editor.ToggleBoxSave();
    EXPECT_FALSE((*s.KeySpawnLineY)[3]);
    EXPECT_TRUE(s.KeySpawnLine[3]);
    // A master toggle sets its whole row.
    engine::Object* all = Find(editor, "CheckGroups/AllCheckGroups/KEY");
    Click(ScreenOf(*all));
    for (engine::UIToggle* t : editor.List_Toggle_Key)
        EXPECT_TRUE(t->Value());

    // A new stage file is the fresh stage; the grid keeps what it shows.
    ASSERT_TRUE(editor.NewStage());
    EXPECT_EQ(DataManager::LoadFromFile<Stage>(path), EditorManager::FreshStage());
    EXPECT_NE(PanelOf(s, 30, PanelType::Warp_In), nullptr);
}
