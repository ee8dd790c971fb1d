/*
 * Each accessor fetches the engine's state afresh through S() and reads or writes one field, so
 * nothing is cached here.
 */
#include "platform/engine/RenderSettings.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {
namespace {
RenderSettingsState& S() { return Engine::Get().renderSettings(); }
}  // namespace

Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::setAmbientLight(Color c) { S().ambientLight = c; }
const std::shared_ptr<Material>& RenderSettings::skybox() { return S().skybox; }
void RenderSettings::setSkybox(std::shared_ptr<Material> m) { S().skybox = std::move(m); }
bool RenderSettings::fog() { return S().fog; }
void RenderSettings::setFog(bool on) { S().fog = on; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::setFogColor(Color c) { S().fogColor = c; }
float RenderSettings::fogDensity() { return S().fogDensity; }
// The finite test is there for positive infinity, which would pass d > 0; NaN fails either way and
// also becomes 0.
void RenderSettings::setFogDensity(float d) { S().fogDensity = std::isfinite(d) && d > 0 ? d : 0.f; }

}  // namespace engine
