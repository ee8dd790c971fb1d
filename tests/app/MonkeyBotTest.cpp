#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/Citydrive.h"
#include "app/HeadlessRun.h"
#include "app/MonkeyBot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TempDir.h"

namespace {

// Logs an error once the game has run `at` seconds, as a fault late in a run would.
class LateFault : public engine::Component {
 public:
  double at = 0;
  void OnFrame() override {
    if (!logged_ && engine::Time::unscaledTime() >= at - 1e-6) {
      logged_ = true;
      engine::Log::Error("late");
    }
  }

 private:
  bool logged_ = false;
};

struct ScreenParts {
  bool withBoom = false, withLeave = false;
  double lateFaultAt = 0;  // 0: none
};

// A screen of each kind of control; the "Boom" button logs an error, as a fault would, and
// "Leave" goes to another screen, which has no way back.
class MonkeyBotTest : public testing::Test {
 protected:
  struct Outcome {
    std::string failure, actions;
    bool done;
    std::vector<std::pair<std::string, double>> sceneSeconds;
  };

  Outcome Play(uint64_t seed, double seconds, ScreenParts parts = {}) {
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
      if (parts.withBoom) {
        auto* boom = control("Boom").AddComponent<engine::Button>();
        boom->onClick.AddListener(boom, [] { engine::Log::Error("boom"); }, engine::ListenerInfo{"Explode", ""});
      }
      if (parts.withLeave) {
        auto* leave = control("Leave").AddComponent<engine::Button>();
        leave->onClick.AddListener(leave, [&e] { e.scenes().LoadSceneAsync("Elsewhere"); },
                                   engine::ListenerInfo{"LoadElsewhere", ""});
      }
      if (parts.lateFaultAt > 0) s.CreateObject("Fault").AddComponent<LateFault>()->at = parts.lateFaultAt;
      control("Volume").AddComponent<engine::Slider>();
      control("Code").AddComponent<engine::InputField>();
    });
    e.scenes().Register("Elsewhere", [](engine::Scene& s) { s.CreateObject("OkButton").AddComponent<engine::Button>(); });
    app::HeadlessRun run(e, 1.0 / 60, std::nullopt);
    e.scenes().StartWith("Screen");
    run.Step();
    std::ostringstream out;
    app::MonkeyBot bot(seed, seconds, out);
    std::string failure = bot.Play(run);
    return {failure, out.str(), bot.done(), bot.sceneSeconds()};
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
  const Outcome first = Play(7, 120);
  EXPECT_EQ(first.failure, "");
  EXPECT_TRUE(first.done);
  EXPECT_GT(taps_, 0);
  EXPECT_NE(first.actions.find(": tap PlayButton\n"), std::string::npos);
  EXPECT_NE(first.actions.find(": slide Volume "), std::string::npos);
  EXPECT_NE(first.actions.find(": type Code "), std::string::npos);
  EXPECT_NE(first.actions.find(": minute 1 resident "), std::string::npos);
  EXPECT_NE(first.actions.find("done: 120.00 s played\nmonkey 120.00: scene Screen 100.0 % (120.00 s)\n"),
            std::string::npos);
  EXPECT_EQ(Actions(Play(7, 120).actions), Actions(first.actions));
  EXPECT_NE(Actions(Play(8, 120).actions), Actions(first.actions));
}

TEST_F(MonkeyBotTest, AnErrorLineEndsTheRunNamingTheLastAction) {
  const Outcome o = Play(7, 600, {.withBoom = true});
  EXPECT_FALSE(o.done);
  EXPECT_EQ(o.failure.rfind("monkey: an error line at ", 0), 0u) << o.failure;
  EXPECT_NE(o.failure.find(R"(s, after "tap Boom": error: boom)"), std::string::npos) << o.failure;
  EXPECT_EQ(o.failure.find('\n'), std::string::npos);
}

// The error comes in the last frame, after the bot's last action: the run still fails, naming that action.
TEST_F(MonkeyBotTest, AnErrorLineAfterTheLastActionFailsTheRun) {
  const Outcome o = Play(7, 30, {.lateFaultAt = 30});
  EXPECT_TRUE(o.done);
  EXPECT_EQ(o.actions.find("done: "), std::string::npos) << o.actions;
  std::smatch named;
  ASSERT_TRUE(std::regex_match(o.failure, named, std::regex(R"re(monkey: an error line at 30\.00 s, after "([^"]+)": error: late)re")))
      << o.failure;
  // The action named was played before the end.
  EXPECT_TRUE(std::regex_search(o.actions, std::regex("monkey (?!30\\.00)[0-9.]+: " + named[1].str() + "\n"))) << o.actions;
}

// A button that leaves for a screen without a way back: the bot leaves now and then, comes back
// each time and keeps most of the time (at least four fifths) for the screen it started on.
TEST_F(MonkeyBotTest, StartedOnAScreenItStaysThereAndComesBackAfterLeaving) {
  const Outcome o = Play(3, 1200, {.withLeave = true});
  ASSERT_EQ(o.failure, "");
  double home = 0, away = 0;
  for (const auto& [scene, seconds] : o.sceneSeconds) (scene == "Screen" ? home : away) += seconds;
  EXPECT_NEAR(home + away, 1200, 1e-6);
  EXPECT_GT(away, 0);
  EXPECT_GE(home / (home + away), 0.8) << o.actions;
  EXPECT_NE(o.actions.find(": tap Leave\n"), std::string::npos);
  EXPECT_EQ(o.sceneSeconds.size(), 2u) << "each scene once";
  // A stay elsewhere lasts a few seconds, as a player's would, until the stays have used most of
  // their tenth of the run.
  const std::regex trip(R"(monkey ([0-9.]+): (?:tap Leave|load Elsewhere)\n(?:(?!.*\(back\)).*\n)*?monkey ([0-9.]+): load Screen \(back\)\n)");
  int trips = 0;
  double stays = 0;
  for (auto m = std::sregex_iterator(o.actions.begin(), o.actions.end(), trip); m != std::sregex_iterator(); ++m) {
    const double left = std::stod((*m)[1]), back = std::stod((*m)[2]);
    if (stays < 100) {
      EXPECT_GE(back - left, 2) << "left at " << left;
    }
    stays += back - left;
    ++trips;
  }
  EXPECT_GT(trips, 2);
  EXPECT_NE(o.actions.find(": scene Screen "), std::string::npos);
  EXPECT_NE(o.actions.find(": scene Elsewhere "), std::string::npos);
}

// In the open world the bot plays as a person would: it walks to a vehicle's door and gets in
// with the rider's enter key, drives toward something and gets there (each errand ending where
// it began, not cut short), stops on the handbrake, gets out with the exit key and walks on, and
// the open world keeps most of the run.
TEST(MonkeyBotGameTest, InTheOpenWorldItWalksToADoorGetsInDrivesAndGetsOut) {
  testsupport::TempDir tmp;
  std::ostringstream out, err;
  ASSERT_EQ(app::Main({"--monkey", "300", "--seed", "4", "--scene", "Game", "--data-dir", tmp.file("data")}, out, err),
            0)
      << err.str();
  const std::string actions = out.str();
  EXPECT_TRUE(std::regex_search(actions, std::regex(R"(: walk to (EntryTrigger_Driver_Driver of \w+)\n(?:(?!.*: (?:stop:|not at |walk to )).*\n)*?.*: at \1: keydown \w+\n(?:.*\n)*?.*: drive to (\w+)\n(?:(?!.*: (?:stop:|not at |drive to )).*\n)*?.*: at \2\n(?:(?!.*: (?:drive to |walk to |get out|stop:|at |not at )).*\n)*?.*: keyup Space\n(?:.*\n)*?.*: get out: keydown \w+\n(?:.*\n)*?.*: walk to )")))
      << actions;
  std::smatch share;
  ASSERT_TRUE(std::regex_search(actions, share, std::regex(R"(: scene Game ([0-9.]+) %)"))) << actions;
  EXPECT_GE(std::stod(share[1]), 80) << actions;
}

}  // namespace
