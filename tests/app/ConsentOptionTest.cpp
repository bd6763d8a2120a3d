// The player's consent, set from the command line, is what the running game
// reports to attribution: declined reaches it as "0", given and not asked as "1"
// (nothing forbids collecting when the dialog does not apply).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/engine/World.h"
#include "platform/sdk/consent/ConsentDialog.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

struct ConsentCase {
  const char* consent;
  const char* reported;
  int dialogs;
};

TEST(ConsentOptionTest, TheConsentTheCommandLineGivesIsTheOneReported) {
  const ConsentCase cases[] = {
      {"declined", R"("ok":"0")", 1}, {"given", R"("ok":"1")", 0}, {"not-asked", R"("ok":"1")", 0}};
  for (const ConsentCase& c : cases) {
    SCOPED_TRACE(c.consent);
    testing::TempDir dir;
    AppOptions options;
    options.dataDir = dir.Path().string();
    options.consent = c.consent;
    {
      engine::World world;
      Game game(world, options);
      ASSERT_TRUE(game.Boot());
      for (int frame = 0; frame < 60 * 20; ++frame) game.Step(1.0f / 60.0f);
      EXPECT_EQ(world.Get<engine::sdk::ConsentDialog>().Shows(), c.dialogs);
    }
    bool reported = false;
    for (const std::string& line : testing::ReadLines(dir / "attribution.jsonl"))
      reported = reported || (line.find(R"("token":"local-consent")") != std::string::npos &&
                              line.find(c.reported) != std::string::npos);
    EXPECT_TRUE(reported) << "no consent line with " << c.reported;
  }
}

}  // namespace
}  // namespace clinic
