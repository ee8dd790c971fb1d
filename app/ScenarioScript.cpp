/*
 * Turns script text into a list of typed commands, or into one error and no commands. ParseScript
 * cuts the text into lines and gives each one that is neither blank nor a comment to ParseLine,
 * which finds the command in the Syntax table and lets its parse function take arguments from an
 * Args reader. Any failure on the way throws LineError, which ParseScript catches and prefixes
 * with the line number. ScriptHelp prints the same table, so a command added there is both parsed
 * and documented.
 */
#include "app/ScenarioScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include "app/Quoted.h"

namespace app {
namespace {

// Carries a message without its line number, since neither Args nor ParseLine knows it. It must
// not escape ParseScript.
struct LineError {
  std::string message;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The arguments of one command, consumed left to right; failures throw LineError.
class Args {
 public:
  // All three are views, so the script text and the table entry must outlive the reader.
  Args(std::string_view rest, std::string_view command, std::string_view usage)
      : rest_(rest), command_(command), usage_(usage) {}

  // Only the end of the line counts as missing: a quoted "" is a valid, empty word.
  std::string Word(std::string_view what) {
    std::optional<std::string> w = OptionalWord();
    if (!w) Fail("missing " + std::string(what));
    return *w;
  }

  // Takes a quoted string or a run of non-blanks. Returns nothing at the end of the line, which is
  // how optional arguments are told from given ones.
  std::optional<std::string> OptionalWord() {
    SkipBlanks();
    if (rest_.empty()) return std::nullopt;
    if (rest_.front() == '"') {
      std::string quoted = ReadQuoted();
      // Without this, "a"b would silently become the two words a and b.
      if (!rest_.empty() && !IsBlank(rest_.front())) Fail("text right after a closing quote");
      return quoted;
    }
    // A quote counts only at the start of a word, so a"b c gives a"b first and then c.
    size_t n = 0;
    while (n < rest_.size() && !IsBlank(rest_[n])) ++n;
    std::string w(rest_.substr(0, n));
    rest_.remove_prefix(n);
    return w;
  }

  /// An optional number that must be above 0, written into `value` when given.
  void OptionalPositive(std::string_view what, float& value) {
    // With no word left, `value` keeps the default the caller put there.
    if (std::optional<std::string> w = OptionalWord()) {
      value = FloatFrom(*w, what);
      // Checked after the narrowing to float, so a number such as 1e-60, which becomes 0 as a
      // float, is refused too.
      if (!(value > 0)) Fail(std::string(what) + " must be above 0");
    }
  }

  /// The rest of the line without its outer blanks, or one quoted string.
  std::string Text(std::string_view what) {
    // Unquoted text keeps its inner blanks and any later quotes: say "hi" stays as written. Since
    // it takes everything that is left, Text has to be the last argument read. Quoting is the way
    // to keep outer blanks or to pass an empty text.
    SkipBlanks();
    while (!rest_.empty() && IsBlank(rest_.back())) rest_.remove_suffix(1);
    if (rest_.empty()) Fail("missing " + std::string(what));
    if (rest_.front() != '"') {
      std::string text(rest_);
      rest_ = {};
      return text;
    }
    std::string quoted = ReadQuoted();
    // Text after the closing quote is an error here, even with a blank between them, because the
    // quoted string must be the whole argument.
    End();
    return quoted;
  }

  double Number(std::string_view what) { return NumberFrom(Word(what), what); }

  double NumberFrom(const std::string& w, std::string_view what) {
    double d = 0;
    // from_chars ignores the locale and accepts no leading plus sign. It stops at the first
    // character that does not fit, so the comparison with the end refuses 1.5x, and isfinite
    // refuses inf and nan, which it would parse.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), d);
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(d))
      Fail(std::string(what) + " must be a number, not " + Quoted(w));
    return d;
  }

  float Float(std::string_view what) { return FloatFrom(Word(what), what); }

  float FloatFrom(const std::string& w, std::string_view what) {
    double d = NumberFrom(w, what);
    // Tested while still a double, because converting a value beyond float's range, such as 1e39,
    // is undefined behaviour.
    if (std::fabs(d) > std::numeric_limits<float>::max()) Fail(std::string(what) + " is out of range");
    return static_cast<float>(d);
  }

  /// A length of unscaled time from 0 to kMaxWaitSeconds.
  double Seconds(std::string_view what) {
    double s = Number(what);
    // NumberFrom has already refused NaN, which would slip through both comparisons. The message
    // spells out kMaxWaitSeconds, so the two must change together.
    if (s < 0 || s > kMaxWaitSeconds) Fail(std::string(what) + " must be from 0 to 3600");
    return s;
  }

  /// An optional leading `--within SECONDS`.
  std::optional<double> Within() {
    // Looks only at the front of what is left, so a parse function must call this before it reads
    // anything else.
    SkipBlanks();
    constexpr std::string_view kWithin = "--within";
    // The option must be a whole word: --within5 is left in place as ordinary text. So is a quoted
    // "--within", because it starts with the quote, which lets an expectation search for that very
    // text.
    if (!rest_.starts_with(kWithin) || (rest_.size() > kWithin.size() && !IsBlank(rest_[kWithin.size()])))
      return std::nullopt;
    rest_.remove_prefix(kWithin.size());
    return Seconds("--within SECONDS");
  }

  int64_t Count(std::string_view what) {
    std::string w = Word(what);
    int64_t n = 0;
    // Going straight to an integer refuses 2.5, where parsing stops at the point, and reports a
    // value too large for 64 bits through `ec`.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
    if (ec != std::errc() || end != w.data() + w.size() || n < 0)
      Fail(std::string(what) + " must be a whole number from 0, not " + Quoted(w));
    return n;
  }

  /// Index of the word among `choices`.
  size_t Choice(std::initializer_list<std::string_view> choices) {
    // Built up front because it names the argument both when the word is missing and when it is
    // wrong.
    const std::string joined = Joined(choices);
    std::string w = Word(joined);
    size_t i = 0;
    for (std::string_view c : choices) {
      // Callers use this position as an array index or compare it with a number, so the order of
      // the choices is part of their meaning.
      if (w == c) return i;
      ++i;
    }
    Fail("expected " + joined + ", not " + Quoted(w));
  }

  engine::KeyCode KeyName() {
    std::string w = Word("KEY");
    std::optional<engine::KeyCode> k = engine::KeyFromName(w);
    if (!k) Fail("unknown key " + Quoted(w));
    return *k;
  }

  // Refuses leftovers, so a surplus argument stops the script instead of being ignored.
  void End() {
    SkipBlanks();
    if (!rest_.empty()) Fail("unexpected " + Quoted(rest_) + " after the arguments");
  }

  [[noreturn]] void Fail(const std::string& why) const {
    // For a bare `wait` this gives: wait: missing SECONDS (usage: wait SECONDS).
    throw LineError{std::string(command_) + ": " + why + " (usage: " + std::string(usage_) + ")"};
  }

 private:
  static std::string Joined(std::initializer_list<std::string_view> choices) {
    std::string out;
    // The separator goes before each choice but the first, giving down|move|up.
    for (std::string_view c : choices) out += (out.empty() ? "" : "|") + std::string(c);
    return out;
  }

  void SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  }

  // At an opening quote: the string up to the closing one, with \" and \\ resolved.
  std::string ReadQuoted() {
    std::string out;
    // Starts at 1 to step over the opening quote.
    for (size_t i = 1; i < rest_.size(); ++i) {
      char c = rest_[i];
      if (c == '"') {
        rest_.remove_prefix(i + 1);
        return out;
      }
      if (c == '\\') {
        // A backslash as the last character has nothing to escape, so it ends up as an
        // unterminated quote.
        if (i + 1 == rest_.size()) break;
        char next = rest_[++i];
        if (next != '"' && next != '\\')
          Fail(std::string("unknown escape \\") + next + " in quoted text (only \\\" and \\\\)");
        c = next;
      }
      out += c;
    }
    Fail("unterminated quote");
  }

  // Shrinks from the front as arguments are read; Text also trims blanks from its back.
  std::string_view rest_;
  std::string_view command_;
  std::string_view usage_;
};

// One row of the language: `usage` serves both error messages and help, `about` only help, and
// `parse` reads the arguments after the name.
struct CommandSyntax {
  std::string_view name;
  std::string_view usage;
  std::string_view about;
  std::function<ScriptAction(Args&)> parse;
};

// The table is built on the first call and shared from then on. Its order is the order of the
// help.
const std::vector<CommandSyntax>& Syntax() {
  using engine::InputEvent;
  static const std::vector<CommandSyntax> table = {
      {"wait", "wait SECONDS", "run frames for that many seconds of unscaled time (at most 3600)",
       [](Args& a) { return ScriptAction(cmd::Wait{a.Seconds("SECONDS")}); }},
      {"frames", "frames N", "run N frames", [](Args& a) { return ScriptAction(cmd::Frames{a.Count("N")}); }},
      {"tap", "tap NAME [ARG]", "click a usable button named NAME or bound to operation NAME",
       [](Args& a) {
         // Reading an argument consumes it, so in every parse function the order of the reads is
         // the order on the line.
         std::string name = a.Word("NAME");
         return ScriptAction(cmd::Tap{std::move(name), a.OptionalWord()});
       }},
      {"tap-if-present", "tap-if-present NAME [ARG]", "the same, doing nothing when there is no such button",
       [](Args& a) {
         std::string name = a.Word("NAME");
         return ScriptAction(cmd::Tap{std::move(name), a.OptionalWord(), true});
       }},
      {"key", "key KEY", "press KEY for one frame",
       [](Args& a) {
         return ScriptAction(cmd::Key{cmd::Key::Action::Press, a.KeyName()});
       }},
      {"keydown", "keydown KEY", "hold KEY down",
       [](Args& a) {
         return ScriptAction(cmd::Key{cmd::Key::Action::Down, a.KeyName()});
       }},
      {"keyup", "keyup KEY", "release KEY",
       [](Args& a) {
         return ScriptAction(cmd::Key{cmd::Key::Action::Up, a.KeyName()});
       }},
      {"type", "type NAME TEXT", "set the text of input field NAME",
       [](Args& a) {
         std::string name = a.Word("NAME");
         // With type Field hello world, the word read takes Field and the text becomes hello
         // world.
         return ScriptAction(cmd::Type{std::move(name), a.Text("TEXT")});
       }},
      {"slide", "slide NAME VALUE", "set the value of slider NAME",
       [](Args& a) {
         std::string name = a.Word("NAME");
         return ScriptAction(cmd::Slide{std::move(name), a.Float("VALUE")});
       }},
      {"choose", "choose NAME TEXT", "pick the entry TEXT of drop-down NAME",
       [](Args& a) {
         std::string name = a.Word("NAME");
         return ScriptAction(cmd::Choose{std::move(name), a.Text("TEXT")});
       }},
      {"drag", "drag NAME DX DY", "drag the object NAME by (DX, DY)",
       [](Args& a) {
         std::string name = a.Word("NAME");
         float dx = a.Float("DX");
         return ScriptAction(cmd::Drag{std::move(name), dx, a.Float("DY")});
       }},
      {"pointer", "pointer down|move|up X Y", "pointer press, move or release at (X, Y)",
       [](Args& a) {
         constexpr InputEvent::Type kTypes[] = {InputEvent::Type::PointerDown, InputEvent::Type::PointerMove,
                                                InputEvent::Type::PointerUp};
         // The choices and `kTypes` are matched by position: move is index 1 and picks
         // PointerMove. Reordering one means reordering the other.
         InputEvent::Type type = kTypes[a.Choice({"down", "move", "up"})];
         float x = a.Float("X");
         return ScriptAction(cmd::Pointer{type, x, a.Float("Y")});
       }},
      {"axis", "axis NAME VALUE", "set input axis NAME (quoted if it has spaces: \"Mouse X\")",
       [](Args& a) {
         std::string name = a.Word("NAME");
         return ScriptAction(cmd::Axis{std::move(name), a.Float("VALUE")});
       }},
      {"reachability", "reachability none|carrier|wifi", "override the network reachability",
       [](Args& a) {
         constexpr engine::Reachability kValues[] = {engine::Reachability::NotReachable,
                                                     engine::Reachability::ViaCarrierDataNetwork,
                                                     engine::Reachability::ViaLocalAreaNetwork};
         // Matched by position as well: carrier is index 1 and picks ViaCarrierDataNetwork.
         return ScriptAction(cmd::SetReachability{kValues[a.Choice({"none", "carrier", "wifi"})]});
       }},
      {"focus", "focus lost|gained", "the application loses or regains focus",
       [](Args& a) {
         // gained is index 1, so it gives true and lost gives false.
         return ScriptAction(cmd::Focus{a.Choice({"lost", "gained"}) == 1});
       }},
      {"load", "load SCENE", "start loading scene SCENE",
       [](Args& a) { return ScriptAction(cmd::Load{a.Word("SCENE")}); }},
      {"expect-log", "expect-log [--within S] TEXT", "wait up to 10 s (or S) for a log line with TEXT after the last match",
       [](Args& a) {
         // Has to come before Text, which would otherwise swallow --within 5 as part of the text
         // to look for.
         std::optional<double> within = a.Within();
         return ScriptAction(cmd::ExpectLog{a.Text("TEXT"), within});
       }},
      {"expect-no-log", "expect-no-log [--within S] TEXT",
       "no log line with TEXT since the last match (and for S more seconds)",
       [](Args& a) {
         std::optional<double> within = a.Within();
         return ScriptAction(cmd::ExpectNoLog{a.Text("TEXT"), within});
       }},
      {"expect-event", "expect-event [--within S] NAME", "wait up to 10 s (or S) for analytics event NAME after the last match",
       [](Args& a) {
         std::optional<double> within = a.Within();
         return ScriptAction(cmd::ExpectEvent{a.Word("NAME"), within});
       }},
      {"expect-active", "expect-active [--within S] NAME", "wait up to 10 s (or S) for an active object NAME",
       [](Args& a) {
         std::optional<double> within = a.Within();
         return ScriptAction(cmd::ExpectActive{a.Word("NAME"), true, within});
       }},
      {"expect-inactive", "expect-inactive [--within S] NAME",
       "wait up to 10 s (or S) until no active object is named NAME",
       [](Args& a) {
         std::optional<double> within = a.Within();
         return ScriptAction(cmd::ExpectActive{a.Word("NAME"), false, within});
       }},
      {"expect-text", "expect-text [--within S] NAME TEXT",
       "wait up to 10 s (or S) until the text on the active object NAME holds TEXT",
       [](Args& a) {
         std::optional<double> within = a.Within();
         std::string name = a.Word("NAME");
         return ScriptAction(cmd::ExpectText{std::move(name), a.Text("TEXT"), within});
       }},
      {"expect-count", "expect-count [--within S] NAME N",
       "wait up to 10 s (or S) until exactly N active objects are named NAME",
       [](Args& a) {
         std::optional<double> within = a.Within();
         std::string name = a.Word("NAME");
         return ScriptAction(cmd::ExpectCount{std::move(name), a.Count("N"), within});
       }},
      {"expect-near", "expect-near [--within S] NAME1 NAME2 DIST",
       "wait up to 10 s (or S) until active objects NAME1 and NAME2 are at most DIST metres apart",
       [](Args& a) {
         std::optional<double> within = a.Within();
         std::string first = a.Word("NAME1");
         std::string second = a.Word("NAME2");
         const float d = a.Float("DIST");
         // Zero is allowed here, unlike the distances of walk-to and drive-to, which must be above
         // 0.
         if (d < 0) a.Fail("DIST must not be negative");
         return ScriptAction(cmd::ExpectNear{std::move(first), std::move(second), d, within});
       }},
      {"walk-to", "walk-to NAME [DIST]",
       "walk the \"Player\"-tagged object to within DIST metres (default 1.5) of NAME, for up to 60 s",
       [](Args& a) {
         // Naming only the target leaves `distance` at the struct's default, which the next line
         // replaces when DIST is given.
         cmd::WalkTo w{a.Word("NAME")};
         a.OptionalPositive("DIST", w.distance);
         return ScriptAction(std::move(w));
       }},
      {"drive-to", "drive-to NAME [DIST] [KMH]",
       "drive the player's vehicle on W, S, A and D at about KMH km/h (default 30) to within DIST metres "
       "(default 5) of NAME, for up to 60 s; the keys are released on arrival",
       [](Args& a) {
         cmd::DriveTo d{a.Word("NAME")};
         a.OptionalPositive("DIST", d.distance);
         // The optional numbers go by position, so a speed needs a distance before it: drive-to
         // Gate 8 50 means 8 metres at 50 km/h.
         a.OptionalPositive("KMH", d.kmh);
         return ScriptAction(std::move(d));
       }},
      {"face", "face NAME", "turn the \"Player\"-tagged object towards NAME and the camera behind it",
       [](Args& a) { return ScriptAction(cmd::Face{a.Word("NAME")}); }},
      {"list-controls", "list-controls [--within S]",
       "print the usable buttons, sliders, input fields and drop-downs on screen (waiting up to S for one)",
       [](Args& a) { return ScriptAction(cmd::ListControls{a.Within()}); }},
      {"quit", "quit", "end the run with status 0", [](Args&) { return ScriptAction(cmd::Quit{}); }},
  };
  return table;
}

// Expects a line that is not empty and has no leading blanks, as ParseScript passes it; otherwise
// the command name would come out empty.
ScriptAction ParseLine(std::string_view line) {
  size_t n = 0;
  while (n < line.size() && !IsBlank(line[n])) ++n;
  std::string_view name = line.substr(0, n);
  for (const CommandSyntax& s : Syntax()) {
    // The whole name must match, so tap-if-present is not taken for tap.
    if (s.name != name) continue;
    Args args(line.substr(n), s.name, s.usage);
    ScriptAction action = s.parse(args);
    // Done here once for all commands, so a parse function need not check for surplus arguments
    // itself.
    args.End();
    return action;
  }
  throw LineError{"unknown command " + Quoted(name)};
}

}  // namespace

ParseResult ParseScript(std::string_view text) {
  // A script with only blank lines and comments stays like this: no commands and no error.
  ParseResult result;
  // Editors that write UTF-8 may mark it with a byte-order mark: it is no part of the first command.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int lineNumber = 0;
  while (!text.empty()) {
    // Skipped lines are counted too, so the number agrees with what a text editor shows.
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line break has `end` at npos, where adding 1 would wrap to 0, remove
    // nothing and loop for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Accepts files with Windows line endings; otherwise the carriage return would stick to the
    // last argument.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    // A # starts a comment only at the beginning of a line; further on it belongs to the
    // arguments.
    if (line.empty() || line.front() == '#') continue;
    try {
      result.commands.push_back({lineNumber, ParseLine(line)});
    } catch (const LineError& e) {
      // Drops the commands already parsed, so a caller cannot run the first half of a broken
      // script.
      result.commands.clear();
      result.error = "script line " + std::to_string(lineNumber) + ": " + e.message;
      return result;
    }
  }
  return result;
}

std::string ScriptHelp() {
  std::string out;
  for (const CommandSyntax& s : Syntax()) {
    std::string usage(s.usage);
    // Pads to 34 columns: quit gets 30 blanks. A usage longer than 32 characters gets two blanks
    // instead, so it is never cut off and never touches the description.
    usage.resize(std::max<size_t>(usage.size() + 2, 34), ' ');
    out += "  " + usage + std::string(s.about) + "\n";
  }
  return out;
}

}  // namespace app
