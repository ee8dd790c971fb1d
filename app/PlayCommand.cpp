#include "app/PlayCommand.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/DemoScenario.h"
#include "app/HeadlessRun.h"
#include "app/ScenarioScript.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/ServiceProfile.h"
#include "platform/window/Window.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Pipes and /dev/stdin are fine; a directory would read as empty and is refused.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    error = "it is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    error = "read error";
    return false;
  }
  text = std::move(bytes).str();
  return true;
}

std::optional<engine::DeviceProfile> LoadDevice(const std::string& nameOrFile, std::string& error) {
  if (std::optional<engine::DeviceProfile> named = engine::DeviceProfile::Named(nameOrFile)) return named;
  std::string text;
  if (!ReadFile(nameOrFile, text, error)) {
    error = "--device " + nameOrFile + ": not low, mid, high or desktop, and not a readable file (" + error + ")";
    return std::nullopt;
  }
  std::optional<engine::DeviceProfile> p = engine::DeviceProfile::FromJson(text, error);
  if (!p) error = nameOrFile + ": " + error;
  return p;
}

// Lines logged before the file was open (a database moved aside) go in first, so the file holds the whole run.
bool OpenLogFile(const std::string& path, size_t firstRecord) {
  {
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!file) return false;
    const auto& records = engine::Log::Records();
    for (size_t i = firstRecord; i < records.size(); ++i) file << engine::Log::Format(records[i]) << '\n';
    if (!file) return false;
  }
  return engine::Log::SetFile(path);
}

// The log and the current journal are process-wide: put them back however the run ends.
struct ProcessStateReset {
  ProcessStateReset() = default;
  ProcessStateReset(const ProcessStateReset&) = delete;
  ProcessStateReset& operator=(const ProcessStateReset&) = delete;
  ~ProcessStateReset() {
    engine::AnalyticsJournal::SetCurrent(nullptr);
    engine::Log::SetFile("");
    engine::Log::SetConsole(false);
    engine::Log::SetCapture(true);
  }
};

int QuitStatus(int exitCode) { return exitCode > 0 && exitCode < 256 ? exitCode : kExitFailure; }

}  // namespace

void ConfigureEngine(engine::Engine& engine, const engine::DeviceProfile& device, uint64_t seed) {
  engine.setDevice(device);
  engine.random().Seed(seed);
  // No one can press a close control headless; the UTC origin keeps its fixed default.
  engine.overlays().setAutoClose(true);
}

int Play(const CommandLine& options, const std::string& dataDir, std::ostream& err) {
  // Everything that can be wrong with the arguments is reported before the data directory is touched.
  std::string scriptText(DemoScenario()), error;
  const std::string scriptName = options.script ? *options.script : "the built-in demo";
  if (options.script && !ReadFile(*options.script, scriptText, error)) {
    err << "citydrive: cannot read the script " << *options.script << " (" << error << ")\n";
    return kExitUsage;
  }
  const ParseResult script = ParseScript(scriptText);
  if (!script.ok()) {
    err << "citydrive: " << scriptName << ": " << script.error << "\n";
    return kExitUsage;
  }
  const std::optional<engine::DeviceProfile> device = LoadDevice(options.device, error);
  if (!device) {
    err << "citydrive: " << error << "\n";
    return kExitUsage;
  }
  std::optional<services::ServiceProfile> profile;
  if (!options.services.empty()) {
    profile = services::ServiceProfile::FromFile(options.services, error);
    if (!profile) {
      err << "citydrive: --services " << options.services << ": " << error << "\n";
      return kExitUsage;
    }
  }
  if (options.headless && options.screenshotSeconds) {
    err << "citydrive: --screenshot needs the window; it cannot be used with --headless\n";
    return kExitUsage;
  }

  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    err << "citydrive: cannot create the data directory " << dataDir << " (" << ec.message() << ")\n";
    return kExitFailure;
  }
  // Declared before the reset, which uninstalls it, and the engine, whose objects may still send events.
  engine::AnalyticsJournal journal;
  ProcessStateReset reset;
  const size_t firstRecord = engine::Log::Records().size();
  engine::Log::SetConsole(true);
  auto settings = std::make_unique<engine::StoredSettings>();
  const engine::StoredSettings::OpenResult opened = engine::StoredSettings::Open(dataDir + "/settings.db", *settings);
  if (!opened.ok()) {
    err << "citydrive: " << opened.error << "\n";
    return kExitFailure;
  }
  const std::string logFile = options.logFile.empty() ? dataDir + "/citydrive.log" : options.logFile;
  if (!OpenLogFile(logFile, firstRecord)) {
    err << "citydrive: cannot open the log file " << logFile << " (" << std::strerror(errno) << ")\n";
    return kExitFailure;
  }
  if (!journal.Open(options.journal.empty() ? dataDir + "/journal.jsonl" : options.journal, error)) {
    err << "citydrive: " << error << "\n";
    return kExitFailure;
  }
  engine::AnalyticsJournal::SetCurrent(&journal);

  engine::Engine engine;
  ConfigureEngine(engine, *device, options.seed);
  if (profile) engine.system<services::ServiceHub>().Configure(*profile);
  engine.setSettings(std::move(settings));
  HeadlessRun run(engine, options.frameDt, options.maxSeconds);
  std::unique_ptr<window::Window> window;
  if (!options.headless) {
    window = window::Window::Open(engine, {options.fullScreen, options.screenshotSeconds, options.screenshotFile}, error);
    if (window)
      run.Attach(*window);
    else
      err << "citydrive: " << error << ", running headless" << (options.screenshotSeconds ? " without a screenshot" : "")
          << "\n";
  }
  scenes::RegisterScenes(engine.scenes());
  engine.scenes().StartWith(scenes::kSplashScene);
  // The first frame starts the splash scene's components before the script acts on them.
  run.Step();
  ScriptRunner runner(run, journal, firstRecord);
  // A person plays the window: the demo runs only headless, and the window plays on after a script.
  if (std::string failure = runner.Run(run.windowed() && !options.script ? std::vector<ScriptCommand>{} : script.commands);
      !failure.empty()) {
    err << "citydrive: " << failure << "\n";
    return kExitFailure;
  }
  if (run.windowed() && !runner.quit()) {
    // The script's expectations are over: a long session keeps its log and journal in the files only.
    engine::Log::SetCapture(false);
    journal.SetKeepEntries(false);
  }
  while (run.windowed() && !runner.quit() && run.Step()) {
  }
  const engine::ApplicationState& app = engine.application();
  if (app.quitRequested && app.exitCode != 0) {
    err << "citydrive: "
        << (app.quitReason.empty() ? "the game quit with status " + std::to_string(app.exitCode) : app.quitReason)
        << "\n";
    return QuitStatus(app.exitCode);
  }
  return 0;
}

}  // namespace app
