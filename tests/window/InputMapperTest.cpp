#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/GenericInput.h"
#include "platform/engine/Input.h"
#include "platform/window/InputMapper.h"

namespace window {
namespace {

SDL_Event Button(bool down, Uint8 button) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  return e;
}
SDL_Event Motion() {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  return e;
}

// A left drag that starts off the controls holds the look pad and moves "Mouse X"; one that a
// control took does not hold it; the right button is Mouse1 (aim).
TEST(InputMapperTest, LeftDragOffTheControlsHoldsTheLookPad) {
  for (bool onControl : {false, true}) {
    SCOPED_TRACE(onControl ? "on a control" : "on the scene");
    engine::InputState in;
    InputMapper mapper(in);
    mapper.SetPressOnControl(onControl);
    mapper.Handle(Button(true, SDL_BUTTON_LEFT), {100, 100});
    in.BeginFrame(1.f / 60);
    EXPECT_EQ(in.GetButton(engine::kLookPadButton), !onControl);
    EXPECT_TRUE(in.GetKey(engine::KeyCode::Mouse0)) << "the press is still the pointer's";
    mapper.Handle(Motion(), {130, 90});
    in.BeginFrame(1.f / 60);
    EXPECT_EQ(in.GetAxis("Mouse X"), 30.f);
    EXPECT_EQ(in.GetButton(engine::kLookPadButton), !onControl);
    mapper.Handle(Button(false, SDL_BUTTON_LEFT), {130, 90});
    in.BeginFrame(1.f / 60);
    EXPECT_FALSE(in.GetButton(engine::kLookPadButton)) << "released with the button";
    mapper.Handle(Button(true, SDL_BUTTON_LEFT), {130, 90});
    in.BeginFrame(1.f / 60);
    EXPECT_TRUE(in.GetButton(engine::kLookPadButton)) << "the next press, off the controls, holds it again";
  }
  engine::InputState in;
  InputMapper mapper(in);
  mapper.Handle(Button(true, SDL_BUTTON_RIGHT), {0, 0});
  in.BeginFrame(1.f / 60);
  EXPECT_TRUE(in.GetKey(engine::KeyCode::Mouse1));
  EXPECT_FALSE(in.GetButton(engine::kLookPadButton));
}

// The window's keys reach the axes through the engine's input, as a script's keydown does:
// a held W grows "Vertical" over the frames, and a release brings it back.
TEST(InputMapperTest, MovementKeysRampTheAxesThroughTheEnginesInput) {
  engine::InputState in;
  InputMapper mapper(in);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_W;
  mapper.Handle(e, {});
  in.BeginFrame(0.1f);
  EXPECT_NEAR(in.GetAxis("Vertical"), 0.3f, 1e-5f);
  in.BeginFrame(0.1f);
  EXPECT_NEAR(in.GetAxis("Vertical"), 0.6f, 1e-5f);
  e.type = SDL_KEYUP;
  mapper.Handle(e, {});
  in.BeginFrame(0.1f);
  EXPECT_NEAR(in.GetAxis("Vertical"), 0.3f, 1e-5f);
}

}  // namespace
}  // namespace window
