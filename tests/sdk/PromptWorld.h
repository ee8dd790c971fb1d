#pragma once
// The SDK object with the prompts' scene objects: the review manager, and the game's
// rate-us dialog built as the splash scene builds it (a container and one rating panel).
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/ui/Widgets.h"
#include "sdk/DailyNotification.h"
#include "sdk/EmptyStarModel.h"
#include "sdk/GooglePlayReviewManager.h"
#include "sdk/RateUSManager.h"
#include "tests/sdk/SdkWorld.h"

namespace sdk::testing {

class PromptWorld : public SdkWorld {
 public:
  explicit PromptWorld(const services::ServiceProfile& profile = services::ServiceProfile::Default())
      : SdkWorld(profile) {}

  /// Starts the SDK with its remote settings applied, then turns the review system on or off.
  void StartPrompts(bool reviewEnabled) {
    Start([&](Vantor& v) {
      review = engine.CreateObject("GooglePlayReviewManager").AddComponent<GooglePlayReviewManager>();
      BuildRateUs(v);
    });
    RunUntil([] { return Count("FirebaseFetchData:Complete") > 0; });
    vantor->EnableInAppReview = reviewEnabled;
  }

  /// A loaded review ticket, as initVantor's review-data load leaves it.
  bool LoadTicket() {
    review->loadData();
    return RunUntil([this] { return review->_playReviewInfo; });
  }

  /// The names of the journal's Firebase events, in the order sent.
  std::vector<std::string> FirebaseEvents() const {
    std::vector<std::string> names;
    for (const auto& e : journal.Entries())
      if (e.service == "firebase") names.push_back(e.name);
    return names;
  }

  engine::Button& Star(int count) { return *stars[static_cast<size_t>(count - 1)]; }

  GooglePlayReviewManager* review = nullptr;
  engine::SceneObject* container = nullptr;
  RateUSManager* panel = nullptr;
  std::vector<engine::Button*> stars;
  engine::Button* notNow = nullptr;
  engine::Button* close = nullptr;

 private:
  engine::Button* MakeButton(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& o = engine.CreateObject(name, &parent.transform());
    return o.AddComponent<engine::Button>();
  }

  void BuildRateUs(Vantor& v) {
    container = &engine.CreateObject("RateUsDialog");
    engine::SceneObject& p = engine.CreateObject("RatePanel", &container->transform());
    panel = p.AddComponent<RateUSManager>();
    panel->parentObj = container;
    for (int i = 1; i <= 5; ++i) {
      engine::Button* star = MakeButton("RateStar" + std::to_string(i), p);
      auto* model = star->object().AddComponent<EmptyStarModel>();
      model->manager = panel;
      model->currentIndex = i;
      stars.push_back(star);
      panel->filledStars.push_back(engine.CreateObject("FilledStar" + std::to_string(i), &star->object().transform()));
    }
    notNow = MakeButton("RateNotNowButton", p);
    panel->NotNowBtn = notNow;
    panel->NotNowButtonTxt = notNow->object().AddComponent<engine::Text>();
    close = MakeButton("RateCloseButton", p);
    panel->CloseBtn = close;
    container->SetActive(false);
    v.RateUsDialog = *container;
  }
};

}  // namespace sdk::testing
