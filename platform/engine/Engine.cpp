/*
 * Runs the game loop and the life cycle of objects and components. RunFrame advances the clocks
 * once, then passes control to the hook lists, subsystems, delayed calls and routines in a fixed
 * order. wake, startPending and updateRunnable take a component from created through enabled to
 * started, and forEachRunnable calls only those that got that far. Destruction has two stages:
 * retireComponent and destroyNow run the hooks and mark things dead, and collectGarbage later
 * frees the memory, so raw pointers held by a pass under way stay valid. Only the queue behind
 * Post is locked; the rest belongs to one thread.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/StoredSettings.h"

namespace engine {
namespace {
// Does not own the engine. Get() dereferences it unchecked, so code that may run without an engine
// must ask Exists() first.
Engine* g_engine = nullptr;

template <class F>
inline void forEachRunnable(std::vector<Component*>& list, F&& f) {
  // Components a hook adds are not started yet, so not runnable: the pass ends at the count it
  // began with. Indexed, as the list may still grow and move.
  const size_t n = list.size();
  // The flag is read just before each call, so a component that an earlier hook of the same pass
  // disabled or destroyed is skipped.
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->runnableFlag()) f(c);
  }
}
}  // namespace

template <class F>
inline void Engine::forEachSubsystem(F&& f) {
  // A pass may make a subsystem (a click while rendering makes the audio mixer): indexed, as
  // the list may move, and up to the count it began with, so the new one joins from the next pass.
  const size_t n = subsystems_.size();
  for (size_t i = 0; i < n; ++i)
    if (Subsystem* s = subsystems_[i]) f(*s);
}

Engine::Engine()
    : settings_(std::make_unique<StoredSettings>()),
      routines_(std::make_unique<RoutineScheduler>()),
      delayed_(std::make_unique<DelayedCalls>()) {
  g_engine = this;
  scenes_.persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  scenes_.active_ = std::make_unique<Scene>("");
}

// The order matters: destroyed hooks run while settings, routines and delayed calls still exist,
// and owned subsystems outlast the components that may point to them.
Engine::~Engine() {
  // Objects go with their hooks, as when the application ends.
  for (Scene* s : {scenes_.active_.get(), scenes_.persistent_.get()})
    if (s) destroyScene(*s);
  routines_.reset();
  delayed_.reset();
  settings_.reset();
  collectGarbage();
  // The objects themselves go before the systems their components may still use.
  scenes_.active_.reset();
  scenes_.persistent_.reset();
  subsystems_.clear();
  ownedSystems_.clear();
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() { return *g_engine; }
bool Engine::Exists() { return g_engine != nullptr; }

void Engine::setSettings(std::unique_ptr<StoredSettings> s) { settings_ = std::move(s); }

void Engine::setDevice(const DeviceProfile& p) {
  device_ = p;
  screen_.width = p.screenWidth();
  screen_.height = p.screenHeight();
  screen_.orientation = p.orientation;
  time_.localOffsetMinutes = p.utcOffsetMinutes;
}

// The last entry in list order whose time has come wins, so entries need ascending times. With
// changes at 0 s and 10 s, a clock of 12 s gives the second; an empty list gives the local
// network.
Reachability Engine::reachability() const {
  if (app_.reachabilityOverridden) return app_.reachability;
  Reachability r = Reachability::ViaLocalAreaNetwork;
  for (const auto& c : device_.reachability)
    if (c.atSeconds <= time_.realtimeSinceStartup) r = c.value;
  return r;
}

// Only stops the calls. A system made by system<T>() stays in ownedSystems_, so findSystem still
// returns it and its memory lasts as long as the engine.
void Engine::RemoveSubsystem(Subsystem* s) {
  // Emptied in place, so that a pass under way keeps its places; the end of the frame closes the gap.
  std::replace(subsystems_.begin(), subsystems_.end(), s, static_cast<Subsystem*>(nullptr));
}

void Engine::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(fn));
}

// Takes no lock, unlike Post, so call it on the thread that runs the frames. Several changes
// queued in one frame are all delivered, in order.
void Engine::SetFocus(bool hasFocus) { focusChanges_.push_back(hasFocus); }

// ---- frame ----

void Engine::RunFrame(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(unscaledDt);
  // Scaled time drives the game: at a timeScale of 0.5, a frame of 0.02 s advances time by 0.01 s
  // and the two real clocks by the full 0.02 s.
  t.deltaTime = static_cast<float>(unscaledDt * t.timeScale);
  t.time += t.deltaTime;
  t.unscaledTime += unscaledDt;
  t.realtimeSinceStartup += unscaledDt;

  // 1. Service answers posted for the main thread, then focus changes.
  std::vector<std::function<void()>> posted;
  {
    // The lock covers only the swap. The functions run after it is released, so one of them may
    // call Post without deadlock; what it posts runs next frame.
    std::lock_guard<std::mutex> lock(postMutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) fn();
  std::vector<bool> focus;
  focus.swap(focusChanges_);
  for (bool f : focus) {
    // Set before the hooks, so a hook that reads hasFocus sees the value it is being told about.
    app_.hasFocus = f;
    forEachRunnable(focus_, [f](Component* c) { c->OnFocus(f); });
  }
  // 2.
  input_.BeginFrame(t.unscaledDeltaTime);
  // 3.
  startPending();
  // 4.
  physics();
  // 5.
  forEachRunnable(frame_, [](Component* c) { c->OnFrame(); });
  // 6.
  delayed_->RunDue(t.time);
  routines_->ResumeFrame(t.frameCount, t.time, t.realtimeSinceStartup);
  // 7.
  forEachSubsystem([&t](Subsystem& s) { s.Animate(t.deltaTime); });
  // 8.
  forEachRunnable(late_, [](Component* c) { c->OnLateFrame(); });
  // 9.
  forEachSubsystem([](Subsystem& s) { s.Render(); });
  gui_.BeginFrame();
  forEachRunnable(guiHooks_, [](Component* c) { c->OnImmediateGui(); });
  // Takes the unscaled step, so overlays keep counting while timeScale is 0.
  overlays_.Update(unscaledDt);
  // 10.
  routines_->ResumeEndOfFrame();
  // 11.
  endOfFrame();
}

// Posted functions and focus changes are not drained here; they stay queued until the next
// RunFrame.
void Engine::RunPausedFrame(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  time_.unscaledDeltaTime = static_cast<float>(unscaledDt);
  time_.deltaTime = 0;
  time_.unscaledTime += unscaledDt;
  time_.realtimeSinceStartup += unscaledDt;
  overlays_.Update(unscaledDt);
}

void Engine::startPending() {
  // The queue is taken and the kept buffer put in its place, so an object first shown in play
  // (a minimap mark, a HUD panel) starts its components without allocating.
  std::vector<Component*> pending;
  pending.swap(startBuffer_);
  pending.swap(pendingStart_);
  for (Component* c : pending) {
    // Cleared before the checks, so a component skipped here because it was disabled or inactive
    // can be queued again by a later wake.
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_ || !c->enabledCalled_ || !c->object().activeInHierarchy()) continue;
    c->started_ = true;
    // Runs before the component becomes runnable. updateRunnable then looks at the state afresh,
    // as the hook may have disabled or destroyed its own component. Components enabled by this
    // hook land in the new queue and start next frame.
    c->OnStarted();
    updateRunnable(*c);
  }
  pending.clear();
  if (pending.capacity() > startBuffer_.capacity()) startBuffer_.swap(pending);
}

void Engine::physics() {
  TimeState& t = time_;
  t.physicsAccumulator += t.deltaTime;
  int steps = 0;
  // Time short of a whole step is carried over: with a step of 0.02 s, a frame of 0.05 s runs two
  // steps and leaves about 0.01 s. If a cap of 3 meets 0.15 s, three steps leave 0.09 s, and the
  // remainder below keeps about 0.01 s, dropping four whole steps.
  while (t.physicsAccumulator >= t.fixedDeltaTime && steps < t.maxPhysicsStepsPerFrame) {
    t.inPhysicsStep = true;
    t.fixedTime += t.fixedDeltaTime;
    forEachRunnable(physics_, [](Component* c) { c->OnPhysicsStep(); });
    forEachSubsystem([&t](Subsystem& s) { s.PhysicsStep(t.fixedDeltaTime); });
    t.inPhysicsStep = false;
    t.physicsAccumulator -= t.fixedDeltaTime;
    ++steps;
  }
  // Past the cap the game slows down instead of spiralling.
  if (t.physicsAccumulator >= t.fixedDeltaTime) t.physicsAccumulator = std::fmod(t.physicsAccumulator, t.fixedDeltaTime);
}

void Engine::endOfFrame() {
  // Repeats because destroyed hooks may queue further objects or components. Each list is swapped
  // out first, so those additions do not disturb the loop over it.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Ref<SceneObject>> objs;
    objs.swap(pendingDestroy_);
    for (auto& r : objs)
      if (SceneObject* o = r.get()) destroyNow(*o);
    std::vector<Ref<Component>> comps;
    comps.swap(pendingComponentDestroy_);
    for (auto& r : comps)
      if (Component* c = r.get()) destroyComponentNow(*c);
  }
  scenes_.Update();
  if (settings_) settings_->Commit();
  collectGarbage();
}

void Engine::collectGarbage() {
  // Must come before the graveyards are cleared: the predicates read destroyed_ through raw
  // pointers to components that are freed below.
  if (listsDirty_) {
    for (auto* list : {&frame_, &physics_, &late_, &guiHooks_, &ik_, &focus_})
      std::erase_if(*list, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    listsDirty_ = false;
  }
  std::erase(subsystems_, nullptr);
  componentGraveyard_.clear();
  graveyard_.clear();
  retiredScenes_.clear();
}

// ---- components ----

void Engine::registerComponent(Component& c) {
  // Components are listed whether or not they are awake, as runnable_ decides later who is called.
  // Registering one twice would run its hooks twice in a pass.
  uint32_t m = c.hookMask_;
  if (m & HookFrame) frame_.push_back(&c);
  if (m & HookPhysicsStep) physics_.push_back(&c);
  if (m & HookLateFrame) late_.push_back(&c);
  if (m & HookImmediateGui) guiHooks_.push_back(&c);
  if (m & HookInverseKinematics) ik_.push_back(&c);
  if (m & HookFocus) focus_.push_back(&c);
}

// Safe to call repeatedly: awakened_, enabledCalled_ and startQueued_ let each stage through only
// when it is due. On an inactive object it does nothing, so another wake is needed after
// activation.
void Engine::wake(Component& c) {
  if (c.destroyed_) return;
  if (building()) {
    pendingWake_.push_back(&c);
    return;
  }
  SceneObject& o = c.object();
  if (!o.activeInHierarchy()) return;
  if (!c.awakened_) {
    // Set before the hook, so a nested wake cannot create the component twice. The hook may also
    // destroy the component or deactivate its object, hence the second check after it.
    c.awakened_ = true;
    c.OnCreated();
    if (c.destroyed_ || !o.activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnabled();
    if (c.destroyed_) return;
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.push_back(&c);
    }
  }
  // A component that was started earlier and is now enabled again becomes runnable at once; a new
  // one stays out until startPending has started it.
  updateRunnable(c);
}

void Engine::EndBuild() {
  if (buildDepth_ > 0) --buildDepth_;
  if (buildDepth_ > 0) return;
  std::vector<Component*> pending;
  // Taken out first, so a hook that instantiates a template can open and close its own build
  // scope, waking those components before this loop goes on.
  pending.swap(pendingWake_);
  for (Component* c : pending) wake(*c);
}

// Leaves enabled_ alone, so a component switched off because its object was deactivated is enabled
// again by the next wake. enabledCalled_ pairs each OnDisabled with an earlier OnEnabled.
void Engine::disable(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.runnable_ = false;
    c.OnDisabled();
  }
  updateRunnable(c);
}

void Engine::updateRunnable(Component& c) {
  c.runnable_ = c.started_ && c.enabledCalled_ && !c.destroyed_ && c.object().activeInHierarchy();
}

// Stops routines but leaves delayed calls scheduled; those are cancelled only when the component
// is retired. The loop is indexed because a hook may add components.
void Engine::onDeactivated(SceneObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyed_) continue;
    disable(c);
    routines_->StopAll(c);
  }
  forEachSubsystem([&o](Subsystem& s) { s.ObjectDeactivated(o); });
}

// Both hooks run before the component is marked dead, so references to it still work inside them.
// One that was never created gets no OnDestroyed.
void Engine::retireComponent(Component& c) {
  if (c.destroyed_) return;
  disable(c);
  if (c.awakened_) c.OnDestroyed();
  c.destroyed_ = true;
  c.runnable_ = false;
  c.markDead();
  if (routines_) routines_->StopAll(c);
  if (delayed_) delayed_->Cancel(c, nullptr);
  forEachSubsystem([&c](Subsystem& s) { s.ComponentDestroyed(c); });
  listsDirty_ = true;
}

void Engine::destroyNow(SceneObject& o) {
  // dying_ stops a hook from re-entering the destruction of an object already on its way out.
  if (o.destroyed_ || o.dying_) return;
  o.pendingDestroy_ = true;
  o.dying_ = true;
  // A copy, as hooks may change the child list during the walk. Children are destroyed before the
  // parent's own components are retired.
  std::vector<Transform*> kids = o.transform().children();
  for (Transform* k : kids) destroyNow(k->object());
  for (size_t i = 0; i < o.components_.size(); ++i) retireComponent(*o.components_[i]);
  o.destroyed_ = true;
  o.activeInHierarchy_ = false;
  o.markDead();
  // Children of a dying parent, and objects of a scene unloaded whole, go with it:
  // unlinking them one by one would cost quadratic time on big hierarchies.
  Transform* parent = o.transform().parent();
  if (parent && !parent->object().dying_) o.transform().detachFromParent();
  // The graveyard takes ownership until collectGarbage. In a scene being torn down the objects
  // stay with the scene and are freed with it.
  if (!o.scene().tearingDown_) graveyard_.push_back(o.scene().take(o));
}

void Engine::destroyScene(Scene& s) {
  s.tearingDown_ = true;
  std::vector<SceneObject*> roots = s.roots();
  for (SceneObject* r : roots) destroyNow(*r);
}

void Engine::destroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  retireComponent(c);
  auto& comps = c.object().components_;
  // Looked up only after the hooks have run, as they may have added or removed components and
  // moved the entries.
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
  if (it == comps.end()) return;
  componentGraveyard_.push_back(std::move(*it));
  comps.erase(it);
}

// ---- objects ----

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
  return scenes_.activeScene().CreateObject(std::move(name), parent);
}

SceneObject& Engine::Instantiate(const Template& t, Transform* parent) {
  BeginBuild();
  SceneObject& o = t.Build(parent ? parent->object().scene() : scenes_.activeScene(), parent);
  EndBuild();
  return o;
}

SceneObject& Engine::Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  BeginBuild();
  SceneObject& o = t.Build(parent ? parent->object().scene() : scenes_.activeScene(), parent);
  // Placed before the build scope closes, so created and enabled hooks already see the final
  // position and rotation.
  o.transform().SetPositionAndRotation(position, rotation);
  EndBuild();
  return o;
}

void Engine::Destroy(SceneObject& o, float delay) {
  if (o.destroyed_) return;
  if (delay > 0) {
    // Does not set pendingDestroy_, so a later call without delay can still destroy the object
    // sooner.
    delayed_->ScheduleDestroy(o, time_.time + delay);
    return;
  }
  if (o.pendingDestroy_) return;
  o.pendingDestroy_ = true;
  pendingDestroy_.emplace_back(o);
}

void Engine::Destroy(Component& c) {
  if (!c.destroyed_) pendingComponentDestroy_.emplace_back(c);
}

void Engine::DestroyImmediate(SceneObject& o) { destroyNow(o); }

void Engine::visitObjects(const std::function<bool(SceneObject&)>& fn) {
  // A false result means the visitor asked to stop, so the persistent scene is skipped as well.
  if (!scenes_.activeScene().Visit(fn)) return;
  scenes_.persistentScene().Visit(fn);
}

SceneObject* Engine::Find(std::string_view name) {
  auto slash = name.find('/');
  SceneObject* found = nullptr;
  if (slash != std::string_view::npos) {
    // For "HUD/Panel/Icon" the head is "HUD" and the rest, "Panel/Icon", is looked up below each
    // active root of that name until one has an active match.
    std::string_view head = name.substr(0, slash);
    for (Scene* s : {&scenes_.activeScene(), &scenes_.persistentScene()})
      for (SceneObject* r : s->roots())
        if (!found && r->activeInHierarchy() && r->name() == head)
          if (Transform* t = r->transform().Find(name.substr(slash + 1)))
            if (t->object().activeInHierarchy()) found = &t->object();
    return found;
  }
  visitObjects([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

SceneObject* Engine::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  visitObjects([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  visitObjects([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

void Engine::retire(std::unique_ptr<Scene> s) {
  if (s) retiredScenes_.push_back(std::move(s));
}

void Gui::Label(Rect rect, std::string text, int fontSize, Color color) {
  Engine::Get().gui().Label(rect, std::move(text), fontSize, color);
}

}  // namespace engine
