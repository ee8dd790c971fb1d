/*
 * Runs the whole command line in-process through app::Main and checks its exit status, output and
 * effect on the data directory. RunMain passes string streams in place of the console, and the
 * fixture gives each test a fresh temporary directory holding a data path that does not exist yet.
 * Tests that need stored data first write it through StoredSettings, then let that store close,
 * since an open one holds the lock that the commands ask for. Status 2 stands for refused
 * arguments or input files, 1 for a data directory or store that cannot be used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Citydrive.h"
#include "app/PlayCommand.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsJson.h"
#include "platform/engine/StoredSettings.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::StoredSettings;

struct Outcome {
  int status;
  std::string out, err;
};

Outcome RunMain(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = app::Main(args, out, err);
  return {status, out.str(), err.str()};
}

// Binary mode keeps "\n" as one byte, and the temporary stream closes at the end of the statement,
// so the file is complete before a run reads it.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Counts newline characters, so a message without its final newline counts as 0 and fails a check
// for one line.
size_t LineCount(const std::string& s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '\n')); }

class CitydriveTest : public testing::Test {
 protected:
  // Must stay declared before data_, whose initialiser uses it: members are built in declaration
  // order.
  testsupport::TempDir tmp_;
  // Only a path; nothing is created here, and several tests depend on that.
  std::string data_ = tmp_.file("data");
};

TEST_F(CitydriveTest, BadInputFailsWithOneLineBeforeTheDataDirectoryIsTouched) {
  Write(tmp_.file("bad.json"), R"({"nativeWidth": "wide"})");
  Write(tmp_.file("array.json"), "[1, 2]");
  Write(tmp_.file("bad.txt"), "wait 1\nfly away\n");
  Write(tmp_.file("broken.json"), "{\n  \"nativeWidth\": 1280,\n  \"nativeHeight\": }\n");
  // Half of the smallest frame time allowed, 0.0001.
  Write(tmp_.file("fast.json"), R"({"defaultFrameSeconds": 0.00005})");
  // The trailing comma is character 26, so the parser stops at the brace in column 27, where it
  // wants another key.
  Write(tmp_.file("services.json"), "{\"consent\": {\"latency\": 1,}}");
  // Sixteen characters and then the end of the text, hence the error at column 17.
  Write(tmp_.file("template.json"), "{\"parameters\": [");
  // The template is named without a directory, and the expected message gives its full path next
  // to this profile: such names are resolved from the profile's own folder, not the working
  // directory.
  Write(tmp_.file("points.json"), R"({"firebase": {"remoteTemplate": "template.json"}})");
  Write(tmp_.file("nowhere.json"), R"({"firebase": {"remoteTemplate": "missing.json"}})");
  Write(tmp_.file("huge.json"), R"({"nativeWidth": 1000000000, "nativeHeight": 1000000000})");
  // Left and right together take 8192 px of a 1280 px screen; to leave more than half they would
  // have to stay below 640.
  Write(tmp_.file("notch.json"),
        R"({"nativeWidth": 1280, "nativeHeight": 720, "cutout": {"left": 4096, "top": 4096, "right": 4096, "bottom": 4096}})");
  Write(tmp_.file("typo.json"), R"({"consent": {"latencyy": 5}})");
  // A dot inside a key is not a path into the consent object, so this key is as unknown as the
  // misspelt one above, although both are reported in dotted form.
  Write(tmp_.file("dotted.json"), R"({"consent.latency": 5})");
  // Each error is a fragment to be found in the message, not the whole of it. /dev/zero never
  // ends, so those cases finish only if reading stops at the size limit. The window-only switches
  // are refused because the loop puts --headless in front of them. The last two cases name the
  // database and its -wal companion in a directory that does not exist yet, so the comparison
  // cannot depend on the files being there.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string error;
  } cases[] = {
      {{"--device", tmp_.file("bad.json")}, 2, "citydrive: --device " + tmp_.file("bad.json") + ": device profile: "},
      {{"--device", tmp_.file("broken.json")},
       2,
       "citydrive: --device " + tmp_.file("broken.json") +
           ": device profile is not a JSON object (line 3, column 19: syntax error while parsing value"},
      {{"--device", tmp_.file("fast.json")}, 2, "defaultFrameSeconds must be a number of seconds from 0.0001 to 1"},
      {{"--device", "/dev/zero"}, 2, "(larger than the limit of 16 MB)"},
      {{"--script", "/dev/zero"}, 2, "citydrive: cannot read the script /dev/zero (larger than the limit of 16 MB)"},
      {{"--services", "/dev/zero"},
       2,
       "citydrive: --services /dev/zero: service profile cannot be read: /dev/zero (larger than the limit of 16 MB)"},
      {{"--services", tmp_.file("services.json")},
       2,
       "service profile is not a JSON object (line 1, column 27: syntax error while parsing object key"},
      {{"--services", tmp_.file("points.json")},
       2,
       "citydrive: --services " + tmp_.file("points.json") + ": remote template " + tmp_.file("template.json") +
           ": remote template is not a JSON object (line 1, column 17: syntax error"},
      {{"--services", tmp_.file("nowhere.json")}, 2, "remote template " + tmp_.file("missing.json") + ": No such file"},
      {{"--device", tmp_.file("array.json")}, 2, "device profile is not a JSON object"},
      {{"--device", "potato"}, 2, "citydrive: --device potato: not low, mid, high or desktop, and not a readable file"},
      {{"--script", tmp_.file("bad.txt")},
       2,
       "citydrive: " + tmp_.file("bad.txt") + ": script line 2: unknown command \"fly\""},
      {{"--script", tmp_.file("missing.txt")},
       2,
       "citydrive: cannot read the script " + tmp_.file("missing.txt") + " (No such file or directory)"},
      {{"--script", tmp_.path().string()}, 2, "(it is a directory)"},
      {{"--seed", "many"}, 2, "citydrive: --seed needs a whole number"},
      {{"--device", tmp_.file("huge.json")}, 2, "nativeWidth must be a whole number of pixels from 1 to 16384"},
      {{"--device", tmp_.file("notch.json")},
       2,
       "cutout left and right (4096 + 4096 px) must leave more than half of the screen's 1280 px width"},
      {{"--services", tmp_.file("typo.json")},
       2,
       "citydrive: --services " + tmp_.file("typo.json") + R"(: service profile: unknown key "consent.latencyy")"},
      {{"--services", tmp_.file("dotted.json")}, 2, R"(: service profile: unknown key "consent.latency")"},
      // One kind of fault, one status: a scene that does not exist is refused before anything runs.
      {{"--scene", "Moon"}, 2, R"(citydrive: --scene "Moon": no scene of that name (scenes: )"},
      {{"--list-controls", "Moon"}, 2, R"(citydrive: --list-controls "Moon": no scene of that name (scenes: )"},
      {{"--scene", "Moon\x1b[2J\n"}, 2, R"(citydrive: --scene "Moon\x1b[2J\n": no scene)"},
      {{"--frame-stats"}, 2, "citydrive: --frame-stats needs the window; it cannot be used with --headless"},
      {{"--no-batching"}, 2, "citydrive: --no-batching needs the window; it cannot be used with --headless"},
      {{"--log-file", data_ + "/settings.db"}, 2, "citydrive: --log-file " + data_ + "/settings.db is the stored settings database of "},
      {{"--journal", data_ + "/../data/./settings.db-wal"}, 2, "citydrive: --journal " + data_ + "/../data/./settings.db-wal is the"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--headless", "--data-dir", data_};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(testing::PrintToString(args));
    Outcome r = RunMain(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    // Also covers the scene name with an escape code and a newline: both are expected in escaped
    // form, so they can neither drive the terminal nor split the message.
    EXPECT_EQ(LineCount(r.err), 1u) << r.err;
    // The cases share one data path, so a case that created it would make the later ones fail here
    // too; look at the first failure.
    EXPECT_FALSE(fs::exists(data_));
  }
}

TEST_F(CitydriveTest, AFileForADataDirectoryFailsWithOneLine) {
  Write(data_, "not a directory");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"settings", "--data-dir", data_},
                                               {"settings", "--data-dir", data_, "--clear"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    Outcome r = RunMain(args);
    // The arguments themselves are well formed, so this is 1 and not the 2 of a refused command
    // line.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "citydrive: the data directory " + data_ + " is not a directory\n");
    EXPECT_EQ(r.out, "");
  }
  Outcome play = RunMain({"--headless", "--data-dir", data_});
  EXPECT_EQ(play.status, 1);
  EXPECT_EQ(LineCount(play.err), 1u) << play.err;
}

// A full disk under the log: one line on standard error, and the run goes on to its end.
TEST_F(CitydriveTest, ALogFileThatCannotBeWrittenIsReportedOnce) {
  // Writes to /dev/full fail with "no space left on device", which gives a full disk without
  // filling one; systems without the device skip the test.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Write(tmp_.file("script.txt"), "wait 2\nquit\n");
  // This message goes to the process's own standard error, not to the stream handed to app::Main,
  // so it has to be captured separately.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  Outcome r = RunMain({"--headless", "--data-dir", data_, "--log-file", "/dev/full", "--script", tmp_.file("script.txt")});
  // Ends the capture; the text itself is not needed.
  testing::internal::GetCapturedStdout();
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.status, 0) << r.err;
  // Compared in full, so a message repeated for a second failed write would fail the test.
  EXPECT_EQ(stderrText, "error: the log file could not be written: /dev/full\n");
}

// Only what a player could touch: on a first run the privacy panel covers the menu.
TEST_F(CitydriveTest, ListControlsPrintsTheScreensControlsAlone) {
  Outcome menu = RunMain({"--list-controls", "Menu", "--data-dir", data_});
  EXPECT_EQ(menu.status, 0) << menu.err;
  // The whole output is compared, so a menu button listed from behind the panel would fail this as
  // surely as a missing one.
  EXPECT_EQ(menu.out,
            "controls of Menu:\n"
            "  button ReadPolicyButton -> ReadPolicy at 630,425 300x70\n"
            "  button AcceptPolicyButton -> AcceptPolicy at 990,425 300x70\n");
}

// The log or journal written over the settings database would ruin it, however the path is spelt.
TEST_F(CitydriveTest, ALogOrJournalOnTheStoreIsRefusedLeavingItIntact) {
  {
    // The block closes the store, and with it the lock, before the runs and the later Open calls.
    // The value is set without a Commit and must still be there when it is read back below.
    StoredSettings s;
    ASSERT_TRUE(StoredSettings::Open(data_ + "/settings.db", s).ok());
    s.SetInt("PrivacyAccepted", 1);
  }
  fs::create_symlink(data_ + "/settings.db", tmp_.file("link.log"));
  // A hard link has a path of its own and nothing to resolve, so only comparing the files
  // themselves, not their names, can tell that it is the database.
  fs::create_hard_link(data_ + "/settings.db", tmp_.file("hard.jsonl"));
  const std::pair<const char*, std::string> cases[] = {
      {"--log-file", data_ + "/settings.db"},
      {"--log-file", tmp_.file("link.log")},
      {"--journal", tmp_.file("hard.jsonl")},
      {"--journal", tmp_.file("./data//settings.db")},
      {"--log-file", data_ + "/settings.db.lock"},
  };
  for (const auto& [option, path] : cases) {
    SCOPED_TRACE(path);
    Outcome r = RunMain({"--headless", "--data-dir", data_, option, path});
    EXPECT_EQ(r.status, 2);
    // The path is repeated as it was typed, not in its resolved form, so the user recognises the
    // argument.
    EXPECT_EQ(r.err, std::string("citydrive: ") + option + " " + path + " is the stored settings database of " + data_ +
                         "; name another file\n");
    StoredSettings s;
    ASSERT_TRUE(StoredSettings::Open(data_ + "/settings.db", s).ok());
    // A log opened for writing could have emptied or overwritten the file; that it opens and still
    // holds the 1 shows that the refusal came first.
    EXPECT_EQ(s.GetInt("PrivacyAccepted"), 1);
  }
  // The refusal also comes before the usual log in the data directory is started.
  EXPECT_FALSE(fs::exists(data_ + "/citydrive.log"));
}

TEST_F(CitydriveTest, LockedDatabaseEndsTheRunWithOneLineTouchingNothing) {
  // Stays open through the loop and plays the other running copy; the lock has to work between two
  // stores of one process too.
  StoredSettings held;
  ASSERT_TRUE(StoredSettings::Open(data_ + "/settings.db", held).ok());
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--headless", "--data-dir", data_},
                                               {"settings", "--data-dir", data_},
                                               {"settings", "--data-dir", data_, "--clear"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    Outcome r = RunMain(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "citydrive: stored settings are locked by another running copy of the game: " + data_ + "/settings.db\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(data_ + "/citydrive.log"));
    EXPECT_FALSE(fs::exists(data_ + "/journal.jsonl"));
    // Matters most for --clear, which must not delete a database that is in use.
    EXPECT_TRUE(fs::exists(data_ + "/settings.db"));
  }
}

// A read-only data directory has no place for the lock (here the lock's place is taken by a
// folder, which root cannot write through either): the settings are read without it.
TEST_F(CitydriveTest, SettingsAreShownWithoutTheLockWhereItCannotBeTaken) {
  // In a URI, %41 decodes to "A", # starts a fragment and ? a query, so a path passed on unescaped
  // would lead to a different file.
  data_ = tmp_.file("data %41 #1 ?");  // read through an address where these characters mean more
  std::string expected;
  {
    StoredSettings s;
    ASSERT_TRUE(StoredSettings::Open(data_ + "/settings.db", s).ok());
    s.SetFloat("sensitivity", 7.77f);
    // Saved before the expected text is taken, so that the file and this store agree.
    s.Commit();
    expected = engine::SettingsToJson(s) + "\n";
  }
  // The lock file has to go first, since a folder cannot be created under a name that is taken.
  fs::remove(data_ + "/settings.db.lock");
  fs::create_directory(data_ + "/settings.db.lock");
  const std::string cannotLock = "citydrive: stored settings cannot be locked: " + data_ + "/settings.db.lock (Is a directory)";
  Outcome shown = RunMain({"settings", "--data-dir", data_});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out, expected);
  // The warning goes to the error stream alone, so standard output remains plain JSON for whatever
  // reads it.
  EXPECT_EQ(shown.err, cannotLock + "; reading the settings without the lock\n");
  // Clearing needs the lock: nothing may remove what a running copy could be writing.
  Outcome cleared = RunMain({"settings", "--clear", "--data-dir", data_});
  EXPECT_EQ(cleared.status, 1);
  EXPECT_EQ(cleared.err, cannotLock + "\n");
  EXPECT_TRUE(fs::exists(data_ + "/settings.db"));
}

TEST_F(CitydriveTest, SettingsCommandShowsAndClearsTheStoredData) {
  Outcome empty = RunMain({"settings", "--data-dir", data_});
  EXPECT_EQ(empty.status, 0);
  // A store that was never opened supplies the expected text: the defaults, with no file behind
  // them.
  EXPECT_EQ(empty.out, engine::SettingsToJson(StoredSettings()) + "\n");
  EXPECT_FALSE(fs::exists(data_ + "/settings.db"));  // showing creates nothing

  std::string expected;
  {
    StoredSettings s;
    ASSERT_TRUE(StoredSettings::Open(data_ + "/settings.db", s).ok());
    s.SetInt("PrivacyAccepted", 1);
    s.SetFloat("sensitivity", 4.5f);
    s.SetString("music", "enabled");
    s.Commit();
    expected = engine::SettingsToJson(s) + "\n";
  }
  // These writes need the data directory, which opening the store above has created; an ofstream
  // makes no folders. Two of the files belong to the game and one does not.
  Write(data_ + "/journal.jsonl", "{}\n");
  Write(data_ + "/citydrive.log", "line\n");
  Write(data_ + "/notes.txt", "not ours");

  Outcome shown = RunMain({"settings", "--data-dir", data_});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out, expected);
  EXPECT_NE(shown.out.find(R"("key": "PrivacyAccepted")"), std::string::npos);

  Outcome cleared = RunMain({"settings", "--clear", "--data-dir", data_});
  EXPECT_EQ(cleared.status, 0) << cleared.err;
  for (const char* name : {"citydrive.log", "journal.jsonl", "settings.db"}) {
    EXPECT_NE(cleared.out.find("removed " + data_ + "/" + name + "\n"), std::string::npos) << name;
    EXPECT_FALSE(fs::exists(data_ + "/" + name)) << name;
  }
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(data_)) left.push_back(e.path().filename().string());
  // Listing everything that is left also catches companions of the database, such as its lock
  // file, which the loop above does not name.
  EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
  // notes.txt is still there, so "nothing to remove" refers to the game's own files, not to an
  // empty directory.
  EXPECT_EQ(RunMain({"settings", "--clear", "--data-dir", data_}).out, "nothing to remove in " + data_ + "\n");
}

TEST(Seeding, TheSeedDecidesTheEnginesRandomSequence) {
  // Every call builds a new engine, so each sequence starts from its seed and not from where the
  // last one stopped. Eight 32-bit draws make a chance match between two seeds practically
  // impossible.
  auto draws = [](uint64_t seed) {
    engine::Engine e;
    app::ConfigureEngine(e, *engine::DeviceProfile::Named("mid"), seed);
    std::vector<uint32_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(e.random().NextU32());
    return out;
  };
  EXPECT_EQ(draws(1), draws(1));
  EXPECT_NE(draws(1), draws(2));
  // Seed 0 must be a seed in its own right; a generator that quietly replaced it with 1 would fail
  // here.
  EXPECT_NE(draws(0), draws(1));
}

}  // namespace
