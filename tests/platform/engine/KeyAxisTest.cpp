/*
 * Feeds key and axis events to an engine, runs frames of fixed length and reads back the two
 * movement axes. Keys ramp an axis a step at a time, while a value set directly applies at once
 * and stays until something else moves it. Each case is a list of steps run on one engine, so a
 * step starts from the axis values and held keys the step before it left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

// Frames of 0.05 s: a keyboard axis moves kKeyAxisRate * 0.05 = 0.15 a frame.
constexpr double kDt = 0.05;

InputEvent Down(KeyCode k) { return {.type = InputEvent::Type::KeyDown, .key = k}; }
InputEvent Up(KeyCode k) { return {.type = InputEvent::Type::KeyUp, .key = k}; }
InputEvent Set(const char* axis, float v) { return {.type = InputEvent::Type::Axis, .name = axis, .value = v}; }

struct Step {
  std::vector<InputEvent> events;  // queued before the frames
  int frames;
  // Totals, not changes: D held for 1 frame gives 0.15, 3 more give 0.6, and 5 more would give
  // 1.35 but stop at 1.
  float horizontal, vertical;  // read after them
};
struct Case {
  const char* name;
  std::vector<Step> steps;
};

TEST(KeyAxisTest, KeysRampTheirAxesAndDirectValuesStayAsSet) {
  const Case cases[] = {
      {"a held key grows its axis to 1",
       {{{Down(KeyCode::D)}, 1, 0.15f, 0}, {{}, 3, 0.6f, 0}, {{}, 5, 1, 0}, {{}, 10, 1, 0}}},
      {"a release returns it to 0 as fast",
       {{{Down(KeyCode::RightArrow)}, 7, 1, 0}, {{Up(KeyCode::RightArrow)}, 2, 0.7f, 0}, {{}, 5, 0, 0}, {{}, 5, 0, 0}}},
      {"a reversal goes through 0 at once",
       {{{Down(KeyCode::D)}, 7, 1, 0}, {{Up(KeyCode::D), Down(KeyCode::A)}, 1, -0.15f, 0}, {{}, 6, -1, 0}}},
      {"a second key the other way takes the axis back to 0",
       {{{Down(KeyCode::W)}, 4, 0, 0.6f}, {{Down(KeyCode::DownArrow)}, 2, 0, 0.3f}, {{}, 3, 0, 0}}},
      {"each axis has its own keys",
       {{{Down(KeyCode::UpArrow), Down(KeyCode::LeftArrow)}, 2, -0.3f, 0.3f}, {{Up(KeyCode::LeftArrow)}, 1, -0.15f, 0.45f}}},
      {"an analog value is direct and stays",
       {{{Set("Horizontal", 0.5f), Set("Vertical", -1)}, 1, 0.5f, -1}, {{}, 20, 0.5f, -1},
        {{Set("Horizontal", -0.25f)}, 1, -0.25f, -1}}},
      {"a key grows the axis from the analog value",
       {{{Set("Horizontal", 0.5f)}, 1, 0.5f, 0}, {{Down(KeyCode::D)}, 2, 0.8f, 0}}},
      {"a value set after the keys is direct again",
       {{{Down(KeyCode::S)}, 7, 0, -1}, {{Up(KeyCode::S), Set("Vertical", 0.4f)}, 10, 0, 0.4f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so no held key or axis value leaks into the next one.
    Engine engine;
    int frame = 0;
    for (const Step& s : c.steps) {
      // Events only take effect in a frame, so a step queues all of its events before running any.
      for (const InputEvent& e : s.events) engine.input().Queue(e);
      for (int i = 0; i < s.frames; ++i) engine.RunFrame(kDt);
      frame += s.frames;
      EXPECT_NEAR(engine.input().GetAxis("Horizontal"), s.horizontal, 1e-5f) << "after frame " << frame;
      EXPECT_NEAR(engine.input().GetAxis("Vertical"), s.vertical, 1e-5f) << "after frame " << frame;
    }
  }
}

TEST(KeyAxisTest, TheRampRunsOnUnscaledTime) {
  Engine engine;
  // With scaled time stopped, two frames must still add 2 × 0.15 = 0.3.
  engine.time().timeScale = 0;
  engine.input().Queue(Down(KeyCode::D));
  for (int i = 0; i < 2; ++i) engine.RunFrame(kDt);
  EXPECT_NEAR(engine.input().GetAxis("Horizontal"), 0.3f, 1e-5f) << "a paused game's menus still steer";
}

}  // namespace
}  // namespace engine::test
