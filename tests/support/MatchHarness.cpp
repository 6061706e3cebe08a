#include "tests/support/MatchHarness.h"

#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingInGameDisplay.h"
#include "tests/support/RecordingRewardBox.h"
#include "tests/support/RecordingTutorial.h"
#include "tests/support/RecordingWindowManager.h"
#include "tests/support/ScratchFolder.h"

#include "game/board/Board.h"
#include "game/board/Border.h"
#include "game/board/BoardTemplateTypes.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <utility>

namespace {

const SecurityPlayerPrefs::Secrets testSecrets{"matchkeyphrase0123456789abcdef", "MatchValuePhrase0123456789abcdefghij", "m4tchSlt"};

struct KindMark {
    ItemType type;
    const char* mark;
};

// Searched by type when writing and by mark when reading, so each mark must stay unique. The empty
// mark of Normal is what makes a lone letter such as "r" a complete token.
constexpr std::array<KindMark, 24> kMarks{{
    {ItemType::Normal, ""},
    {ItemType::Line_X, "-"},
    {ItemType::Line_Y, "|"},
    {ItemType::Line_C, "+"},
    {ItemType::Bomb, "*"},
    {ItemType::Butterfly, "%"},
    {ItemType::Rainbow, "@"},
    {ItemType::Donut, "D"},
    {ItemType::Spiral, "S"},
    {ItemType::JellyBear, "J"},
    {ItemType::TimeBomb, "T"},
    {ItemType::Mystery, "?"},
    {ItemType::Chameleon, "C"},
    {ItemType::JellyMon, "M"},
    {ItemType::Ghost, "G"},
    {ItemType::Key, "K"},
    {ItemType::BonusCross, "X"},
    {ItemType::BonusBomb, "B"},
    {ItemType::Misson_Food1, "1"},
    {ItemType::Misson_Food2, "2"},
    {ItemType::Misson_Food3, "3"},
    {ItemType::Misson_Food4, "4"},
    {ItemType::Misson_Food5, "5"},
    {ItemType::Misson_Food6, "6"},
}};

// The position of a letter is its ColorType value: "_" is 0, "r" is 1 and "o" is 6. Reordering
// either side breaks both directions of the board text.
constexpr const char* kColourLetters = "_rygbpo";

} // namespace

MatchHarness::MatchHarness(std::uint32_t seed, const std::filesystem::path& dataFolder)
    : engine(640, 1136, seed)
    , m_previousRoot(engine::Resources::Root())
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    // Without a folder from the caller the store goes to the scratch folder; passing the same
    // folder to two harnesses lets the second open the first one's file.
    const std::filesystem::path folder = dataFolder.empty() ? testing_support::ScratchFolder() : dataFolder;
    SecurityPlayerPrefs::Init(testSecrets, folder / "preferences.json");
    auto recorder = std::make_unique<engine::RecordingAudioBackend>();
    audio = recorder.get();
    engine::AudioBackend::Set(std::move(recorder));
    RegisterCoreTemplateTypes();
    RegisterBoardTemplateTypes();

    matchCamera = &engine.AddCamera("MatchCamera", 0, 5.9f);
    uiCamera = &engine.AddCamera("UICamera", 1, 1.0f);
    // The board draws on layer 0 and the interface on its own layer, as in the game.
    matchCamera->SetCullingMask(1u << 0);
    // Bit 5 alone, so this camera and the match camera share no layer.
    uiCamera->SetCullingMask(1u << 5);
    game = &engine.Create("GameManager").AddComponent<GameManager>();
    // A stage-only scene: no start-up, no title.
    game->m_StartUp = false;
    game->m_matchCamera = matchCamera;
    game->m_uICamera = uiCamera;
    game->SetGameState(GAMESTATE::ThreeMatch);
    pool = &engine.Create("ObjectPool").AddComponent<ObjectPool>();
    engine.Create("SoundManager").AddComponent<SoundManager>();

    display = &engine.Create("Display").AddComponent<RecordingInGameDisplay>();
    // The recorders drop calls while their log is null, so each gets it right after it is created,
    // before any frame runs.
    display->log = &log;
    // The bars leave the field the middle of the screen, a little below its centre.
    display->m_topPoint = &engine.Create("TopPoint", &display->GetObject());
    display->m_topPoint->GetTransform().SetPosition({0, 0.70f, 0});
    display->m_bottomPoint = &engine.Create("BottomPoint", &display->GetObject());
    display->m_bottomPoint->GetTransform().SetPosition({0, -0.80f, 0});
    windows = &engine.Create("Windows").AddComponent<RecordingWindowManager>();
    windows->log = &log;
    tutorial = &engine.Create("Tutorial").AddComponent<RecordingTutorial>();
    tutorial->log = &log;
    analytics = &engine.Create("Analytics").AddComponent<RecordingAnalytics>();
    analytics->log = &log;
    rewardBox = &engine.Create("RewardBox").AddComponent<RecordingRewardBox>();
    rewardBox->log = &log;
    missions = &engine.Create("Missions").AddComponent<MissionManager>();
    panels = &engine.Create("Panels").AddComponent<PanelManager>();
    items = &engine.Create("Items").AddComponent<ItemManager>();

    field = &engine.Create("GameField");
    match = &engine.Create("MatchManager").AddComponent<MatchManager>();
    match->m_gameField = field;
    match->RewardBox = rewardBox;
    border = &engine.Create("Border").AddComponent<Border>();
    match->m_border = border;
    engine.Step();
}

// Only process-wide state is restored by hand; the scene goes with the engine member after this
// body.
MatchHarness::~MatchHarness()
{
    engine::AudioBackend::Set(std::make_unique<engine::NullAudioBackend>());
    SecurityPlayerPrefs::Shutdown();
    engine::Resources::SetRoot(m_previousRoot);
}

// The 81 colour entries are the 9 x 9 cells, all left to chance, while appearColor limits which of
// six colours may come up. With colours = 5 the first five flags are true and the sixth stays
// false; values above 6 act as 6, and 0 or less allows none.
Stage MatchHarness::PlainStage(int colours, int moves)
{
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo.push_back({PanelType::Default_Full, -1, 0, std::nullopt});
    stage.colors.assign(81, ColorType::Rnd);
    stage.appearColor.assign(6, false);
    for (int i = 0; i < colours && i < 6; ++i)
        stage.appearColor[static_cast<std::size_t>(i)] = true;
    stage.limit_Move = moves;
    return stage;
}

void MatchHarness::StartStage(const Stage& stage, int index)
{
    // StartGame receives only the stage data here, so the index is set beforehand.
    match->m_StageIndex = index;
    match->StartGame(stage);
    // The second half of the initial fill waits one physics step.
    engine.Step(2);
}

bool MatchHarness::StartStageJson(const std::string& json, int index)
{
    std::string fault;
    // A failed parse returns before the match is touched; the fault text is not passed on.
    std::optional<Stage> stage = DataManager::Parse<Stage>(json, fault);
    if (!stage)
        return false;
    StartStage(*stage, index);
    return true;
}

void MatchHarness::StartStage(int number)
{
    match->StartGame(number);
    engine.Step(2);
}

void MatchHarness::Play()
{
    match->SetMatchState(MatchState::Playing);
}

void MatchHarness::Drag(int ax, int ay, int bx, int by)
{
    Board* a = Cell(ax, ay);
    Board* b = Cell(bx, by);
    // A failed assertion leaves only this helper: the test is marked failed but its body goes on
    // after the call.
    ASSERT_TRUE(a && b);
    engine.Press(a->GetBoardPos(), matchCamera);
    engine.Move(b->GetBoardPos(), matchCamera);
    engine.Release(b->GetBoardPos(), matchCamera);
}

void MatchHarness::FinishSwap()
{
    // The cap of 60 frames keeps a swap that never ends from hanging the test; reaching it is not
    // reported, so check isSwitching where it matters.
    for (int i = 0; i < 60 && match->isSwitching; ++i)
        engine.Step();
}

Board* MatchHarness::Cell(int x, int y) const
{
    return match->GetBoard(x, y);
}

std::string MatchHarness::BoardText() const
{
    std::string text;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (x > 0)
                text += ' ';
            const Board* cell = Cell(x, y);
            const Item* item = cell ? cell->m_item : nullptr;
            if (!item) {
                // Reached only without an item: "." needs a cell whose panel can hold a piece and
                // is not empty, and everything else, a null cell included, becomes "#".
                text += cell && cell->IsPanelItemExist() && !cell->IsEmptyPanel() ? "." : "#";
                continue;
            }
            const int colour = static_cast<int>(item->m_Color);
            // Colours outside 1 to 6 have no letter of their own and are written as "_". A Line_X
            // piece of colour 1 comes out as "r-".
            text += colour >= 1 && colour <= 6 ? kColourLetters[colour] : '_';
            const char* mark = "?";
            for (const KindMark& k : kMarks)
                if (k.type == item->m_ItemType)
                    mark = k.mark;
            text += mark;
        }
        text += '\n';
    }
    return text;
}

void MatchHarness::SetBoardText(const std::string& text)
{
    std::istringstream in(text);
    std::string token;
    for (int i = 0; i < 81; ++i) {
        // Extraction skips spaces and line breaks alike, so only the order of tokens counts. Text
        // that runs out early fails the test, but the cells before that point are already changed.
        if (!(in >> token)) {
            ADD_FAILURE() << "board text ends at cell " << i;
            return;
        }
        // Row by row: token 13 lands at x = 13 % 9 = 4, y = 13 / 9 = 1.
        Board* cell = Cell(i % 9, i / 9);
        if (token == "#")
            continue;
        if (token == ".") {
            cell->ItemDestroy();
            continue;
        }
        const std::string letters(kColourLetters);
        // For "b*" the letter is found at index 4, which becomes the ColorType, and the rest, "*",
        // selects Bomb. A lone "_" gives colour 0 and a Normal piece.
        const std::size_t colour = letters.find(token[0]);
        const std::string mark = token.substr(1);
        const KindMark* kind = nullptr;
        for (const KindMark& k : kMarks)
            if (mark == k.mark)
                kind = &k;
        if (colour == std::string::npos || !kind) {
            // A bad token fails the test without stopping, so one run reports every bad token it
            // meets.
            ADD_FAILURE() << "unknown board token " << token << " at cell " << i;
            continue;
        }
        cell->GenItem(kind->type, static_cast<ColorType>(colour), false, false);
    }
}
