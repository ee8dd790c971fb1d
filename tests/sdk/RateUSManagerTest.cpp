// The game's rating panel: each outcome of choosing stars and pressing a button.
#include <gtest/gtest.h>

#include "tests/sdk/PromptWorld.h"

namespace sdk {
namespace {

using testing::PromptWorld;

// Lower is the button that reads "Not Now" until a star is chosen and "Submit" afterwards; Close
// is the separate close button.
enum class Press { Lower, Close };

// One way of leaving the panel and what must follow: the rating events in order, the stored
// userhasreviewed value, and whether the store's review flow is launched.
struct Outcome {
  const char* name;
  int stars;  // 0: none chosen
  Press press;
  std::vector<std::string> events;
  int userhasreviewed;
  bool storeReview;
};

// The rating events, in the order sent, among the run's Firebase events.
std::vector<std::string> RatingEvents(const PromptWorld& world) {
  // Start-up sends Firebase events too, so only the three rating names are kept, in their original
  // order.
  std::vector<std::string> out;
  for (const std::string& e : world.FirebaseEvents())
    if (e == "UserRatedInGame" || e == "BadRatingGiven" || e == "GoodRatingGiven") out.push_back(e);
  return out;
}

TEST(RateUSManager, Outcomes) {
  // The boundary lies between 3 and 4 stars: 3 sends BadRatingGiven and stays in the game, while 4
  // sends GoodRatingGiven and launches the store review. Closing with 5 chosen discards the
  // choice.
  const Outcome cases[] = {
      {"no star, Not Now", 0, Press::Lower, {}, 0, false},
      {"1 star submitted", 1, Press::Lower, {"UserRatedInGame", "BadRatingGiven"}, 1, false},
      {"3 stars submitted", 3, Press::Lower, {"UserRatedInGame", "BadRatingGiven"}, 1, false},
      {"4 stars submitted", 4, Press::Lower, {"UserRatedInGame", "GoodRatingGiven"}, 1, true},
      {"5 stars submitted", 5, Press::Lower, {"UserRatedInGame", "GoodRatingGiven"}, 1, true},
      {"5 stars, closed", 5, Press::Close, {}, 0, false},
  };
  for (const Outcome& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps events and service calls from one outcome out of the next.
    PromptWorld world;
    world.StartPrompts(true);
    // The ticket is loaded before the panel opens, so the rows with 4 and 5 stars have one ready
    // for the store flow.
    ASSERT_TRUE(world.LoadTicket());
    world.container->SetActive(true);
    // The panel sets its label and hides the filled stars once it is active, so a frame must pass
    // before they are checked.
    world.Frame();
    EXPECT_EQ(world.panel->NotNowButtonTxt->text, "Not Now");
    for (const auto& star : world.panel->filledStars) EXPECT_FALSE(star->activeSelf());
    if (c.stars > 0) {
      ASSERT_TRUE(world.Star(c.stars).Click());
      EXPECT_EQ(world.panel->mIndex, c.stars);
      EXPECT_EQ(world.panel->NotNowButtonTxt->text, "Submit");
      // Positions start at 0 and star counts at 1: with 3 chosen, positions 0, 1 and 2 are filled
      // and 3 and 4 are hidden.
      for (int i = 0; i < 5; ++i) EXPECT_EQ(world.panel->filledStars[i]->activeSelf(), i < c.stars) << i;
    }
    ASSERT_TRUE((c.press == Press::Lower ? world.notNow : world.close)->Click());
    EXPECT_FALSE(world.panel->object().activeSelf());
    EXPECT_FALSE(world.container->activeSelf());
    // Leaves time for work that follows the click, such as the review launch, before the results
    // are read.
    world.Run(0.5);
    EXPECT_EQ(RatingEvents(world), c.events);
    EXPECT_EQ(engine::Settings().GetInt("userhasreviewed", 0), c.userhasreviewed);
    EXPECT_EQ(world.Called("review.launchFlow"), c.storeReview);
  }
}

// Choosing fewer stars after more hides the stars above the new count.
TEST(RateUSManager, ChoosingAgainRedrawsTheStars) {
  PromptWorld world;
  world.StartPrompts(true);
  world.container->SetActive(true);
  world.Frame();
  world.Star(5).Click();
  world.Star(2).Click();
  EXPECT_EQ(world.panel->mIndex, 2);
  // Going from 5 to 2 must hide positions 2, 3 and 4 again, not merely fill the first two.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(world.panel->filledStars[i]->activeSelf(), i < 2) << i;
}

// Each opening binds each button once, and reopening starts with the filled stars hidden.
TEST(RateUSManager, ReopeningBindsEachButtonOnce) {
  PromptWorld world;
  world.StartPrompts(true);
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    world.container->SetActive(true);
    // Closing switches off the panel as well as its container, so activating the container alone
    // would not reopen it.
    world.panel->object().SetActive(true);
    world.Frame();
    // If an opening added listeners without removing the earlier ones, the third pass would find 3
    // here and one click would act three times.
    EXPECT_EQ(world.close->onClick.listenerCount(), 1u);
    EXPECT_EQ(world.notNow->onClick.listenerCount(), 1u);
    for (const auto& star : world.panel->filledStars) EXPECT_FALSE(star->activeSelf());
    // Fills four stars so that the next opening has something to hide.
    world.Star(4).Click();
    world.close->Click();
  }
  // Three openings with stars chosen, each ended by the close button, must send no rating.
  EXPECT_TRUE(RatingEvents(world).empty());
}

}  // namespace
}  // namespace sdk
