#include "quality/fps.h"

#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/ImmediateGui.h"
#include "platform/engine/Time.h"
#include "quality/NumberFormat.h"

namespace quality {

void fps::OnFrame() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string fps::Line(float dt) { return RoundedText(dt * 1000.f, 1) + " ms (" + RoundedText(1.f / dt, 0) + " fps)"; }

void fps::OnImmediateGui() {
  if (deltaTime <= 0) return;  // no frame measured yet
  const int size = LabelSize(engine::Screen::height());
  // The colour's green and blue come from `blue` and `green`, in that order, as the scenes set them.
  engine::Gui::Label(engine::Rect{30, 30, static_cast<float>(engine::Screen::width()), static_cast<float>(size)},
                     Line(deltaTime), size, engine::Color{red, blue, green, 1});
}

}  // namespace quality
