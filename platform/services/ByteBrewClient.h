#pragma once
// ByteBrew analytics.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services {

class ByteBrewClient {
 public:
  virtual ~ByteBrewClient() = default;
  using Params = std::vector<std::pair<std::string, std::string>>;
  virtual void InitializeByteBrew() = 0;
  /// Readable from any thread; the client finishes initialising on a worker.
  virtual bool IsByteBrewInitialized() const = 0;
  /// `onUpdated` runs on the main thread once the remote configs are loaded.
  virtual void RemoteConfigsUpdated(std::function<void()> onUpdated) = 0;
  virtual void NewCustomEvent(const std::string& name, const Params& params = {}) = 0;
  /// `type` is "Started", "Completed" or "Failed".
  virtual void NewProgressionEvent(const std::string& type, const std::string& environment, const std::string& stage) = 0;
  /// `type` is "Interstitial", "Reward" or "Banner".
  virtual void NewTrackedAdEvent(const std::string& type, const std::string& placement) = 0;
};

}  // namespace services
