/*
 * Checks how the reader turns an ad-configuration JSON text into placeholder records and
 * ad-network flags. A text enters through Root::Parse, whose result is traversed or assigned to
 * root, through setRemoteJson, or through getfromFile for the built-in document. The tests then
 * read the flags or look records up by enum value or by name. Parsing and traversal are separate
 * steps: a document assigned straight to root can be looked up without a TraverseRoot call.
 */
#include "sdk/PlaceholderReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"

namespace sdk {
namespace {

// Members are built in declaration order, so the engine exists before Instance() is called and
// outlives the reference. GoogleTest builds a new fixture, and so a new engine, for each test.
class ReaderTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  PlaceholderReader& reader = PlaceholderReader::Instance();
};

// The flags each document raises; the traversal stops at the first double-ad record.
TEST_F(ReaderTest, TraversalRaisesTheNetworkFlags) {
  // The rows fill these fields by position, so the order of the bools must match the columns. In
  // the second row Inter on Network 2 raises admob and interAdmob, while RV on Network 1 raises
  // max and rvMax. In the fourth, Default raises max and interMax, then Menu's Network 3 counts as
  // double ads and ends the walk before Shop, so rvAdmob stays false.
  struct Case {
    const char* doc;
    bool doubleAds, max, admob, interAdmob, interMax, rvAdmob, rvMax, bannerAdmob, bannerMax;
  } cases[] = {
      {R"({})", false, false, false, false, false, false, false, false, false},
      {R"({"Default":{"Inter":{"Network":2},"RV":{"Network":1}}})", false, true, true, true, false, false, true, false, false},
      {R"({"Menu":{"Inter":{"DoubleAds":true}},"Selection":{"Inter":{"Network":2},"RV":{"Network":1}}})", true, false,
       false, false, false, false, false, false, false},
      {R"({"Default":{"Inter":{"Network":1}},"Menu":{"Inter":{"Network":3}},"Shop":{"RV":{"Network":2}}})", true, true,
       false, false, true, false, false, false, false},
      {R"({"BannerAds":{"SimpleBanner":{"Network":2},"MedRect":{"Network":1}}})", false, true, true, false, false, false,
       false, false, true},
      {R"({"BannerAds":{"SimpleBanner":{"Network":2}},"OpenAds":{"OpenAd":{"Network":1}}})", false, false, true, false,
       false, false, false, true, false},
  };
  for (const Case& c : cases) {
    // Traversal does not lower flags, so without this reset the second row's isAdmobEnabled would
    // still be set when the third row expects false.
    reader.ResetForTest();
    reader.TraverseRoot(Root::Parse(c.doc));
    EXPECT_EQ(reader.DoubleAdsEnabled, c.doubleAds) << c.doc;
    EXPECT_EQ(reader.isMaxEnabled, c.max) << c.doc;
    EXPECT_EQ(reader.isAdmobEnabled, c.admob) << c.doc;
    EXPECT_EQ(reader.areInterAdmob, c.interAdmob) << c.doc;
    EXPECT_EQ(reader.areInterMax, c.interMax) << c.doc;
    EXPECT_EQ(reader.areRewardedAdmob, c.rvAdmob) << c.doc;
    EXPECT_EQ(reader.areRewardedMax, c.rvMax) << c.doc;
    EXPECT_EQ(reader.areBannerAdmob, c.bannerAdmob) << c.doc;
    EXPECT_EQ(reader.areBannerMax, c.bannerMax) << c.doc;
  }
}

TEST_F(ReaderTest, FlagsOnlyRise) {
  // Network 2 raises both the format's flag and the network's flag; the empty document that
  // follows must leave both up.
  reader.TraverseRoot(Root::Parse(R"({"Default":{"Inter":{"Network":2}}})"));
  reader.TraverseRoot(Root::Parse(R"({})"));
  EXPECT_TRUE(reader.areInterAdmob);
  EXPECT_TRUE(reader.isAdmobEnabled);
}

TEST_F(ReaderTest, RemoteTextsShorterThanFiftyAreIgnored) {
  // The JSON takes 38 characters and 11 spaces bring it to 49. Trailing spaces are legal JSON, so
  // length is the one reason to refuse this text.
  const std::string padded49 = R"({"Default":{"Inter":{"Enabled":true}}})" + std::string(49 - 38, ' ');
  ASSERT_EQ(padded49.size(), 49u);
  reader.setRemoteJson(padded49);
  EXPECT_FALSE(reader.root.has_value());
  // One more space makes 50, the shortest length accepted.
  reader.setRemoteJson(padded49 + " ");
  ASSERT_TRUE(reader.root.has_value());
  EXPECT_TRUE(reader.getPlceHolderObj(Placeholders::Default)->Inter.Enabled);
  // Sixty braces pass the length check, so this text reaches the parser and fails there.
  EXPECT_THROW(reader.setRemoteJson(std::string(60, '{')), std::runtime_error);
  EXPECT_TRUE(reader.root.has_value()) << "a text that is not JSON leaves the document held";
}

TEST_F(ReaderTest, AnEmptyDocumentHoldsEveryDefault) {
  // Sections absent from the document still give records, filled with default values, so callers
  // get a record and not null.
  reader.root = Root::Parse("{}");
  const Placeholder* configs = reader.getPlceHolderObj(std::string("Configs"));
  ASSERT_NE(configs, nullptr);
  const AdType& c = configs->Config;
  EXPECT_EQ(c.SDK_adTimerInter, 30);
  EXPECT_EQ(c.SDKAdBreakTimer, 90);
  EXPECT_EQ(c.SDKmaxWaitToShowOpenAd, 7);
  EXPECT_EQ(c.UserReviewLevelNo, 7);
  EXPECT_TRUE(c.SDKEnableLogs);
  // Covers the enum values 0 to 13. Values outside that range are tried in Lookups, where they
  // fall back to Default.
  for (int p = 0; p < 14; ++p) {
    const Placeholder* r = reader.getPlceHolderObj(static_cast<Placeholders>(p));
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Inter.Enabled || r->RV.Enabled) << p;
  }
}

TEST_F(ReaderTest, Lookups) {
  EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Menu), nullptr) << "no document, no record";
  // Each Name is a different letter, so a result shows which record was found. Shop holds a string
  // where Enabled needs a bool, which spoils that record alone.
  reader.root = Root::Parse(R"({"Default":{"Name":"D"},"Menu":{"Name":"M"},"Shop":{"Inter":{"Enabled":"yes"}},
                                "BannerAds":{"Name":"B"},"OpenAds":{"Name":"O"},"RVInters":{"Name":"R"},"Configs":{"Name":"C"}})");
  // Lookup by name knows fewer records than lookup by enum: "Menu" gives none here, though
  // Placeholders::Menu finds "M" below. "Mrect" shares the BannerAds record.
  struct Case {
    const char* name;
    const char* found;  // nullptr: none
  } names[] = {{"BannerAds", "B"}, {"Mrect", "B"}, {"OpenAds", "O"}, {"RVInters", "R"}, {"Configs", "C"}, {"Menu", nullptr}, {"", nullptr}};
  for (const Case& c : names) {
    const Placeholder* p = reader.getPlceHolderObj(std::string(c.name));
    EXPECT_EQ(p != nullptr, c.found != nullptr) << c.name;
    if (p && c.found) {
      EXPECT_EQ(p->Name, c.found) << c.name;
    }
  }
  EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Menu)->Name, "M");
  // One past the last value and one below the first both give Default, not null.
  EXPECT_EQ(reader.getPlceHolderObj(static_cast<Placeholders>(14))->Name, "D");
  EXPECT_EQ(reader.getPlceHolderObj(static_cast<Placeholders>(-1))->Name, "D");
  EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Shop)->Name, "D") << "an unreadable record gives Default";
}

TEST_F(ReaderTest, BadDocumentsNeverCrash) {
  // A hundred thousand nested arrays would exhaust the stack of a parser that recurses without a
  // depth limit.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : {std::string("{"), std::string("[1,2]"), std::string("\"text\""), deep,
                                  std::string(R"({"Default":{"Inter":{"Network":1e40}}})")}) {
    // Two outcomes pass: a std::runtime_error, or a Root whose first record is unreadable. An
    // exception of another type escapes the catch and fails the test.
    try {
      std::optional<Root> r = Root::Parse(text);
      ASSERT_TRUE(r.has_value()) << text.substr(0, 40);
      EXPECT_FALSE(r->records[0].record.has_value()) << "a wrong type makes the record unreadable";
    } catch (const std::runtime_error&) {
    }
  }
  // The text null is valid JSON, so it gives an empty result without an exception.
  EXPECT_FALSE(Root::Parse("null").has_value());
}

TEST_F(ReaderTest, TheBuiltInDocumentConfiguresEveryFormat) {
  // This call both fills root and raises the flags, as no TraverseRoot follows it.
  reader.getfromFile();
  ASSERT_TRUE(reader.root.has_value());
  EXPECT_FALSE(reader.DoubleAdsEnabled);
  for (bool flag : {reader.areInterAdmob, reader.areInterMax, reader.areRewardedAdmob, reader.areRewardedMax,
                    reader.isMaxEnabled, reader.isAdmobEnabled})
    EXPECT_TRUE(flag);
  EXPECT_TRUE(reader.getPlceHolderObj(std::string("BannerAds"))->SimpleBanner.Enabled);
  EXPECT_TRUE(reader.getPlceHolderObj(std::string("Mrect"))->MedRect.Enabled);
  const AdType& open = reader.getPlceHolderObj(std::string("OpenAds"))->OpenAd;
  EXPECT_TRUE(open.ShowOnLaunch && open.ShowOnResume);
}

}  // namespace
}  // namespace sdk
