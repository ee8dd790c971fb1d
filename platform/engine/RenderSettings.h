#pragma once
// Scene-wide rendering state of the live engine: ambient light, the sky material and fog.
// Engine holds one RenderSettingsState; game code reads and changes it through RenderSettings.
#include <memory>

#include "platform/engine/Math.h"

namespace engine {

class Material;

struct RenderSettingsState {
  Color ambientLight{0.212f, 0.227f, 0.259f};
  /// Shared with whoever tints it (the day-night cycle sets its "_Tint").
  std::shared_ptr<Material> skybox;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f};
  /// Exponential fog density per metre, at least 0.
  float fogDensity = 0.01f;
};

class RenderSettings {
 public:
  static Color ambientLight();
  static void setAmbientLight(Color c);
  /// The sky material, or nullptr for none (the window then clears to the ambient colour).
  static const std::shared_ptr<Material>& skybox();
  static void setSkybox(std::shared_ptr<Material> m);
  static bool fog();
  static void setFog(bool on);
  static Color fogColor();
  static void setFogColor(Color c);
  static float fogDensity();
  /// Negative or non-finite densities become 0.
  static void setFogDensity(float d);
};

}  // namespace engine
