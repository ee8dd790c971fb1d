/*
 * Tests one logical control bound to three names, one each for keyboard, joystick and mobile, with
 * a shared static device choosing which is read. Tests queue raw input events, run a frame so that
 * the engine takes them in, and then read the control as a button and as an axis. They cover press
 * and release edges, axes that act as buttons, and names or devices changed between reads.
 */
#include <gtest/gtest.h>

#include "platform/engine/GenericInput.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

class GenericInputTest : public EngineTest {
 protected:
  // The device is static and outlives the test, so it is put back for whatever runs next in this
  // process.
  ~GenericInputTest() override { GenericInput::device = GenericInput::Device::Keyboard; }
  void Queue(InputEvent e) { engine.input().Queue(std::move(e)); }
  struct Reading {
    bool held, down, up;
    float axis;
  };
  // Runs one frame, so events queued before the call become visible, then takes all four readings
  // within that frame.
  Reading Frame(GenericInput& in) {
    Frames(1);
    const bool down = in.GetButtonDown();
    const bool up = in.GetButtonUp();
    return {in.GetButton(), down, up, in.GetAxis()};
  }
};

// Goes through press, hold and release for each device. The edges must show for one frame only:
// down in the frame of the press, neither while held, up in the frame of the release.
TEST_F(GenericInputTest, EachDeviceReadsItsOwnBinding) {
  struct Case {
    GenericInput::Device device;
    InputEvent press, release;
  } cases[] = {
      {GenericInput::Device::Keyboard, {.type = InputEvent::Type::KeyDown, .key = KeyCode::R},
       {.type = InputEvent::Type::KeyUp, .key = KeyCode::R}},
      {GenericInput::Device::Joystick, {.type = InputEvent::Type::ButtonDown, .name = "LB"},
       {.type = InputEvent::Type::ButtonUp, .name = "LB"}},
      {GenericInput::Device::Mobile, {.type = InputEvent::Type::ButtonDown, .name = "Reload"},
       {.type = InputEvent::Type::ButtonUp, .name = "Reload"}},
  };
  for (const Case& c : cases) {
    GenericInput::device = c.device;
    // The names are in the order keyboard, joystick, mobile. All three are the same in every case,
    // so only the device decides which event counts.
    GenericInput reload("R", "LB", "Reload");
    SCOPED_TRACE(reload.name());
    Queue(c.press);
    Reading r = Frame(reload);
    EXPECT_TRUE(r.held && r.down && !r.up);
    EXPECT_EQ(r.axis, 1.f) << "a held button reads as 1";
    r = Frame(reload);
    EXPECT_TRUE(r.held && !r.down);
    Queue(c.release);
    r = Frame(reload);
    EXPECT_TRUE(!r.held && !r.down && r.up);
    EXPECT_EQ(r.axis, 0.f);
  }
  GenericInput::device = GenericInput::Device::Keyboard;
  GenericInput other("R", "LB", "Reload");
  Queue({.type = InputEvent::Type::ButtonDown, .name = "LB"});
  EXPECT_FALSE(Frame(other).held) << "the keyboard does not read the joystick's binding";
}

TEST_F(GenericInputTest, AxisReadAsButtonFiresOnceWhileItsInputIsInUse) {
  GenericInput::device = GenericInput::Device::Joystick;
  // With these flags the trigger is read as an axis that also answers as a button.
  GenericInput shot("Mouse0", "RT", "RT", true, true);
  ASSERT_TRUE(shot.isAxis());
  struct Step {
    float value;
    // A press is a change from rest, not a level: 0.8 gives the down edge, 1 only holds, 0 gives
    // the up edge, and the second 0 gives nothing. The last step, 0.3, shows that a partial pull
    // counts as a press and that the control is ready again after its release.
    bool held, down, up, inUse;
  } steps[] = {{0, false, false, false, false}, {0.8f, true, true, false, true}, {1, true, false, false, true},
               {0, false, false, true, false},  {0, false, false, false, false}, {0.3f, true, true, false, true}};
  for (const Step& s : steps) {
    Queue({.type = InputEvent::Type::Axis, .name = "RT", .value = s.value});
    const Reading r = Frame(shot);
    EXPECT_EQ(r.held, s.held) << s.value;
    EXPECT_EQ(r.down, s.down) << s.value;
    EXPECT_EQ(r.up, s.up) << s.value;
    // The axis keeps its raw value, 0.8 or 0.3, instead of the 1 that a held button reads as.
    EXPECT_EQ(r.axis, s.value);
    EXPECT_EQ(shot.isAxisInUse(), s.inUse) << s.value;
    // Asking must not use up the edge. Frame has already read it once, so a control that cleared
    // its state on each call would answer false here.
    EXPECT_EQ(shot.GetButtonDown(), s.down) << "a second read in the same frame sees the same edge";
  }
}

TEST_F(GenericInputTest, KeyboardNamesThatAreNotKeysReadNamedAxes) {
  // "Horizontal" names no key, so the keyboard binding falls back to the axis of that name. The
  // joystick binding gets a different value, which shows which of the two was read.
  GenericInput horizontal("Horizontal", "LeftAnalogHorizontal", "Horizontal");
  GenericInput none("", "", "");
  Queue({.type = InputEvent::Type::Axis, .name = "Horizontal", .value = -0.5f});
  Queue({.type = InputEvent::Type::Axis, .name = "LeftAnalogHorizontal", .value = 0.25f});
  Frames(1);
  EXPECT_EQ(horizontal.GetAxis(), -0.5f);
  GenericInput::device = GenericInput::Device::Joystick;
  // No frame runs after the switch, so a change of device applies to the very next read.
  EXPECT_EQ(horizontal.GetAxis(), 0.25f);
  EXPECT_EQ(none.GetAxis(), 0.f) << "an empty binding reads nothing";
  EXPECT_FALSE(none.GetButtonDown());
}

// All input arrives in one frame and stays put, so differences between the cases come from the
// binding alone. A control that remembered how it resolved its first name would fail from the
// second case on.
TEST_F(GenericInputTest, ABindingRenamedAfterItWasReadReadsItsNewName) {
  GenericInput in("R", "LB", "Horizontal");
  Queue({.type = InputEvent::Type::KeyDown, .key = KeyCode::R});
  Queue({.type = InputEvent::Type::KeyDown, .key = KeyCode::Space});
  Queue({.type = InputEvent::Type::Axis, .name = "Horizontal", .value = -0.5f});
  Frames(1);
  // (device, keyboard binding, held, axis): each read after a change of name or device.
  struct Case {
    GenericInput::Device device;
    const char* keyboard;
    bool held;
    // An axis is not a held button here: "Horizontal" reads -0.5 with held false. "T" is a key
    // that is not down and reads 0, which shows nothing is left of the axis before it. On mobile
    // the keyboard name is ignored and the third name's axis is read. The last case finds the
    // Space key in lower case.
    float axis;
  } cases[] = {{GenericInput::Device::Keyboard, "R", true, 1},
               {GenericInput::Device::Keyboard, "Space", true, 1},
               {GenericInput::Device::Keyboard, "Horizontal", false, -0.5f},
               {GenericInput::Device::Keyboard, "T", false, 0},
               {GenericInput::Device::Mobile, "T", false, -0.5f},
               {GenericInput::Device::Keyboard, "", false, 0},
               {GenericInput::Device::Keyboard, "space", true, 1}};
  for (const Case& c : cases) {
    GenericInput::device = c.device;
    // A plain assignment to a field, with no call to announce it, so the control has to notice the
    // new name when it is read.
    in.keyboard = c.keyboard;
    EXPECT_EQ(in.GetButton(), c.held) << c.keyboard;
    EXPECT_EQ(in.GetAxis(), c.axis) << c.keyboard;
  }
}

}  // namespace
}  // namespace engine::test
