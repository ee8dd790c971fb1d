// The SDK's flag hand-offs under ThreadSanitizer: the sandboxes answer from their own
// worker threads (free-running), and other threads ask for Firebase and report revenue
// while the main thread runs frames; every impression reported reaches the total.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ServiceHub.h"
#include "sdk/ByteBrewHelper.h"
#include "sdk/FirebaseManager.h"
#include "sdk/MaxOpenAds.h"
#include "sdk/SetFirebaseDefaults.h"
#include "sdk/Vantor.h"
#include "sdk/Vantor_AppsFlyer.h"

namespace sdk {
namespace {

// Two threads with 150 impressions each give 300 reports, and 300 times 0.0001 makes an expected
// total of 0.03.
constexpr int kReporters = 2;
constexpr int kImpressionsEach = 150;
constexpr double kRevenue = 0.0001;

// Counts the log lines by their prefix; the test expects one for each reported impression.
size_t LtvUpdates() {
  size_t n = 0;
  for (const auto& r : engine::Log::Records()) n += r.text.starts_with("Vantor: *** ");
  return n;
}

TEST(SdkHandOff, WorkerAnswersAndRequestsMeetTheFrameSafely) {
  for (bool firebaseAvailable : {true, false}) {
    SCOPED_TRACE(firebaseAvailable ? "Firebase available" : "Firebase unavailable");
    engine::Log::ClearRecords();
    engine::AnalyticsJournal journal;
    // The journal lives outside the inner block, so it outlasts the engine and is detached only
    // after the engine is gone.
    engine::AnalyticsJournal::SetCurrent(&journal);
    {
      engine::Engine engine;
      services::ServiceProfile profile = services::ServiceProfile::Default();
      profile.freeRunning = true;
      profile.consent.latency = 0.01;
      profile.firebase.available = firebaseAvailable;
      // With 10 ms delays the answers arrive close to the reports: each reporter sleeps 150 times
      // 50 microseconds, at least 7.5 ms in all.
      profile.firebase.dependencyLatency = profile.firebase.defaultsLatency = profile.firebase.fetchLatency = 0.01;
      profile.firebase.tokenLatency = profile.bytebrew.initLatency = 0.01;
      services::Services().Configure(profile);
      engine.scenes().Register("Loading", [](engine::Scene&) {});
      engine.BeginBuild();
      engine.CreateObject("MaxOpenAds").AddComponent<MaxOpenAds>();
      engine.CreateObject("SetFirebaseDefaults").AddComponent<SetFirebaseDefaults>();
      engine.CreateObject("Vantor_AppsFlyer").AddComponent<Vantor_AppsFlyer>();
      Vantor* vantor = engine.CreateObject("Vantor").AddComponent<Vantor>();
      engine::SceneObject& bb = engine.CreateObject("ByteBrewHelperObj");
      // Made inactive first, so the component is added to an object that is already switched off.
      bb.SetActive(false);
      bb.AddComponent<ByteBrewHelper>();
      vantor->ByteBrewHelperObj = bb;
      vantor->EnableByteBrew = true;
      engine.EndBuild();

      std::atomic<int> reported{0};
      std::vector<std::thread> others;
      // Firebase is requested from a thread other than the one that runs frames, while the
      // reporters are starting.
      others.emplace_back([&] { vantor->StartFirebaseInitializations(); });
      for (int t = 0; t < kReporters; ++t)
        others.emplace_back([&] {
          for (int i = 0; i < kImpressionsEach; ++i) {
            vantor->updateUserLevelLTV(kRevenue, "Interestitial");
            // Counted after the update returns, so a total of 300 means that every call has
            // finished. The counter is atomic because the main thread polls it.
            reported.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
          }
        });
      // The SDK keeps running frames; the answers come whenever their threads get to them.
      bool started = false;
      // Ends early once the expected Firebase answer is logged, the start-up flag is down and all
      // 300 reports are in. Otherwise it gives up after 3000 frames, at least 3 seconds with the 1
      // ms sleeps.
      for (int frame = 0; frame < 3000 && !started; ++frame) {
        engine.RunFrame(1.0 / 60);
        started = engine::Log::Contains(firebaseAvailable ? "FirebaseFetchData:Complete"
                                                          : "Could not resolve all Firebase dependencies") &&
                  !FirebaseManager::Instance().canCallStartUpScene && reported.load() == kReporters * kImpressionsEach;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // The threads use vantor and reported, so they must end before the block does. Joining also
      // makes the plain reads below free of races.
      for (std::thread& t : others) t.join();
      // One more frame lets the main thread take up whatever was handed over after the loop's last
      // frame.
      engine.RunFrame(1.0 / 60);
      EXPECT_TRUE(started) << "Firebase answers, the ads start and every impression is reported";
      EXPECT_EQ(LtvUpdates(), static_cast<size_t>(kReporters * kImpressionsEach)) << "each impression counted once";
      // The tolerance covers the rounding of 300 additions and is far below one impression, so a
      // lost or doubled report would show.
      EXPECT_NEAR(vantor->userLevelLTV, kReporters * kImpressionsEach * kRevenue, 1e-9);
      EXPECT_EQ(FirebaseManager::Instance().isFirebaseOkToUse(), firebaseAvailable);
      // The setting is stored as a float, so the double total is narrowed before the comparison.
      EXPECT_FLOAT_EQ(engine::Settings().GetFloat("userLevelLTV", 0.f), static_cast<float>(vantor->userLevelLTV));
    }
    engine::AnalyticsJournal::SetCurrent(nullptr);
  }
}

}  // namespace
}  // namespace sdk
