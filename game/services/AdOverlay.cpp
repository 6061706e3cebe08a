/*
 * Plays one timed advertisement at a time. Play stores the two callbacks and the seconds, OnFrame
 * counts down and marks completion, and PressClose ends the run. m_playing and m_completed decide
 * together when closing is allowed, and Refresh brings the widgets in line with them. Load has to
 * bind the close button before a click can reach PressClose.
 */
#include "game/services/AdOverlay.h"

#include "game/core/TableDataManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

#include <cmath>

namespace {

constexpr int TextRewardIn = 1301;
constexpr int TextCloseIn = 1304;

std::string Filled(int textId, int seconds)
{
    std::string text = TableDataManager::Instance().GetLocalizeText(textId);
    // Text without "{0}" is returned unchanged; 3 is the length of that placeholder.
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(seconds));
    return text;
}

} // namespace

void AdOverlay::Load(const engine::TemplateFields& fields)
{
    m_title = fields.ComponentAt<engine::UILabel>("title");
    m_body = fields.ComponentAt<engine::UILabel>("body");
    m_countdown = fields.ComponentAt<engine::UILabel>("countdown");
    m_reward = fields.ComponentAt<engine::UILabel>("reward");
    m_close = fields.ObjectAt("close");
    if (m_close) {
        if (auto* button = m_close->GetComponent<engine::UIButton>())
            button->AddOnClick([this](engine::Object&) { PressClose(); });
    }
}

void AdOverlay::Play(Kind kind, float seconds, std::function<void()> completed, std::function<void(bool)> closed)
{
    m_kind = kind;
    m_left = std::max(0.0f, seconds);
    m_playing = true;
    m_completed = false;
    m_onCompleted = std::move(completed);
    m_onClosed = std::move(closed);
    GetObject().SetActive(true);
    Refresh();
}

// A rewarded video closed early passes here with m_completed still false, which is how the closed
// callback learns that no reward was earned.
bool AdOverlay::CanClose() const { return m_playing && (m_kind == Kind::Rewarded || m_completed); }

void AdOverlay::PressClose()
{
    if (!CanClose())
        return;
    m_playing = false;
    GetObject().SetActive(false);
    m_onCompleted = nullptr;
    // The callback is moved out and the member cleared before the call, so the callback can start
    // another Play without its new callbacks being wiped.
    if (auto closed = std::move(m_onClosed)) {
        m_onClosed = nullptr;
        closed(m_completed);
    }
}

void AdOverlay::OnFrame()
{
    if (!m_playing || m_completed)
        return;
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    m_left -= engine::Time::UnscaledDelta();
    if (m_left <= 0) {
        m_left = 0;
        m_completed = true;
        if (auto completed = std::move(m_onCompleted)) {
            m_onCompleted = nullptr;
            completed();
        }
    }
    Refresh();
}

void AdOverlay::Refresh()
{
    // Rounding up shows 5 for 4.2 seconds left, and 0 only once the time is over.
    const int whole = static_cast<int>(std::ceil(m_left));
    if (m_countdown) {
        m_countdown->GetObject().SetActive(!m_completed);
        m_countdown->SetText(Filled(m_kind == Kind::Rewarded ? TextRewardIn : TextCloseIn, whole));
    }
    if (m_reward) {
        m_reward->GetObject().SetActive(m_kind == Kind::Rewarded && m_completed);
    }
    if (m_close)
        m_close->SetActive(CanClose());
}
