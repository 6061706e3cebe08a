/*
 * Builds a playable stage headless over its own preferences file and drives it frame by frame for
 * the tests. The constructor changes process-wide state (resource root, label texts, language,
 * store) before it builds the scene, and the destructor restores the root, clears the label hooks
 * and shuts the store down. In between, PlayMove starts a move and Rest steps until it has played
 * out. The game's objects are reached through their singletons, so two rounds must not be alive at
 * once.
 */
#include "tests/game/ui/StageRoundFixture.h"

#include "tests/game/match/MoveTestSupport.h"
#include "tests/support/ScratchFolder.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/core/StoreKeys.h"
#include "game/match/MatchManager.h"
#include "game/match/StageScene.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Object.h"
#include "engine/render/Atlas.h"
#include "engine/io/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <vector>

namespace {

// Used by the constructor and again by Stored, so that the second binding reads the file the first
// one wrote.
const SecurityPlayerPrefs::Secrets kSecrets{"roundkeyphrase0123456789abcdef", "RoundValuePhrase0123456789abcdefghij", "r0undSlt"};

} // namespace

StageRound::StageRound(int stage, int width, int height, std::uint32_t seed, Language language,
    const Art& art, const std::function<void()>& prepare)
    : h(width, height, seed)
    , m_previousRoot(engine::Resources::Root())
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    // Labels take their texts as the game's do.
    LabelTextSetter::Install();
    TableDataManager::Instance().SetCurrentLanguage(language);
    SecurityPlayerPrefs::Init(kSecrets, testing_support::ScratchFolder() / "preferences.json");
    if (art) {
        capture = std::make_unique<FrameCapture>(h);
        h.Backend().SetDrawHook(nullptr);
        // The names are kept because the destructor has to unregister each atlas.
        m_atlases = art(*capture);
    }
    // A returning player in this language: the start-up passes the title, then the stage starts.
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrenLanguage, static_cast<int>(language));
    if (prepare)
        prepare();
    // prepare runs after the two defaults, so it can replace them, and before this save and the
    // scene build, so the start-up finds its values.
    SecurityPlayerPrefs::Save();
    StageScene::Build(h.Scene(), stage);
    // The controller may not exist in the first frames, so its instance is tested before its stage
    // data. After 300 frames the wait ends either way.
    for (int f = 0; f < 300 && !(MatchManager::Instance() && MatchManager::Instance()->m_CSD); ++f)
        h.Step();
    h.Step(3);
}

StageRound::~StageRound()
{
    // Atlases go before the capture, whose renderer holds what they were loaded into.
    for (const std::string& atlas : m_atlases)
        engine::Atlas::Unregister(atlas);
    capture.reset();
    // These are statics that outlive the fixture; left set, they would carry over into the next
    // test.
    engine::UILabel::SetTextHook(nullptr);
    TableDataManager::RightToLeftChanged = nullptr;
    LabelTextSetter::isArabic = false;
    SecurityPlayerPrefs::Shutdown();
    engine::Resources::SetRoot(m_previousRoot);
}

MatchManager& StageRound::Match() const { return *MatchManager::Instance(); }
MissionManager& StageRound::Missions() const { return *MissionManager::Instance(); }
UI_ThreeMatch& StageRound::Display() const { return *UI_ThreeMatch::Instance(); }
WindowManager& StageRound::Windows() const { return *WindowManager::Instance(); }

BaseWindow* StageRound::OpenWindow(WindowIds id) const
{
    return Windows().IsActive(id) ? Windows().GetWindow(id) : nullptr;
}

bool StageRound::Rest(float maxSeconds)
{
    // Seconds count as 60 frames each, so the default 30 allows 1800 steps. The state is tested
    // before stepping, so a board already at rest costs no frame.
    for (int f = 0; f < static_cast<int>(maxSeconds * 60); ++f) {
        const MatchManager& m = Match();
        if (m.m_MatchState == MatchState::GameClear || m.m_MatchState == MatchState::GameFail)
            return true;
        if (m.m_MatchState == MatchState::Playing && m.m_StepType == StepType::Wait && !m.isSwitching)
            return true;
        h.Step();
    }
    return false;
}

bool StageRound::PlayMove(bool avoid)
{
    MatchManager& m = Match();
    std::vector<Swap> swaps = AcceptedSwaps(m.m_ListBoard);
    if (swaps.empty())
        return false;
    // Scores a swap by the red pieces its matches would take.
    auto reds = [&m](const Swap& s) {
        // The trial swap exchanges only the two boards' item pointers, and is undone before
        // counting so that scoring leaves the board as it was.
        Board* a = m.GetBoard(s.ax, s.ay);
        Board* b = m.GetBoard(s.bx, s.by);
        std::swap(a->m_item, b->m_item);
        std::vector<Board*> matched = a->FindMatchesAround();
        const std::vector<Board*>& more = b->FindMatchesAround();
        matched.insert(matched.end(), more.begin(), more.end());
        std::swap(a->m_item, b->m_item);
        return static_cast<int>(std::count_if(matched.begin(), matched.end(), [&](Board* c) {
            // The items are back in place here, so a matched cell a stands for the piece now on b,
            // and the reverse.
            Item* piece = c == a ? b->m_item : c == b ? a->m_item : c->m_item;
            return piece && piece->m_Color == ColorType::RED;
        }));
    };
    // With red counts 0, 3 and 1 this picks the 3, or the 0 with avoid, as the reversed comparison
    // makes the fewest rank highest. Ties go to the first swap listed.
    const Swap best = *std::max_element(swaps.begin(), swaps.end(), [&](const Swap& l, const Swap& r) {
        return avoid ? reds(l) > reds(r) : reds(l) < reds(r);
    });
    m.Switching(m.GetBoard(best.ax, best.ay)->m_item, m.GetBoard(best.bx, best.by)->m_item);
    h.Step();
    return true;
}

bool StageRound::WaitForWindow(WindowIds id, float maxSeconds)
{
    for (int f = 0; f < static_cast<int>(maxSeconds * 60); ++f) {
        if (Windows().IsActive(id))
            return true;
        h.Step();
    }
    // Looks once more, since the last step may have opened the window.
    return Windows().IsActive(id);
}

bool StageRound::Click(WindowIds id, const std::string& path)
{
    BaseWindow* window = OpenWindow(id);
    engine::Object* o = window ? window->GetObject().Find(path) : nullptr;
    engine::UIButton* button = o ? o->GetComponent<engine::UIButton>() : nullptr;
    // A closed window, an unknown path and an object without a button all end here, with no frame
    // run.
    if (!button)
        return false;
    button->Click();
    h.Step();
    return true;
}

// Rebinds the global store despite being const. The folder named here must be the one the
// constructor's ScratchFolder call returned.
int StageRound::Stored(const std::string& key, int fallback) const
{
    // Every write is saved at once, so reading the file again loses nothing held in memory.
    SecurityPlayerPrefs::Init(kSecrets, testing_support::TestOutputFolder() / "preferences.json");
    return SecurityPlayerPrefs::GetInt(key, fallback);
}

std::string StageRound::DisplayText(const std::string& path) const
{
    engine::Object* o = Display().GetObject().Find(path);
    engine::UILabel* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    // A missing label yields a text naming the path, so a failed comparison shows which one was
    // not found.
    return label ? label->Text() : std::string("<no label at " + path + ">");
}
