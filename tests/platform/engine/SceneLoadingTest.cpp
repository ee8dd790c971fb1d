/*
 * Checks how a scene switch proceeds frame by frame, using two tiny scenes that each build one
 * object carrying a Marker. The fixture registers both, makes A active and then empties the trace,
 * so that later entries come only from loads a test asks for. The tests request a load, step the
 * engine with Frames, and look at the operation's progress, the active scene's name and the
 * objects that can be found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/EngineFixture.h"

namespace engine::test {
namespace {

class Marker : public Component {};

class SceneLoadingTest : public EngineTest {
 protected:
  SceneLoadingTest() {
    engine.scenes().Register("A", [](Scene& s) { s.CreateObject("a").AddComponent<Marker>(); }, 4);
    engine.scenes().Register("B", [](Scene& s) { s.CreateObject("b").AddComponent<Marker>(); }, 4);
    engine.scenes().sceneLoaded.AddListener([this](const std::string& n) { trace.push_back("loaded " + n); });
    engine.scenes().StartWith("A");
    trace.clear();
  }
};

TEST_F(SceneLoadingTest, HeldActivationStopsAtNinetyPercent) {
  auto op = engine.scenes().LoadSceneAsync("B");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    progress.push_back(op->progress());
  }
  // The load climbs by 0.9 / 4 = 0.225 a frame for a scene registered with 4, so it reaches 0.9 on
  // the fourth frame and waits there for the last two.
  EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatEq(), std::vector<float>{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.scenes().activeSceneName(), "A");
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "B");
  EXPECT_EQ(trace, (std::vector<std::string>{"loaded B"}));
  EXPECT_EQ(engine.Find("a"), nullptr);
  EXPECT_NE(engine.Find("b"), nullptr);
}

TEST_F(SceneLoadingTest, SurvivorsStayAndUnknownScenesAreRefused) {
  SceneObject& keep = engine.CreateObject("keep");
  SceneObject& kid = engine.CreateObject("kid", &keep.transform());
  engine.scenes().DontDestroyOnLoad(kid);  // marks its root
  Ref<SceneObject> k(keep);
  EXPECT_EQ(engine.scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(Log::Contains("Nowhere"));
  engine.scenes().LoadScene("B");
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "B");
  EXPECT_TRUE(k);
  EXPECT_EQ(engine.Find("keep/kid"), &kid);
  // Only b's Marker may be left; a second one would mean that scene A's object outlived the
  // switch.
  EXPECT_EQ(engine.FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(SceneLoadingTest, ReloadBuildsAFreshCopy) {
  Ref<SceneObject> before(engine.Find("a"));
  engine.scenes().ReloadActiveScene();
  Frames(1);
  EXPECT_FALSE(before);
  EXPECT_NE(engine.Find("a"), nullptr);
}

TEST_F(SceneLoadingTest, TestsCanDriveProgressByHand) {
  // The hook has to be in place before the load is requested. Once progress is driven by hand,
  // passing frames no longer raise it.
  engine.scenes().onLoadStarted = [](AsyncOperation& op) { op.DriveProgress(0.f); };
  auto op = engine.scenes().LoadSceneAsync("B");
  op->DriveProgress(0.45f);
  Frames(3);
  EXPECT_EQ(op->progress(), 0.45f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "A");
  op->DriveProgress(0.9f);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "B");
}

}  // namespace
}  // namespace engine::test
