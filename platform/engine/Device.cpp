/*
 * Builds device profiles from a built-in name or from JSON, and answers questions about screen,
 * quality, hardware and application. Named and FromJson both start from a default DeviceProfile
 * and override fields. FromJson throws inside its try block for a bad value and turns that into an
 * error text, so the caller gets a whole profile or none. The static functions at the end keep no
 * state of their own: they work on records held by the Engine, so a value set through one is seen
 * by the next reader.
 */
#include "platform/engine/Device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/InputFile.h"

namespace engine {

// An unknown name gives nullopt. "desktop" returns before the handheld settings are applied, so
// apart from its name it keeps the struct's defaults.
std::optional<DeviceProfile> DeviceProfile::Named(const std::string& name) {
  DeviceProfile p;
  p.name = name;
  if (name == "desktop") return p;
  p.deviceType = DeviceType::Handheld;
  p.pausesForFullScreenAds = true;
  p.utcOffsetMinutes = 60;
  // "Game" costs: low starts at 10 fps, under its tuner's floor of 20; mid and high run
  // above their raised floors (25 and 30) at the quality level their grade sets.
  if (name == "low") {
    p.sceneFrameSeconds = {{"Game", 0.1}};
    p.systemMemoryMB = 2048;
    p.graphicsMemoryMB = 512;
    p.processorCount = 4;
    p.processorFrequencyMHz = 1400;
    p.nativeWidth = 1280;
    p.nativeHeight = 720;
    return p;
  }
  if (name == "mid") {
    p.sceneFrameSeconds = {{"Game", 1.0 / 40}};
    p.systemMemoryMB = 4096;
    p.graphicsMemoryMB = 1024;
    p.processorCount = 8;
    p.processorFrequencyMHz = 2000;
    p.nativeWidth = 1920;
    p.nativeHeight = 1080;
    return p;
  }
  if (name == "high") {
    p.sceneFrameSeconds = {{"Game", 1.0 / 50}};
    p.systemMemoryMB = 8192;
    p.graphicsMemoryMB = 3072;
    p.processorCount = 8;
    p.processorFrequencyMHz = 2800;
    p.nativeWidth = 2400;
    p.nativeHeight = 1080;
    return p;
  }
  return std::nullopt;
}

namespace {

// A notch keeps clear one edge; opposite cutouts that meet in the middle leave no screen to lay out.
void CheckCutoutLeavesTheScreen(const DeviceProfile& p) {
  const auto check = [](const char* edges, int a, int b, int side, const char* along) {
    // Widened to 64 bits so that the doubled sum cannot overflow. Exactly half is refused too: on
    // a 720 px side, cutouts of 360 px fail and 359 px pass.
    if (2 * (static_cast<int64_t>(a) + b) >= side)
      throw std::invalid_argument("cutout " + std::string(edges) + " (" + std::to_string(a) + " + " +
                                  std::to_string(b) + " px) must leave more than half of the screen's " +
                                  std::to_string(side) + " px " + along);
  };
  check("left and right", p.cutout.left, p.cutout.right, p.screenWidth(), "width");
  check("top and bottom", p.cutout.top, p.cutout.bottom, p.screenHeight(), "height");
}

}  // namespace

std::optional<DeviceProfile> DeviceProfile::FromJson(const std::string& text, std::string& error) {
  // The false argument turns off parse exceptions, so bad text comes back as a discarded value.
  // Valid JSON that is no object, such as a list, gets the message without a syntax note.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    const std::string syntax = j.is_discarded() ? JsonSyntaxError(text) : "";
    error = "device profile is not a JSON object" + (syntax.empty() ? "" : " (" + syntax + ")");
    return std::nullopt;
  }
  DeviceProfile p;
  try {
    // An absent key leaves the default in place; a present one must be an integer that fits an
    // int.
    auto num = [&](const char* key, int& out) {
      if (!j.contains(key)) return;
      const nlohmann::json& v = j.at(key);
      if (!v.is_number_integer()) throw std::invalid_argument(std::string(key) + " must be an integer");
      int64_t n = v.get<int64_t>();
      // A large unsigned number would wrap in the signed read: 18446744073709551615 becomes -1 and
      // would pass the range check. INT64_MAX makes it fail.
      if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) n = INT64_MAX;
      if (n < INT32_MIN || n > INT32_MAX) throw std::invalid_argument(std::string(key) + " is out of range");
      out = static_cast<int>(n);
    };
    if (j.contains("name")) p.name = j.at("name").get<std::string>();
    num("systemMemoryMB", p.systemMemoryMB);
    num("graphicsMemoryMB", p.graphicsMemoryMB);
    num("processorCount", p.processorCount);
    num("processorFrequencyMHz", p.processorFrequencyMHz);
    const auto side = [&](const char* key, int& out) {
      num(key, out);
      // Tests the resulting value, so the default is covered as well. Sides of at least 1 keep the
      // pixel count that FrameSeconds divides by above zero.
      if (out < 1 || out > kMaxNativePixels)
        throw std::invalid_argument(std::string(key) + " must be a whole number of pixels from 1 to 16384");
    };
    side("nativeWidth", p.nativeWidth);
    side("nativeHeight", p.nativeHeight);
    num("utcOffsetMinutes", p.utcOffsetMinutes);
    if (j.contains("cutout")) {
      const nlohmann::json& c = j.at("cutout");
      if (!c.is_object()) throw std::invalid_argument("cutout must map edges (left, top, right, bottom) to pixels");
      // A misspelt edge is an error here, whereas an unknown key at the top level is ignored.
      for (const auto& [edge, value] : c.items())
        if (edge != "left" && edge != "top" && edge != "right" && edge != "bottom")
          throw std::invalid_argument("cutout edge \"" + edge + "\" is not left, top, right or bottom");
      const auto inset = [&](const char* edge, int& out) {
        if (!c.contains(edge)) return;
        const nlohmann::json& v = c.at(edge);
        // Numbers too big for int64_t read as negative and so fail the lower bound.
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 4096)
          throw std::invalid_argument(std::string("cutout.") + edge + " must be a whole number of pixels from 0 to 4096");
        out = static_cast<int>(v.get<int64_t>());
      };
      inset("left", p.cutout.left);
      inset("top", p.cutout.top);
      inset("right", p.cutout.right);
      inset("bottom", p.cutout.bottom);
    }
    auto seconds = [](const std::string& what, const nlohmann::json& v) {
      // A value given as a frame rate, such as 30, is outside the range and refused.
      if (!v.is_number() || !(v.get<double>() >= kMinFrameSeconds && v.get<double>() <= kMaxFrameSeconds))
        throw std::invalid_argument(what + " must be a number of seconds from 0.0001 to 1");
      return v.get<double>();
    };
    if (j.contains("defaultFrameSeconds")) p.defaultFrameSeconds = seconds("defaultFrameSeconds", j.at("defaultFrameSeconds"));
    if (j.contains("sceneFrameSeconds")) {
      const nlohmann::json& scenes = j.at("sceneFrameSeconds");
      if (!scenes.is_object()) throw std::invalid_argument("sceneFrameSeconds must map scene names to seconds");
      // One bad scene refuses the whole profile; the message names it, as in
      // sceneFrameSeconds.Game.
      for (const auto& [scene, v] : scenes.items()) p.sceneFrameSeconds[scene] = seconds("sceneFrameSeconds." + scene, v);
    }
    if (j.contains("deviceType")) {
      std::string t = j.at("deviceType").get<std::string>();
      if (t != "handheld" && t != "desktop") throw std::invalid_argument("deviceType must be \"handheld\" or \"desktop\"");
      p.deviceType = t == "handheld" ? DeviceType::Handheld : DeviceType::Desktop;
    }
    if (j.contains("pausesForFullScreenAds")) {
      if (!j.at("pausesForFullScreenAds").is_boolean()) throw std::invalid_argument("pausesForFullScreenAds must be true or false");
      p.pausesForFullScreenAds = j.at("pausesForFullScreenAds").get<bool>();
    }
    if (j.contains("orientation")) {
      std::string o = j.at("orientation").get<std::string>();
      if (o != "portrait" && o != "landscape") throw std::invalid_argument("orientation must be \"portrait\" or \"landscape\"");
      p.orientation = o == "portrait" ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    }
    if (j.contains("reachability")) {
      // The list replaces the default entries rather than adding to them, and an empty list leaves
      // none. Entries keep the order of the text; nothing here sorts them by time.
      p.reachability.clear();
      for (const auto& e : j.at("reachability")) {
        // A missing "value" or "at" makes at() throw, which ends in the catch below like the other
        // errors.
        std::string v = e.at("value").get<std::string>();
        Reachability r = v == "none"      ? Reachability::NotReachable
                         : v == "carrier" ? Reachability::ViaCarrierDataNetwork
                         : v == "wifi"    ? Reachability::ViaLocalAreaNetwork
                                          : throw std::invalid_argument("reachability value must be none, carrier or wifi");
        const nlohmann::json& at = e.at("at");
        if (!at.is_number() || !std::isfinite(at.get<double>())) throw std::invalid_argument("reachability \"at\" must be a number");
        p.reachability.push_back({at.get<double>(), r});
      }
    }
    // Must come after the sizes and the orientation are read, because cutouts are measured against
    // the turned screen: 1280 x 720 in portrait is 720 wide.
    CheckCutoutLeavesTheScreen(p);
  } catch (const std::exception& e) {
    error = std::string("device profile: ") + e.what();
    return std::nullopt;
  }
  // num checks just that a value fits an int, so zero and negative counts get this far.
  if (p.processorCount <= 0) {
    error = "device profile: processorCount must be positive";
    return std::nullopt;
  }
  return p;
}

// The native sides may come in either order: 1280 x 720 and 720 x 1280 both give 720 in portrait
// and 1280 otherwise.
int DeviceProfile::screenWidth() const {
  return orientation == ScreenOrientation::Portrait ? std::min(nativeWidth, nativeHeight)
                                                    : std::max(nativeWidth, nativeHeight);
}

int DeviceProfile::screenHeight() const {
  return orientation == ScreenOrientation::Portrait ? std::max(nativeWidth, nativeHeight)
                                                    : std::min(nativeWidth, nativeHeight);
}

double DeviceProfile::FrameSeconds(const std::string& scene, int width, int height, int qualityLevel) const {
  auto it = sceneFrameSeconds.find(scene);
  const double full = it != sceneFrameSeconds.end() ? it->second : defaultFrameSeconds;
  // Sizes below 1 count as 1, and multiplying in double avoids int overflow.
  const double pixels = static_cast<double>(std::max(width, 1)) * std::max(height, 1);
  const double native = static_cast<double>(nativeWidth) * nativeHeight;
  const double levelFactor = qualityLevel <= 0 ? 0.6 : qualityLevel == 1 ? 0.8 : 1.0;
  return std::clamp(full * pixels / native * levelFactor, kMinFrameSeconds, kMaxFrameSeconds);
}

namespace {
Engine& E() { return Engine::Get(); }
}  // namespace

int Screen::width() { return E().screen().width; }
int Screen::height() { return E().screen().height; }
void Screen::SetResolution(int w, int h, bool fs) {
  // A size that is not positive drops the whole request, the full-screen flag included.
  if (w <= 0 || h <= 0) return;
  E().screen().width = w;
  E().screen().height = h;
  E().screen().fullScreen = fs;
}
bool Screen::fullScreen() { return E().screen().fullScreen; }
void Screen::setFullScreen(bool on) { E().screen().fullScreen = on; }
ScreenOrientation Screen::orientation() { return E().screen().orientation; }
void Screen::setOrientation(ScreenOrientation o) { E().screen().orientation = o; }
int Screen::sleepTimeout() { return E().screen().sleepTimeout; }
void Screen::setSleepTimeout(int t) { E().screen().sleepTimeout = t; }

int QualitySettings::GetQualityLevel() { return E().quality().level; }
void QualitySettings::SetQualityLevel(int level) {
  QualityState& q = E().quality();
  // With three names, level 7 becomes 2. The list needs at least one name, as std::clamp requires
  // an upper bound that is not below the lower one.
  q.level = std::clamp(level, 0, static_cast<int>(q.names.size()) - 1);
}
int QualitySettings::levelCount() { return static_cast<int>(E().quality().names.size()); }
int QualitySettings::vSyncCount() { return E().quality().vSyncCount; }
void QualitySettings::setVSyncCount(int n) { E().quality().vSyncCount = std::clamp(n, 0, 4); }

// These answer from the engine's device record and do not query the hardware.
int SystemInfo::systemMemorySize() { return E().device().systemMemoryMB; }
int SystemInfo::graphicsMemorySize() { return E().device().graphicsMemoryMB; }
int SystemInfo::processorCount() { return E().device().processorCount; }
int SystemInfo::processorFrequency() { return E().device().processorFrequencyMHz; }
DeviceType SystemInfo::deviceType() { return E().device().deviceType; }

int Application::targetFrameRate() { return E().quality().targetFrameRate; }
// Stored as given, unlike the quality level and vSyncCount, which are clamped.
void Application::setTargetFrameRate(int fps) { E().quality().targetFrameRate = fps; }
Reachability Application::internetReachability() { return E().reachability(); }
void Application::Quit(const std::string& reason, int exitCode) {
  ApplicationState& a = E().application();
  // The first request wins: a later call changes neither the reason nor the exit code. This just
  // records the request and returns, so the caller's code runs on.
  if (a.quitRequested) return;
  a.quitRequested = true;
  a.quitReason = reason;
  a.exitCode = exitCode;
}
bool Application::isQuitting() { return E().application().quitRequested; }
void Application::OpenURL(const std::string& url) {
  ApplicationState& a = E().application();
  // The address is recorded, not opened. The list holds the last kRecentUrls entries and drops the
  // oldest, while openedUrlCount goes on counting.
  if (a.openedUrls.size() == ApplicationState::kRecentUrls) a.openedUrls.erase(a.openedUrls.begin());
  a.openedUrls.push_back(url);
  ++a.openedUrlCount;
}
bool Application::isMobilePlatform() { return E().device().deviceType == DeviceType::Handheld; }

}  // namespace engine
