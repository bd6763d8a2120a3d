// The pixel page run from the streaming assets in the web-view stand-in: the
// first and later runs of an installation, pages with one, two or no pixels,
// a pixel that answers with an error, and a page that is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/webview/StreamingAssets.h"
#include "services/pixel/PixelWebView.h"
#include "tests/support/TempFiles.h"
#include "tests/support/TestWorld.h"

namespace Zembrio::Orvelle {
namespace {

constexpr const char* BothPixels = "<html><script>function fbq(){} function snaptr(){}</script></html>";

class PixelWebViewTest : public clinic::testing::TestWorld {
 protected:
  clinic::testing::TempDir assets;
  engine::Weak<engine::GameObject> object;
  std::vector<std::string> scripts;

  void SetUp() override { world.Get<engine::sdk::StreamingAssets>().SetDirectory(assets.Path()); }

  // One run of the page in a fresh object; the scripts it evaluated are kept.
  PixelWebView& Run(const std::string& page) {
    clinic::testing::WriteFile(assets.Path() / PixelWebView::PageName, page);
    engine::GameObject& pixelObject = world.CreateObject("PixelWebView");
    object = pixelObject;
    auto& pixel = pixelObject.AddComponent<PixelWebView>();
    pixel.Initialize();
    engine::Weak<engine::sdk::WebView> view(pixel.webView());
    for (int i = 0; i < 10 && object; ++i) {
      StepFrames(1);
      if (view) scripts = view->EvaluatedScripts();
    }
    return pixel;
  }
};

TEST_F(PixelWebViewTest, TheFirstRunOfAnInstallationSendsTheFirstTimeEventsAndLaterRunsTheOthers) {
  Run(BothPixels);
  EXPECT_EQ(scripts, (std::vector<std::string>{"fbq('trackCustom', 'FirstTimePlaying');",
                                               "snaptr('track', 'CUSTOM_EVENT_1');"}));
  EXPECT_FALSE(object) << "done: the view and its object are gone";
  EXPECT_EQ(engine::Preferences::GetInt(PixelWebView::FirstTimeOpenedKey, 1), 0);

  Run(BothPixels);
  EXPECT_EQ(scripts, (std::vector<std::string>{"fbq('trackCustom', 'NotFirstTimePlaying');",
                                               "snaptr('track', 'CUSTOM_EVENT_2');"}));
  EXPECT_FALSE(object);
  EXPECT_FALSE(log.Contains(engine::LogType::Error, "[Pixel]"));
}

TEST_F(PixelWebViewTest, APixelThatAnswersWithAnErrorCodeIsLoggedAndStillCountsAsDone) {
  // The page names snaptr only as a marker in a comment: the call fails.
  Run("<html><script>function fbq(){}</script><!-- snaptr pending --></html>");
  EXPECT_EQ(scripts.size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[Pixel] An error occured while sending Pixel page Snap \"FirstTimePlaying\" event with "
                           "error code: -1"));
  EXPECT_FALSE(log.Contains(engine::LogType::Error, "Facebook"));
  EXPECT_FALSE(object);
}

TEST_F(PixelWebViewTest, APageWithoutPixelsIsDoneAtOnceInsteadOfStayingOnScreen) {
  Run("<html><body>nothing to report</body></html>");
  EXPECT_TRUE(scripts.empty());
  EXPECT_FALSE(object);
  EXPECT_EQ(engine::Preferences::GetInt(PixelWebView::FirstTimeOpenedKey, 1), 1) << "no run was counted";
}

TEST_F(PixelWebViewTest, AMissingPageIsLoggedAndTheViewRemoved) {
  engine::GameObject& pixelObject = world.CreateObject("PixelWebView");
  object = pixelObject;
  pixelObject.AddComponent<PixelWebView>().Initialize();
  StepFrames(4);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Pixel Android] Errored : "));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could Not Complete Retrieving HTML text"));
  EXPECT_FALSE(object) << "the web view's page error removes it";
}

}  // namespace
}  // namespace Zembrio::Orvelle
