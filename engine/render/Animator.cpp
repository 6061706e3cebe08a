/*
 * Plays a controller's states on the object it belongs to. Advance does the work of a frame: it
 * fires the clip's events over the time just passed, poses the object at the new time, then
 * follows at most one transition. A state is entered through Enter, which restarts the clock and
 * bumps m_entered, and Advance compares that counter to notice a change made from inside an event.
 * Parameter values are the animator's own copy, so animators sharing a controller do not disturb
 * each other.
 */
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
    // Frees the controller owned until now, which is why SetOwnedController stores its new one
    // only after this call.
    m_owned.reset();
    m_controller = controller;
    m_parameters = m_controller ? m_controller->Parameters() : std::map<std::string, bool>{};
    m_current.clear();
    if (m_controller)
        Enter(m_controller->DefaultState());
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
    m_owned = std::move(controller);
}

void Animator::SetBool(const std::string& name, bool value)
{
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) {
        Log::EngineError("animator on '" + GetObject().Name() + "' has no parameter " + name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const
{
    auto it = m_parameters.find(name);
    return it != m_parameters.end() && it->second;
}

void Animator::Play(const std::string& state)
{
    if (!m_controller || !m_controller->FindState(state)) {
        Log::EngineError("animator on '" + GetObject().Name() + "' has no state " + state);
        return;
    }
    Enter(state);
}

const AnimationClip* Animator::CurrentClip() const
{
    if (!m_controller)
        return nullptr;
    const auto* s = m_controller->FindState(m_current);
    return s ? s->clip : nullptr;
}

float Animator::StateSpeed() const
{
    const auto* s = m_controller ? m_controller->FindState(m_current) : nullptr;
    return s ? s->speed : 1.0f;
}

Animator::StateInfo Animator::GetCurrentStateInfo(int) const
{
    StateInfo info;
    info.name = m_current;
    const AnimationClip* clip = CurrentClip();
    float stateSpeed = std::fabs(StateSpeed() * speed);
    if (clip) {
        info.loop = clip->Loop();
        info.length = stateSpeed > 0 ? clip->Length() / stateSpeed : clip->Length();
        // m_time already includes the speeds, so only the clip's own length divides it: 3 in a 2 s
        // looping clip gives 1.5.
        info.normalizedTime = clip->Length() > 0 ? m_time / clip->Length() : (m_time > 0 ? 1.0f : 0.0f);
    }
    return info;
}

void Animator::Enter(const std::string& state)
{
    m_current = state;
    m_time = 0;
    ++m_entered;
    SampleNow();
}

void Animator::SampleNow()
{
    const AnimationClip* clip = CurrentClip();
    if (!clip)
        return;
    // Only this copy is wrapped or held at the end; m_time keeps growing, which is how
    // normalizedTime counts passes.
    float t = m_time;
    if (clip->Loop() && clip->Length() > 0)
        t = std::fmod(t, clip->Length());
    else if (t > clip->Length())
        t = clip->Length();
    clip->Sample(GetObject(), t);
}

void Animator::Advance(float seconds)
{
    if (!m_controller || m_current.empty())
        return;
    const AnimationClip* clip = CurrentClip();
    float before = m_time;
    float after = m_time + seconds * speed * StateSpeed();
    // An event may call Play, and Enter has then set the time to 0 and posed the object; storing
    // the old state's time after that would start the new state late.
    unsigned pass = m_entered;
    auto still = [this, pass] { return pass == m_entered; };
    if (clip)
        clip->FireEventsAlong(GetObject(), before, after, still);
    if (pass != m_entered)
        return; // an event jumped to another state
    m_time = after;
    SampleNow();

    StateInfo info = GetCurrentStateInfo();
    for (const auto& t : m_controller->Transitions()) {
        // A "*" transition is skipped while its target is current, or it would restart that state
        // every frame its conditions hold.
        if (t.from == "*" ? t.to == m_current : t.from != m_current)
            continue;
        bool ok = true;
        for (const auto& [name, value] : t.conditions)
            ok = ok && GetBool(name) == value;
        if (t.exitTime)
            ok = ok && info.normalizedTime >= *t.exitTime;
        if (ok) {
            // The first match in listed order wins; the new state's own transitions wait for the
            // next Advance.
            Enter(t.to);
            break;
        }
    }
}

void Animator::OnActivate()
{
    // Coming back into the scene starts from the default state with fresh parameters.
    if (m_controller) {
        m_parameters = m_controller->Parameters();
        Enter(m_controller->DefaultState());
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
