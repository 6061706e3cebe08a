/*
 * Flies a reward box across the screen during some stage attempts and grants its table row after a
 * rewarded advertisement. Init draws whether a flight may happen, OnFrame waits out the delay, and
 * PlayRewardBox draws the reward and starts the tween. A tap opens the offer, whose answers lead
 * to ShowAd or Close. Count against MaxCount limits the flights, while isPaly holds the timer
 * still during a flight. The chosen row is copied on its way to the advertisement, so the grant
 * does not depend on the box's later state.
 */
#include "game/ui/RewardBox.h"

#include "game/core/Debug.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/MatchDefine.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/services/AdManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/FreeRewardOffer.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TwoButtonWindow.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <cctype>

void RewardBox::Load(const engine::TemplateFields& fields)
{
    if (fields.Has("m_RewardBoxObj"))
        m_RewardBoxObj = fields.ObjectAt("m_RewardBoxObj");
    if (fields.Has("m_ShaftObj"))
        m_ShaftObj = fields.ObjectAt("m_ShaftObj");
    if (fields.Has("Shine1"))
        Shine1 = fields.ObjectAt("Shine1");
    if (fields.Has("Shine2"))
        Shine2 = fields.ObjectAt("Shine2");
    m_StartDelayTiemMin = fields.Int("m_StartDelayTiemMin", m_StartDelayTiemMin);
    m_StartDelayTiemMax = fields.Int("m_StartDelayTiemMax", m_StartDelayTiemMax);
    m_ExtensionDelayTiem = fields.Int("m_ExtensionDelayTiem", m_ExtensionDelayTiem);
    MaxCount = fields.Int("MaxCount", MaxCount);
    Percentage = fields.Int("Percentage", Percentage);
    VisibleTime = fields.Int("VisibleTime", VisibleTime);
    ButtonBindings::Bind(fields, [this](const std::string& method) {
        if (method != "OnRewardBoxClick")
            return false;
        OnRewardBoxClick();
        return true;
    });
}

void RewardBox::Hide()
{
    if (m_RewardBoxObj)
        m_RewardBoxObj->SetActive(false);
}

void RewardBox::Init()
{
    const MatchManager* match = MatchManager::Instance();
    // With Percentage 7, draws 0 to 6 allow the box and 7 to 99 do not. The stage must also have
    // reached the minimum index.
    const int r = m_random.Range(0, 100);
    if (r < Percentage && match && match->m_StageIndex >= MatchDefine::RewardBoxStageMin) {
        Count = 0;
        m_Time = 0;
    } else {
        // A used-up count is how a refused stage is marked: OnFrame then returns at once until the
        // next Init.
        Count = MaxCount;
    }
    engine::Tweens::Kill(m_Sequence);
    m_Sequence = {};
    m_StartDelayTiem = m_random.Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    if (m_ShaftObj)
        m_ShaftObj->GetTransform().SetLocalPosition({kOffscreenX, 0, 0});
    isPaly = false;
    Hide();
}

void RewardBox::OnFrame()
{
    if (isPaly || Count >= MaxCount)
        return;
    // The timer stands still during a tutorial, so that time does not count toward the delay.
    if (const TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial)
        return;
    m_Time += engine::Time::Delta();
    if (m_Time <= static_cast<float>(m_StartDelayTiem))
        return;
    // The delay may run out at a busy moment. The timer then stays past its limit, and the box
    // flies in the first frame where the match is playing and waiting.
    const MatchManager* match = MatchManager::Instance();
    if (match && match->m_MatchState == MatchState::Playing && match->m_StepType == StepType::Wait)
        PlayRewardBox(false);
}

void RewardBox::PlayRewardBox(bool isMoveChoose)
{
    m_Time = 0;
    engine::Tweens::Kill(m_Sequence);
    // Matters only if MaxCount allows another flight: a delay of 30 becomes 33 with the default
    // extension.
    m_StartDelayTiem += m_ExtensionDelayTiem;
    if (m_RewardBoxObj)
        m_RewardBoxObj->SetActive(true);
    for (engine::Object* shine : {Shine1, Shine2})
        if (shine)
            shine->SetActive(true);
    isPaly = true;
    ++Count;
    ChooseCurrentReward(isMoveChoose);
    const float y0 = (m_random.Value() - 0.5f) * kSpreadY;
    const float y1 = (m_random.Value() - 0.5f) * kSpreadY;
    if (m_ShaftObj) {
        engine::Transform& carrier = m_ShaftObj->GetTransform();
        carrier.SetLocalPosition({kOffscreenX, y0, 0});
        // Each leg lasts VisibleTime. With 7 the box reaches the middle at 7 seconds, rests there
        // until 14 and is off the left edge at 21. Starting at height 80 and leaving at -40, it
        // rests at 20.
        const float leg = static_cast<float>(VisibleTime);
        engine::Sequence& flight = engine::Tweens::NewSequence();
        flight.Insert(0, engine::Tweens::LocalMove(carrier, {0, (y0 + y1) / 2, 0}, leg));
        flight.Insert(2 * leg, engine::Tweens::LocalMove(carrier, {-kOffscreenX, y1, 0}, leg));
        flight.SetTarget(m_ShaftObj);
        flight.OnComplete([this] {
            m_Sequence = {};
            Hide();
            isPaly = false;
        });
        m_Sequence = flight.Handle();
    }
    const MatchManager* match = MatchManager::Instance();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent_AdLocation(match ? match->m_StageIndex : 0, "RewardBox_Validate");
}

int RewardBox::TotalWeight(const std::vector<FreeBox>& rows, bool second)
{
    int total = 0;
    for (const FreeBox& row : rows)
        total += second ? row.rate2 : row.rate1;
    return total;
}

// Turns the weights into running sums and takes the first row whose sum exceeds a. Weights 5, 3
// and 2 give 5, 8 and 10: a draw of 4 takes the first row, 5 the second and 9 the third. A row of
// weight zero adds nothing to the sum, so the search does not stop there.
const FreeBox* RewardBox::Pick(std::vector<FreeBox>& rows, bool second, int a)
{
    int sum = 0;
    for (FreeBox& row : rows) {
        sum += second ? row.rate2 : row.rate1;
        (second ? row.accumulateRate2 : row.accumulateRate1) = sum;
    }
    for (const FreeBox& row : rows)
        if ((second ? row.accumulateRate2 : row.accumulateRate1) > a)
            return &row;
    return rows.empty() ? nullptr : &rows.back();
}

void RewardBox::ChooseCurrentReward(bool isMoveChoose)
{
    std::vector<FreeBox>& rows = TableDataManager::Instance().m_FreeBoxlist;
    const int a = m_random.Range(0, TotalWeight(rows, isMoveChoose));
    if (const FreeBox* row = Pick(rows, isMoveChoose, a))
        m_CurrentReward = *row;
    else
        Util::Debug::LogError("reward box: the free-box table has no rows");
}

void RewardBox::OnRewardBoxClick()
{
    WindowManager* windows = WindowManager::Instance();
    if (TwoButtonWindow* offer = windows ? windows->Open<TwoButtonWindow>(WindowIds::two_button_window) : nullptr)
        offer->SetUI(288, 289, m_CurrentReward.reward, m_CurrentReward.kind, [this] { ShowAd(); }, [this] { Close(); });
    // Runs whether or not the window opened. The tween is not killed here, so the flight runs on
    // behind the hidden box.
    PutAway();
}

void RewardBox::ShowAd()
{
    if (!FreeRewardOffer::AdReady()) {
        // As every rewarded offer does: the notice, and a new load for the next time.
        Util::Debug::LogWarning("reward box: no rewarded advertisement is ready");
        FreeRewardOffer::NoAdNotice();
        return;
    }
    isPaly = false;
    // The offer closes first; the advertisement covers the screen after it.
    StartTask(Co_ShowAd(m_CurrentReward));
}

// Takes the row by value: the copy lives in the coroutine across the waits, where a reference
// could be left dangling.
engine::Task RewardBox::Co_ShowAd(FreeBox row)
{
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    if (AdManager* ads = AdManager::Instance())
        // The row goes with the call: the grant needs nothing of this stage's box.
        ads->ShowRewardedVideo("RewardBox", [row] { RewardResult(row); });
}

void RewardBox::Close()
{
    // Lets the timer run again; with MaxCount 1 the count is already used up, so no second flight
    // follows.
    isPaly = false;
    PutAway();
}

void RewardBox::PutAway()
{
    for (engine::Object* shine : {Shine1, Shine2})
        if (shine)
            shine->SetActive(false);
    Hide();
    m_Time = 0;
}

void RewardBox::ResetTime()
{
    // Does by hand what the end of the flight would have done, and restarts the timer.
    engine::Tweens::Kill(m_Sequence);
    m_Sequence = {};
    Hide();
    m_Time = 0;
    isPaly = false;
}

// Reads the digits in order and subtracts one: "item3" gives 2, and "a1b2" gives 11. Without a
// digit the result is -1. Digits are dropped once the number reaches 100000, which keeps it below
// a million and clear of overflow.
int RewardBox::BoosterIndex(const std::string& kind)
{
    int number = 0;
    bool any = false;
    for (char c : kind)
        if (std::isdigit(static_cast<unsigned char>(c)) && number < 100000) {
            number = number * 10 + (c - '0');
            any = true;
        }
    return any ? number - 1 : -1;
}

void RewardBox::RewardResult(const FreeBox& row)
{
    // The grant is stored before its window opens, so a window that cannot open loses nothing.
    WindowManager* windows = WindowManager::Instance();
    switch (row.type) {
    case 2: {
        MatchManager* match = MatchManager::Instance();
        MissionManager* missions = MissionManager::Instance();
        // Moves can only go to a running match, so a reward that arrives late is logged and not
        // granted.
        if (!match || !missions || match->m_MatchState != MatchState::Playing) {
            Util::Debug::LogError("reward box: the stage ended before its moves were added");
            return;
        }
        missions->MoveAddCnt(MoveAddType::None, row.reward, nullptr);
        if (OneButtonWindow* got = windows ? windows->Open<OneButtonWindow>(WindowIds::one_button_window) : nullptr)
            got->SetUI(18, -1, row.reward, row.kind, nullptr);
        break;
    }
    case 1: {
        const int index = BoosterIndex(row.kind);
        // An index the wallet refuses ends here, before a window could announce it.
        if (!PlayerAssetManager::Instance().AddItem(index, row.reward)) {
            Util::Debug::LogError("reward box: no booster " + row.kind);
            return;
        }
        if (OneButtonWindow* got = windows ? windows->Open<OneButtonWindow>(WindowIds::one_button_window) : nullptr)
            got->SetUIByItemGet(row.reward, index, nullptr);
        break;
    }
    case 0:
        PlayerAssetManager::Instance().AddCoin(row.reward, true);
        if (OneButtonWindow* got = windows ? windows->Open<OneButtonWindow>(WindowIds::one_button_window) : nullptr)
            got->SetUIByCoinGet(row.reward, nullptr);
        break;
    default:
        Util::Debug::LogError("reward box: no reward of type " + std::to_string(row.type));
        break;
    }
}
