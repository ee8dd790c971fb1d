#include "platform/engine/Overlays.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine {

uint64_t Overlays::Show(Overlay o) {
  o.id = ++nextId_;
  o.shownFor = 0;
  Log::Info("overlay: " + o.title);
  open_.push_back(std::move(o));
  return nextId_;
}

void Overlays::Close(uint64_t id, int button) {
  auto it = std::find_if(open_.begin(), open_.end(), [id](const Overlay& o) { return o.id == id; });
  if (it == open_.end()) return;
  auto cb = std::move(it->onClosed);
  open_.erase(it);
  if (cb) cb(button);
}

void Overlays::SetCloseEnabled(uint64_t id, bool on) {
  for (Overlay& o : open_)
    if (o.id == id) o.closeEnabled = on;
}

bool Overlays::IsOpen(uint64_t id) const {
  return std::any_of(open_.begin(), open_.end(), [id](const Overlay& o) { return o.id == id; });
}

void Overlays::ShowToast(const std::string& text, double seconds) {
  Log::Info("toast: " + text);
  toasts_.push_back({text, seconds});
}

void Overlays::Update(double unscaledDt) {
  for (Toast& t : toasts_) t.remaining -= unscaledDt;
  std::erase_if(toasts_, [](const Toast& t) { return t.remaining <= 0; });
  std::vector<uint64_t> due;
  for (Overlay& o : open_) {
    o.shownFor += unscaledDt;
    if (autoClose_ && o.autoCloseAfter >= 0 && o.shownFor >= o.autoCloseAfter) due.push_back(o.id);
  }
  for (uint64_t id : due) {
    auto it = std::find_if(open_.begin(), open_.end(), [id](const Overlay& o) { return o.id == id; });
    if (it != open_.end()) Close(id, it->autoButton);
  }
}

}  // namespace engine
