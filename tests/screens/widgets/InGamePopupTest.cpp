// The popup package: popups built from the package's template, their buttons
// tapped on screen, and links in a rich-text label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetRegistry.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/widgets/popups/InGamePopup.h"
#include "screens/widgets/popups/InGamePopupTemplate.h"
#include "screens/widgets/popups/InGamePopups.h"
#include "screens/widgets/popups/TextLinkHandler.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {
namespace {

using InGamePopups::ButtonInfo;
using InGamePopups::ContentInfo;
using InGamePopups::TitleInfo;
using Popups = InGamePopups::InGamePopups;

// Opens popups through the static ShowPopup call, finds their labels and buttons in the created
// objects, and presses them by touch or directly. The constructor registers the popup resources
// first, because ShowPopup takes its template from them; a separate test leaves this out to follow
// the failure path. Where a press may destroy a popup, the test holds it in a Weak reference,
// which turns false once the popup is gone. The link test turns a character index into a point on
// the label and reads the list of opened links.
class InGamePopupTest : public TestWorld {
 protected:
  InGamePopupTest() { InGamePopups::RegisterInGamePopupResources(Assets()); }

  void TapAt(engine::Vector2 point) {
    auto& input = world.Get<engine::InputSystem>();
    // Press and release get a frame each, and the two frames after them leave time for a closed
    // popup to be destroyed before the test looks at it.
    input.TouchDown(0, point);
    StepFrames();
    input.TouchUp(0, point);
    StepFrames(2);
  }
  void Tap(const engine::GameObject& object) {
    TapAt(object.GetComponent<engine::RectTransform>()->ScreenRect().center());
  }
  // The popup's buttons in their row, by their labels.
  static std::vector<engine::Button*> Buttons(const engine::GameObject& popup) {
    // The tests rely on the order of this list: the extra buttons as they were given, then the
    // close button.
    return popup.GetComponentsInChildren<engine::Button>();
  }
  static std::string LabelOf(const engine::Button* button) {
    return button->gameObject().GetComponentInChildren<engine::Text>()->text;
  }
};

TEST_F(InGamePopupTest, ADefaultCloseButtonReadsOkAndClosesThePopup) {
  // No ButtonInfo is passed, so the popup supplies its own close button, labelled OK.
  engine::Weak<engine::GameObject> popup = Popups::ShowPopup(TitleInfo("Hello"), ContentInfo("Welcome back"));
  StepFrames();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->activeInHierarchy());
  // A plain pointer into the popup, used only before the tap that destroys it.
  auto* component = popup->GetComponent<InGamePopups::InGamePopup>();
  EXPECT_EQ(component->_titleText->text, "Hello");
  EXPECT_EQ(component->_contentText->text, "Welcome back");
  const auto buttons = Buttons(*popup);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(LabelOf(buttons[0]), "OK");

  Tap(buttons[0]->gameObject());
  EXPECT_FALSE(popup);
}

TEST_F(InGamePopupTest, ExtraButtonsActWithoutClosingAndTheCloseButtonActsFirstThenCloses) {
  std::vector<std::string> calls;
  // Declared before the assignment because the close action captures it by reference and tests it
  // when the button is tapped, long after ShowPopup has returned.
  engine::Weak<engine::GameObject> popup;
  // The optional last argument of a title or button is a function that gets the label, and here it
  // changes the font size.
  popup = Popups::ShowPopup(
      TitleInfo("Title", [](engine::Text& label) { label.fontSize = 80.0f; }), ContentInfo("Text"),
      ButtonInfo("Close", [&] { calls.push_back(popup ? "close, popup still there" : "close, popup gone"); }),
      {ButtonInfo(
           "Retry", [&] { calls.push_back("retry"); }, [](engine::Text& label) { label.fontSize = 20.0f; }),
       ButtonInfo("Shop", nullptr)});
  StepFrames();
  const auto buttons = Buttons(*popup);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(LabelOf(buttons[0]), "Retry");
  EXPECT_EQ(LabelOf(buttons[1]), "Shop");
  EXPECT_EQ(LabelOf(buttons[2]), "Close") << "the close button comes last";
  EXPECT_EQ(buttons[0]->gameObject().GetComponentInChildren<engine::Text>()->fontSize, 20.0f);
  EXPECT_EQ(popup->GetComponent<InGamePopups::InGamePopup>()->_titleText->fontSize, 80.0f);

  Tap(buttons[0]->gameObject());
  // This button has a null action: the tap is accepted, adds nothing to calls and leaves the popup
  // open.
  Tap(buttons[1]->gameObject());
  EXPECT_TRUE(popup) << "only the close button closes";
  Tap(buttons[2]->gameObject());
  EXPECT_FALSE(popup);
  // The close action ran while the reference still held, so an action may use its popup; the
  // destruction comes after it.
  EXPECT_EQ(calls, (std::vector<std::string>{"retry", "close, popup still there"}));
}

TEST_F(InGamePopupTest, ACloseButtonMadeWithAnEmptyTextShowsAnEmptyLabel) {
  engine::GameObject* popup = Popups::ShowPopup(TitleInfo(""), ContentInfo(""), ButtonInfo(""));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LabelOf(Buttons(*popup)[0]), "");
}

TEST_F(InGamePopupTest, TwoPopupsStayUntilEachIsClosed) {
  engine::Weak<engine::GameObject> first = Popups::ShowPopup(TitleInfo("One"), ContentInfo(""));
  engine::Weak<engine::GameObject> second = Popups::ShowPopup(TitleInfo("Two"), ContentInfo(""));
  StepFrames();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Assets().LoadCount(Popups::TemplateResource), 0) << "read as a resource, once";
  // Press goes straight to the button, so it does not matter which popup lies on top. The later
  // popup is closed first, and the earlier one must survive that.
  Buttons(*second)[0]->Press();
  StepFrames();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  Buttons(*first)[0]->Press();
  StepFrames();
  EXPECT_FALSE(first);
}

TEST_F(InGamePopupTest, LabelsGetTheDefaultFontAndTheChineseFallbackIsAddedOnce) {
  auto popupTemplate = Assets().Find<engine::PrefabAsset>(Popups::TemplateResource);
  const auto& fonts = world.Get<engine::RichTextFonts>();
  // Setting the template gives the default font to the labels of the prototype itself, so popups
  // made from it later have that font too. With false the fallback table is left alone.
  Popups::SetPopupTemplate(popupTemplate, false);
  for (engine::Text* label : popupTemplate->prototype().GetComponentsInChildren<engine::Text>(true))
    EXPECT_EQ(label->font, fonts.defaultFontAsset->name) << label->gameObject().name();
  EXPECT_TRUE(fonts.defaultFontAsset->fallbackFontAssetTable.empty()) << "without the flag nothing more happens";

  engine::GameObject* popup = Popups::ShowPopup(TitleInfo("Hello"), ContentInfo(""));
  Popups::ShowPopup(TitleInfo("Again"), ContentInfo(""));
  // However many of these last three calls try to add the Chinese font, the table must end with a
  // single entry.
  Popups::SetPopupTemplate(popupTemplate, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetComponentInChildren<engine::Text>(true)->font, fonts.defaultFontAsset->name);
  const auto chinese = Assets().Find<engine::FontAsset>(Popups::ChineseFontResource);
  ASSERT_EQ(fonts.defaultFontAsset->fallbackFontAssetTable.size(), 1u);
  EXPECT_EQ(fonts.defaultFontAsset->fallbackFontAssetTable[0], chinese);
}

// Uses a bare world instead of the fixture, so no popup resources are registered and the lookup
// fails.
TEST(InGamePopupMissingTest, AMissingTemplateLogsAndShowsNothingEachTime) {
  engine::World world;
  engine::LogCapture log;
  EXPECT_EQ(Popups::ShowPopup(TitleInfo("Hello"), ContentInfo("")), nullptr);
  EXPECT_EQ(Popups::ShowPopup(TitleInfo("Hello"), ContentInfo("")), nullptr);
  world.StepFrames(2);
  EXPECT_EQ(log.Count("Popup Template is NULL!"), 2) << "every request looks for the template again";
  // The search with true as its argument checks that no half-built popup stays behind in the
  // world.
  EXPECT_EQ(world.FindObjectOfType<InGamePopups::InGamePopup>(true), nullptr);
}

// ---- links ----

TEST_F(InGamePopupTest, ATapOnALinkOpensItAndATapBesideItDoesNothing) {
  engine::GameObject* popup =
      Popups::ShowPopup(TitleInfo("Terms"), ContentInfo("<link=\"https://example.org/terms\">terms</link> and more"));
  ASSERT_NE(popup, nullptr);
  engine::Text& content = *popup->GetComponent<InGamePopups::InGamePopup>()->_contentText;
  // The handler is not part of the popup's template; it is added to the label that holds the link,
  // and a frame passes before the first tap.
  content.gameObject().AddComponent<InGamePopups::TextLinkHandler>();
  StepFrames();
  const engine::Rect rect = content.rectTransform().ScreenRect();
  // The plain text leaves out the tags: "terms and more" has 14 characters, and the link covers
  // indices 0 to 4.
  const float characters = static_cast<float>(content.PlainText().size());
  // Estimates a position by giving each character the same width. Index 12 lies at 12.5 / 14,
  // about 89% across and outside the link; index 1 lies at about 11%, inside it.
  auto atCharacter = [&](float index) {
    return engine::Vector2{rect.x + rect.width * (index + 0.5f) / characters, rect.center().y};
  };
  const auto& opened = world.Get<engine::ApplicationState>().openedUrls;

  // The miss comes first because the list of opened links only grows, and an empty list proves
  // that nothing was opened.
  TapAt(atCharacter(12.0f));
  EXPECT_TRUE(opened.empty());
  TapAt(atCharacter(1.0f));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms"}));
}

TEST_F(InGamePopupTest, OnlyWebAndStoreLinksAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme is compared without regard to case, and it has to be followed by an address: a bare
  // "https:" is refused, as is a host name without a scheme.
  for (Case c : {Case{"https://example.org", true}, Case{"HTTP://example.org", true},
                 Case{"market://details?id=com.example", true}, Case{"javascript:alert(1)", false},
                 Case{"file:///data/prefs.sqlite3", false}, Case{"intent://scan", false}, Case{"https:", false},
                 Case{"example.org", false}})
    EXPECT_EQ(InGamePopups::TextLinkHandler::IsOpenableLink(c.url), c.opens) << c.url;
}

}  // namespace
}  // namespace clinic::testing
