#pragma once
// The service sandboxes of one engine, configured by a service profile. Answers come
// after their latency in unscaled time: main-thread answers through the engine's queue,
// worker answers from a worker thread, which in the deterministic mode runs at a fixed
// point of the frame while the main thread waits, and in the free-running mode on its own.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/AdmobClient.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AppsFlyerClient.h"
#include "platform/services/ByteBrewClient.h"
#include "platform/services/ConsentClient.h"
#include "platform/services/FirebaseAppClient.h"
#include "platform/services/MaxClient.h"
#include "platform/services/MessagingClient.h"
#include "platform/services/NotificationsClient.h"
#include "platform/services/RemoteConfigClient.h"
#include "platform/services/ReviewClient.h"
#include "platform/services/ServiceProfile.h"
#include "platform/services/UpdateClient.h"

namespace services {

class ServiceHub : public engine::Subsystem {
 public:
  explicit ServiceHub(engine::Engine& engine);
  ~ServiceHub() override;

  /// The live engine's hub, made with the default profile on first use.
  static ServiceHub& Get();

  /// Replaces the profile; clients already asked keep their pending answers.
  void Configure(const ServiceProfile& profile);
  const ServiceProfile& profile() const { return profile_; }

  /// Ad: the main thread for the ad's own timers (its reward, a scripted click), which run on
  /// while the app's player loop stands still under it.
  enum class On { Main, Worker, Ad };
  /// Runs `fn` after `delaySeconds` of unscaled time on the chosen thread.
  void Schedule(double delaySeconds, On thread, std::function<void()> fn);
  /// Notes a client call (no secrets); thread-safe.
  void Record(std::string call);
  /// The calls noted, in order: all of a short run, the latest 2048 or more of a long one.
  std::vector<std::string> calls() const;
  static constexpr size_t kKeptCalls = 4096;

  ConsentClient& consent() { return *consent_; }
  FirebaseAppClient& firebaseApp() { return *firebaseApp_; }
  RemoteConfigClient& remoteConfig() { return *remoteConfig_; }
  AnalyticsClient& analytics() { return *analytics_; }
  MessagingClient& messaging() { return *messaging_; }
  ByteBrewClient& byteBrew() { return *byteBrew_; }
  AppsFlyerClient& appsFlyer() { return *appsFlyer_; }
  AndroidBridge& android() { return *android_; }
  ReviewClient& review() { return *review_; }
  UpdateClient& update() { return *update_; }
  NotificationsClient& notifications() { return *notifications_; }
  AdmobClient& admob() { return *admob_; }
  MaxClient& max() { return *max_; }

  engine::Engine& engine() { return engine_; }
  /// Delivers what is due; the engine calls it once a frame.
  void Animate(float) override { Deliver(false); }
  /// The same while the app's player loop stands still (a phone under a full-screen ad): the
  /// ad's own timers run at once; answers for the game wait in its queue.
  void DeliverWhilePaused() { Deliver(true); }

 private:
  struct Pending {
    double due;
    uint64_t order;
    On thread;
    std::function<void()> fn;
  };
  void Deliver(bool paused);

  engine::Engine& engine_;
  std::thread::id mainThread_;
  ServiceProfile profile_;
  std::mutex scheduleMutex_;  // free-running workers schedule too
  std::vector<Pending> pending_;
  double now_ = 0;  // the frame's unscaled time, readable by workers under the lock
  uint64_t nextOrder_ = 0;
  std::vector<std::thread> freeWorkers_;
  mutable std::mutex callsMutex_;
  std::vector<std::string> calls_;

  std::unique_ptr<ConsentClient> consent_;
  std::unique_ptr<FirebaseAppClient> firebaseApp_;
  std::unique_ptr<RemoteConfigClient> remoteConfig_;
  std::unique_ptr<AnalyticsClient> analytics_;
  std::unique_ptr<MessagingClient> messaging_;
  std::unique_ptr<ByteBrewClient> byteBrew_;
  std::unique_ptr<AppsFlyerClient> appsFlyer_;
  std::unique_ptr<AndroidBridge> android_;
  std::unique_ptr<ReviewClient> review_;
  std::unique_ptr<UpdateClient> update_;
  std::unique_ptr<NotificationsClient> notifications_;
  std::unique_ptr<AdmobClient> admob_;
  std::unique_ptr<MaxClient> max_;
};

/// Short way in for the SDK.
inline ServiceHub& Services() { return ServiceHub::Get(); }

}  // namespace services
