/*
 * Places one banner-like test ad on the overlays and remembers it by id, with 0 meaning none.
 */
#include "platform/services/TestAdView.h"

#include "platform/services/ServiceHub.h"

namespace services {

TestAdView::Anchor TestAdView::Of(AdPosition p) {
  // Indexed by the enum's number, so the order must match AdPosition: 5 gives {1, 1}, the bottom
  // right.
  static constexpr Anchor kAnchors[] = {{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}};
  return kAnchors[static_cast<int>(p)];
}

TestAdView::Anchor TestAdView::Of(BannerPosition p) {
  static constexpr Anchor kAnchors[] = {{0, 0},    {0.5f, 0}, {1, 0},    {0.5f, 0.5f}, {0, 0.5f},
                                        {1, 0.5f}, {0, 1},    {0.5f, 1}, {1, 1}};
  return kAnchors[static_cast<int>(p)];
}

void TestAdView::Show(ServiceHub& hub, std::string title, AdSize size, Anchor anchor, bool scriptedClick,
                      std::function<void()> onClicked) {
  engine::Overlays& overlays = hub.engine().overlays();
  // A repeated call drops its title and click handler.
  if (onScreen(hub)) return;
  engine::AdView v;
  v.title = std::move(title);
  v.width = size.width;
  v.height = size.height;
  v.anchorX = anchor.x;
  v.anchorY = anchor.y;
  v.onClicked = std::move(onClicked);
  id_ = overlays.ShowAdView(std::move(v));
  // Captures the id, not this, so the object may be gone when the click comes.
  if (scriptedClick) hub.Schedule(1, ServiceHub::On::Main, [&overlays, id = id_] { overlays.ClickAdView(id); });
}

void TestAdView::Remove(ServiceHub& hub) {
  if (id_) hub.engine().overlays().RemoveAdView(id_);
  id_ = 0;
}

// The overlays are asked too, since the id stays set if the view goes away without Remove.
bool TestAdView::onScreen(ServiceHub& hub) const { return id_ && hub.engine().overlays().HasAdView(id_); }

}  // namespace services
