#include <gtest/gtest.h>

#include <sstream>

#include "app/HeadlessRun.h"
#include "app/MonkeyBot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace {

// A screen of each kind of control; the "Boom" button logs an error, as a fault would.
class MonkeyBotTest : public testing::Test {
 protected:
  struct Outcome {
    std::string failure, actions;
  };

  Outcome Play(uint64_t seed, double seconds, bool withBoom) {
    engine::Engine e;
    e.scenes().Register("Screen", [&](engine::Scene& s) {
      // The bot uses what a player could touch: controls drawn side by side on a canvas.
      engine::SceneObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      canvas.AddComponent<engine::RectTransform>()->Fill();
      float x = -300;
      auto control = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& o = s.CreateObject(name, &canvas.transform());
        o.AddComponent<engine::RectTransform>()->anchoredPosition = {x += 150, 0};
        return o;
      };
      auto* play = control("PlayButton").AddComponent<engine::Button>();
      play->onClick.AddListener(play, [this] { ++taps_; }, engine::ListenerInfo{"Play", ""});
      if (withBoom) {
        auto* boom = control("Boom").AddComponent<engine::Button>();
        boom->onClick.AddListener(boom, [] { engine::Log::Error("boom"); }, engine::ListenerInfo{"Explode", ""});
      }
      control("Volume").AddComponent<engine::Slider>();
      control("Code").AddComponent<engine::InputField>();
    });
    app::HeadlessRun run(e, 1.0 / 60, std::nullopt);
    e.scenes().StartWith("Screen");
    run.Step();
    std::ostringstream out;
    app::MonkeyBot bot(seed, seconds, out);
    Outcome o{bot.Play(run), out.str()};
    EXPECT_EQ(bot.done(), o.failure.empty());
    return o;
  }

  int taps_ = 0;
};

// The actions without the memory samples, which vary from process to process.
std::string Actions(const std::string& out) {
  std::istringstream in(out);
  std::string line, kept;
  while (std::getline(in, line))
    if (line.find(" resident ") == std::string::npos) kept += line + "\n";
  return kept;
}

TEST_F(MonkeyBotTest, ASeedReplaysTheSameActionsAndAnotherPlaysOthers) {
  const Outcome first = Play(7, 120, false);
  EXPECT_EQ(first.failure, "");
  EXPECT_GT(taps_, 0);
  EXPECT_NE(first.actions.find(": tap PlayButton\n"), std::string::npos);
  EXPECT_NE(first.actions.find(": slide Volume "), std::string::npos);
  EXPECT_NE(first.actions.find(": type Code "), std::string::npos);
  EXPECT_NE(first.actions.find(": minute 1 resident "), std::string::npos);
  EXPECT_NE(first.actions.find("done: 120.00 s played"), std::string::npos);
  EXPECT_EQ(Actions(Play(7, 120, false).actions), Actions(first.actions));
  EXPECT_NE(Actions(Play(8, 120, false).actions), Actions(first.actions));
}

TEST_F(MonkeyBotTest, AnErrorLineEndsTheRunNamingTheLastAction) {
  const Outcome o = Play(7, 600, true);
  EXPECT_EQ(o.failure.rfind("monkey: an error line at ", 0), 0u) << o.failure;
  EXPECT_NE(o.failure.find(R"(s, after "tap Boom": error: boom)"), std::string::npos) << o.failure;
  EXPECT_EQ(o.failure.find('\n'), std::string::npos);
}

}  // namespace
