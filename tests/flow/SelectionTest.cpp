/*
 * Drives the vehicle and character selection screen through a running engine, with the ad network
 * replaced by a queue that the test empties by hand. The fixture enters the selection scene, then
 * starts the SDK object on the fake ad managers, so a reward takes effect only when CloseAll runs
 * the queued callback. Results are read from the screen's own objects, from the stored settings
 * and from the analytics journal. Settings and journal keep their contents when the scene is
 * started again, which is how the tests tell stored progress from progress held by the screen.
 */
#include <gtest/gtest.h>

#include "flow/CarSelectionManager.h"
#include "flow/PlayerSelection.h"
#include "flow/RotateOnClick.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/ui/UiQueries.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenes.h"
#include "scenes/VehicleCatalogue.h"
#include "sdk/FirebaseManager.h"
#include "sdk/Vantor.h"
#include "tests/sdk/SdkWorld.h"

namespace flow {
namespace {

// A loaded network: every rewarded ad is watched to the end when CloseAll runs.
class FilledAds : public sdk::InterstitialAdManager, public sdk::RewardedAdManager {
 public:
  // Interstitials are refused without keeping their action, so pending holds rewarded completions
  // only.
  bool ShowInterestitial(engine::Action) override { return false; }
  bool isInterestitialReadyToShow(sdk::Placeholders) override { return false; }
  // Reports the ad as shown but keeps the completion for later, which lets a test look at the
  // screen between the request and the reward. The second action is dropped, so these tests see
  // only ads that complete.
  bool showRewardedVideoAds(engine::Action onCompleted, engine::Action) override {
    pending.push_back(std::move(onCompleted));
    return true;
  }
  bool isRewardedVideoAdAvailable(sdk::Placeholders) override { return true; }
  // Runs the completions in the order they were requested, then forgets them, so a second call
  // does not pay the same reward again.
  void CloseAll() {
    for (auto& a : pending) a();
    pending.clear();
  }
  std::vector<engine::Action> pending;
};

class SelectionTest : public ::testing::Test {
 protected:
  // The journal and the accepted consent are in place before the scene starts, so anything the
  // scene sends or reads while starting already finds them.
  SelectionTest() {
    engine::Log::ClearRecords();
    engine::AnalyticsJournal::SetCurrent(&journal);
    engine::Settings().SetInt("PrivacyAccepted", 1);  // the player who reaches this screen has accepted it
    scenes::RegisterScenes(engine.scenes());
    engine.scenes().StartWith(scenes::kSelectionScene);
    vantor = &sdk::testing::StartKeptVantor(engine, ads);
  }
  // The current journal is a pointer to a member of this fixture. This body runs before the
  // members are destroyed, so the pointer is cleared while the journal still exists.
  ~SelectionTest() override { engine::AnalyticsJournal::SetCurrent(nullptr); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  // Asks for the instance at each call instead of caching it, because Reenter starts the scene
  // anew and the manager has to be looked up again afterwards.
  CarSelectionManager& Screen() {
    CarSelectionManager* m = CarSelectionManager::instance();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // Matches the exact name against the whole journal, which is not cleared between steps, so true
  // means sent at some point in this test and not necessarily by the last action.
  bool Sent(const std::string& event) const {
    for (const auto& e : journal.Entries())
      if (e.name == event) return true;
    return false;
  }
  // Begins a new visit without touching the settings, so whatever progress the screen then shows
  // must have been stored.
  void Reenter() {
    engine.scenes().StartWith(scenes::kSelectionScene);
    Frames(2);
  }
  engine::AnalyticsJournal journal;
  engine::Engine engine;
  FilledAds ads;
  sdk::Vantor* vantor = nullptr;
};

TEST_F(SelectionTest, ThreeAdsUnlockAndTheUnlockIsStoredButPartialProgressIsNot) {
  CarSelectionManager& m = Screen();
  m.CarSelect(2);  // the scene's car 2 needs three ads
  ASSERT_EQ(m._vehicleUnlockData->rewardsTarget, 3);
  EXPECT_TRUE(m.unlockBtn->activeSelf());
  EXPECT_FALSE(m.selectBtn->activeSelf());
  for (int i = 0; i < 3; ++i) {
    // WatchVideo only queues the reward; without CloseAll after it the count would not move.
    m.WatchVideo();
    ads.CloseAll();
  }
  // The key ends in the vehicle's number, so car 2 has its own count under RewardedWatched2.
  EXPECT_EQ(engine::Settings().GetInt("RewardedWatched2"), 3);
  EXPECT_TRUE(m.selectBtn->activeSelf());
  EXPECT_FALSE(m.unlockBtn->activeSelf());
  EXPECT_TRUE(m.confettiObj->activeSelf());
  // This is 182 frames of 1/60 s, about 3.03 s; the two spare frames keep the check clear of
  // rounding at the 3 s mark.
  Frames(3 * 60 + 2);
  EXPECT_FALSE(m.confettiObj->activeSelf()) << "the confetti goes after 3 s";

  // Two of car 8's three ads, then the screen is left.
  m.CarSelect(8);
  ASSERT_EQ(m._vehicleUnlockData->rewardsTarget, 3);
  for (int i = 0; i < 2; ++i) {
    m.WatchVideo();
    ads.CloseAll();
  }
  EXPECT_EQ(m.rewardWatched->text, "2");
  // HasKey is asked instead of GetInt because a stored zero must fail too: partial progress may
  // not write the key at all.
  EXPECT_FALSE(engine::Settings().HasKey("RewardedWatched8"));

  Reenter();
  CarSelectionManager& again = Screen();
  again.CarSelect(2);
  EXPECT_EQ(again.rewardWatched->text, "3");
  EXPECT_EQ(again.rewardTarget->text, "3");
  EXPECT_TRUE(again.selectBtn->activeSelf());
  again.CarSelect(8);
  EXPECT_EQ(again.rewardWatched->text, "0");
  EXPECT_TRUE(again.unlockBtn->activeSelf());
}

// The lists: each entry's name, a lock mark with the ads still to watch, the chosen one and
// the shown tab marked.
TEST_F(SelectionTest, ListEntriesShowNamesLocksAndTheChoice) {
  CarSelectionManager& m = Screen();
  // Finds an entry by its object's name and skips empty slots. An unknown name records a failure
  // and yields the first entry, so the reference still has something to bind to.
  const auto entry = [&](const char* name) -> VehicleListEntry& {
    for (const auto& e : m.listEntries)
      if (e && e->object().name() == name) return *e;
    ADD_FAILURE() << name;
    return *m.listEntries.front();
  };
  EXPECT_EQ(entry("Car2").object().GetComponentInChildren<engine::Text>(true)->text,
            std::string(scenes::CatalogueName(scenes::VehicleCategory::Car, 2)));
  m.CarSelect(2);
  EXPECT_EQ(entry("Car2").background->color, entry("Car2").chosenColor);
  EXPECT_EQ(entry("Car0").background->color, entry("Car0").normalColor);
  EXPECT_TRUE(entry("Car2").lockMark->activeSelf());
  EXPECT_EQ(entry("Car2").lockText->text, "Locked: 3 ads");
  EXPECT_FALSE(entry("Car0").lockMark->activeSelf()) << "a free car has no lock";
  for (int i = 0; i < 3; ++i) {
    m.WatchVideo();
    ads.CloseAll();
    // Here two of the three ads have been watched. A label counting the screen's own progress
    // would say one ad is left, but it stays at 3 until the third ad stores the count.
    if (i == 1) {
      EXPECT_EQ(entry("Car2").lockText->text, "Locked: 3 ads") << "only the stored count counts";
    }
  }
  EXPECT_FALSE(entry("Car2").lockMark->activeSelf()) << "unlocked";
  m.CarSelect(4);
  EXPECT_EQ(entry("Car2").background->color, entry("Car2").normalColor);
  EXPECT_EQ(entry("Car4").background->color, entry("Car4").chosenColor);

  engine::FindTapTarget(engine, "SkinPlayButton", std::nullopt)->Click();
  engine::Button* trucks = engine::FindTapTarget(engine, "MTrucksTab", std::nullopt);
  engine::Button* cars = engine::FindTapTarget(engine, "CarsTab", std::nullopt);
  ASSERT_TRUE(trucks && cars);
  // Copied by value before the tap, so it still holds the marked colour after the cars tab has
  // lost its mark.
  const engine::Color carsMarked = cars->object().GetComponent<engine::Image>()->color;
  EXPECT_NE(carsMarked, trucks->object().GetComponent<engine::Image>()->color);
  trucks->Click();
  EXPECT_EQ(trucks->object().GetComponent<engine::Image>()->color, carsMarked) << "the shown tab is marked";
  // No MTSelect was called: opening the tab is enough to choose its first entry.
  EXPECT_EQ(entry("Truck0").background->color, entry("Truck0").chosenColor);
}

TEST_F(SelectionTest, NextStoresEachCategorysKeysAndEvent) {
  struct Case {
    void (CarSelectionManager::*tab)();
    void (CarSelectionManager::*select)(int);
    // The number passed to select counts within its own tab, while vehicle is what gets stored.
    // Trucks are numbered after the 29 cars, so truck 1 is stored as 29 + 1 = 30. Trucks share
    // category 0 with the cars; bikes have their own key and category 1.
    int n;
    int vehicle, bike, category;
    const char* event;
  } cases[] = {
      {&CarSelectionManager::CarsBtn, &CarSelectionManager::CarSelect, 5, 5, 0, 0, "Selected_Vehicle_5"},
      {&CarSelectionManager::MTrucksBtn, &CarSelectionManager::MTSelect, 1, 30, 0, 0, "Selected_Vehicle_30"},
      {&CarSelectionManager::BikesBtn, &CarSelectionManager::BikeSelect, 4, 0, 4, 1, "Selected_Bike_4"},
  };
  for (const Case& c : cases) {
    Reenter();
    CarSelectionManager& m = Screen();
    // The cases expect zeros as well, and a key left unwritten could pass as 0. Starting both at
    // 99 shows that the zero was really stored.
    engine::Settings().SetInt("SelectedVehicle", 99);
    engine::Settings().SetInt("SelectedBike", 99);
    (m.*c.tab)();
    (m.*c.select)(c.n);
    m.NextBtn();
    EXPECT_EQ(engine::Settings().GetInt("SelectedVehicle"), c.vehicle) << c.event;
    EXPECT_EQ(engine::Settings().GetInt("SelectedBike"), c.bike) << c.event;
    EXPECT_EQ(engine::Settings().GetInt("Category"), c.category) << c.event;
    EXPECT_TRUE(Sent(c.event)) << c.event;
  }
  // Only the last case is followed into the game, since each earlier one is cut short by the next
  // Reenter. The 72 frames make 1.2 s.
  Frames(60 + 12);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Game");
}

TEST_F(SelectionTest, OutOfRangeEntriesAndMissingRecordsChangeNothing) {
  CarSelectionManager& m = Screen();
  m.CarSelect(3);
  // Valid cars run from 0 to 28, so 29 is the first number past the end; a select that clamped
  // would move away from car 3 and fail below.
  for (int n : {-1, 29, 1000}) m.CarSelect(n);
  m.MTSelect(6);
  m.BikeSelect(-2);
  m.OrbitCamProp(7);
  EXPECT_EQ(m.currentVehicle, 3);
  EXPECT_EQ(m.currentBike, 0);
  m._vehicleUnlockData.reset();
  m.VideoReward();  // a reward arriving with no record shown
  EXPECT_EQ(m.rewardWatched->text, "0");
}

TEST_F(SelectionTest, SkinIndexWrapsAndTheSuperheroNeedsItsAd) {
  PlayerSelection* p = engine.FindObjectOfType<PlayerSelection>();
  ASSERT_NE(p, nullptr);
  // There are two characters, so a step either way from 0 gives 1 and the next returns to 0.
  // Character 1 is the locked one, hence play is false exactly at index 1.
  struct Step {
    void (PlayerSelection::*op)();
    int index;
    bool play;
  } steps[] = {{&PlayerSelection::SwitchToRightPlayer, 1, false},
               {&PlayerSelection::SwitchToRightPlayer, 0, true},
               {&PlayerSelection::SwitchToLeftPlayer, 1, false},
               {&PlayerSelection::SwitchToLeftPlayer, 0, true}};
  for (const Step& s : steps) {
    (p->*s.op)();
    EXPECT_EQ(p->currentPlayerIndex, s.index);
    EXPECT_EQ(engine::Settings().GetInt("SelectedPlayer"), s.index);
    EXPECT_TRUE(p->players[static_cast<size_t>(s.index)]->activeSelf());
    // With two characters, 1 - index is the other one, which must be hidden.
    EXPECT_FALSE(p->players[static_cast<size_t>(1 - s.index)]->activeSelf());
    EXPECT_EQ(p->btnPlay->activeSelf(), s.play);
    EXPECT_EQ(p->btnUnlock->activeSelf(), !s.play);
  }
  // The steps above end on index 0, so one move to the right shows the locked character whose ad
  // is to be watched.
  p->SwitchToRightPlayer();
  p->AdUnlockSkin();
  ads.CloseAll();
  EXPECT_EQ(engine::Settings().GetInt("PlayerUnlockSkin"), 1);
  EXPECT_TRUE(p->btnPlay->activeSelf());
  EXPECT_TRUE(PlayerSelection::r_adWatched());
  EXPECT_TRUE(Sent("btn_unlocked_player"));
  // r_adWatched is read through the class, not through an object, so the new visit has to reset
  // it. The pointer p belongs to the earlier visit and is not used after this.
  Reenter();
  EXPECT_FALSE(PlayerSelection::r_adWatched()) << "a new visit to the screen starts without it";
}

// A press on the shown character turns it with the pointer's travel; its hint gives way while it turns.
TEST_F(SelectionTest, DraggingTheCharacterTurnsItAndTheHintWaitsTillTheRelease) {
  Frames(1);  // the drag's component has started; the camera looks at the character from the first frame
  engine::SceneObject* hint = engine::FindActiveByName(engine, "DragToRotateHint");
  ASSERT_NE(hint, nullptr);
  engine::SceneObject* character = engine.Find("Gangster");
  ASSERT_NE(character, nullptr);
  // Projects a point one unit above the character's origin through the main camera, so the press
  // follows the character if the scene's layout changes.
  const engine::Vector3 at =
      engine::Camera::main()->WorldToScreenPoint(character->transform().position() + engine::Vector3{0, 1, 0});
  // Queues one event and runs a frame so that it is handled. The offset dx is measured from the
  // press point, not from the previous event, so the release at 90 adds no further travel.
  const auto pointer = [&](engine::InputEvent::Type type, float dx) {
    engine.input().Queue({.type = type, .position = {at.x + dx, at.y}});
    Frames(1);
  };
  pointer(engine::InputEvent::Type::PointerDown, 0);
  EXPECT_FALSE(hint->activeSelf()) << "hidden while the character turns";
  pointer(engine::InputEvent::Type::PointerMove, 90);
  // A travel of 90 must turn the character by 90 degrees, within one degree. Angle gives the size
  // of the turn only, so its direction is not checked.
  EXPECT_NEAR(engine::Quaternion::Angle(character->transform().rotation(), engine::Quaternion::identity()), 90.f, 1.f);
  pointer(engine::InputEvent::Type::PointerUp, 90);
  EXPECT_TRUE(hint->activeSelf()) << "back once released";
}

}  // namespace
}  // namespace flow
