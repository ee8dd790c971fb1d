/*
 * Makes a quality tuner along with the canvas and text line it is given for the frame rate, and
 * returns the tuner so that the caller can set it further.
 */
#include "scenes/QualityTuners.h"

#include "scenes/UiBuilder.h"

namespace scenes {

quality::DeviceQuality& AddDeviceQuality(engine::Scene& scene, quality::DeviceQuality::SceneType type, bool clampFps) {
  engine::SceneObject& canvas = MakeCanvas(scene, "FpsCanvas", 50);
  // The line hangs from the top left corner and is placed by its centre: 460 across less half of
  // 900 puts its left edge 10 in from the side.
  Anchors corner{{0, 1}, {0, 1}, {460, -22}, {900, 36}};
  engine::Text& line = MakeText(scene, canvas, "FpsText", corner, "", 16, {1, 1, 0.4f, 1});
  line.alignment = engine::Text::Alignment::UpperLeft;
  auto* tuner = scene.CreateObject("DeviceQuality").AddComponent<quality::DeviceQuality>();
  tuner->thisSceneType = type;
  tuner->clampFps = clampFps;
  tuner->canvasObject = canvas;
  tuner->fpsText = line;
  return *tuner;
}

}  // namespace scenes
