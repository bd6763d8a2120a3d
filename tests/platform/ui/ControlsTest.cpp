/*
 * Checks the button, image and text controls by calling them directly, with no pointer input or
 * raycast in between. Button presses go through Press, which returns whether the click counted and
 * notifies the onClick listeners. The text tests read the same markup two ways, as plain text and
 * as links with a place on screen. Tests that depend on layout or canvas groups build a UiScene,
 * while the others need only a bare World.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

struct Panel : Component {
  int refreshes = 0;
  void OnRefreshClicked() { ++refreshes; }
};

// The rows share one button and one group, so each reset must restore what its set changed, or
// later rows would fail for the wrong reason.
TEST(Button, ClicksOnlyWhenActiveEnabledAndInteractable) {
  UiScene ui;
  RectTransform& group = ui.Element("Group", ui.canvas->transform(), {0, 0, 500, 500});
  auto& canvasGroup = group.gameObject().AddComponent<CanvasGroup>();
  Button& button = ui.ImageAt("Restart", group.transform(), {0, 0, 100, 100}).gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });

  struct Case {
    const char* state;
    // The "group disabled" row also turns interactable off, so the expected click shows that a
    // disabled group's setting is ignored.
    std::function<void()> set, reset;
    bool clicks;
  };
  const Case cases[] = {
      {"plain", [] {}, [] {}, true},
      {"not interactable", [&] { button.interactable = false; }, [&] { button.interactable = true; }, false},
      {"group not interactable", [&] { canvasGroup.interactable = false; }, [&] { canvasGroup.interactable = true; },
       false},
      {"group disabled", [&] { canvasGroup.interactable = false, canvasGroup.SetEnabled(false); },
       [&] { canvasGroup.interactable = true, canvasGroup.SetEnabled(true); }, true},
      {"button disabled", [&] { button.SetEnabled(false); }, [&] { button.SetEnabled(true); }, false},
      {"object inactive", [&] { group.gameObject().SetActive(false); }, [&] { group.gameObject().SetActive(true); },
       false},
  };
  for (const Case& c : cases) {
    clicks = 0;
    c.set();
    EXPECT_EQ(button.Press(), c.clicks) << c.state;
    // The return value and the listener are checked separately, so a refused press must also stay
    // silent.
    EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.state;
    c.reset();
  }
}

TEST(Button, ListenersAreRemovedByTokenByMemberOrAllAtOnce) {
  UiScene ui;
  Button& button = ui.ImageAt("Button", {0, 0, 100, 100}).gameObject().AddComponent<Button>();
  Panel& panel = ui.world.CreateObject("Panel").AddComponent<Panel>();
  int lambda = 0;
  const EventToken token = button.onClick.AddListener([&] { ++lambda; });
  button.onClick.AddListener(&panel, &Panel::OnRefreshClicked);
  button.Press();
  EXPECT_EQ(lambda, 1);
  EXPECT_EQ(panel.refreshes, 1);

  button.onClick.RemoveListener(token);
  button.onClick.RemoveListener(&panel, &Panel::OnRefreshClicked);
  button.Press();
  EXPECT_EQ(lambda, 1);
  EXPECT_EQ(panel.refreshes, 1);
  // Presses are counted even with no listener left: one press reached both listeners, the second
  // reached none, which makes 2.
  EXPECT_EQ(button.clicks, 2);

  button.onClick.AddListener(&panel, &Panel::OnRefreshClicked);
  ui.world.Destroy(&panel.gameObject());
  ui.world.Step(0.02f);
  button.Press();  // a destroyed listener is dropped, never called
  // The count is read only after Step and Press, so the test does not pin down which of them drops
  // the entry.
  EXPECT_EQ(button.onClick.listenerCount(), 0u);

  button.onClick.AddListener([&] { ++lambda; });
  button.onClick.RemoveAllListeners();
  button.Press();
  EXPECT_EQ(lambda, 1);
}

TEST(Image, FillAmountIsClampedAndAGraphicBringsItsRect) {
  World world;
  GameObject& go = world.CreateObject("Bar");
  Image& image = go.AddComponent<Image>();
  EXPECT_NE(go.GetComponent<RectTransform>(), nullptr);
  // The first element names std::pair because a list of bare braces would give the loop no element
  // type to deduce.
  for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-0.2f, 0.0f}, {1.7f, 1.0f}, {1.0f, 1.0f}}) {
    image.SetFillAmount(in);
    EXPECT_EQ(image.fillAmount(), out) << in;
  }
  EXPECT_EQ(image.canvas(), nullptr);
  EXPECT_EQ(go.AddComponent<RawImage>().uvRect, Rect(0, 0, 1, 1));
}

// PlainText drops the tags and turns <br> into a newline, but the lone "<" in "x < y" opens no tag
// and stays. With richText off it returns the text unchanged.
TEST(Text, RichTextIsKeptAndReadWithoutTags) {
  World world;
  Text& label = world.CreateObject("Label").AddComponent<Text>();
  label.text = "<color=#FF0000>Level</color> <b>3</b><br>x < y";
  EXPECT_EQ(label.text, "<color=#FF0000>Level</color> <b>3</b><br>x < y");
  EXPECT_EQ(label.PlainText(), "Level 3\nx < y");
  label.richText = false;
  EXPECT_EQ(label.PlainText(), label.text);
}

TEST(Text, LinksAreFoundByTheirPlaceInTheRect) {
  UiScene ui;
  RectTransform& rt = ui.Element("Terms", ui.canvas->transform(), {0, 0, 200, 100});
  Text& label = rt.gameObject().AddComponent<Text>();
  // One id is quoted and the other is not, and both must come out bare.
  label.text = "Read <link=\"terms\">TERMS</link>\nand <link=privacy>PRIVACY</link>.";
  const auto links = label.Links();
  // ASSERT ends the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].id, "terms");
  EXPECT_EQ(links[0].text, "TERMS");
  EXPECT_EQ(links[1].id, "privacy");
  // Line one "Read TERMS" (10 characters over 200 px, upper half); line two "and PRIVACY." (12).
  EXPECT_EQ(label.FindIntersectingLink({150, 75}, nullptr), 0);
  // Each character is 200 / 10 = 20 px wide, so x = 30 falls on the "e" of "Read", outside the
  // link that starts at x = 100.
  EXPECT_EQ(label.FindIntersectingLink({30, 75}, nullptr), -1);
  // Twelve characters give about 16.7 px each, so PRIVACY spans roughly x 67 to 183, and the full
  // stop takes the rest.
  EXPECT_EQ(label.FindIntersectingLink({100, 25}, nullptr), 1);
  EXPECT_EQ(label.FindIntersectingLink({195, 25}, nullptr), -1);  // the full stop
  EXPECT_EQ(label.FindIntersectingLink({300, 25}, nullptr), -1);  // outside the label
}

}  // namespace
}  // namespace engine
