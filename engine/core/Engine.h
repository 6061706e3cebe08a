#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Backend;
class Camera;
class Component;
class Input;
class Object;
class Scene;
class TaskRunner;
class TweenManager;

// Owns the scenes, the task runner, the tweens and the input, and runs the frame:
// input events; fixed-step waits; OnFrame; task resumption; tweens; OnLateFrame;
// end-of-frame waits; removal of destroyed objects and scene loads; drawing.
// One engine exists at a time and is reached through Engine::Get().
class Engine {
public:
    enum class Phase { Idle, Input, FixedStep, Frame, Tasks, Tweens, LateFrame, EndOfFrame, Draw };
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The running engine.
    static Engine& Get();
    // The running engine, or none.
    static Engine* Current();

    // Sets where events come from and where frames are drawn (may be none).
    void SetBackend(Backend* backend) { m_backend = backend; }
    Backend* GetBackend() const { return m_backend; }

    // Registers a scene by name with the function that fills it.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Loads a registered scene: at once between frames, else at the end of the frame.
    bool LoadScene(const std::string& name);
    // The scene loaded last.
    Scene& CurrentScene() { return *m_scene; }
    // The scene of objects kept across loads.
    Scene& PersistentScene() { return *m_persistent; }
    // Keeps a root object (and its children) alive across scene loads.
    void KeepAcrossLoads(Object& root);

    // Runs one frame of the fixed step.
    void RunFrame();
    // After a screen change: what the old screen alone drew goes about a second later,
    // once the new one has drawn what it shows, rather than at the next idle releases.
    void ReleaseAfterChange() { m_releaseSoon = true; }
    // The part of the frame now running.
    Phase CurrentPhase() const { return m_phase; }

    // Tells every active component that the application was paused or resumed.
    void SendAppPause(bool paused);
    // Tells every active component that the application quits and asks the backend to stop.
    void Quit();
    // True once Quit was called; the backend then stops running frames.
    bool QuitRequested() const { return m_quit; }

    // Screen size in pixels.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }

    // Tasks and delayed calls of every component.
    TaskRunner& Tasks() { return *m_tasks; }
    // Every playing tween.
    TweenManager& Tweens() { return *m_tweens; }
    // Touch, back key and application events.
    Input& GetInput() { return *m_input; }

    // Active cameras, front-most last (by order, then registration).
    std::vector<Camera*> Cameras() const;
    // The same into a list the caller keeps, so a frame need not allocate one.
    void Cameras(std::vector<Camera*>& out) const;
    // A live object by id, or none once it is destroyed.
    Object* FindObject(std::uint64_t id) const;
    // Number of live objects.
    std::size_t ObjectCount() const { return m_objects.size(); }

    // Engine use: bookkeeping of objects, components and cameras.
    std::uint64_t RegisterObject(Object* object);
    void UnregisterObject(Object* object);
    void RegisterComponent(Component* component);
    void QueueBegin(Component* component);
    void Enlist(Component* component);
    void Delist(Component* component);
    // Puts a live component in, or takes it out of, each pass as its idle switches now say.
    void Relist(Component* component);
    void UnregisterComponent(Component* component);
    void QueueDestroy(Object* object);
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

private:
    void BeginPass();
    void FramePass();
    void LatePass();
    // Calls hook on every active component registered before the call (begun ones only, if asked).
    template <class Hook>
    void ForEachLive(bool begunOnly, Hook hook);
    // The same over one of the pass lists of active components.
    template <class Hook>
    void ForEachBegun(std::vector<Component*>& list, Hook hook);
    // Where a component stands, or would stand, in a pass list.
    static std::vector<Component*>::iterator PlaceOf(std::vector<Component*>& list, const Component* component);
    // Adds a component to a pass list, or takes it out, keeping a walk of that list right.
    void AddToPass(std::vector<Component*>& list, Component* component);
    void RemoveFromPass(std::vector<Component*>& list, Component* component);
    // Drops the empty places of a pass list and renumbers the rest.
    static void Compact(std::vector<Component*>& list, std::size_t Component::*slot);
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void ReleaseTree(Object& object);
    // Runs the release hooks of every root of the scene without freeing anything.
    void ReleaseRoots(Scene& scene);
    void DoLoadScene(const std::string& name);
    void CompactComponents();

    Backend* m_backend = nullptr;
    std::unique_ptr<TaskRunner> m_tasks;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_scene;
    std::map<std::string, SceneBuilder> m_builders;
    std::string m_pendingScene;
    std::unordered_map<std::uint64_t, Object*> m_objects;
    std::vector<Component*> m_components;
    // Active components not begun yet, and active ones with an OnFrame or OnLateFrame of their
    // own, in registration order: a pass visits only these.
    std::vector<Component*> m_unbegun;
    std::vector<Component*> m_framers;
    std::vector<Component*> m_laters;
    // The pass list being walked and where the walk is, kept right as components come and go.
    std::vector<Component*>* m_passList = nullptr;
    std::ptrdiff_t m_passIndex = 0;
    std::vector<std::uint64_t> m_destroyQueue;
    std::vector<Camera*> m_cameras;
    std::size_t m_nullComponents = 0;
    int m_screenWidth = 640;
    int m_screenHeight = 1136;
    Phase m_phase = Phase::Idle;
    bool m_inFrame = false;
    double m_lastRelease = 0; // real time the freed heap was last handed back
    bool m_releaseSoon = false;
    bool m_quit = false;
    bool m_shuttingDown = false;
};

} // namespace engine
