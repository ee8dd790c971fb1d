// The SDK's flag hand-offs under ThreadSanitizer: the sandboxes answer from their own
// worker threads (free-running), and other threads ask for Firebase and report revenue
// while the main thread runs frames.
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
#include "sdk/PlaceholderReader.h"
#include "sdk/SetFirebaseDefaults.h"
#include "sdk/Vantor.h"
#include "sdk/Vantor_AppsFlyer.h"

namespace sdk {
namespace {

TEST(SdkHandOff, WorkerAnswersAndRequestsMeetTheFrameSafely) {
  for (bool firebaseAvailable : {true, false}) {
    SCOPED_TRACE(firebaseAvailable ? "Firebase available" : "Firebase unavailable");
    engine::Log::ClearRecords();
    FirebaseManager::ResetForTest();
    PlaceholderReader::Instance().ResetForTest();
    engine::AnalyticsJournal journal;
    engine::AnalyticsJournal::SetCurrent(&journal);
    {
      engine::Engine engine;
      services::ServiceProfile profile = services::ServiceProfile::Default();
      profile.freeRunning = true;
      profile.consent.latency = 0.01;
      profile.firebase.available = firebaseAvailable;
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
      bb.SetActive(false);
      bb.AddComponent<ByteBrewHelper>();
      vantor->ByteBrewHelperObj = bb;
      vantor->EnableByteBrew = true;
      engine.EndBuild();

      std::atomic<bool> stop{false};
      std::vector<std::thread> others;
      others.emplace_back([&] {
        vantor->StartFirebaseInitializations();
        while (!stop.load()) vantor->updateUserLevelLTV(0.001, "Interestitial");
      });
      // The SDK keeps running frames; the answers come whenever their threads get to them.
      bool started = false;
      for (int frame = 0; frame < 3000 && !started; ++frame) {
        engine.RunFrame(1.0 / 60);
        started = engine::Log::Contains(firebaseAvailable ? "FirebaseFetchData:Complete"
                                                          : "Could not resolve all Firebase dependencies") &&
                  !FirebaseManager::Instance().canCallStartUpScene && vantor->userLevelLTV > 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      stop.store(true);
      for (std::thread& t : others) t.join();
      engine.RunFrame(1.0 / 60);
      EXPECT_TRUE(started) << "Firebase answers, the ads start and revenue is counted";
      EXPECT_EQ(FirebaseManager::Instance().isFirebaseOkToUse(), firebaseAvailable);
      EXPECT_FLOAT_EQ(engine::Settings().GetFloat("userLevelLTV", 0.f), static_cast<float>(vantor->userLevelLTV));
    }
    engine::AnalyticsJournal::SetCurrent(nullptr);
  }
}

}  // namespace
}  // namespace sdk
