/*
 * Creates the service sandboxes and runs the clock their answers wait on. Schedule queues a
 * callback with its due time, and Deliver takes out what is due and hands it to the engine's
 * queue, a worker thread or, for ad timers during a pause, runs it directly. Free-running worker
 * callbacks skip that queue and sleep on threads of their own. One mutex guards the scheduling
 * state and another the call log.
 */
#include "platform/services/ServiceHub.h"

#include <algorithm>
#include <chrono>

#include "platform/services/AdmobSandbox.h"
#include "platform/services/AndroidBridgeSandbox.h"
#include "platform/services/AppsFlyerSandbox.h"
#include "platform/services/ByteBrewSandbox.h"
#include "platform/services/ConsentSandbox.h"
#include "platform/services/FirebaseAnalyticsSandbox.h"
#include "platform/services/FirebaseAppSandbox.h"
#include "platform/services/MaxSandbox.h"
#include "platform/services/MessagingSandbox.h"
#include "platform/services/NotificationsSandbox.h"
#include "platform/services/RemoteConfigSandbox.h"
#include "platform/services/ReviewSandbox.h"
#include "platform/services/UpdateSandbox.h"

namespace services {

// The constructing thread is remembered as the main thread, so the hub has to be created there.
ServiceHub::ServiceHub(engine::Engine& engine)
    : engine_(engine),
      mainThread_(std::this_thread::get_id()),
      profile_(ServiceProfile::Default()),
      consent_(std::make_unique<ConsentSandbox>(*this)),
      firebaseApp_(std::make_unique<FirebaseAppSandbox>(*this)),
      remoteConfig_(std::make_unique<RemoteConfigSandbox>(*this)),
      analytics_(std::make_unique<FirebaseAnalyticsSandbox>()),
      messaging_(std::make_unique<MessagingSandbox>(*this)),
      byteBrew_(std::make_unique<ByteBrewSandbox>(*this)),
      appsFlyer_(std::make_unique<AppsFlyerSandbox>(*this)),
      android_(std::make_unique<AndroidBridgeSandbox>(*this)),
      review_(std::make_unique<ReviewSandbox>(*this)),
      update_(std::make_unique<UpdateSandbox>(*this)),
      notifications_(std::make_unique<NotificationsSandbox>(*this)),
      admob_(std::make_unique<AdmobSandbox>(*this)),
      max_(std::make_unique<MaxSandbox>(*this)) {}

// The lock is released before each join because a worker's callback may itself call Schedule,
// which needs it and may add another thread; hence the list is checked again each time round. The
// clients are members and outlive this loop.
ServiceHub::~ServiceHub() {
  for (;;) {
    std::thread t;
    {
      std::lock_guard<std::mutex> lock(scheduleMutex_);
      if (freeWorkers_.empty()) break;
      t = std::move(freeWorkers_.back());
      freeWorkers_.pop_back();
    }
    t.join();
  }
}

ServiceHub& ServiceHub::Get() { return engine::Engine::Get().system<ServiceHub>(); }

void ServiceHub::Configure(const ServiceProfile& profile) { profile_ = profile; }

void ServiceHub::Schedule(double delaySeconds, On thread, std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(scheduleMutex_);
  if (thread == On::Worker && profile_.freeRunning) {
    const auto wait = std::chrono::duration<double>(delaySeconds);
    // This wait is in real time and does not follow the engine's clock.
    freeWorkers_.emplace_back([wait, fn = std::move(fn)] {
      std::this_thread::sleep_for(wait);
      fn();
    });
    return;
  }
  // Other threads use the time saved by the last Deliver instead of asking the engine: with now_
  // at 10.0, a delay of 0.5 is due at 10.5.
  const double now = std::this_thread::get_id() == mainThread_ ? engine_.time().unscaledTime : now_;
  pending_.push_back({now + delaySeconds, nextOrder_++, thread, std::move(fn)});
}

void ServiceHub::Deliver(bool paused) {
  // Due entries are moved out under the lock and run after it is released, since they may call
  // Schedule. Whatever they add waits for a later Deliver, even with no delay.
  std::vector<Pending> due;
  {
    std::lock_guard<std::mutex> lock(scheduleMutex_);
    now_ = engine_.time().unscaledTime;
    const double now = now_;
    // Entries still waiting stay in front; one due exactly now counts as due.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
  }
  // Delays of 0.2 and 0.1 queued together run 0.1 first even if both fall in one frame; equal
  // times keep the order of scheduling.
  std::sort(due.begin(), due.end(),
            [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (Pending& p : due) {
    // A posted callback would wait until the player loop resumes, so the ad's timer is called
    // right here.
    if (p.thread == On::Ad && paused) {
      p.fn();
    } else if (p.thread != On::Worker) {
      engine_.Post(std::move(p.fn));
    } else {
      // A real worker thread, joined at once: the answer's point in the frame is fixed.
      std::thread worker(std::move(p.fn));
      worker.join();
    }
  }
}

void ServiceHub::Record(std::string call) {
  std::lock_guard<std::mutex> lock(callsMutex_);
  // The 4097th entry pushes out the oldest 2048, leaving 2049.
  calls_.push_back(std::move(call));
  // A session of hours must not grow: past the limit the older half goes.
  if (calls_.size() > kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
}

std::vector<std::string> ServiceHub::calls() const {
  std::lock_guard<std::mutex> lock(callsMutex_);
  return calls_;
}

}  // namespace services
