// The game's store page (the rating card is tested with the ads).
#include <gtest/gtest.h>

#include "platform/sdk/links/ApplicationLinks.h"
#include "services/Orvelle.h"
#include "tests/support/TestWorld.h"

namespace Zembrio::Orvelle {
namespace {

class RatingSystemTest : public clinic::testing::TestWorld {};

TEST_F(RatingSystemTest, TheStorePageIsTheGamesOwn) {
  RatingSystem rating(RatingSystemConfig{"1234"});
  rating.OpenRatePage("local.clinic.game");
  EXPECT_EQ(world.Get<engine::sdk::ApplicationLinks>().OpenedUrls(),
            (std::vector<std::string>{"market://details?id=local.clinic.game&reviewId=0"}));
}

}  // namespace
}  // namespace Zembrio::Orvelle
