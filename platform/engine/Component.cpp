/*
 * Connects a component to the engine's shared services for enabling, delayed calls and routines,
 * and delivers its named messages. Requests go to Engine::Get() with this component as the owner,
 * so that its calls and routines can be found and stopped again. Message handlers are kept in the
 * component itself.
 */
#include "platform/engine/Component.h"

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an object, or once destroyed, just the flag changes.
  if (destroyed_ || !object_) return;
  if (on)
    Engine::Get().wake(*this);
  else
    Engine::Get().disable(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy() && enabledCalled_;
}

void Component::scheduleCall(const MethodKey& key, MethodCall call, float delay, float rate) {
  if (destroyed_) return;
  Engine& e = Engine::Get();
  // A negative delay counts as 0. The due time is absolute, and a rate of -1 marks a call that
  // does not repeat.
  e.delayedCalls().Schedule(*this, key, call, e.time().time + static_cast<double>(delay < 0 ? 0 : delay), rate);
}

void Component::cancelCalls(const MethodKey* key) { Engine::Get().delayedCalls().Cancel(*this, key); }

bool Component::hasCalls(const MethodKey* key) const { return Engine::Get().delayedCalls().Has(*this, key); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // An inactive object cannot start routines: they would be stopped at once.
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) return {};
  Engine& e = Engine::Get();
  return e.routines().Start(*this, std::move(routine), e.time().frameCount);
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { Engine::Get().routines().StopAll(*this); }

void Component::ReceiveMessage(std::string name, std::function<void(const MessageArg&)> handler) {
  if (!messages_) messages_ = std::make_unique<std::vector<MessageHandler>>();
  messages_->push_back({std::move(name), std::move(handler)});
}

bool Component::DeliverMessage(std::string_view name, const MessageArg& arg) {
  bool any = false;
  if (!messages_) return false;
  for (size_t i = 0; i < messages_->size(); ++i)
    if ((*messages_)[i].name == name) {
      // Runs from a copy, and the loop goes by index, since a handler may register another and
      // make the vector reallocate. Handlers added under this name meanwhile are called too.
      auto fn = (*messages_)[i].fn;
      fn(arg);
      any = true;
    }
  return any;
}

}  // namespace engine
