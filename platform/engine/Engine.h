#pragma once
// The engine: owns the scenes, clocks, input, stored settings and schedulers, and
// runs one frame in this order:
//   1. deliver queued service events (posted for the main thread);
//   2. input for this frame, so every hook of the frame sees the same press edges;
//   3. start components enabled since the last frame;
//   4. physics steps while the accumulator holds a fixed step (capped per frame):
//      physics-step hooks (navigation agents follow their paths here, in their own hook or in
//      the motor's that moves them; a new destination plans at once), the world step (raycast wheels push first, then Bullet
//      integrates with the joints holding inside it), then trigger and collision callbacks;
//   5. frame hooks;
//   6. due delayed calls, then routines waiting for the next frame, seconds or a condition;
//   7. animators (state machines, events, root motion, inverse kinematics);
//   8. late-frame hooks;
//   9. rendering and the immediate-mode interface;
//  10. routines waiting for the end of the frame;
//  11. deferred destruction, scene activation, the stored-settings commit.
// Any pass may make a subsystem (`system<T>()`) or remove one: the pass under way goes on over
// the list it began with, and a new subsystem joins from the next pass (or the next frame).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/ImmediateGui.h"
#include "platform/engine/Input.h"
#include "platform/engine/Overlays.h"
#include "platform/engine/Random.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

namespace engine {

class StoredSettings;
class RoutineScheduler;
class DelayedCalls;

/// A system that plugs into fixed points of the frame (physics, animation, rendering).
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// Step 4, after the physics-step hooks, once per fixed step.
  virtual void PhysicsStep(float /*fixedDt*/) {}
  /// Step 7.
  virtual void Animate(float /*dt*/) {}
  /// Step 9, before the immediate-mode hooks.
  virtual void Render() {}
  /// An object left the hierarchy's active part: end its contacts silently.
  virtual void ObjectDeactivated(SceneObject& /*o*/) {}
  /// A component is going away (its object destroyed or the component itself).
  virtual void ComponentDestroyed(Component& /*c*/) {}
};

struct ApplicationState {
  bool quitRequested = false;
  std::string quitReason;
  int exitCode = 0;
  /// The latest links opened, oldest first, at most kRecentUrls of them, so a long session
  /// does not grow; openedUrlCount counts every link opened.
  std::vector<std::string> openedUrls;
  uint64_t openedUrlCount = 0;
  static constexpr size_t kRecentUrls = 64;
  bool hasFocus = true;
  /// Set by a script or the window; otherwise the device profile's timeline decides.
  bool reachabilityOverridden = false;
  Reachability reachability = Reachability::ViaLocalAreaNetwork;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The live engine; there is one at a time.
  static Engine& Get();
  static bool Exists();

  /// Runs one frame of `unscaledDt` seconds.
  void RunFrame(double unscaledDt);
  /// The player loop stands still (a phone under a full-screen ad): only the real clock runs
  /// and the overlays count down; frame count, scaled time and every hook stay as they are.
  void RunPausedFrame(double unscaledDt);

  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  RandomGenerator& random() { return random_; }
  SceneManager& scenes() { return scenes_; }
  StoredSettings& settings() { return *settings_; }
  void setSettings(std::unique_ptr<StoredSettings> s);
  DeviceProfile& device() { return device_; }
  /// Applies a device profile: screen size, orientation, time zone.
  void setDevice(const DeviceProfile& p);
  ScreenState& screen() { return screen_; }
  QualityState& quality() { return quality_; }
  ApplicationState& application() { return app_; }
  Overlays& overlays() { return overlays_; }
  ImmediateGui& gui() { return gui_; }
  /// Ambient light, sky and fog; game code uses RenderSettings.
  RenderSettingsState& renderSettings() { return renderSettings_; }
  Reachability reachability() const;
  /// What belongs to this run and not to the process (single instances, links, once-per-run
  /// flags); it outlives the engine's objects, so their destroyed hooks may still use it.
  EngineContext& context() { return context_; }

  /// Safe from inside any pass: the subsystem joins from the next pass.
  void AddSubsystem(Subsystem* s) { subsystems_.push_back(s); }
  /// Safe from inside any pass: it is called no more from then on.
  void RemoveSubsystem(Subsystem* s);
  /// The engine's one instance of a system (the physics world, the animation system),
  /// made on first use with `T(Engine&)` and kept until the engine ends. It may be made from
  /// inside any pass (a click while rendering makes the audio mixer); it joins from the next one.
  template <class T>
  T& system() {
    for (auto& s : ownedSystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    subsystems_.push_back(made.get());
    ownedSystems_.push_back(std::move(made));
    return ref;
  }
  /// The instance if it was made, else nullptr.
  template <class T>
  T* findSystem() const {
    for (auto& s : ownedSystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  /// Thread-safe: runs `fn` on the main thread at the start of the next frame.
  void Post(std::function<void()> fn);
  /// Queued to step 1: raises the focus hooks.
  void SetFocus(bool hasFocus);

  // Objects.
  /// A new object in the active scene.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Builds the template; its components wake once the whole hierarchy exists.
  SceneObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& t, Transform* parent = nullptr);
  /// Destroys at the end of the frame (or after `delay` seconds of scaled time).
  void Destroy(SceneObject& o, float delay = 0);
  void Destroy(Component& c);
  /// Destroys now: hooks run, references empty at once.
  void DestroyImmediate(SceneObject& o);
  /// Components added inside a build scope wake (created, enabled) when the outermost scope ends.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    visitObjects([&](SceneObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return true;
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    visitObjects([&](SceneObject& o) {
      if (includeInactive || o.activeInHierarchy())
        for (T* c : o.GetComponents<T>()) out.push_back(c);
      return true;
    });
    return out;
  }
  /// An active object with that name (a '/' path walks from a root), or nullptr.
  SceneObject* Find(std::string_view name);
  SceneObject* FindWithTag(std::string_view tag);
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
  /// Visits objects of the active scene, then the surviving ones, depth-first.
  void visitObjects(const std::function<bool(SceneObject&)>& fn);

  RoutineScheduler& routines() { return *routines_; }
  DelayedCalls& delayedCalls() { return *delayed_; }

  // Used by SceneObject and Component.
  void registerComponent(Component& c);
  void wake(Component& c);
  void onDeactivated(SceneObject& o);
  void disable(Component& c);
  void updateRunnable(Component& c);
  void destroyNow(SceneObject& o);
  /// Destroys every object of a scene that is going away whole.
  void destroyScene(Scene& s);
  void destroyComponentNow(Component& c);
  bool building() const { return buildDepth_ > 0; }
  /// Keeps a replaced scene until the end of the frame.
  void retire(std::unique_ptr<Scene> s);
  /// Components overriding the inverse-kinematics hook, for the animation system.
  const std::vector<Component*>& inverseKinematicsComponents() const { return ik_; }

 private:
  void retireComponent(Component& c);
  /// Calls `f` on each subsystem the list held when the pass began.
  template <class F>
  void forEachSubsystem(F&& f);
  void startPending();
  void physics();
  void endOfFrame();
  void collectGarbage();

  EngineContext context_;  // first: destroyed after every other member
  TimeState time_;
  InputState input_;
  RandomGenerator random_;
  SceneManager scenes_;
  std::unique_ptr<StoredSettings> settings_;
  DeviceProfile device_;
  ScreenState screen_;
  QualityState quality_;
  ApplicationState app_;
  Overlays overlays_;
  ImmediateGui gui_;
  RenderSettingsState renderSettings_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<DelayedCalls> delayed_;
  std::vector<Subsystem*> subsystems_;
  std::vector<std::unique_ptr<Subsystem>> ownedSystems_;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<bool> focusChanges_;

  int buildDepth_ = 0;
  std::vector<Component*> pendingWake_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBuffer_;  // the other half of pendingStart_, kept for its storage
  // Per-hook lists in creation order; destroyed entries are dropped at the end of the frame.
  std::vector<Component*> frame_, physics_, late_, guiHooks_, ik_, focus_;
  std::vector<std::unique_ptr<Scene>> retiredScenes_;
  std::vector<Ref<SceneObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  bool listsDirty_ = false;
};

// Short ways in for game code.
inline SceneManager& Scenes() { return Engine::Get().scenes(); }
inline StoredSettings& Settings() { return Engine::Get().settings(); }
inline Overlays& OverlayScreen() { return Engine::Get().overlays(); }

}  // namespace engine
