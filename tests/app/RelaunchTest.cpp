// The game relaunched in one process (the bot after a quit, sessions back to back) starts as
// a new process would: nothing a launch set up, graded, scheduled or linked is seen by the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/PlayCommand.h"
#include "flow/CarSelectionManager.h"
#include "flow/PlayerSelection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/services/AnalyticsJournal.h"
#include "riding/zvRidingLinks.h"
#include "scenes/Scenes.h"

namespace {

using com::brennix::games::zvRidingLinks;

// What one launch left in the log and the journal.
struct Played {
  std::vector<std::string> log;
  std::vector<std::string> journal;
};

// One launch as the runner makes it, from the splash for `seconds` of the headless clock;
// `during` runs in the launch's last frame, `atStart` before its first.
template <class AtStart, class During>
Played Launch(double seconds, AtStart atStart, During during) {
  engine::Log::ClearRecords();
  engine::AnalyticsJournal journal;
  engine::AnalyticsJournal::SetCurrent(&journal);
  {
    engine::Engine e;
    app::ConfigureEngine(e, *engine::DeviceProfile::Named("desktop"), 7);
    app::HeadlessRun run(e, 1.0 / 30, std::nullopt);
    scenes::RegisterScenes(e.scenes());
    e.scenes().StartWith(scenes::kSplashScene);
    atStart();
    EXPECT_TRUE(run.RunFor(seconds));
    during(e);
  }
  engine::AnalyticsJournal::SetCurrent(nullptr);
  Played p;
  for (const engine::LogRecord& r : engine::Log::Records()) p.log.push_back(engine::Log::Format(r));
  for (const engine::JournalEntry& j : journal.Entries()) p.journal.push_back(engine::AnalyticsJournal::ToJsonLine(j));
  return p;
}

TEST(Relaunch, TheSecondLaunchPlaysAsTheFirstAndSeesNothingOfIt) {
  auto released = std::make_shared<int>(0);
  std::weak_ptr<int> capture = released;
  const Played first = Launch(
      12, [] {},
      [&](engine::Engine& e) {
        // What the game keeps per run, left set as a launch may leave it.
        engine::SceneObject& o = e.CreateObject("Provider");
        auto* provider = o.AddComponent<engine::Component>();
        zvRidingLinks::world().doorCheckerOnEnter.Set(*provider, [held = std::move(released)] { ++*held; });
        packages::vObjectDamage::afterDamage() = [](packages::vObjectDamage&, engine::SceneObject&) {};
        flow::CarSelectionManager::categoryIndex() = 1;
        flow::PlayerSelection::r_adWatched() = true;
      });
  EXPECT_TRUE(capture.expired()) << "a link's call goes with its launch, and what it holds";
  ASSERT_FALSE(first.log.empty());

  struct Fresh {
    bool link, afterDamage, category, adWatched;
  } fresh{};
  const Played second = Launch(
      12,
      [&] {
        fresh.link = !zvRidingLinks::world().doorCheckerOnEnter.call;
        fresh.afterDamage = !packages::vObjectDamage::afterDamage();
        fresh.category = flow::CarSelectionManager::categoryIndex() == 0;
        fresh.adWatched = !flow::PlayerSelection::r_adWatched();
      },
      [](engine::Engine&) {});
  EXPECT_TRUE(fresh.link);
  EXPECT_TRUE(fresh.afterDamage);
  EXPECT_TRUE(fresh.category);
  EXPECT_TRUE(fresh.adWatched);
  // The device is graded, the reminder scheduled and the SDK started again, in the same words.
  EXPECT_EQ(second.log, first.log);
  EXPECT_EQ(second.journal, first.journal);
}

}  // namespace
