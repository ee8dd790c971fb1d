/*
 * Holds the open overlays, ad views and toasts and runs their callbacks. Overlays and ad views
 * take ids from one counter that starts at 1, so they do not share an id. Callbacks may change
 * these lists, so each is copied or moved out before it runs. Update ages toasts and overlays,
 * then closes the overlays that are due.
 */
#include "platform/engine/Overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace engine {
namespace {
// Overlays and ad views are found by id.
template <class T>
auto Find(std::vector<T>& items, uint64_t id) {
  return std::find_if(items.begin(), items.end(), [id](const T& item) { return item.id == id; });
}
template <class T>
bool Has(const std::vector<T>& items, uint64_t id) {
  return std::any_of(items.begin(), items.end(), [id](const T& item) { return item.id == id; });
}
// Runs the click callback of the item, if it is there; a copy, as the callback may remove it.
template <class T>
void RunClick(std::vector<T>& items, uint64_t id) {
  auto it = Find(items, id);
  if (it == items.end() || !it->onClicked) return;
  auto cb = it->onClicked;
  cb();
}
}  // namespace

uint64_t Overlays::Show(Overlay o) {
  o.id = ++nextId_;
  o.shownFor = 0;
  Log::Info("overlay: " + o.title);
  open_.push_back(std::move(o));
  return nextId_;
}

void Overlays::Close(uint64_t id, int button) {
  auto it = Find(open_, id);
  if (it == open_.end()) return;
  // Removed before the callback runs, so a nested Close of the same id finds nothing and the
  // callback cannot run twice.
  auto cb = std::move(it->onClosed);
  open_.erase(it);
  if (cb) cb(button);
}

void Overlays::SetCloseEnabled(uint64_t id, bool on) {
  for (Overlay& o : open_)
    if (o.id == id) o.closeEnabled = on;
}

bool Overlays::IsOpen(uint64_t id) const { return Has(open_, id); }

void Overlays::Click(uint64_t id) { RunClick(open_, id); }

uint64_t Overlays::ShowAdView(AdView v) {
  v.id = ++nextId_;
  adViews_.push_back(std::move(v));
  return nextId_;
}

void Overlays::RemoveAdView(uint64_t id) {
  std::erase_if(adViews_, [id](const AdView& v) { return v.id == id; });
}

bool Overlays::HasAdView(uint64_t id) const { return Has(adViews_, id); }

void Overlays::ClickAdView(uint64_t id) { RunClick(adViews_, id); }

std::string Overlay::caption() const {
  if (rewardAt < 0) return body;
  const double left = rewardAt - shownFor;
  if (left <= 0) return "Reward earned";
  // Rounded up so the countdown does not show 0 early: rewardAt 5 and shownFor 1.2 leave 3.8,
  // shown as 4 s.
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
}

Rect AdView::PixelRect(float screenWidth, float screenHeight, float dpi) const {
  // At 320 dpi a 320 by 50 view becomes 640 by 100 pixels; a dpi of 0 or less means one pixel per
  // unit.
  const float scale = dpi > 0 ? dpi / 160 : 1;
  const float w = std::min(static_cast<float>(width) * scale, screenWidth);
  const float h = std::min(static_cast<float>(height) * scale, screenHeight);
  // The anchor divides the free space: 0.5 on a 1080 pixel screen puts a 640 pixel view at 220.
  const auto place = [](float anchor, float size, float screen) { return std::clamp(anchor, 0.f, 1.f) * (screen - size); };
  return {place(anchorX, w, screenWidth), place(anchorY, h, screenHeight), w, h};
}

void Overlays::ShowToast(const std::string& text, double seconds) {
  Log::Info("toast: " + text);
  toasts_.push_back({text, seconds});
}

void Overlays::Update(double unscaledDt) {
  for (Toast& t : toasts_) t.remaining -= unscaledDt;
  std::erase_if(toasts_, [](const Toast& t) { return t.remaining <= 0; });
  // Ids are gathered first because Close erases from open_ and its callback may add to it, which
  // would invalidate the loop over it.
  std::vector<uint64_t> due;
  for (Overlay& o : open_) {
    o.shownFor += unscaledDt;
    // An autoCloseAfter of 0 is due at the first Update.
    if (autoClose_ && o.autoCloseAfter >= 0 && o.shownFor >= o.autoCloseAfter) due.push_back(o.id);
  }
  // Looked up again, since an earlier callback may already have closed this one.
  for (uint64_t id : due)
    if (auto it = Find(open_, id); it != open_.end()) Close(id, it->autoButton);
}

}  // namespace engine
