#pragma once
// A fresh engine with the SDK object on the service sandboxes: each test (or each row
// of a table) builds its own, so the SDK's state starts as in a new run.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ServiceHub.h"
#include "sdk/FirebaseManager.h"
#include "sdk/PlaceholderReader.h"
#include "sdk/Vantor.h"

namespace sdk::testing {

/// The SDK object as the splash leaves it for the game's screens: kept across scene loads, its
/// ads from `ads`, started and waited for until analytics may be used.
template <class Ads>
Vantor& StartKeptVantor(engine::Engine& e, Ads& ads) {
  engine::SceneObject& o = e.CreateObject("Vantor");
  auto* vantor = o.AddComponent<Vantor>();
  e.scenes().DontDestroyOnLoad(o);
  e.RunFrame(1.0 / 60);
  vantor->initVantor(services::AdPosition::Top, services::BannerPosition::TopCenter, false);
  vantor->setManagers(&ads, &ads);
  for (int i = 0; i < 600 && !FirebaseManager::Instance().isFirebaseOkToUse(); ++i) e.RunFrame(1.0 / 60);
  return *vantor;
}

class SdkWorld {
 public:
  explicit SdkWorld(const services::ServiceProfile& profile = services::ServiceProfile::Default()) {
    engine::Log::ClearRecords();
    engine::AnalyticsJournal::SetCurrent(&journal);
    services::Services().Configure(profile);
    // The splash scene's preload needs a main menu to load.
    engine.scenes().Register("Loading", [](engine::Scene&) {});
    // A player who has accepted the privacy policy: ads may be requested.
    engine.settings().SetInt("PrivacyAccepted", 1);
  }
  ~SdkWorld() { engine::AnalyticsJournal::SetCurrent(nullptr); }

  /// Creates the SDK object; `configure` runs before its first frame.
  template <typename F>
  Vantor* Start(F configure) {
    engine.BeginBuild();
    vantor = engine.CreateObject("Vantor").AddComponent<Vantor>();
    configure(*vantor);
    engine.EndBuild();
    Frame();
    return vantor;
  }
  Vantor* Start() {
    return Start([](Vantor&) {});
  }

  void Frame() { engine.RunFrame(1.0 / 60); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }
  /// Frames until `done` holds (at most `seconds`); false if it never did.
  template <typename F>
  bool RunUntil(F done, double seconds = 20) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool FirebaseReady() {
    return RunUntil([] { return FirebaseManager::Instance().isFirebaseOkToUse(); });
  }
  void Offline() {
    engine.application().reachabilityOverridden = true;
    engine.application().reachability = engine::Reachability::NotReachable;
  }

  static size_t Count(std::string_view text) {
    size_t n = 0;
    for (const auto& r : engine::Log::Records()) n += r.text.find(text) != std::string::npos;
    return n;
  }
  size_t Events(std::string_view name, std::string_view sink = "") const {
    size_t n = 0;
    for (const auto& e : journal.Entries()) n += e.name == name && (sink.empty() || e.service == sink);
    return n;
  }
  /// The "AdFormat" of each event `name` journaled for `sink`, in order.
  std::vector<std::string> AdFormatsOf(std::string_view name, std::string_view sink) const {
    std::vector<std::string> formats;
    for (const auto& e : journal.Entries())
      if (e.name == name && e.service == sink)
        for (const auto& p : e.params)
          if (p.name == "AdFormat") formats.push_back(std::get<std::string>(p.value));
    return formats;
  }
  bool Called(std::string_view prefix) const {
    for (const std::string& c : services::Services().calls())
      if (c.starts_with(prefix)) return true;
    return false;
  }

  engine::AnalyticsJournal journal;
  engine::Engine engine;
  Vantor* vantor = nullptr;
};

}  // namespace sdk::testing
