/*
 * Reads files against a byte cap and checks JSON text, comparing the messages that come back. Both
 * tests walk tables of bad inputs; an empty JSON message means the text parsed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/InputFile.h"
#include "tests/support/TempDir.h"

namespace {

TEST(InputFile, ReadsUpToTheCapAndRefusesMoreWithOneLine) {
  testsupport::TempDir dir;
  // Each stream is a temporary that closes when its statement ends, so the bytes are written out
  // before the read below.
  std::ofstream(dir.file("at-cap"), std::ios::binary) << std::string(engine::kMaxInputFileBytes, 'x');
  std::ofstream(dir.file("past-cap"), std::ios::binary) << std::string(engine::kMaxInputFileBytes + 1, 'x');
  std::string text, error;
  EXPECT_TRUE(engine::ReadInputFile(dir.file("at-cap"), text, error)) << error;
  EXPECT_EQ(text.size(), engine::kMaxInputFileBytes);

  const struct {
    std::string path;
    const char* error;
  } refused[] = {
      {dir.file("past-cap"), "larger than the limit of 16 MB"},
      {"/dev/zero", "larger than the limit of 16 MB"},
      {dir.path().string(), "it is a directory"},
      {dir.file("missing"), "No such file or directory"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.path);
    // Set again for each row, since a refused read must leave the caller's text alone. /dev/zero
    // never ends, so its row needs a limit on bytes actually read.
    text = "kept";
    EXPECT_FALSE(engine::ReadInputFile(c.path, text, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(text, "kept");
  }
}

TEST(InputFile, JsonSyntaxErrorsNameTheLineAndColumnOnOneLine) {
  EXPECT_EQ(engine::JsonSyntaxError(R"({"a": [1, 2]})"), "");
  const struct {
    std::string text;
    const char* start;
  } cases[] = {
      {"", "line 1, column 1: syntax error"},
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7: syntax error"},
      {"[1,\n2,\n", "line 3, column 1: syntax error"},
      {"{\"a\": \"\x01\"}", "line 1, column 8: syntax error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string error = engine::JsonSyntaxError(c.text);
    EXPECT_EQ(error.rfind(c.start, 0), 0u) << error;
    // The offending control byte must not be echoed into the message.
    EXPECT_EQ(error.find_first_of("\n\r\x01"), std::string::npos) << error;
  }
}

}  // namespace
