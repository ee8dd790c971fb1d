#pragma once
// The Google Play in-app review flow: prepares a review ticket and launches the review
// dialog with it, one launch per ticket, pausing app-open ads around it.
#include "platform/engine/Component.h"
#include "platform/services/ReviewClient.h"

namespace sdk {

class GooglePlayReviewManager : public engine::Component {
 public:
  /// The live review manager, found in the loaded scenes on first use; null if none.
  static GooglePlayReviewManager* Instance();

  /// A review ticket is held.
  bool _playReviewInfo = false;
  services::ReviewClient* _reviewManager = nullptr;
  /// From the ad configuration, which the SDK object receives; refreshed from it at each use.
  bool EnableInAppReview = false;

  /// Prepares a review ticket.
  void loadData();
  /// Launches the review flow with the held ticket; false when disabled or without a ticket.
  bool ShowRateUsDialog();

  void OnCreated() override;

 private:
  bool enabled();
  engine::Routine LoadReview();
  engine::Routine LaunchReview();
};

}  // namespace sdk
