/*
 * Answers timing queries from the TimeState that the Engine singleton holds; nothing is cached
 * here.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
TimeState& t() { return Engine::Get().time(); }
}  // namespace

float Time::deltaTime() { return t().inPhysicsStep ? t().fixedDeltaTime : t().deltaTime; }
float Time::unscaledDeltaTime() { return t().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return t().fixedDeltaTime; }
// A zero, negative or NaN step is ignored and the old one stays.
void Time::setFixedDeltaTime(float s) {
  if (s > 0) t().fixedDeltaTime = s;
}
float Time::timeScale() { return t().timeScale; }
void Time::setTimeScale(float s) { t().timeScale = s < 0 ? 0 : s; }
// Switches to the physics clock inside a step, so it stays paired with what deltaTime() returns
// there.
double Time::time() { return t().inPhysicsStep ? t().fixedTime : t().time; }
double Time::unscaledTime() { return t().unscaledTime; }
double Time::realtimeSinceStartup() { return t().realtimeSinceStartup; }
int64_t Time::frameCount() { return t().frameCount; }
double Time::utcNow() { return static_cast<double>(t().utcEpochSeconds) + t().realtimeSinceStartup; }
int Time::localOffsetMinutes() { return t().localOffsetMinutes; }

}  // namespace engine
