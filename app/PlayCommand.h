#pragma once
// `citydrive [options]`: opens the data directory, starts the engine at the splash
// scene and plays a scenario script (or the demo) on the headless clock.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScenarioScript.h"

namespace engine {
class Engine;
struct DeviceProfile;
}  // namespace engine

namespace app {

/// How long a headless run started with --scene and no script plays that scene, in unscaled seconds.
inline constexpr double kSceneSeconds = 60;

/// Returns the exit status; failures are one line on `err`. The bot's and the control listing's
/// lines go to `out`.
int Play(const CommandLine& options, const std::string& dataDir, std::ostream& out, std::ostream& err);

/// How long `--list-controls` waits, after the scene's first second, for a usable control on screen.
inline constexpr double kListControlsSettleSeconds = 20;

/// The script `--list-controls SCENE` runs: load the scene, let it settle, list, quit.
std::vector<ScriptCommand> ListControlsScript(const std::string& scene);

/// What a new engine needs before the first scene: the device, the seed, headless overlay rules.
void ConfigureEngine(engine::Engine& engine, const engine::DeviceProfile& device, uint64_t seed);

}  // namespace app
