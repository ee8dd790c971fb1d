// Application state that a long session must not grow: the links it opens.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(Application, OpenedLinksKeepTheLatestAndCountThemAll) {
  Engine e;
  const size_t keep = ApplicationState::kRecentUrls;
  for (size_t i = 0; i < keep + 10; ++i) Application::OpenURL("https://example.org/" + std::to_string(i));
  const ApplicationState& a = e.application();
  EXPECT_EQ(a.openedUrlCount, keep + 10);
  ASSERT_EQ(a.openedUrls.size(), keep);
  EXPECT_EQ(a.openedUrls.front(), "https://example.org/10");
  EXPECT_EQ(a.openedUrls.back(), "https://example.org/" + std::to_string(keep + 9));
}

}  // namespace
}  // namespace engine
