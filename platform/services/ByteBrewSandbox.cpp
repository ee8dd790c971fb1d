/*
 * The three event methods all go through journal, which marks an entry as kept or dropped by the
 * state of initialized_ at that moment; an event sent too early is not replayed later.
 * initialized_ is atomic because a worker sets it while other threads may read it.
 */
#include "platform/services/ByteBrewSandbox.h"

#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ServiceHub.h"

namespace services {

void ByteBrewSandbox::InitializeByteBrew() {
  hub_.Record("bytebrew.initialize");
  // initializing_ is not reset, so a repeated call is recorded but starts no second worker task.
  if (initializing_) return;
  initializing_ = true;
  hub_.Schedule(hub_.profile().bytebrew.initLatency, ServiceHub::On::Worker, [this] { initialized_.store(true); });
}

void ByteBrewSandbox::RemoteConfigsUpdated(std::function<void()> onUpdated) {
  hub_.Record("bytebrew.remoteConfigsUpdated");
  hub_.Schedule(0, ServiceHub::On::Main, std::move(onUpdated));
}

void ByteBrewSandbox::journal(const std::string& name, const Params& params) {
  // The flag is loaded once and the reason below tests e.kept, so the two agree even if the worker
  // finishes in between.
  engine::JournalEntry e{.service = "bytebrew", .name = name, .kept = initialized_.load()};
  for (const auto& [k, v] : params) e.params.push_back({k, v});
  if (!e.kept) e.dropReason = "ByteBrew is not initialised";
  engine::AnalyticsJournal::Current().Append(std::move(e));
}

void ByteBrewSandbox::NewCustomEvent(const std::string& name, const Params& params) { journal(name, params); }

void ByteBrewSandbox::NewProgressionEvent(const std::string& type, const std::string& environment,
                                          const std::string& stage) {
  journal("progression", {{"type", type}, {"environment", environment}, {"stage", stage}});
}

void ByteBrewSandbox::NewTrackedAdEvent(const std::string& type, const std::string& placement) {
  journal("ad", {{"type", type}, {"placement", placement}});
}

}  // namespace services
