/*
 * Presses an on-screen control and checks what a game reading the same binding sees in each frame:
 * held, pressed, released and axis value. A test calls the control's drag handlers or clicks its
 * Button, runs one engine frame, then reads a separate GenericInput with the same names. The
 * device is static state shared by all of this, so the fixture resets it at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

// What a game reads of one binding, frame by frame.
struct Seen {
  bool held, down, up;
  float axis;
  bool operator==(const Seen&) const = default;
};

class HoldButtonTest : public ::testing::Test {
 protected:
  // A case may leave the device on Mobile; being static, it would carry over into later tests.
  ~HoldButtonTest() override { GenericInput::device = GenericInput::Device::Keyboard; }
  HoldButton& Make(const GenericInput& binding) {
    SceneObject& o = engine.CreateObject("Jump");
    o.AddComponent<Button>();
    auto* hold = o.AddComponent<HoldButton>();
    hold->binding = binding;
    return *hold;
  }
  // The frame has to run before the reads, because presses and releases made between frames are
  // seen only in the next one.
  Seen Frame(GenericInput& read) {
    engine.RunFrame(1.0 / 60);
    return {read.GetButton(), read.GetButtonDown(), read.GetButtonUp(), read.GetAxis()};
  }
  Engine engine;
};

// The control pushes whatever the current device's binding names, so the game reads it as that
// device's own key, button or axis.
TEST_F(HoldButtonTest, APressHoldsTheBindingOfTheCurrentDeviceUntilTheRelease) {
  const GenericInput jump{"Space", "X", "X"}, fire{"Mouse0", "RT", "RT", true, true};
  struct Case {
    const char* what;
    GenericInput::Device device;
    GenericInput binding;
    float heldAxis;
  } cases[] = {
      {"a key on the keyboard", GenericInput::Device::Keyboard, jump, 1},
      {"a named button on the phone", GenericInput::Device::Mobile, jump, 1},
      {"an axis read as a button on the phone", GenericInput::Device::Mobile, fire, 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    GenericInput::device = c.device;
    HoldButton& hold = Make(c.binding);
    GenericInput read = c.binding;
    EXPECT_EQ(Frame(read), (Seen{false, false, false, 0}));
    // The handlers are called directly in place of a finger: begin is the press, end the release.
    hold.OnBeginDrag({});
    EXPECT_EQ(Frame(read), (Seen{true, true, false, c.heldAxis}));
    EXPECT_EQ(Frame(read), (Seen{true, false, false, c.heldAxis})) << "held while pressed";
    hold.OnEndDrag({});
    hold.GetComponent<Button>()->Click();  // the window's click that ends a press on the control
    EXPECT_EQ(Frame(read), (Seen{false, false, true, 0}));
    EXPECT_EQ(Frame(read), (Seen{false, false, false, 0})) << "the click after the press adds no second press";
    engine.DestroyImmediate(hold.object());
  }
}

TEST_F(HoldButtonTest, ATapHoldsForOneFrameAndAnAxisGoesBackToZero) {
  HoldButton& pedal = Make(GenericInput("Vertical", "Vertical", "Vertical"));
  pedal.asAxis = true;
  pedal.axisValue = -1;
  GenericInput read("Vertical", "Vertical", "Vertical");
  // A click with no drag before it is the tap: there is no release call, so the control must let
  // go by itself.
  pedal.GetComponent<Button>()->Click();
  EXPECT_EQ(Frame(read).axis, -1);
  EXPECT_EQ(Frame(read).axis, 0) << "a tap is one frame long";
  EXPECT_EQ(Frame(read).axis, 0);
}

TEST_F(HoldButtonTest, AnUnusableControlPushesNothingAndHidingOneLetsGo) {
  HoldButton& jump = Make(GenericInput("Space", "X", "X"));
  GenericInput read("Space", "X", "X");
  Button& button = *jump.GetComponent<Button>();
  button.interactable = false;
  // Both ways of pressing are tried while the button is not interactable, and neither may reach
  // the binding.
  jump.OnBeginDrag({});
  button.Click();
  EXPECT_FALSE(Frame(read).held);
  button.interactable = true;
  jump.OnBeginDrag({});
  EXPECT_TRUE(Frame(read).held);
  jump.object().SetActive(false);  // the HUD hides the group under a held finger
  // OnEndDrag is never called here, yet the game must still see one release frame, or the input
  // would stay stuck down.
  EXPECT_EQ(Frame(read), (Seen{false, false, true, 0}));
  EXPECT_FALSE(jump.held());
}

}  // namespace
}  // namespace engine
