#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class Object;
class UILabel;
} // namespace engine

// What a player sees of a full-window advertisement from the stand-in network: the picture,
// a countdown and a close button. An interstitial can be closed once its countdown ends; a
// rewarded video can be closed at any time, and earns its reward only when watched to the end.
class AdOverlay : public engine::Component {
public:
    enum class Kind { Interstitial, Rewarded };

    // Children bound by the template ("title", "body", "countdown", "reward", "close").
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_body = nullptr;
    engine::UILabel* m_countdown = nullptr;
    engine::UILabel* m_reward = nullptr;
    engine::Object* m_close = nullptr;

    // Shows the advertisement for this many seconds; completed runs once when the countdown
    // ends, closed once when the player closes it (told whether it was watched to the end).
    void Play(Kind kind, float seconds, std::function<void()> completed, std::function<void(bool completed)> closed);
    // The close button; nothing while an interstitial still counts down.
    void PressClose();
    // Whether the close button is there to press.
    bool CanClose() const;
    // Seconds still to watch.
    float SecondsLeft() const { return m_left; }
    // Whether an advertisement is on screen.
    bool IsPlaying() const { return m_playing; }

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnFrame() override;

private:
    void Refresh();

    Kind m_kind = Kind::Interstitial;
    float m_left = 0;
    bool m_playing = false;
    bool m_completed = false;
    std::function<void()> m_onCompleted;
    std::function<void(bool)> m_onClosed;
};
