#pragma once
// `citydrive [options]`: opens the data directory, starts the engine at the splash
// scene and plays a scenario script (or the demo) on the headless clock.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Engine;
struct DeviceProfile;
}  // namespace engine

namespace app {

/// Returns the exit status; failures are one line on `err`.
int Play(const CommandLine& options, const std::string& dataDir, std::ostream& err);

/// What a new engine needs before the first scene: the device, the seed, headless overlay rules.
void ConfigureEngine(engine::Engine& engine, const engine::DeviceProfile& device, uint64_t seed);

}  // namespace app
