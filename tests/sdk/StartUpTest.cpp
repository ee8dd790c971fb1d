// The start-up order across runs and service answers: session counter, consent,
// Firebase (ready, unavailable), the single ad start, ByteBrew's retry, logging.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/StoredSettings.h"
#include "sdk/AdmobOpenAds.h"
#include "sdk/ByteBrewHelper.h"
#include "sdk/MaxOpenAds.h"
#include "sdk/SetFirebaseDefaults.h"
#include "sdk/Vantor_AppsFlyer.h"
#include "tests/sdk/SdkWorld.h"
#include "tests/support/TempDir.h"

namespace sdk {
namespace {

using testing::SdkWorld;

// A Remote Config template whose "AdsConfig" holds only the given "Configs" record.
std::string TemplateWithConfig(const nlohmann::json& config) {
  // The inner document is dumped to text first, because the parameter's value is a string that
  // itself holds JSON. Putting the object in directly would give a template of a different shape.
  const nlohmann::json doc = {{"Configs", {{"Name", "Configs"}, {"Config", config}}}};
  return nlohmann::json{{"parameters", {{"AdsConfig", {{"defaultValue", {{"value", doc.dump()}}}}}}}}.dump();
}

services::ServiceProfile WithTemplate(const testsupport::TempDir& dir, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // profile names the file. The caller's TempDir must outlive the world that reads it.
  std::ofstream(dir.file("template.json")) << text;
  services::ServiceProfile p = services::ServiceProfile::Default();
  p.firebase.remoteTemplate = dir.file("template.json");
  return p;
}

// The SDK with ByteBrew on and its helper object handed over inactive, as the scenes build it.
void StartWithByteBrew(SdkWorld& world) {
  world.Start([&](Vantor& v) {
    engine::SceneObject& bb = world.engine.CreateObject("ByteBrewHelperObj");
    // Switched off before the component is added, so the helper does not start until the SDK
    // object activates it.
    bb.SetActive(false);
    bb.AddComponent<ByteBrewHelper>();
    v.ByteBrewHelperObj = bb;
    v.EnableByteBrew = true;
  });
}

TEST(SdkSession, CountsAcrossRunsOnOneDatabase) {
  testsupport::TempDir dir;
  // Each pass builds a new engine on the same database file, so only the stored counter links the
  // runs: the first reads 1, the second 2.
  for (int run = 1; run <= 2; ++run) {
    SdkWorld world;
    auto store = std::make_unique<engine::StoredSettings>();
    ASSERT_TRUE(engine::StoredSettings::Open(dir.file("settings.db"), *store).ok());
    // Must come before Start, which reads and raises the counter; afterwards the count would have
    // gone to the default store.
    world.engine.setSettings(std::move(store));
    Vantor* v = world.Start();
    EXPECT_EQ(v->getSessionNumber(), run);
    EXPECT_EQ(SdkWorld::Count("Vantor: User Session No is " + std::to_string(run)), 1u);
    world.Frame();  // the frame's commit writes the counter
  }
}

// Whichever of the 5-second back-up timer and the fetch comes first starts the ads;
// the other is refused with its own message.
TEST(SdkStartOpenAdLogic, SecondCallOnlyLogsItsRefusal) {
  // With a fetch of 1.2 s the settings arrive before the 5 s timer, so the timer is refused; with
  // 8 s the timer wins and the fetch's "Call from Default" is refused.
  struct Case {
    double fetchLatency;
    const char* refused;
  } cases[] = {{1.2, "Call from Timer Logic"}, {8.0, "Call from Default"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    services::ServiceProfile p = services::ServiceProfile::Default();
    p.firebase.fetchLatency = c.fetchLatency;
    SdkWorld world(p);
    world.engine.CreateObject("AdmobOpenAds").AddComponent<AdmobOpenAds>();
    world.engine.CreateObject("MaxOpenAds").AddComponent<MaxOpenAds>();
    world.Start();
    // Long enough for both callers, the 5 s timer and the 8 s fetch, to have had their turn.
    world.Run(15);
    // Written in both rows: the timer still fires when the fetch has already started the ads, and
    // is turned away only at StartOpenAdLogic.
    EXPECT_EQ(SdkWorld::Count("Firebase Not initialized timely, overriding Firebase."), 1u);
    // The first count allows one refusal in total, and the next requires it to name the expected
    // caller. Together they rule out a second refusal from the other one.
    EXPECT_EQ(SdkWorld::Count("Vantor: Cannot Call StartOpenAdLogic because of the check.: "), 1u);
    EXPECT_EQ(SdkWorld::Count(std::string("Vantor: Cannot Call StartOpenAdLogic because of the check.: ") + c.refused), 1u);
    // Either of the two lines may be written, so their counts are added: a second start would make
    // the sum 2 and none would leave it 0.
    EXPECT_EQ(SdkWorld::Count("Vantor: Call sent to Show MainMenu ") + SdkWorld::Count("SceneSwitchasyncOperation is Null "),
              1u)
        << "one controller started once";
  }
}

// Every consent answer ends with the main menu released; only an answer that forbids
// ad requests keeps Firebase (and with it the ads) unstarted.
TEST(SdkConsent, EveryAnswerReleasesTheMenu) {
  // The two errors are separate from permission: an update or form error with canRequestAds true
  // still starts Firebase. A null line means that no particular message is checked.
  struct Case {
    const char* updateError;
    const char* formError;
    bool canRequestAds;
    bool firebaseStarts;
    const char* line;
  } cases[] = {
      {"", "", true, true, nullptr},
      {"offline", "", true, true, "Vantor: Error in OnConsentInfoUpdated offline"},
      {"", "form failed", true, true, "error: form failed"},
      {"", "", false, false, "Vantor: Consent does not allow ad requests: starting without ads."},
  };
  for (const Case& c : cases) {
    services::ServiceProfile p = services::ServiceProfile::Default();
    p.consent.updateError = c.updateError;
    p.consent.formError = c.formError;
    p.consent.canRequestAds = c.canRequestAds;
    SdkWorld world(p);
    world.engine.CreateObject("AdmobOpenAds").AddComponent<AdmobOpenAds>();
    world.engine.CreateObject("MaxOpenAds").AddComponent<MaxOpenAds>();
    world.Start();
    // The splash must give way to the main menu in every row, including the one that forbids ads;
    // otherwise a refusal would hold the player there.
    EXPECT_TRUE(world.RunUntil([] { return engine::Scenes().activeSceneName() == "Loading"; }, 15))
        << "the player is stranded on the splash: " << c.line;
    EXPECT_EQ(world.Called("firebase.checkDependencies"), c.firebaseStarts);
    if (c.line) {
      size_t found = 0;
      // Compares whole formatted lines, where SdkWorld::Count would accept any record that merely
      // contains the text.
      for (const auto& r : engine::Log::Records()) found += engine::Log::Format(r) == c.line;
      EXPECT_EQ(found, 1u) << c.line;
    }
  }
}

// Answers that arrive on a worker are acted on only when the main thread runs its next frame.
TEST(SdkFirebase, DependencyAnswersAreActedOnTheMainThread) {
  // `effect` is a line that can only appear once the answer has been handled, so the moment it is
  // written shows when that happened.
  struct Case {
    bool available;
    const char* effect;
  } cases[] = {{false, "Could not resolve all Firebase dependencies: UnavailableOther"},
               {true, "Vantor: Custom Default Values Set."}};
  for (const Case& c : cases) {
    services::ServiceProfile p = services::ServiceProfile::Default();
    // Lets the service answer on its own thread while the main thread sleeps. With no latency the
    // answer is ready well before the next frame.
    p.freeRunning = true;
    p.firebase.available = c.available;
    p.firebase.dependencyLatency = 0;
    SdkWorld world(p);
    world.engine.CreateObject("SetFirebaseDefaults").AddComponent<SetFirebaseDefaults>();
    world.engine.CreateObject("Vantor_AppsFlyer").AddComponent<Vantor_AppsFlyer>();
    world.Start();
    ASSERT_TRUE(world.RunUntil([&] { return world.Called("firebase.checkDependencies"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the worker answers meanwhile
    // No frame has run during the sleep, so a line here would mean that the worker's thread
    // handled the answer itself.
    EXPECT_EQ(SdkWorld::Count(c.effect), 0u) << "acted on off the main thread: " << c.effect;
    world.Frame();
    EXPECT_EQ(SdkWorld::Count(c.effect), 1u) << c.effect;
    // AppsFlyer does not depend on Firebase and still starts, while Firebase stays unusable and
    // the start-up flag stays false.
    if (!c.available) {
      EXPECT_TRUE(world.Called("appsflyer.initSDK"));
      EXPECT_FALSE(FirebaseManager::Instance().canCallStartUpScene) << "the ads start without Firebase";
      EXPECT_FALSE(FirebaseManager::Instance().isFirebaseOkToUse());
    }
  }
}

// The client answers late: ByteBrew retries every 3 s while online, and gives up offline.
TEST(SdkByteBrew, RetriesUntilTheClientIsInitialised) {
  // With tries at about 0, 3, 6 and 9 s, a client ready after 0.5 s fails once and one ready after
  // 7 s fails three times. Offline, the first failure is also the last, so nothing is fetched.
  struct Case {
    double initLatency;
    bool online;
    size_t retries;
    bool fetched;
  } cases[] = {{0.5, true, 1, true}, {7.0, true, 3, true}, {7.0, false, 1, false}};
  for (const Case& c : cases) {
    services::ServiceProfile p = services::ServiceProfile::Default();
    p.bytebrew.initLatency = c.initLatency;
    SdkWorld world(p);
    // Goes offline before the helper starts, so its very first failure already finds no network.
    if (!c.online) world.Offline();
    StartWithByteBrew(world);
    world.Run(15);
    EXPECT_EQ(SdkWorld::Count("Vantor BB:: Remote Failed. Trying Again."), c.retries) << c.initLatency << c.online;
    // The start and end lines are each expected once, so a successful fetch must also end the
    // retries.
    EXPECT_EQ(SdkWorld::Count("Vantor BB:: Fetching Byte Brew Remote Values"), c.fetched ? 1u : 0u);
    EXPECT_EQ(SdkWorld::Count("Vantor BB:: Byte Brew Update End"), c.fetched ? 1u : 0u);
  }
}

TEST(SdkByteBrew, ASecondHelperGoesAndTheFirstStays) {
  SdkWorld world;
  StartWithByteBrew(world);
  world.Run(1);
  ByteBrewHelper* first = ByteBrewHelper::Instance();
  ASSERT_NE(first, nullptr);
  // Created active, unlike the first helper, so its own start-up runs and finds an instance
  // already in place.
  engine::Ref<engine::SceneObject> copy = &world.engine.CreateObject("ByteBrewHelperCopy");
  copy->AddComponent<ByteBrewHelper>();
  world.Run(1);
  EXPECT_FALSE(copy) << "the copy destroys itself";
  // The copy's removal must leave the shared instance pointing at the first helper, not at null or
  // at the destroyed copy.
  EXPECT_EQ(ByteBrewHelper::Instance(), first);
}

TEST(SdkFetch, LogsTheSummaryOfTheFetchedSettings) {
  testsupport::TempDir dir;
  // Only some settings are given; others in the summary, such as UserReviewLevelNo:7 and
  // ForceUpdate:True, are absent here and come from the values the SDK falls back on.
  SdkWorld world(WithTemplate(dir, TemplateWithConfig({{"SDKTestMode", true},
                                                       {"SDK_adTimerInter", 45},
                                                       {"SDKmaxWaitToShowOpenAd", 4},
                                                       {"SDKEnableQualityControl", true},
                                                       {"LogBannerAdData", true},
                                                       {"SDKAdBreakTimer", 120},
                                                       {"byPassCutomRateUsDialog", false}})));
  world.Start();
  ASSERT_TRUE(world.RunUntil([] { return engine::Log::Contains("FirebaseFetchData:Complete"); }));
  // The full text is compared, so adding, renaming or reordering a setting in the summary means
  // changing this string too. It shows the fetched 45, 4 and 120 in their places.
  EXPECT_EQ(SdkWorld::Count("Vantor: FirebaseFetchData:Complete: EnableLogs:True TestMode:True MoreBanner: True QC: True "
                            "AdTimer: 45S enableFirebaseLogs:True maxWaitToShowOpenAd:4 EnableReview:False "
                            "UserReviewLevelNo:7 ForceUpdate:True EnableNoInternetCheck:False logAdRequests:False "
                            "logBannerAdData:True EnableAdBreak:False AdBreakTimer:120 ByPassDialog:False "
                            "LogExEventstraAf:False"),
            1u);
  EXPECT_EQ(world.vantor->AdmobInterID, "ca-app-pub-3940256099942544/1033173712") << "test mode swaps the units";
}

// Logs switched off by the fetched configuration: from then on the SDK writes one line.
TEST(SdkFetch, LogsOffLeaveExactlyOneSdkLine) {
  testsupport::TempDir dir;
  SdkWorld world(WithTemplate(dir, TemplateWithConfig({{"SDKEnableLogs", false}})));
  world.Start();
  // Waits on the flag because the usual sign, the "FirebaseFetchData:Complete" line, is never
  // written once logs are off.
  ASSERT_TRUE(world.RunUntil([] { return !FirebaseManager::Instance().canCallStartUpScene; }));
  world.Run(0.5);
  // The rest proves nothing unless the fetched switch has really arrived, so the test stops here
  // if it has not.
  ASSERT_FALSE(world.vantor->EnableLogs);
  // These three calls and the ten seconds after them would normally write several lines, which
  // gives the switch something to silence.
  world.vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  world.vantor->ShowBanner(Placeholders::Menu, services::AdSize::Banner(), services::AdPosition::Top,
                           services::BannerPosition::TopCenter);
  world.vantor->StartOpenAdLogic("again");
  world.Run(10);
  const auto& records = engine::Log::Records();
  // Starts at size() to mean "not found"; the loop ends as soon as an index replaces it, so
  // `first` is the earliest match.
  size_t first = records.size();
  for (size_t i = 0; i < records.size() && first == records.size(); ++i)
    if (records[i].text == "Vantor: All Logs are Disabled") first = i;
  ASSERT_LT(first, records.size());
  size_t sdkLines = 0;
  // Counting begins at the "All Logs are Disabled" line itself, so a total of 1 means that no
  // prefixed line follows it.
  for (size_t i = first; i < records.size(); ++i) sdkLines += records[i].text.starts_with("Vantor: ");
  EXPECT_EQ(sdkLines, 1u);
  EXPECT_EQ(SdkWorld::Count("FirebaseFetchData:Complete"), 0u);
  EXPECT_EQ(SdkWorld::Count("SDK VERSION: Vantors_4.3"), 1u) << "lines written to the engine log directly still appear";
}

}  // namespace
}  // namespace sdk
