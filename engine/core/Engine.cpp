#include "engine/core/Engine.h"
#include "engine/core/Memory.h"

#include "engine/core/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/ServiceQueue.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/io/Template.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/task/TaskRunner.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace engine {

namespace {

Engine* g_engine = nullptr;

} // namespace

Engine::Engine()
{
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    Memory::KeepLargeBlocksApart();
    Time::Reset();
    ServiceQueue::Clear();
    m_tasks = std::make_unique<TaskRunner>();
    m_tweens = std::make_unique<TweenManager>();
    m_input = std::make_unique<Input>();
    m_persistent = std::make_unique<Scene>("persistent");
    m_scene = std::make_unique<Scene>("");
    Template::Register<BoxCollider>("BoxCollider");
    Template::Register<Camera>("Camera");
}

Engine::~Engine()
{
    m_shuttingDown = true;
    m_inFrame = true;
    // Every hook of both scenes before any memory goes: managers that keep pointers to each
    // other may reach a neighbour from their release hook.
    ReleaseRoots(*m_scene);
    ReleaseRoots(*m_persistent);
    for (Scene* scene : {m_scene.get(), m_persistent.get()}) {
        while (scene->RootCount() > 0) DestroyNow(*scene->Root(scene->RootCount() - 1));
    }
    m_tasks->Clear();
    m_tweens->Clear();
    m_scene.reset();
    m_persistent.reset();
    m_tweens.reset();
    m_tasks.reset();
    m_input.reset();
    ServiceQueue::Clear();
    Time::SetScale(1);
    g_engine = nullptr;
}

Engine& Engine::Get()
{
    assert(g_engine && "no engine is running");
    return *g_engine;
}

Engine* Engine::Current() { return g_engine; }

void Engine::RegisterScene(const std::string& name, SceneBuilder builder)
{
    m_builders[name] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name)
{
    if (!m_builders.count(name)) {
        Log::EngineError("scene '" + name + "' is not registered");
        return false;
    }
    // Never under a running task or frame: the old scene's objects may be on the stack.
    if (m_inFrame || m_tasks->IsResuming()) {
        m_pendingScene = name;
        return true;
    }
    DoLoadScene(name);
    return true;
}

void Engine::DoLoadScene(const std::string& name)
{
    bool wasInFrame = m_inFrame;
    m_inFrame = true;
    ReleaseRoots(*m_scene);
    while (m_scene->RootCount() > 0) DestroyNow(*m_scene->Root(m_scene->RootCount() - 1));
    ProcessDestroys();
    m_scene = std::make_unique<Scene>(name);
    m_inFrame = wasInFrame;
    auto it = m_builders.find(name);
    if (it != m_builders.end() && it->second) it->second(*m_scene);
}

void Engine::KeepAcrossLoads(Object& root)
{
    if (root.Parent()) {
        Log::EngineError("only a root object can be kept across scene loads: '" + root.Name() + "'");
        return;
    }
    if (root.GetScene() == m_persistent.get()) return;
    std::unique_ptr<Object> owned = root.GetScene()->TakeRoot(root);
    if (owned) m_persistent->AddRoot(std::move(owned));
}

void Engine::RunFrame()
{
    double step = Time::kFixedStep;
    double real = m_backend ? m_backend->RealTime() : Time::RealPrecise() + step;
    Time::BeginFrame(step, real);
    m_inFrame = true;

    m_phase = Phase::Input;
    if (m_backend) m_backend->PumpEvents(*m_input);
    m_input->Process();
    ServiceQueue::Deliver();

    m_phase = Phase::FixedStep;
    m_tasks->ResumeFixedStep();

    m_phase = Phase::Frame;
    BeginPass();
    FramePass();

    m_phase = Phase::Tasks;
    m_tasks->ResumeFrame();

    m_phase = Phase::Tweens;
    m_tweens->Update();

    m_phase = Phase::LateFrame;
    LatePass();

    m_phase = Phase::EndOfFrame;
    m_tasks->ResumeEndOfFrame();

    ProcessDestroys();
    if (!m_pendingScene.empty()) {
        std::string name = std::move(m_pendingScene);
        m_pendingScene.clear();
        DoLoadScene(name);
        ProcessDestroys();
    }
    CompactComponents();
    m_inFrame = false;

    m_phase = Phase::Draw;
    if (m_backend) m_backend->Draw();
    m_phase = Phase::Idle;

    // Screens and effects free a lot at once; a few seconds on, that goes back to the system
    // (a millisecond or two, so not every frame), and so do the pictures of screens left.
    // After a screen change the pass runs at once, so only what the new screen draws in the
    // next second counts as in use at the pass that follows.
    constexpr double kReleaseEvery = 5.0;
    constexpr double kSettleAfterChange = 1.0;
    if (m_releaseSoon || real - m_lastRelease >= kReleaseEvery) {
        m_lastRelease = m_releaseSoon ? real - kReleaseEvery + kSettleAfterChange : real;
        m_releaseSoon = false;
        Atlas::ReleaseIdlePages();
        UILabel::ReleaseIdleTextures();
        FontLibrary::Instance().ReleaseIdleSizes();
        Memory::ReleaseFreed();
    }
}

void Engine::BeginPass()
{
    if (m_unbegun.empty()) return;
    // Registration order, as though every component were walked; the list holds those
    // activated since, in the order they were activated.
    std::stable_sort(m_unbegun.begin(), m_unbegun.end(), [](Component* a, Component* b) {
        return (a ? a->m_frameIndex : 0) < (b ? b->m_frameIndex : 0);
    });
    for (size_t i = 0; i < m_unbegun.size(); ++i)
        if (m_unbegun[i]) m_unbegun[i]->m_beginSlot = i;
    // Index loop up to the growing size: components made in OnBegin also begin now.
    for (size_t i = 0; i < m_unbegun.size(); ++i) {
        Component* c = m_unbegun[i];
        if (c && c->m_live && !c->m_begun) {
            c->m_begun = true;
            c->OnBegin();
        }
    }
    // Those that began leave the list, and so do those deactivated before they could:
    // their next activation queues them again.
    for (Component*& c : m_unbegun)
        if (c) {
            c->m_beginSlot = static_cast<size_t>(-1);
            c = nullptr;
        }
    m_unbegun.clear();
}

template <class Hook>
void Engine::ForEachBegun(std::vector<Component*>& list, Hook hook)
{
    // Components registered by a hook wait for the next pass; those activated by one join
    // this pass when they come later in registration order, as though all were walked.
    const size_t registered = m_components.size();
    m_passList = &list;
    for (m_passIndex = 0; m_passIndex < static_cast<std::ptrdiff_t>(list.size()); ++m_passIndex) {
        Component* c = list[static_cast<size_t>(m_passIndex)];
        if (c->m_frameIndex >= registered) break;
        if (c->m_live && c->m_begun) hook(*c);
    }
    m_passList = nullptr;
}


void Engine::Compact(std::vector<Component*>& list, std::size_t Component::*slot)
{
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = i;
}

template <class Hook>
void Engine::ForEachLive(bool begunOnly, Hook hook)
{
    // Components added by a hook wait for the next pass.
    size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c && c->m_live && (c->m_begun || !begunOnly)) hook(*c);
    }
}

void Engine::FramePass()
{
    ForEachBegun(m_framers, [](Component& c) { c.OnFrame(); });
}

void Engine::LatePass()
{
    ForEachBegun(m_laters, [](Component& c) { c.OnLateFrame(); });
}

void Engine::SendAppPause(bool paused)
{
    ForEachLive(false, [paused](Component& c) { c.OnAppPause(paused); });
}

void Engine::Quit()
{
    if (m_quit) return;
    m_quit = true;
    ForEachLive(false, [](Component& c) { c.OnAppQuit(); });
}

void Engine::SetScreenSize(int width, int height)
{
    m_screenWidth = width > 0 ? width : 1;
    m_screenHeight = height > 0 ? height : 1;
}

std::vector<Camera*> Engine::Cameras() const
{
    std::vector<Camera*> out;
    Cameras(out);
    return out;
}

void Engine::Cameras(std::vector<Camera*>& out) const
{
    out.assign(m_cameras.begin(), m_cameras.end());
    // Insertion sort: stable, and a handful of cameras needs no buffer.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->Order() < out[j - 1]->Order(); --j) std::swap(out[j], out[j - 1]);
}

Object* Engine::FindObject(std::uint64_t id) const
{
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
}

std::uint64_t Engine::RegisterObject(Object* object)
{
    // Ids run on across engines: a holder of an id and a pointer from an engine that is gone
    // must not find a new object that happens to sit at the same address under the same id.
    static std::atomic<std::uint64_t> nextObjectId{0};
    std::uint64_t id = ++nextObjectId;
    m_objects[id] = object;
    return id;
}

void Engine::UnregisterObject(Object* object) { m_objects.erase(object->Id()); }

namespace {

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// Whether the hook this component's class runs is its own, not Component's empty one
// (GCC can name the function a virtual call lands in).
bool HasOwn(Component* c, void (Component::*hook)(), Component& plain)
{
    using Fn = void (*)(Component*);
    return reinterpret_cast<Fn>(c->*hook) != reinterpret_cast<Fn>(plain.*hook);
}
#pragma GCC diagnostic pop
#else
// Elsewhere every component is taken to have its own.
bool HasOwn(Component*, void (Component::*)(), Component&) { return true; }
#endif

} // namespace

void Engine::RegisterComponent(Component* component)
{
    static Component plain;
    component->m_frameIndex = m_components.size();
    m_components.push_back(component);
    component->m_ownFrame = HasOwn(component, &Component::OnFrame, plain);
    component->m_ownLate = HasOwn(component, &Component::OnLateFrame, plain);
}

std::vector<Component*>::iterator Engine::PlaceOf(std::vector<Component*>& list, const Component* component)
{
    // The lists are in registration order, which the frame indices keep.
    return std::lower_bound(list.begin(), list.end(), component->m_frameIndex,
                            [](const Component* a, std::size_t i) { return a->m_frameIndex < i; });
}

void Engine::AddToPass(std::vector<Component*>& list, Component* component)
{
    auto at = PlaceOf(list, component);
    if (at != list.end() && *at == component) return;
    const std::ptrdiff_t pos = at - list.begin();
    list.insert(at, component);
    if (m_passList == &list && pos <= m_passIndex) ++m_passIndex;
}

void Engine::RemoveFromPass(std::vector<Component*>& list, Component* component)
{
    auto at = PlaceOf(list, component);
    if (at == list.end() || *at != component) return;
    const std::ptrdiff_t pos = at - list.begin();
    list.erase(at);
    if (m_passList == &list && pos <= m_passIndex) --m_passIndex;
}

void Engine::Enlist(Component* component)
{
    if (component->m_ownFrame && !component->m_frameIdle) AddToPass(m_framers, component);
    if (component->m_ownLate && !component->m_lateIdle) AddToPass(m_laters, component);
}

void Engine::Delist(Component* component)
{
    if (component->m_ownFrame) RemoveFromPass(m_framers, component);
    if (component->m_ownLate) RemoveFromPass(m_laters, component);
}

void Engine::Relist(Component* component)
{
    if (!component->m_live) return;
    if (component->m_ownFrame) {
        if (component->m_frameIdle) RemoveFromPass(m_framers, component);
        else AddToPass(m_framers, component);
    }
    if (component->m_ownLate) {
        if (component->m_lateIdle) RemoveFromPass(m_laters, component);
        else AddToPass(m_laters, component);
    }
}

void Engine::QueueBegin(Component* component)
{
    if (component->m_beginSlot < m_unbegun.size() && m_unbegun[component->m_beginSlot] == component) return;
    component->m_beginSlot = m_unbegun.size();
    m_unbegun.push_back(component);
}

void Engine::UnregisterComponent(Component* component)
{
    size_t i = component->m_frameIndex;
    if (i < m_components.size() && m_components[i] == component) {
        m_components[i] = nullptr;
        ++m_nullComponents;
    }
    if (component->m_beginSlot < m_unbegun.size() && m_unbegun[component->m_beginSlot] == component)
        m_unbegun[component->m_beginSlot] = nullptr;
    Delist(component);
}

void Engine::CompactComponents()
{
    if (m_nullComponents == 0) return;
    std::erase(m_components, nullptr);
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->m_frameIndex = i;
    Compact(m_unbegun, &Component::m_beginSlot);
    m_nullComponents = 0;
}

void Engine::QueueDestroy(Object* object) { m_destroyQueue.push_back(object->Id()); }

void Engine::AddCamera(Camera* camera)
{
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void Engine::RemoveCamera(Camera* camera) { std::erase(m_cameras, camera); }

void Engine::ProcessDestroys()
{
    // Hooks of destroyed objects may destroy more.
    while (!m_destroyQueue.empty()) {
        std::vector<std::uint64_t> ids;
        ids.swap(m_destroyQueue);
        for (std::uint64_t id : ids) {
            if (Object* o = FindObject(id)) DestroyNow(*o);
        }
    }
}

void Engine::ReleaseTree(Object& object)
{
    object.m_destroyedNow = true;
    object.RefreshActive();
    for (size_t i = 0; i < object.m_components.size(); ++i) object.m_components[i]->Release();
    m_tweens->KillTarget(&object);
    for (size_t i = 0; i < object.m_children.size(); ++i) ReleaseTree(*object.m_children[i]);
}

void Engine::ReleaseRoots(Scene& scene)
{
    // Last-created first, as DestroyNow goes; roots a hook adds are released when destroyed.
    for (size_t i = scene.RootCount(); i-- > 0;) {
        if (Object* root = scene.Root(i)) ReleaseTree(*root);
    }
}

void Engine::DestroyNow(Object& object)
{
    // First every hook of the tree, then the memory, so hooks still see their neighbours.
    ReleaseTree(object);
    // Hooks may have added components or children; release those too.
    ReleaseTree(object);
    if (Object* parent = object.Parent()) {
        auto& siblings = parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &object; });
        if (it != siblings.end()) {
            std::unique_ptr<Object> dying = std::move(*it);
            siblings.erase(it);
        }
    } else if (Scene* scene = object.GetScene()) {
        std::unique_ptr<Object> dying = scene->TakeRoot(object);
    }
}

} // namespace engine
