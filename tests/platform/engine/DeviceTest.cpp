/*
 * Checks how a device profile is read from JSON and what the engine derives from it. One case
 * table feeds FromJson with values just outside its limits and compares the exact error text,
 * while a second one feeds it values on the limits. Later tests fill a profile by hand to check
 * the computed frame length, or hand a parsed one to an engine and read the screen size back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"

namespace {

using engine::DeviceProfile;

// A profile may leave fields out: the second case gives only a height, and only that height is
// complained about. Where two fields are bad, as in the first case, the message names the width,
// so the order of the checks is part of what is compared.
TEST(DeviceProfile, FieldsBeyondASaneScreenAreRefusedByName) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"nativeWidth": 1000000000, "nativeHeight": 1000000000})",
       "device profile: nativeWidth must be a whole number of pixels from 1 to 16384"},
      {R"({"nativeHeight": 16385})", "device profile: nativeHeight must be a whole number of pixels from 1 to 16384"},
      {R"({"nativeWidth": 0})", "device profile: nativeWidth must be a whole number of pixels from 1 to 16384"},
      {R"({"nativeWidth": 1280, "nativeHeight": 720, "cutout": {"left": 4096, "top": 4096, "right": 4096, "bottom": 4096}})",
       "device profile: cutout left and right (4096 + 4096 px) must leave more than half of the screen's 1280 px width"},
      // Exactly half is not more than half.
      {R"({"nativeWidth": 1280, "nativeHeight": 720, "cutout": {"left": 320, "right": 320}})",
       "device profile: cutout left and right (320 + 320 px) must leave more than half of the screen's 1280 px width"},
      {R"({"nativeWidth": 1280, "nativeHeight": 720, "cutout": {"top": 360}})",
       "device profile: cutout top and bottom (360 + 0 px) must leave more than half of the screen's 720 px height"},
      // A portrait screen stands on its short side: 720 across, 1280 high.
      {R"({"nativeWidth": 1280, "nativeHeight": 720, "orientation": "portrait", "cutout": {"right": 400}})",
       "device profile: cutout left and right (0 + 400 px) must leave more than half of the screen's 720 px width"},
      {R"({"defaultFrameSeconds": 1.0001})", "device profile: defaultFrameSeconds must be a number of seconds from 0.0001 to 1"},
      {R"({"processorCount": 0})", "device profile: processorCount must be positive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh string for each case, so a message left from the case before cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(DeviceProfile::FromJson(c.json, error));
    EXPECT_EQ(error, c.error);
  }
}

// Cutouts here are one pixel short of half: 319 + 320 = 639 of 1280 leaves 641, and 179 + 180 =
// 359 of 720 leaves 361. The portrait case passes only if top is measured against the 1280 px
// side, as 639 of 720 would be refused.
TEST(DeviceProfile, TheBoundsThemselvesAreAccepted) {
  const char* cases[] = {
      R"({"nativeWidth": 16384, "nativeHeight": 1, "processorCount": 1})",
      R"({"defaultFrameSeconds": 0.0001, "sceneFrameSeconds": {"Game": 1}})",
      R"({"nativeWidth": 1280, "nativeHeight": 720, "cutout": {"left": 319, "right": 320, "top": 179, "bottom": 180}})",
      R"({"nativeWidth": 1280, "nativeHeight": 720, "orientation": "portrait", "cutout": {"top": 639}})",
  };
  for (const char* json : cases) {
    std::string error;
    EXPECT_TRUE(DeviceProfile::FromJson(json, error)) << json << ": " << error;
  }
}

// A computed frame is held to the bounds a given one has: a huge native screen would make
// frames so short that a time limit is never reached, a tiny one frames of minutes.
TEST(DeviceProfile, TheModelsFrameLengthStaysWithinTheBoundsOfAGivenOne) {
  DeviceProfile p;
  p.defaultFrameSeconds = 0.001;
  p.nativeWidth = p.nativeHeight = DeviceProfile::kMaxNativePixels;
  // 320 x 200 is about 0.00024 of the native pixels, so 0.001 s shrinks far below the minimum and
  // is raised to it.
  EXPECT_EQ(p.FrameSeconds("Menu", 320, 200, 0), DeviceProfile::kMinFrameSeconds);
  p.nativeWidth = p.nativeHeight = 1;
  // With a single native pixel the ratio is 1920 * 1080 = 2073600, which would turn 0.001 s into
  // more than half an hour without the upper bound.
  EXPECT_EQ(p.FrameSeconds("Menu", 1920, 1080, 2), DeviceProfile::kMaxFrameSeconds);
  p.nativeWidth = 1920;
  p.nativeHeight = 1080;
  // Half of the native pixels gives 0.5 and the last argument, 1, gives 0.8. The result, 0.0004 s,
  // lies inside the bounds and so shows the model unclamped.
  EXPECT_DOUBLE_EQ(p.FrameSeconds("Menu", 960, 1080, 1), 0.001 * 0.5 * 0.8);
}

// The engine's screen stands as the profile's orientation says, whichever way the native size is given.
TEST(DeviceProfile, TheScreenTakesTheProfilesOrientation) {
  engine::Engine e;
  std::string error;
  const auto portrait = DeviceProfile::FromJson(R"({"nativeWidth": 1280, "nativeHeight": 720, "orientation": "portrait"})", error);
  // Stops the test here on failure, since the result is dereferenced next.
  ASSERT_TRUE(portrait) << error;
  e.setDevice(*portrait);
  EXPECT_EQ(e.screen().width, 720);
  EXPECT_EQ(e.screen().height, 1280);
  // No orientation is given, so this also pins landscape as the default: the 720 x 1280 size is
  // turned. The same engine is reused, so a second setDevice must replace the portrait screen.
  const auto landscape = DeviceProfile::FromJson(R"({"nativeWidth": 720, "nativeHeight": 1280})", error);
  ASSERT_TRUE(landscape) << error;
  e.setDevice(*landscape);
  EXPECT_EQ(e.screen().width, 1280);
  EXPECT_EQ(e.screen().height, 720);
}

}  // namespace
