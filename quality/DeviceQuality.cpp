/*
 * Grades the device, restores a stored resolution and then trades resolution and quality level
 * against the measured frame rate. OnCreated grades first if the running engine has no grade yet,
 * then settles the original size that later scales are computed from. OnFrame smooths the frame
 * length and times how long the rate stays out of range, and AdjustResolution turns a full period
 * into one step. The step counter links these parts: a higher counter means a smaller picture, and
 * stored settings carry it and the chosen size into later gameplay scenes.
 */
#include "quality/DeviceQuality.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StoredSettings.h"
#include "platform/engine/Time.h"
#include "quality/TextLine.h"

namespace quality {

namespace {
constexpr const char* kGotOriginals = "GotOriginals";
constexpr const char* kOriginalWidth = "OriginalResolutionWidth";
constexpr const char* kOriginalHeight = "OriginalResolutionHeight";
constexpr const char* kStepWidth = "ScreenResolutionWidth";
constexpr const char* kStepHeight = "ScreenResolutionHeight";
constexpr const char* kStepCounter = "ScreenResolutionCounter";
constexpr const char* kLevelCounter = "QualityLevelCounter";
constexpr int kMaxCounter = 6;

// Maps the step counter to a share of the original size. Counters 4, 5 and 6 all give one half, so
// the last steps change the counter without shrinking the picture further.
float ScaleFor(int counter) {
  if (counter <= 0) return 0.95f;
  if (counter == 1) return 0.8f;
  if (counter == 2) return 0.7f;
  if (counter == 3) return 0.6f;
  return 0.5f;
}

// Held in the engine's context rather than in the component, so the component of the next scene
// finds `done` already set and skips grading.
struct Grading {
  DeviceQuality::GraphicLevelGPUBased grade = DeviceQuality::GraphicLevelGPUBased::Low;
  bool done = false;
};
}  // namespace

DeviceQuality::GraphicLevelGPUBased& DeviceQuality::graphicLevelGPUBased() {
  return engine::Engine::Get().context().get<Grading>().grade;
}
bool& DeviceQuality::OneTimeExecute() { return engine::Engine::Get().context().get<Grading>().done; }

const char* DeviceQuality::GradeName(GraphicLevelGPUBased grade) {
  switch (grade) {
    case GraphicLevelGPUBased::High: return "High";
    case GraphicLevelGPUBased::Standered: return "Standered";
    case GraphicLevelGPUBased::Low: return "Low";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Low";
}

void DeviceQuality::OnCreated() {
  if (!OneTimeExecute()) CheckDeviceState();
  engine::StoredSettings& s = engine::Settings();
  engine::Screen::setFullScreen(true);
  engine::Screen::setSleepTimeout(engine::Screen::NeverSleep);
  // The original size is measured once and then read back from settings, because on a later run
  // the screen may already have a reduced size, and scaling that again would shrink the picture
  // further each time.
  if (s.HasKey(kGotOriginals)) {
    screenWidth = static_cast<float>(s.GetInt(kOriginalWidth));
    screenHeight = static_cast<float>(s.GetInt(kOriginalHeight));
  } else {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    s.SetInt(kOriginalWidth, engine::Screen::width());
    s.SetInt(kOriginalHeight, engine::Screen::height());
    s.SetInt(kGotOriginals, 1);
  }
  if (thisSceneType == SceneType::Gameplay) {
    if (s.HasKey(kStepWidth)) engine::Screen::SetResolution(s.GetInt(kStepWidth), s.GetInt(kStepHeight), true);
    // A missing counter reads as 0, and clamping keeps a stored number outside 0 to 6 from
    // upsetting the step limits in OnFrame.
    counter = std::clamp(s.GetInt(kStepCounter, 0), 0, kMaxCounter);
  } else if (s.HasKey(kGotOriginals)) {
    engine::Screen::SetResolution(static_cast<int>(screenWidth), static_cast<int>(screenHeight), true);
  }
  FPS_BOX_WIDTH = engine::Screen::width();
  FPS_BOX_HEIGHT = static_cast<int>(std::floor(engine::Screen::height() * 0.07f));
}

void DeviceQuality::CheckDeviceState() {
  const int system = engine::SystemInfo::systemMemorySize();
  const int graphics = engine::SystemInfo::graphicsMemorySize();
  const int count = engine::SystemInfo::processorCount();
  const int frequency = engine::SystemInfo::processorFrequency();
  engine::Log::Info("graphicsMemorySize" + std::to_string(graphics));
  engine::Log::Info("processorFrequency" + std::to_string(frequency));
  engine::Log::Info("SystemMemory" + std::to_string(system));
  engine::Log::Info("processorCount" + std::to_string(count));
  // The score is the mean of the four figures as a percentage of MaxAvrageValue. With the default
  // limits a sum of 9900 reaches High and 6300 reaches Standered: 4096 + 1024 + 8 + 2000 = 7128
  // has the mean 1782 and scores 39.6, so Standered. The memory sizes and the frequency dominate;
  // the processor count hardly moves the result.
  const float score = static_cast<float>(system + graphics + count + frequency) * 0.25f * 100.f / MaxAvrageValue;
  graphicLevelGPUBased() = score >= HighLevelAvrage       ? GraphicLevelGPUBased::High
                         : score >= StandardLevelAvrage ? GraphicLevelGPUBased::Standered
                                                        : GraphicLevelGPUBased::Low;
  engine::Log::Info(std::string("Final Level : ") + GradeName(graphicLevelGPUBased()));
  // A desktop device gets its grade too, but keeps its quality level and frame rate limits.
  if (engine::SystemInfo::deviceType() != engine::DeviceType::Desktop) {
    if (graphicLevelGPUBased() == GraphicLevelGPUBased::High) {
      engine::QualitySettings::SetQualityLevel(2);
      minFpsThresshold += 10;
      maxFpsThresshold += 10;
    } else if (graphicLevelGPUBased() == GraphicLevelGPUBased::Standered) {
      engine::QualitySettings::SetQualityLevel(1);
      minFpsThresshold += 5;
      maxFpsThresshold += 5;
    }
  }
  OneTimeExecute() = true;
}

void DeviceQuality::OnStarted() {
  engine::QualitySettings::setVSyncCount(0);
  // About 30 fixed steps per second, half the frame rate requested below.
  engine::Time::setFixedDeltaTime(0.0334f);
  if (engine::Application::targetFrameRate() != 60) engine::Application::setTargetFrameRate(60);
  if (engine::SceneObject* c = canvasObject.get()) c->SetActive(showFps);
}

void DeviceQuality::OnFrame() {
  // The real frame length: a slowed game must not read as a fast device.
  const float frameTime = engine::Time::unscaledDeltaTime();
  // Moves the average a tenth of the way towards the newest frame, so one long frame barely shows.
  // It starts from 0 and therefore reads too fast at first: with steady 20 ms frames it holds 2 ms
  // after one frame and about 13 ms after ten.
  deltaTime += (frameTime - deltaTime) * 0.1f;
  // Guards the division while the average is still zero.
  if (deltaTime > 0) {
    currentFrameRate = 1.f / deltaTime;
    msec = deltaTime * 1000.f;
    if (thisSceneType == SceneType::Gameplay) {
      if (currentFrameRate < minFpsThresshold) {
        CountOutOfRange(frameTime);
        if (fpsTimer >= timerForFPS_Low) {
          fpsTimer = 0;
          // Counter 6 is the end of the scale; the timer restarts there, but nothing is lowered.
          if (counter <= 5) AdjustResolution(AdjustmentType::Decrese);
        }
      } else if (clampFps && currentFrameRate > maxFpsThresshold) {
        CountOutOfRange(frameTime);
        if (fpsTimer >= timerForFPS_Low) {
          fpsTimer = 0;
          if (counter >= 6) {
            // From 6 the counter drops twice: to 5 here, which AdjustResolution stores and scales
            // by, and then to 4 inside it.
            counter -= 1;
            AdjustResolution(AdjustmentType::Increse);
          } else if (counter >= 1) {
            AdjustResolution(AdjustmentType::Increse);
          }
        }
      } else {
        fpsTimer = 0;
      }
    }
  }
  if (showFps) ShowFpsInCorner();
}

void DeviceQuality::CountOutOfRange(float frameTime) {
  // A paused or slowed game neither adds nor resets.
  if (engine::Time::timeScale() >= 1.f) fpsTimer += frameTime;
}

// Applies the scale of the current counter first and moves the counter afterwards, so the counter
// names the step to be applied next. With an original size of 1920x1080 and counter 1, a decrease
// sets and stores 1536x864, stores 1 and leaves 2.
void DeviceQuality::AdjustResolution(AdjustmentType adjustmentType) {
  const bool down = adjustmentType == AdjustmentType::Decrese;
  // Each applied change arms this flag, and the next decrease only clears it. A further drop thus
  // needs two full periods, 10 s with the default timer, which gives the last change time to take
  // effect. Increases ignore the flag but arm it too.
  if (down && changeToTerrain) {
    changeToTerrain = false;
    return;
  }
  engine::StoredSettings& s = engine::Settings();
  // Saved before the counter moves, so the stored counter belongs to the width and height stored
  // below.
  s.SetInt(kStepCounter, counter);
  const float scale = ScaleFor(counter);
  s.SetInt(kLevelCounter, counter);
  // Counters 0 and 1 change the resolution alone and leave the quality level as it is.
  if (counter == 2 || counter == 3) engine::QualitySettings::SetQualityLevel(1);
  if (counter >= 4) engine::QualitySettings::SetQualityLevel(0);
  counter = std::clamp(counter + (down ? 1 : -1), 0, kMaxCounter);
  // Computed from the original size, not the current one, so successive scales do not multiply.
  const int w = static_cast<int>(std::floor(screenWidth * scale));
  const int h = static_cast<int>(std::floor(screenHeight * scale));
  engine::Screen::SetResolution(w, h, true);
  s.SetInt(kStepWidth, w);
  s.SetInt(kStepHeight, h);
  FPS_BOX_WIDTH = w;
  FPS_BOX_HEIGHT = static_cast<int>(std::floor(engine::Screen::height() * 0.07f));
  changeToTerrain = true;
}

void DeviceQuality::UseOptimalResolution() {
  engine::StoredSettings& s = engine::Settings();
  // The width key vouches for the height too, since AdjustResolution writes both together. Without
  // it the resolution stays as it is.
  if (s.HasKey(kStepWidth)) engine::Screen::SetResolution(s.GetInt(kStepWidth), s.GetInt(kStepHeight), true);
}

void DeviceQuality::UseOriginalResolution() {
  engine::StoredSettings& s = engine::Settings();
  if (s.HasKey(kGotOriginals)) engine::Screen::SetResolution(s.GetInt(kOriginalWidth), s.GetInt(kOriginalHeight), true);
}

// Forgets the steps taken so far and returns to the original size. The stored height can stay,
// because it is read only when the width key exists.
void DeviceQuality::QualityChange() {
  engine::StoredSettings& s = engine::Settings();
  if (s.HasKey(kGotOriginals)) {
    engine::Screen::SetResolution(s.GetInt(kOriginalWidth), s.GetInt(kOriginalHeight), true);
    s.DeleteKey(kStepWidth);
    s.DeleteKey(kStepCounter);
  }
  counter = 0;
  fpsTimer = 0;
}

// Moves the counter alone: nothing is resized or stored until the next AdjustResolution. Decrese
// raises it because higher counters mean lower resolution.
void DeviceQuality::CounterUpdate(AdjustmentType adjustmentType) {
  counter = std::clamp(counter + (adjustmentType == AdjustmentType::Decrese ? 1 : -1), 0, kMaxCounter);
}

// Returns the counter of the last applied step; 0 can also mean that no step was ever stored.
int DeviceQuality::GetLevelSetting() const { return engine::Settings().GetInt(kLevelCounter, 0); }

// Shows the original size in brackets and the current one after it, so the two can be compared.
// Does nothing without a text widget.
void DeviceQuality::ShowFpsInCorner() {
  engine::Text* t = fpsText.get();
  if (!t) return;
  TextLine line;
  line << "MS:";
  line.Shortest(msec) << " FPS:";
  line.Rounded(currentFrameRate, 0) << " :  Level " << counter << " : (";
  line.Shortest(screenWidth) << "x";
  line.Shortest(screenHeight) << ") : " << engine::Screen::width() << "x" << engine::Screen::height();
  line.SetIfChanged(t->text);
}

}  // namespace quality
