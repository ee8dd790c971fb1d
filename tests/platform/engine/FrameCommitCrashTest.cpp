// A value set during a frame is committed by the engine at the end of that frame. A child
// runs the real frame loop with a component that writes stored settings, reports each frame
// the loop finished, and is killed at a random moment: every value of every reported frame
// is on disk, exactly, and the store opens. CD_FRAME_COMMIT_TRIALS sets the number of kills
// (scripts/kill_trials.sh runs a thousand); CD_FRAME_COMMIT_SEED repeats a run.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/StoredSettings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

constexpr char kChildEnv[] = "CD_FRAME_COMMIT_CHILD";
constexpr char kTrialsEnv[] = "CD_FRAME_COMMIT_TRIALS";
constexpr char kSeedEnv[] = "CD_FRAME_COMMIT_SEED";

// What frame n writes: the frame, and one key of each type out of a few, so later frames
// overwrite what earlier ones wrote.
std::string IntKey(int n) { return "coins" + std::to_string(n % 7); }
std::string FloatKey(int n) { return "volume" + std::to_string(n % 5); }
std::string TextKey(int n) { return "car" + std::to_string(n % 3); }
float FloatOf(int n) { return static_cast<float>(n) * 0.25f; }
std::string TextOf(int n) { return "car of frame " + std::to_string(n); }

class SettingsWriter : public Component {
 public:
  int written = -1;
  void OnFrame() override {
    const int n = static_cast<int>(Time::frameCount());
    StoredSettings& s = Settings();
    s.SetInt("frame", n);
    s.SetInt(IntKey(n), n);
    s.SetFloat(FloatKey(n), FloatOf(n));
    s.SetString(TextKey(n), TextOf(n));
    written = n;
  }
};

// The store as it must be once frame `f` has been committed.
std::map<std::string, std::string> ExpectedAfter(int f) {
  std::map<std::string, std::string> out;
  if (f < 1) return out;
  out["frame"] = "i" + std::to_string(f);
  for (int n = std::max(1, f - 6); n <= f; ++n) {
    out[IntKey(n)] = "i" + std::to_string(n);
    std::ostringstream v;
    v.precision(9);
    v << "f" << FloatOf(n);
    if (n > f - 5) out[FloatKey(n)] = v.str();
    if (n > f - 3) out[TextKey(n)] = "s" + TextOf(n);
  }
  return out;
}

std::map<std::string, std::string> Stored(const StoredSettings& s) {
  std::map<std::string, std::string> out;
  for (const SettingEntry& e : s.Entries()) {
    std::ostringstream v;
    v.precision(9);
    if (const auto* i = std::get_if<int32_t>(&e.value)) v << "i" << *i;
    if (const auto* f = std::get_if<float>(&e.value)) v << "f" << *f;
    if (const auto* t = std::get_if<std::string>(&e.value)) v << "s" << *t;
    out[e.key] = v.str();
  }
  return out;
}

// The child: the frame loop on the database, reporting each finished frame until killed.
class FrameLoopChild : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* db = std::getenv(kChildEnv);
    if (!db) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Engine engine;
    auto store = std::make_unique<StoredSettings>();
    if (!StoredSettings::Open(db, *store).ok()) _exit(2);
    engine.setSettings(std::move(store));
    auto* writer = engine.CreateObject("writer").AddComponent<SettingsWriter>();
    for (;;) {
      engine.RunFrame(1.0 / 60);
      if (writer->written >= 0 && !testsupport::WriteInt(writer->written)) _exit(3);
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kChild = ::testing::AddGlobalTestEnvironment(new FrameLoopChild);

TEST(FrameCommitCrashTest, AKilledGameKeepsEveryValueOfEveryFinishedFrame) {
  const char* seedText = std::getenv(kSeedEnv);
  const char* trialsText = std::getenv(kTrialsEnv);
  const uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10)
                                 : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const int trials = trialsText ? std::atoi(trialsText) : 4;
  std::cout << "[   seed   ] " << kSeedEnv << "=" << seed << std::endl;
  std::mt19937_64 rng(seed);
  int lostValues = 0, openFailures = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const int killAfter = std::uniform_int_distribution<int>(1, 300)(rng);
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400)(rng));
    SCOPED_TRACE("trial " + std::to_string(trial) + ": kill " + std::to_string(delay.count()) + " us after frame " +
                 std::to_string(killAfter));
    testsupport::TempDir dir;
    const std::string db = dir.file("settings.db");
    const testsupport::Child child = testsupport::SpawnSelf(kChildEnv, db);
    ASSERT_GT(child.pid, 0);
    const testsupport::Killed killed = testsupport::KillAfterReport(child, killAfter, delay);
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
        << "the game ended by itself, status " << killed.status;
    const int reported = killed.lastReport;
    ASSERT_GE(reported, killAfter);

    StoredSettings s;
    if (!StoredSettings::Open(db, s).ok()) {
      ++openFailures;
      continue;
    }
    // The frame in progress may have been committed too, never part of it.
    const int stored = s.GetInt("frame", 0);
    const int upTo = stored == reported + 1 ? stored : reported;
    const std::map<std::string, std::string> expected = ExpectedAfter(upTo), actual = Stored(s);
    for (const auto& [key, value] : expected) {
      auto it = actual.find(key);
      const bool kept = it != actual.end() && it->second == value;
      lostValues += !kept;
      EXPECT_TRUE(kept) << key << " is " << (it == actual.end() ? "missing" : it->second) << ", committed " << value
                        << " by frame " << upTo;
    }
    EXPECT_EQ(actual.size(), expected.size()) << "values of a frame that was not committed";
  }
  std::cout << "[  trials  ] " << trials << " kills, " << lostValues << " lost values, " << openFailures
            << " stores failed to open" << std::endl;
  EXPECT_EQ(openFailures, 0);
}

}  // namespace
}  // namespace engine
