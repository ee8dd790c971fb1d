/*
 * Feeds script text to ParseScript and compares the commands it returns, or the error, with tables
 * of expected results; nothing is played. Good lines are parsed one at a time and must give
 * exactly one action. Bad lines are set among good ones, to show that a single mistake rejects the
 * whole script and is reported by its line number. The last tests cover what surrounds the
 * commands: comments, blank lines, line endings and a byte-order mark.
 */
#include <gtest/gtest.h>

#include "app/ScenarioScript.h"

namespace {

using app::ParseScript;
using app::ScriptAction;
namespace cmd = app::cmd;
using engine::InputEvent;
using engine::KeyCode;

// The expected side is a whole ScriptAction, so a row settles which command was recognised as well
// as its arguments.
struct GoodLine {
  const char* line;
  ScriptAction expected;
};

TEST(ScenarioScript, ParsesEachCommandAndArgumentForm) {
  // Arguments left out get their defaults here: 1.5 for walk-to, 5 and 30 for drive-to. A missing
  // --within is nullopt, which is not the same as --within 0. It is an option only when unquoted
  // and a word of its own, so --within-ish is plain text. Some commands share an action and differ
  // by a flag, as expect-active and expect-inactive do.
  const GoodLine cases[] = {
      {"wait 1.5", cmd::Wait{1.5}},
      {"\t wait\t0", cmd::Wait{0}},
      {"frames 12", cmd::Frames{12}},
      {"tap PlayButton", cmd::Tap{"PlayButton", std::nullopt}},
      {"tap CarSelect 3", cmd::Tap{"CarSelect", "3"}},
      {"tap-if-present AcceptPolicy", cmd::Tap{"AcceptPolicy", std::nullopt, true}},
      {R"(tap "Play Button" "two words")", cmd::Tap{"Play Button", "two words"}},
      // A dial code ending in # is an argument, not a comment.
      {"type CheatInput 0592#", cmd::Type{"CheatInput", "0592#"}},
      {"type Field   hello   world  ", cmd::Type{"Field", "hello   world"}},
      {R"(type Field "  kept \"quoted\" \\ ")", cmd::Type{"Field", R"(  kept "quoted" \ )"}},
      {R"(type Field "")", cmd::Type{"Field", ""}},
      {"key r", cmd::Key{cmd::Key::Action::Press, KeyCode::R}},
      {"keydown LeftShift", cmd::Key{cmd::Key::Action::Down, KeyCode::LeftShift}},
      {"keyup Alpha1", cmd::Key{cmd::Key::Action::Up, KeyCode::Alpha1}},
      {"slide Volume -0.25", cmd::Slide{"Volume", -0.25f}},
      {"choose Quality Very High", cmd::Choose{"Quality", "Very High"}},
      {"drag Wheel 10 -5.5", cmd::Drag{"Wheel", 10, -5.5f}},
      {"pointer down 1 2", cmd::Pointer{InputEvent::Type::PointerDown, 1, 2}},
      {"pointer move 100 200.5", cmd::Pointer{InputEvent::Type::PointerMove, 100, 200.5f}},
      {"pointer up 0 0", cmd::Pointer{InputEvent::Type::PointerUp, 0, 0}},
      {R"(axis "Mouse X" 0.5)", cmd::Axis{"Mouse X", 0.5f}},
      {"axis Horizontal -1", cmd::Axis{"Horizontal", -1}},
      {"reachability none", cmd::SetReachability{engine::Reachability::NotReachable}},
      {"reachability carrier", cmd::SetReachability{engine::Reachability::ViaCarrierDataNetwork}},
      {"reachability wifi", cmd::SetReachability{engine::Reachability::ViaLocalAreaNetwork}},
      {"focus lost", cmd::Focus{false}},
      {"focus gained", cmd::Focus{true}},
      {"load Menu", cmd::Load{"Menu"}},
      {"wait 3600", cmd::Wait{3600}},
      {"expect-log Call sent to Show MainMenu", cmd::ExpectLog{"Call sent to Show MainMenu", std::nullopt}},
      {R"(expect-log "Call sent to Show MainMenu ")", cmd::ExpectLog{"Call sent to Show MainMenu ", std::nullopt}},
      {R"(expect-log he said "hi" # twice)", cmd::ExpectLog{R"(he said "hi" # twice)", std::nullopt}},
      {"expect-log --within 30 scene loaded: Game", cmd::ExpectLog{"scene loaded: Game", 30}},
      // Quoted, a leading --within is text.
      {R"(expect-log "--within 30")", cmd::ExpectLog{"--within 30", std::nullopt}},
      {"expect-log --within-ish", cmd::ExpectLog{"--within-ish", std::nullopt}},
      {"expect-no-log error:", cmd::ExpectNoLog{"error:", std::nullopt}},
      {"expect-no-log --within 2.5 error:", cmd::ExpectNoLog{"error:", 2.5}},
      {"expect-event level_start", cmd::ExpectEvent{"level_start", std::nullopt}},
      {"expect-event --within 0 level_start", cmd::ExpectEvent{"level_start", 0}},
      {"expect-active Phone", cmd::ExpectActive{"Phone", true, std::nullopt}},
      {"expect-inactive --within 5 Phone", cmd::ExpectActive{"Phone", false, 5}},
      {R"(expect-text ToastText "Congrats! ")", cmd::ExpectText{"ToastText", "Congrats! ", std::nullopt}},
      {"expect-text --within 2 Title Paused game", cmd::ExpectText{"Title", "Paused game", 2}},
      {"expect-count GameManager 1", cmd::ExpectCount{"GameManager", 1, std::nullopt}},
      {"expect-count --within 3 Car 0", cmd::ExpectCount{"Car", 0, 3}},
      {"expect-near Player Car 2.5", cmd::ExpectNear{"Player", "Car", 2.5f, std::nullopt}},
      {R"(expect-near --within 20 "Player 1" Car 0)", cmd::ExpectNear{"Player 1", "Car", 0, 20}},
      {"walk-to Car", cmd::WalkTo{"Car", 1.5f}},
      {"walk-to Car 3", cmd::WalkTo{"Car", 3}},
      {"drive-to Gate", cmd::DriveTo{"Gate", 5, 30}},
      {"drive-to Gate 8", cmd::DriveTo{"Gate", 8, 30}},
      {"drive-to Gate 8 45.5", cmd::DriveTo{"Gate", 8, 45.5f}},
      {"face Car", cmd::Face{"Car"}},
      {"list-controls", cmd::ListControls{}},
      {"list-controls --within 20", cmd::ListControls{20}},
      {"quit", cmd::Quit{}},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    // The line is passed without a newline, so each form must also parse as the last line of a
    // file.
    app::ParseResult r = ParseScript(c.line);
    ASSERT_TRUE(r.ok()) << r.error;
    // Has to stop the test on a wrong count, because the checks below index the first command.
    ASSERT_EQ(r.commands.size(), 1u);
    // Lines are counted from 1.
    EXPECT_EQ(r.commands[0].line, 1);
    EXPECT_TRUE(r.commands[0].action == c.expected);
  }
}

struct BadLine {
  const char* line;
  // Any part of the message; the test looks for it anywhere, so a row can quote just the words
  // that matter.
  const char* error;
};

TEST(ScenarioScript, RejectsMalformedLinesNamingTheLineAndKeepingNothing) {
  // Several rows mark where a limit lies. 3600.5 is refused while 3600 is accepted above, and a
  // DIST of 0 is refused for walk-to but allowed for expect-near. "1s", "nan" and "inf" do not
  // count as numbers, and 1e40 is a number but too large for a float. Command names are
  // case-sensitive, so WAIT is unknown. In the row that ends in a backslash, the backslash escapes
  // the closing quote, which leaves the text open.
  const BadLine cases[] = {
      {"jump 3", R"(unknown command "jump")"},
      {"WAIT 1", R"(unknown command "WAIT")"},
      {"wait", "wait: missing SECONDS (usage: wait SECONDS)"},
      {"wait soon", R"(SECONDS must be a number, not "soon")"},
      {"wait 1s", R"(SECONDS must be a number, not "1s")"},
      {"wait nan", "must be a number"},
      {"wait inf", "must be a number"},
      {"wait -1", "SECONDS must be from 0 to 3600"},
      {"wait 3600.5", "SECONDS must be from 0 to 3600"},
      {"expect-log --within", "missing --within SECONDS"},
      {"expect-log --within 1e9 ready", "--within SECONDS must be from 0 to 3600"},
      {"expect-log --within 5", "missing TEXT"},
      {"expect-event --within soon x", R"(--within SECONDS must be a number, not "soon")"},
      {"expect-active", "missing NAME"},
      {"expect-inactive a b", R"(unexpected "b")"},
      {"expect-text Title", "missing TEXT"},
      {"expect-count Car", "missing N"},
      {"expect-count Car -1", "N must be a whole number"},
      {"expect-count Car two", "N must be a whole number"},
      {"expect-near a b", "missing DIST"},
      {"expect-near a b -1", "DIST must not be negative"},
      {"walk-to", "missing NAME"},
      {"walk-to Car 0", "DIST must be above 0"},
      {"walk-to Car near", R"(DIST must be a number, not "near")"},
      {"walk-to Car 1 2", R"(unexpected "2")"},
      {"drive-to", "missing NAME"},
      {"drive-to Gate -1", "DIST must be above 0"},
      {"drive-to Gate 5 0", "KMH must be above 0"},
      {"drive-to Gate 5 fast", R"(KMH must be a number, not "fast")"},
      {"drive-to Gate 5 30 1", R"(unexpected "1")"},
      {"face", "missing NAME"},
      {"list-controls all", R"(unexpected "all")"},
      {"list-controls --within 4000", "--within SECONDS must be from 0 to 3600"},
      {"wait 1 2", R"(unexpected "2" after the arguments)"},
      {"frames 1.5", "N must be a whole number"},
      {"frames -2", "N must be a whole number"},
      {"frames 99999999999999999999", "N must be a whole number"},
      {"key Banana", R"(unknown key "Banana")"},
      {"key", "missing KEY"},
      {"tap", "missing NAME"},
      {"tap a b c", R"(unexpected "c")"},
      {"tap-if-present", "missing NAME"},
      {R"(tap "a"b)", "text right after a closing quote"},
      {R"(type Field "never closed)", "unterminated quote"},
      {R"(type Field "ends in a backslash \)", "unterminated quote"},
      {R"(expect-log "a" b)", R"(unexpected "b")"},
      {R"(expect-log "line\nbreak")", R"(unknown escape \n)"},
      {"expect-log   ", "missing TEXT"},
      {"type Field", "missing TEXT"},
      {"slide Volume loud", R"(VALUE must be a number, not "loud")"},
      {"slide Volume 1e40", "VALUE is out of range"},
      {"drag Wheel 1", "missing DY"},
      {"pointer press 1 2", R"(expected down|move|up, not "press")"},
      {"pointer down 1", "missing Y"},
      {R"(axis "Mouse X")", "missing VALUE"},
      {"reachability 5g", R"(expected none|carrier|wifi, not "5g")"},
      {"focus", "missing lost|gained"},
      {"load", "missing SCENE"},
      {"load Menu Game", R"(unexpected "Game")"},
      {"quit now", R"(unexpected "now")"},
      // What a file holds never reaches the terminal raw.
      {"\x1b[2Jjump", R"(unknown command "\x1b[2Jjump")"},
      {"key \"Ctrl\x07\"", R"(unknown key "Ctrl\x07")"},
      {"quit \"now\\\"\"", R"(unexpected "\"now\\\"\"" after the arguments)"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    // Good lines before the bad one: the error names its line and nothing is kept to run.
    app::ParseResult r = ParseScript(std::string("# setup\nwait 1\n\n") + c.line + "\nquit\n");
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.commands.empty());
    EXPECT_EQ(r.error.rfind("script line 4: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST(ScenarioScript, SkipsCommentsAndBlankLinesKeepingLineNumbers) {
  // The pieces join into one string of seven lines that mixes both kinds of line ending, as a file
  // edited on different systems may.
  const char* script =
      "# a comment\r\n"
      "\r\n"
      "   # an indented comment with tap Nothing\n"
      "\t\n"
      "type CheatInput 0592#\r\n"
      "wait 2\n"
      "expect-log #1 is a hash sign";  // no final newline
  app::ParseResult r = ParseScript(script);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.commands.size(), 3u);
  // Four lines are skipped first: a comment, an empty line, an indented comment and a lone tab.
  EXPECT_EQ(r.commands[0].line, 5);
  // The text runs to the end of the line, so this also shows that the carriage return is not taken
  // into it, while the # is.
  EXPECT_TRUE(r.commands[0].action == ScriptAction(cmd::Type{"CheatInput", "0592#"}));
  EXPECT_EQ(r.commands[1].line, 6);
  EXPECT_EQ(r.commands[2].line, 7);
  // A # opens a comment only as the first character after any indent; here it belongs to the text.
  // The line has no newline after it and must still be read.
  EXPECT_TRUE(r.commands[2].action == ScriptAction(cmd::ExpectLog{"#1 is a hash sign"}));

  // A script with nothing to run is valid, not an error.
  EXPECT_TRUE(ParseScript("").ok());
  EXPECT_TRUE(ParseScript("\n\n# only comments\n").commands.empty());
}

// Editors that save UTF-8 may start the file with a byte-order mark; only a leading one is skipped.
TEST(ScenarioScript, ALeadingByteOrderMarkIsNoPartOfTheFirstCommand) {
  // A hex escape in C++ takes in every hex digit that follows, and ends here only because w is not
  // one. With a command that starts with a letter from a to f, such as face, the string would have
  // to be split after the mark.
  app::ParseResult r = ParseScript("\xEF\xBB\xBFwait 1\nquit\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.commands.size(), 2u);
  EXPECT_TRUE(r.commands[0].action == ScriptAction(cmd::Wait{1}));
  // The mark adds no line to the count.
  EXPECT_EQ(r.commands[0].line, 1);
  // Further down, the mark is part of the word, which makes the command unknown. The message
  // repeats its bytes unchanged, unlike control bytes, which are spelled out.
  EXPECT_EQ(ParseScript("wait 1\n\xEF\xBB\xBFquit\n").error, "script line 2: unknown command \"\xEF\xBB\xBFquit\"");
}

}  // namespace
