#pragma once
// The device tuner every scene carries, with its frame-rate line on its own canvas.
#include "platform/engine/Scene.h"
#include "quality/DeviceQuality.h"

namespace scenes {

quality::DeviceQuality& AddDeviceQuality(engine::Scene& scene, quality::DeviceQuality::SceneType type, bool clampFps);

}  // namespace scenes
