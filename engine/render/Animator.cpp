#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

#include <cmath>

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(const AnimatorController* controller)
{
    owned_.reset();
    controller_ = controller;
    parameters_ = controller_ ? controller_->Parameters() : std::map<std::string, bool>{};
    current_.clear();
    if (controller_)
        Enter(controller_->DefaultState());
}

bool Animator::SetController(const std::string& path)
{
    const AnimatorController* c = AnimatorController::Find(path);
    SetController(c);
    return c != nullptr;
}

void Animator::SetOwnedController(std::unique_ptr<AnimatorController> controller)
{
    SetController(controller.get());
    owned_ = std::move(controller);
}

void Animator::SetBool(const std::string& name, bool value)
{
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::EngineError("animator on '" + GetObject().Name() + "' has no parameter " + name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const
{
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

void Animator::Play(const std::string& state)
{
    if (!controller_ || !controller_->FindState(state)) {
        Log::EngineError("animator on '" + GetObject().Name() + "' has no state " + state);
        return;
    }
    Enter(state);
}

const AnimationClip* Animator::CurrentClip() const
{
    if (!controller_)
        return nullptr;
    const auto* s = controller_->FindState(current_);
    return s ? s->clip : nullptr;
}

float Animator::StateSpeed() const
{
    const auto* s = controller_ ? controller_->FindState(current_) : nullptr;
    return s ? s->speed : 1.0f;
}

Animator::StateInfo Animator::GetCurrentStateInfo(int) const
{
    StateInfo info;
    info.name = current_;
    const AnimationClip* clip = CurrentClip();
    float stateSpeed = std::fabs(StateSpeed() * speed);
    if (clip) {
        info.loop = clip->Loop();
        info.length = stateSpeed > 0 ? clip->Length() / stateSpeed : clip->Length();
        info.normalizedTime = clip->Length() > 0 ? time_ / clip->Length() : (time_ > 0 ? 1.0f : 0.0f);
    }
    return info;
}

void Animator::Enter(const std::string& state)
{
    current_ = state;
    time_ = 0;
    ++entered_;
    SampleNow();
}

void Animator::SampleNow()
{
    const AnimationClip* clip = CurrentClip();
    if (!clip)
        return;
    float t = time_;
    if (clip->Loop() && clip->Length() > 0)
        t = std::fmod(t, clip->Length());
    else if (t > clip->Length())
        t = clip->Length();
    clip->Sample(GetObject(), t);
}

void Animator::Advance(float seconds)
{
    if (!controller_ || current_.empty())
        return;
    const AnimationClip* clip = CurrentClip();
    float before = time_;
    float after = time_ + seconds * speed * StateSpeed();
    unsigned pass = entered_;
    auto still = [this, pass] { return pass == entered_; };
    if (clip)
        clip->FireEventsAlong(GetObject(), before, after, still);
    if (pass != entered_)
        return; // an event jumped to another state
    time_ = after;
    SampleNow();

    StateInfo info = GetCurrentStateInfo();
    for (const auto& t : controller_->Transitions()) {
        if (t.from == "*" ? t.to == current_ : t.from != current_)
            continue;
        bool ok = true;
        for (const auto& [name, value] : t.conditions)
            ok = ok && GetBool(name) == value;
        if (t.exitTime)
            ok = ok && info.normalizedTime >= *t.exitTime;
        if (ok) {
            Enter(t.to);
            break;
        }
    }
}

void Animator::OnActivate()
{
    // Coming back into the scene starts from the default state with fresh parameters.
    if (controller_) {
        parameters_ = controller_->Parameters();
        Enter(controller_->DefaultState());
    }
}

void Animator::OnLateFrame() { Advance(Time::Delta()); }

void Animator::Load(const TemplateFields& fields)
{
    if (fields.Has("controller"))
        SetController(fields.String("controller"));
    speed = fields.Float("speed", speed);
}

} // namespace engine
