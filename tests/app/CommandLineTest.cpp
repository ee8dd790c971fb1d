/*
 * Runs tables of cases through ParseCommandLine, DefaultDataDir and HelpText, with no state
 * carried from one test to the next. An accepted argument list must give a whole set of options,
 * built from the defaults plus the fields that case changes. A rejected list must give an error
 * that begins with the expected words and fits on one line. The tables sit at the edges of each
 * range, so a limit that moves in the parser has to move here too.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;
using app::ParseCommandLine;
using Args = std::vector<std::string>;

// Starts from a default CommandLine and lets the case change it, so a row names only what its
// arguments affect. Because the remaining fields must still equal the defaults, a row also fails
// if an option disturbs a compared field it has no business with.
CommandLine With(const std::function<void(CommandLine&)>& change) {
  CommandLine o;
  change(o);
  return o;
}

TEST(CommandLine, ReadsEveryOption) {
  const struct {
    Args args;
    CommandLine expected;
  } cases[] = {
      {{}, CommandLine{}},
      {{"--headless", "--script", "s.txt", "--seed", "18446744073709551615"}, With([](CommandLine& o) {
         o.headless = true;
         o.script = "s.txt";
         // The largest 64-bit unsigned value, 2^64 - 1. One more, ending in 616, is refused in the
         // table of bad arguments, so the seed can neither wrap nor be capped.
         o.seed = 18446744073709551615u;
       })},
      {{"--data-dir", "/d", "--device", "low", "--frame-dt", "0.05", "--max-seconds", "0"}, With([](CommandLine& o) {
         o.dataDir = "/d";
         o.device = "low";
         o.frameDt = 0.05;
         // Zero is an accepted limit; only values below it are refused, as -3 is further down.
         o.maxSeconds = 0;
       })},
      {{"--log-file", "l.log", "--journal", "j.jsonl", "--seed", "1", "--seed", "2"}, With([](CommandLine& o) {
         o.logFile = "l.log";
         o.journal = "j.jsonl";
         o.seed = 2;  // the last one counts
       })},
      {{"--script", "x", "--help"}, With([](CommandLine& o) {
         // Asking for help does not drop what was read before it: the script stays in the result
         // beside the Help mode.
         o.script = "x";
         o.mode = CommandLine::Mode::Help;
       })},
      {{"--monkey", "90", "--seed", "7"}, With([](CommandLine& o) {
         o.monkeySeconds = 90;
         // A seed goes together with the monkey, while a script does not and is refused below.
         o.seed = 7;
       })},
      {{"--list-controls", "Menu"}, With([](CommandLine& o) { o.listControls = "Menu"; })},
      {{"--frame-stats", "--no-batching"}, With([](CommandLine& o) {
         o.frameStats = true;
         o.noBatching = true;
       })},
      {{"--screenshot", "2", "late.png", "--screenshot", "0.5", "early.png"}, With([](CommandLine& o) {
         // The order is that of the arguments, not of the times: 2 stays ahead of 0.5.
         o.screenshots = {{2, "late.png"}, {0.5, "early.png"}};  // each is taken
       })},
      // The bounds themselves are accepted.
      {{"--frame-dt", "0.0001", "--monkey", "2592000"}, With([](CommandLine& o) {
         o.frameDt = 0.0001;
         // 30 days of 86400 seconds; half a second more is refused below.
         o.monkeySeconds = 2592000;
       })},
      {{"--frame-dt", "1", "--monkey", "0"}, With([](CommandLine& o) {
         o.frameDt = 1;
         o.monkeySeconds = 0;
       })},
      {{"settings"}, With([](CommandLine& o) { o.mode = CommandLine::Mode::Settings; })},
      {{"settings", "--data-dir", "/d", "--clear"}, With([](CommandLine& o) {
         // The leading word switches the mode. --data-dir works in both modes, but --clear is
         // accepted only after this word, and --headless only without it.
         o.mode = CommandLine::Mode::Settings;
         o.dataDir = "/d";
         o.clear = true;
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    app::CommandLineResult r = ParseCommandLine(c.args);
    // Stops the whole test at the first refused list, since the options mean nothing to compare
    // after an error.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options == c.expected);
  }
}

// A value that starts with one dash is still read as a value, so "-1" gets a complaint about the
// number. One that is itself an option, as in "--script --headless", counts as a missing value.
// Control bytes come back spelled out: the escape byte in the argument appears as the four
// characters \x1b in the message.
TEST(CommandLine, RejectsBadArgumentsWithOneLine) {
  const struct {
    Args args;
    // The start of the message, not all of it: the row for "nan" leaves open how the sentence goes
    // on.
    const char* error;
  } cases[] = {
      {{"--seed"}, "--seed needs a value (N)"},
      {{"--seed", "abc"}, R"(--seed needs a whole number from 0 to 18446744073709551615, not "abc")"},
      {{"--seed", "-1"}, R"(--seed needs a whole number from 0 to 18446744073709551615, not "-1")"},
      {{"--seed", "1.5"}, R"(--seed needs a whole number from 0 to 18446744073709551615, not "1.5")"},
      {{"--seed", "18446744073709551616"},
       R"(--seed needs a whole number from 0 to 18446744073709551615, not "18446744073709551616")"},
      {{"--frame-dt", "fast"}, R"(--frame-dt needs a number, not "fast")"},
      {{"--frame-dt", "0"}, "--frame-dt must be from 0.0001 to 1 second"},
      {{"--frame-dt", "0.00009"}, "--frame-dt must be from 0.0001 to 1 second"},
      {{"--frame-dt", "2"}, "--frame-dt must be from 0.0001 to 1 second"},
      {{"--frame-dt", "nan"}, "--frame-dt needs a number"},
      {{"--max-seconds", "-3"}, "--max-seconds must not be negative"},
      {{"--monkey", "-1"}, "--monkey needs a time from 0 to 2592000 seconds (30 days)"},
      {{"--monkey", "1e308"}, "--monkey needs a time from 0 to 2592000 seconds (30 days)"},
      {{"--monkey", "2592000.5"}, "--monkey needs a time from 0 to 2592000 seconds (30 days)"},
      {{"--frame-dt", "1.0001"}, "--frame-dt must be from 0.0001 to 1 second"},
      {{"--max-seconds", "\x1b[2J"}, R"(--max-seconds needs a number, not "\x1b[2J")"},
      {{"\tplay"}, R"(unexpected argument "\tplay")"},
      {{"--monkey", "60", "--script", "s.txt"}, "--script cannot be combined with --monkey"},
      {{"--list-controls", "Menu", "--script", "s.txt"}, "--script cannot be combined with --list-controls"},
      {{"--list-controls", "Menu", "--monkey", "1"}, "--list-controls cannot be combined with --monkey"},
      {{"--list-controls"}, "--list-controls needs a value (SCENE)"},
      {{"--max-seconds"}, "--max-seconds needs a value (SECONDS)"},
      {{"--script", "--headless"}, "--script needs a value (FILE), not the option --headless"},
      {{"--data-dir", ""}, "--data-dir needs a non-empty value (DIR)"},
      {{"--screenshot", "soon", "a.png"}, "--screenshot needs a number, not \"soon\""},
      {{"--seed=1"}, "unknown option --seed=1"},
      {{"play"}, R"(unexpected argument "play")"},
      {{"--clear"}, R"(--clear belongs to "citydrive settings")"},
      {{"settings", "--headless"}, R"(unknown option --headless for "citydrive settings")"},
      {{"settings", "all"}, R"(unexpected argument "all")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    app::CommandLineResult r = ParseCommandLine(c.args);
    // Position 0 means the message starts with the expected text. A list accepted by mistake fails
    // here as well, because its empty error does not contain the text.
    EXPECT_EQ(r.error.find(c.error), 0u) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

// An absolute first path wins. A null, empty or relative one is passed over for .local/share under
// the home directory, and with no usable home either there is no default at all. Both paths are
// passed in as arguments, so the test does not touch the environment.
TEST(CommandLine, DefaultDataDirFollowsTheBaseDirectoryRules) {
  const struct {
    const char* xdg;
    const char* home;
    std::optional<std::string> expected;
  } cases[] = {
      {"/x/data", "/home/u", "/x/data/citydrive"},
      {nullptr, "/home/u", "/home/u/.local/share/citydrive"},
      {"relative/data", "/home/u", "/home/u/.local/share/citydrive"},
      {"", "/home/u", "/home/u/.local/share/citydrive"},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(app::DefaultDataDir(cases[i].xdg, cases[i].home), cases[i].expected) << "case " << i;
}

TEST(CommandLine, HelpNamesEveryOptionAndScriptCommand) {
  const std::string help = app::HelpText();
  // The list is kept by hand, so a new option or script command is covered only once it is added
  // here, spelled with its placeholders as the help shows them.
  for (const char* word :
       {"--headless", "--script FILE", "--seed N", "--data-dir DIR", "--device NAME|FILE", "--frame-dt SECONDS",
        "--max-seconds S", "--log-file FILE", "--journal FILE", "--help", "settings [--data-dir DIR] [--clear]",
        "--list-controls SCENE", "--monkey SECONDS", "--frame-stats", "--no-batching", "wait SECONDS", "tap NAME [ARG]",
        "expect-event [--within S] NAME", "walk-to NAME [DIST]", "face NAME", "expect-near [--within S] NAME1 NAME2 DIST",
        "list-controls", "quit"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
}

}  // namespace
