#pragma once
// AppLovin MAX's full-screen formats: ads are held per ad unit, and every notification
// carries the ad unit id it is about.
#include <functional>
#include <string>

#include "platform/services/AdTypes.h"

namespace services {

enum class MaxFormat { Interstitial, Rewarded };

struct MaxListener {
  using Info = std::function<void(const std::string& adUnitId, const AdInfo&)>;
  Info loaded, displayed, clicked, hidden, revenuePaid, rewardReceived;
  std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
  std::function<void(const std::string& adUnitId, const std::string& error, const AdInfo&)> displayFailed;
};

class MaxClient {
 public:
  virtual ~MaxClient() = default;
  /// Notifications of one format; they stay attached for the client's life.
  virtual void AddListener(MaxFormat format, MaxListener listener) = 0;
  /// A load while the unit loads or holds an ad does nothing.
  virtual void Load(MaxFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(MaxFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(MaxFormat format, const std::string& adUnitId) = 0;
};

}  // namespace services
