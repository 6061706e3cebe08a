/*
 * Turns queued raw events into pointer calls on the components of the object that was hit. Process
 * replays one frame's events in order; Down, Move and Up use HitTest to find the collider and
 * Deliver to call its handlers. m_pressed stays with the collider that took the press, while
 * m_hovered follows the pointer during the hold. Handlers may change the scene, so state is
 * updated around each Deliver with that in mind, and RemoveCollider clears the pointers to a
 * collider that goes away.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

Input& Input::Get() { return Engine::Get().GetInput(); }

void Input::Process()
{
    // The back key and the wheel last one frame, so they are cleared even when no event is queued;
    // modifiers and the pointer position carry over.
    m_backDown = false;
    m_wheel = 0;
    // Handlers may queue more events (tests do); those wait for the next frame.
    std::vector<RawEvent> events;
    events.swap(m_queue);
    for (const RawEvent& e : events) {
        switch (e.type) {
        case EventType::PointerDown: Down(e.screen, e.button); break;
        case EventType::PointerMove: Move(e.screen); break;
        case EventType::PointerUp: Up(e.screen, e.button); break;
        // Several wheel events in a frame add up: steps of 1 and 2 give 3.
        case EventType::Wheel: m_wheel += e.amount; break;
        case EventType::Modifiers: m_modifiers = e.modifiers; break;
        case EventType::BackKey: m_backDown = true; break;
        case EventType::AppPause: Engine::Get().SendAppPause(e.flag); break;
        case EventType::AppFocus: m_focus.Raise(e.flag); break;
        case EventType::Quit: Engine::Get().Quit(); break;
        }
    }
}

namespace {

// The walk starts at the object itself, so a layer covers its own object as well as everything
// below it.
bool Under(const Object* object, const std::vector<const Object*>& layers)
{
    for (const Object* o = object; o; o = o->Parent())
        if (std::find(layers.begin(), layers.end(), o) != layers.end()) return true;
    return false;
}

} // namespace

std::optional<Input::Hit> Input::HitTest(Vec2 screen) const
{
    std::vector<Camera*> cameras = Engine::Get().Cameras();
    // Layers a see-through box has opened at this point: their colliders are passed over.
    std::vector<const Object*> opened;
    // The camera list is walked from its end, so a hit through a later camera wins whatever the
    // sort keys under earlier ones.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* cam = *it;
        if (!cam->Viewport().Contains(screen)) continue;
        Vec3 world = cam->ScreenToWorld(screen);
        // Searches again after each see-through box. This ends because every pass opens a layer
        // holding the box just found, which Under then passes over.
        for (;;) {
            BoxCollider* best = nullptr;
            SortKey bestKey;
            for (BoxCollider* c : m_colliders) {
                if (!cam->Sees(c->GetObject().Layer()) || !c->Contains(world)) continue;
                if (!opened.empty() && Under(&c->GetObject(), opened)) continue;
                SortKey key = c->GetSortKey();
                if (!best || key.InFrontOf(bestKey)) {
                    best = c;
                    bestKey = key;
                }
            }
            if (!best) break;
            if (!best->SeeThrough()) return Hit{best, cam, world};
            const Object* hole = &best->GetObject();
            // A box without a parent opens only itself and its children. Opened layers stay open
            // for the cameras that follow.
            opened.push_back(hole->Parent() ? hole->Parent() : hole);
        }
    }
    return std::nullopt;
}

void Input::AddCollider(BoxCollider* collider)
{
    if (std::find(m_colliders.begin(), m_colliders.end(), collider) == m_colliders.end()) {
        m_colliders.push_back(collider);
    }
}

void Input::RemoveCollider(BoxCollider* collider)
{
    std::erase(m_colliders, collider);
    // Without this a later Move or Up would call into a collider that is gone. The pointer still
    // counts as held, but no drag, release or click follows.
    if (m_pressed == collider) {
        m_pressed = nullptr;
        m_pressCamera = nullptr;
    }
    if (m_hovered == collider) m_hovered = nullptr;
}

void Input::Deliver(BoxCollider* collider, Call call, Vec2 screen, const std::optional<Hit>& hit)
{
    if (!collider) return;
    PointerEvent ev;
    ev.screen = screen;
    ev.collider = collider;
    ev.button = m_button;
    if (hit) {
        ev.world = hit->world;
        ev.camera = hit->camera;
    }
    Object& obj = collider->GetObject();
    // Kept by value, since obj may be destroyed by a handler; the loop looks the object up by this
    // id before each call and stops once it is not found.
    std::uint64_t id = obj.Id();
    // Snapshot: handlers may add components or destroy things.
    std::vector<PointerHandler*> handlers;
    for (auto& c : obj.Components()) {
        if (!c->IsActive()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get())) handlers.push_back(h);
    }
    for (PointerHandler* h : handlers) {
        if (!Engine::Get().FindObject(id)) return;
        switch (call) {
        case Call::Press: h->OnPointerPress(ev); break;
        case Call::Drag: h->OnPointerDrag(ev); break;
        case Call::Enter: h->OnPointerEnter(ev); break;
        case Call::Exit: h->OnPointerExit(ev); break;
        case Call::Release: h->OnPointerRelease(ev); break;
        case Call::Click: h->OnPointerClick(ev); break;
        }
    }
}

void Input::Down(Vec2 screen, PointerButton button)
{
    m_pointer = screen;
    // One pointer: another button pressed while one holds it is not a new touch.
    if (m_held && button != m_button) return;
    m_held = true;
    m_button = button;
    m_pressed = nullptr;
    m_hovered = nullptr;
    // The hold is recorded even while locked, so the matching Up ends it. Unlocking midway brings
    // no drag, release or click for this press.
    if (m_locked) return;
    auto hit = HitTest(screen);
    if (!hit) return;
    // Set before Deliver, so a press handler that removes the collider has it cleared again
    // through RemoveCollider.
    m_pressed = hit->collider;
    m_hovered = hit->collider;
    m_pressCamera = hit->camera;
    Deliver(m_pressed, Call::Press, screen, hit);
}

void Input::Move(Vec2 screen)
{
    m_pointer = screen;
    if (!m_held) return;
    if (m_pressed) {
        // Dragging is seen through the camera that took the press.
        Camera* cam = m_pressCamera;
        std::vector<Camera*> cameras = Engine::Get().Cameras();
        std::optional<Hit> drag;
        // The camera may have gone since the press, so its pointer is only compared until it is
        // found in the list. If it is not there, the drag is sent without camera or world point.
        if (std::find(cameras.begin(), cameras.end(), cam) != cameras.end()) {
            drag = Hit{m_pressed, cam, cam->ScreenToWorld(screen)};
        }
        Deliver(m_pressed, Call::Drag, screen, drag);
    }
    // Tested after the drag call, so what its handlers moved or removed is taken into account.
    auto hit = HitTest(screen);
    BoxCollider* now = hit ? hit->collider : nullptr;
    if (now == m_hovered) return;
    BoxCollider* left = m_hovered;
    m_hovered = now;
    // The event describes where the pointer is now: its world point and camera come from the new
    // hit, or are left unset when nothing was hit.
    Deliver(left, Call::Exit, screen, hit);
    // An exit handler may remove the new collider, which resets m_hovered and cancels the enter.
    // Under a touch lock m_hovered still changes, so unlocking sends no late enter for a box the
    // pointer is already on.
    if (!m_locked && m_hovered == now) Deliver(now, Call::Enter, screen, hit);
}

void Input::Up(Vec2 screen, PointerButton button)
{
    m_pointer = screen;
    if (!m_held || button != m_button) return;
    m_held = false;
    auto hit = HitTest(screen);
    // The members are cleared before the handlers run, so PressedCollider gives none during
    // release and click.
    BoxCollider* pressed = m_pressed;
    m_pressed = nullptr;
    m_hovered = nullptr;
    if (!pressed) return;
    // Sent even when the pointer has left the collider; only the click needs the hit to match.
    Deliver(pressed, Call::Release, screen, hit);
    // The release may have removed the collider; a click needs it still under the pointer.
    if (hit && hit->collider == pressed && std::find(m_colliders.begin(), m_colliders.end(), pressed) != m_colliders.end()) {
        Deliver(pressed, Call::Click, screen, hit);
    }
}

} // namespace engine
