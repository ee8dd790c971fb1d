#include "app/PlayCommand.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/DataDirectory.h"
#include "app/DemoScenario.h"
#include "app/HeadlessRun.h"
#include "app/MonkeyBot.h"
#include "app/Quoted.h"
#include "app/ScenarioScript.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InputFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/RemoteTemplate.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/ServiceProfile.h"
#include "platform/window/Window.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::optional<engine::DeviceProfile> LoadDevice(const std::string& nameOrFile, std::string& error) {
  if (std::optional<engine::DeviceProfile> named = engine::DeviceProfile::Named(nameOrFile)) return named;
  std::string text;
  if (!engine::ReadInputFile(nameOrFile, text, error)) {
    error = "--device " + nameOrFile + ": not low, mid, high or desktop, and not a readable file (" + error + ")";
    return std::nullopt;
  }
  std::optional<engine::DeviceProfile> p = engine::DeviceProfile::FromJson(text, error);
  if (!p) error = "--device " + nameOrFile + ": " + error;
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

namespace {

// What the arguments name, read and checked before the data directory is touched.
struct Inputs {
  std::vector<ScriptCommand> script;
  /// Empty for the user's script; else the name a built-in script's failure is told under,
  /// so that no error names a line the user never wrote.
  std::string builtIn;
  engine::DeviceProfile device;
  std::optional<services::ServiceProfile> services;
};

// Scene names are checked against the registry the run will use.
bool CheckScene(const char* option, const std::string& name, std::ostream& err) {
  engine::SceneManager known;
  scenes::RegisterScenes(known);
  if (known.Has(name)) return true;
  std::string names;
  for (const std::string& n : known.Names()) names += (names.empty() ? "" : ", ") + n;
  err << "citydrive: " << option << " " << Quoted(name) << ": no scene of that name (scenes: " << names << ")\n";
  return false;
}

std::optional<Inputs> ReadInputs(const CommandLine& options, const DataDirectory& data, std::ostream& err) {
  Inputs in;
  std::string error;
  if (options.script) {
    std::string text;
    if (!engine::ReadInputFile(*options.script, text, error)) {
      err << "citydrive: cannot read the script " << *options.script << " (" << error << ")\n";
      return std::nullopt;
    }
    ParseResult script = ParseScript(text);
    if (!script.ok()) {
      err << "citydrive: " << *options.script << ": " << script.error << "\n";
      return std::nullopt;
    }
    in.script = std::move(script.commands);
  } else if (options.listControls) {
    if (!CheckScene("--list-controls", *options.listControls, err)) return std::nullopt;
    in.script = ListControlsScript(*options.listControls);
    in.builtIn = "--list-controls " + *options.listControls;
  } else if (options.scene.empty()) {
    // A run started in a scene plays that scene; only one from the splash tours to the menu.
    in.script = ParseScript(DemoScenario()).commands;
    in.builtIn = "the built-in demo";
  }
  if (!options.scene.empty() && !CheckScene("--scene", options.scene, err)) return std::nullopt;
  for (const auto& [option, path] : {std::pair{"--log-file", &options.logFile}, std::pair{"--journal", &options.journal}})
    if (!path->empty() && data.IsStore(*path)) {
      err << "citydrive: " << option << " " << *path << " is the stored settings database of " << data.path()
          << "; name another file\n";
      return std::nullopt;
    }
  std::optional<engine::DeviceProfile> device = LoadDevice(options.device, error);
  if (!device) {
    err << "citydrive: " << error << "\n";
    return std::nullopt;
  }
  in.device = std::move(*device);
  if (!options.services.empty()) {
    in.services = services::ServiceProfile::FromFile(options.services, error);
    if (!in.services) {
      err << "citydrive: --services " << options.services << ": " << error << "\n";
      return std::nullopt;
    }
    // The template a profile names is outside input too: refused now rather than at the fetch.
    const std::string& path = in.services->firebase.remoteTemplate;
    std::string text;
    if (!path.empty() && (!engine::ReadInputFile(path, text, error) || !services::RemoteTemplate::Parse(text, error))) {
      err << "citydrive: --services " << options.services << ": remote template " << path << ": " << error << "\n";
      return std::nullopt;
    }
  }
  if (options.headless && !options.screenshots.empty()) {
    err << "citydrive: --screenshot needs the window; it cannot be used with --headless\n";
    return std::nullopt;
  }
  if (options.headless && (options.frameStats || options.noBatching)) {
    err << "citydrive: " << (options.frameStats ? "--frame-stats" : "--no-batching")
        << " needs the window; it cannot be used with --headless\n";
    return std::nullopt;
  }
  return in;
}

// How a session ended: the failure line (empty: none) or the game's own quit status.
struct SessionEnd {
  std::string failure;
  /// The screenshots the window could not write, one line each; they fail the run at its end.
  std::vector<std::string> screenshotFailures;
  bool quit = false;
  int exitCode = 0;
  std::string quitReason;
};

}  // namespace

std::vector<ScriptCommand> ListControlsScript(const std::string& scene) {
  std::vector<ScriptCommand> out;
  if (scene != scenes::kSplashScene) out.push_back({0, cmd::Load{scene}});
  out.push_back({0, cmd::ExpectLog{"scene loaded: " + scene, std::nullopt}});
  // A scene may open under a loading panel (the menu's lasts up to 13 s): the list waits for the screen.
  out.push_back({0, cmd::Wait{1}});
  out.push_back({0, cmd::ListControls{kListControlsSettleSeconds}});
  out.push_back({0, cmd::Quit{}});
  return out;
}

int Play(const CommandLine& options, const std::string& dataDir, std::ostream& out, std::ostream& err) {
  const DataDirectory data(dataDir);
  const std::optional<Inputs> inputs = ReadInputs(options, data, err);
  if (!inputs) return kExitUsage;
  // The bot and the control listing run headless: their own lines go to standard output.
  const bool headless = options.headless || options.monkeySeconds || options.listControls;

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
  engine::Log::SetConsole(!options.monkeySeconds && !options.listControls);
  const std::string dbPath = data.settings();
  auto settings = std::make_unique<engine::StoredSettings>();
  if (const engine::StoredSettings::OpenResult opened = engine::StoredSettings::Open(dbPath, *settings); !opened.ok()) {
    err << "citydrive: " << opened.error << "\n";
    return kExitFailure;
  }
  std::string error;
  const std::string logFile = options.logFile.empty() ? data.log() : options.logFile;
  if (!OpenLogFile(logFile, firstRecord)) {
    err << "citydrive: cannot open the log file " << logFile << " (" << std::strerror(errno) << ")\n";
    return kExitFailure;
  }
  if (!journal.Open(options.journal.empty() ? data.journal() : options.journal, error)) {
    err << "citydrive: " << error << "\n";
    return kExitFailure;
  }
  engine::AnalyticsJournal::SetCurrent(&journal);
  std::optional<MonkeyBot> bot;
  if (options.monkeySeconds) {
    bot.emplace(options.seed, *options.monkeySeconds, out);
    // A long run keeps its log and journal in the files only; the bot reads the log as it goes.
    journal.SetKeepEntries(false);
  }

  // One launch of the game; the bot relaunches it when the player quits, as a player would.
  auto session = [&]() -> SessionEnd {
    engine::Engine engine;
    ConfigureEngine(engine, inputs->device, options.seed);
    if (inputs->services) engine.system<services::ServiceHub>().Configure(*inputs->services);
    engine.setSettings(std::move(settings));
    std::unique_ptr<window::Window> window;
    if (!headless) {
      window::WindowOptions shown{.fullScreen = options.fullScreen, .screenshots = {}, .batching = !options.noBatching};
      for (const CommandLine::Screenshot& shot : options.screenshots) shown.screenshots.push_back({shot.seconds, shot.file});
      window = window::Window::Open(engine, shown, error);
      if (!window)
        err << "citydrive: " << error << ", running headless"
            << (options.screenshots.empty() ? "" : " without screenshots") << "\n";
    }
    // Without a script, a run started in a scene plays that scene: headless for a while, in the window until closed.
    const bool playsScene = !options.script && !options.listControls && !options.scene.empty();
    std::optional<double> limit = bot ? std::nullopt : options.maxSeconds;
    if (playsScene && !bot && !window && !limit) limit = kSceneSeconds;
    HeadlessRun run(engine, options.frameDt, limit);
    if (window) run.Attach(*window);
    scenes::RegisterScenes(engine.scenes());
    engine.scenes().StartWith(options.scene.empty() ? scenes::kSplashScene : options.scene);
    // The first frame starts the splash scene's components before the script acts on them.
    run.Step();
    SessionEnd end;
    if (bot) {
      end.failure = bot->Play(run);
    } else {
      ScriptRunner runner(run, journal, firstRecord);
      if (options.listControls) runner.setListing(&out);
      runner.setBuiltIn(inputs->builtIn);
      // A person plays the window: the demo runs only headless, and the window plays on after a script.
      end.failure = runner.Run(run.windowed() && !options.script ? std::vector<ScriptCommand>{} : inputs->script);
      if (end.failure.empty() && (run.windowed() || playsScene) && !runner.quit()) {
        // The script's expectations are over: a long session keeps its log and journal in the files only.
        engine::Log::SetCapture(false);
        journal.SetKeepEntries(false);
        while (run.Step()) {
        }
      }
    }
    const engine::ApplicationState& app = engine.application();
    end.quit = app.quitRequested;
    end.exitCode = app.exitCode;
    end.quitReason = app.quitReason;
    if (window) end.screenshotFailures = window->screenshotFailures();
    if (window && options.frameStats) out << "frame stats: " << window->frameStats().Line() << "\n";
    return end;
  };

  for (;;) {
    const SessionEnd end = session();
    for (const std::string& line : end.screenshotFailures) err << "citydrive: " << line << "\n";
    if (!end.failure.empty()) {
      err << "citydrive: " << end.failure << "\n";
      return kExitFailure;
    }
    if (end.quit && end.exitCode != 0) {
      err << "citydrive: "
          << (end.quitReason.empty() ? "the game quit with status " + std::to_string(end.exitCode) : end.quitReason)
          << "\n";
      return QuitStatus(end.exitCode);
    }
    if (!end.screenshotFailures.empty()) return kExitFailure;
    if (!bot || !end.quit || bot->done()) return 0;
    bot->Relaunched(end.quitReason);
    settings = std::make_unique<engine::StoredSettings>();
    if (const engine::StoredSettings::OpenResult opened = engine::StoredSettings::Open(dbPath, *settings); !opened.ok()) {
      err << "citydrive: " << opened.error << "\n";
      return kExitFailure;
    }
  }
}

}  // namespace app
