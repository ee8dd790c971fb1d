/*
 * Checks the analytics journal both as a file of JSON lines and as a list in memory: how entries
 * are written, searched, redirected and finally no longer kept. Tests that write files use a
 * temporary directory of their own and read the result back through Lines while the journal is
 * still open, so an entry has to reach the file as soon as it is appended.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/AnalyticsJournal.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AnalyticsJournal;
using engine::JournalEntry;

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AnalyticsJournal, WritesEachEventAsSentWithTheEngineTime) {
  testsupport::TempDir dir;
  const std::string path = dir.file("journal.jsonl");
  engine::Engine engine;
  AnalyticsJournal journal;
  std::string error;
  ASSERT_TRUE(journal.Open(path, error)) << error;

  // One frame of 0.25 s puts the engine at time 0.25 and frame 1, the stamp expected on the first
  // entry.
  engine.RunFrame(0.25);
  // The repeated "level" must survive, which is why params are expected as a list of pairs: a
  // parsed JSON object would normally hold the key once.
  journal.Append({.service = "Firebase",
                  .name = "level_end",
                  .params = {{"level", int64_t{-3}}, {"score", 2.5}, {"level", std::string("again")}}});
  engine.RunFrame(0.5);
  // A lone 0xFF byte is not valid UTF-8 and JSON has no infinity, so both must be replaced for the
  // line to parse.
  journal.Append({.service = "ByteBrew",
                  .name = "bad\xff",
                  .params = {{"ratio", std::numeric_limits<double>::infinity()}},
                  .kept = false,
                  .dropped = {"ratio"}});

  const std::vector<std::string> lines = Lines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            R"({"t":0.25,"frame":1,"sink":"Firebase","name":"level_end","params":[["level",-3],["score",2.5],)"
            R"(["level","again"]],"kept":true,"dropped":[]})");
  const nlohmann::json dropped = nlohmann::json::parse(lines[1]);
  // 0.25 + 0.5 is exact in binary, so an equality check is enough.
  EXPECT_EQ(dropped["t"], 0.75);
  EXPECT_EQ(dropped["frame"], 2);
  EXPECT_EQ(dropped["name"], "bad\xEF\xBF\xBD");  // still valid UTF-8
  EXPECT_EQ(dropped["params"][0][1], "Infinity");
  EXPECT_EQ(dropped["kept"], false);
  EXPECT_EQ(dropped["dropped"], nlohmann::json::array({"ratio"}));

  ASSERT_EQ(journal.Entries().size(), 2u);
  EXPECT_EQ(journal.Entries()[0].params.size(), 3u);
  EXPECT_EQ(journal.Entries()[1].time, 0.75);

  // A second journal on the same file appends, as each run does.
  AnalyticsJournal next;
  ASSERT_TRUE(next.Open(path, error));
  next.Append({.service = "AppsFlyer", .name = "af_start"});
  // Two earlier lines plus one: opening must not truncate the file.
  EXPECT_EQ(Lines(path).size(), 3u);
}

TEST(AnalyticsJournal, FindsEventsFromAnIndex) {
  AnalyticsJournal journal;
  for (const char* name : {"a", "b", "a"}) journal.Append({.service = "Firebase", .name = name});
  // The start index is inclusive. From 1, "a" passes over entry 1 ("b") and is found at 2; from 3,
  // one past the last entry, nothing is found.
  const struct {
    const char* name;
    size_t from;
    std::optional<size_t> found;
  } cases[] = {{"a", 0, 0}, {"a", 1, 2}, {"a", 3, std::nullopt}, {"b", 2, std::nullopt}, {"c", 0, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(journal.FindEvent(c.name, c.from), c.found) << c.name << " from " << c.from;
    EXPECT_EQ(journal.HasEvent(c.name, c.from), c.found.has_value());
  }
  EXPECT_EQ(journal.Entries()[0].time, 0);  // no engine, no clock
}

TEST(AnalyticsJournal, OpenFailsWithOneLineAndCurrentFallsBackToMemory) {
  testsupport::TempDir dir;
  AnalyticsJournal journal;
  std::string error;
  // A directory cannot be opened for writing as a file, so this failure does not depend on
  // permissions.
  EXPECT_FALSE(journal.Open(dir.path().string(), error));
  // rfind limited to position 0 returns 0 only when the message starts with this prefix; more text
  // may follow.
  EXPECT_EQ(error.rfind("analytics journal cannot be opened: " + dir.path().string(), 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);

  AnalyticsJournal::SetCurrent(&journal);
  AnalyticsJournal::Current().Append({.service = "Firebase", .name = "x"});
  // The journal is a local object, so it must stop being the current one before it goes out of
  // scope.
  AnalyticsJournal::SetCurrent(nullptr);
  EXPECT_EQ(journal.Entries().size(), 1u);
  EXPECT_NE(&AnalyticsJournal::Current(), &journal);
}

// A window session plays on after its script: the log and the journal then go to their
// files only, and nothing is kept in memory.
TEST(AnalyticsJournal, AfterTheScriptOnlyTheFilesGrow) {
  testsupport::TempDir dir;
  AnalyticsJournal journal;
  std::string error;
  ASSERT_TRUE(journal.Open(dir.file("journal.jsonl"), error)) << error;
  ASSERT_TRUE(engine::Log::SetFile(dir.file("log.txt")));
  engine::Log::Info("during the script");
  journal.Append({.service = "Firebase", .name = "during"});

  engine::Log::SetCapture(false);
  // Turning the switch off also drops entries already held: "during" was appended before it, yet
  // the list is expected to be empty.
  journal.SetKeepEntries(false);
  EXPECT_TRUE(engine::Log::Records().empty());
  EXPECT_TRUE(journal.Entries().empty());
  engine::Log::Warning("played on");
  journal.Append({.service = "Firebase", .name = "after"});
  EXPECT_TRUE(engine::Log::Records().empty());
  EXPECT_FALSE(journal.HasEvent("after"));
  // The log's state is static and outlasts this test, so capture is turned back on for whatever
  // runs next.
  engine::Log::SetCapture(true);
  engine::Log::SetFile("");

  EXPECT_EQ(Lines(dir.file("log.txt")), (std::vector<std::string>{"during the script", "warning: played on"}));
  const std::vector<std::string> lines = Lines(dir.file("journal.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "after");
}

}  // namespace
