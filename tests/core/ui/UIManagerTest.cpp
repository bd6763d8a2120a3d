// The UI manager: registration of the screens below it, one panel and one popup
// at a time, overlays, transitions, and the types it does not know.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/ui/RectTransform.h"
#include "tests/core/ui/ScreenTestSupport.h"

namespace clinic::testing {
namespace {

using UI::OverlayTypes;
using UI::PanelTypes;
using UI::PopupTypes;
using UI::TransitionParticleTypes;

// Holds a manager with one panel, three popups, two overlays and two transitions, all created but
// not yet registered. That lets a test change the setup, by adding a twin or setting defaults,
// before it calls Initialize.
class UIManagerTest : public UiTest {
 public:
  // The UiTest base is constructed first, so the manager and its group objects exist by the time
  // these initialisers look them up. The references follow the declaration order of the members,
  // which also fixes the order of the popups in their group.
  UIManagerTest()
      : panel(Panel("GamePanel")),
        levelComplete(Popup("LevelComplete", PopupTypes::LevelCompletePopup)),
        retry(Popup("Retry", PopupTypes::SecondChanceRetryPopup)),
        skip(Popup("Skip", PopupTypes::SecondChanceSkipPopup)),
        toast(Overlay("Toast", OverlayTypes::FeedBackOverlay)),
        rateUs(Overlay("RateUs", OverlayTypes::AndroidRateUsOverlayUI)),
        primary(Transition("Primary", TransitionParticleTypes::PrimarySetParticles)),
        secondary(Transition("Secondary", TransitionParticleTypes::SecondarySetParticles)) {}

  void Initialize() {
    ui->Initialize();
    // Starting up opens the game panel, which writes its own hook notes. Clearing them leaves the
    // journal with only what the test itself causes.
    journal.clear();
  }

  TestPanel& panel;
  TestPopup& levelComplete;
  TestPopup& retry;
  TestPopup& skip;
  TestOverlay& toast;
  TestOverlay& rateUs;
  TestTransition& primary;
  TestTransition& secondary;
};

TEST_F(UIManagerTest, InitializeRegistersEveryScreenBelowItAndOpensTheStartPanel) {
  // One popup is made inactive first, to show that the search for screens does not skip inactive
  // objects.
  retry.gameObject().SetActive(false);
  ui->Initialize();

  for (UI::BaseUI* screen :
       std::initializer_list<UI::BaseUI*>{&panel, &levelComplete, &retry, &skip, &toast, &rateUs, &primary, &secondary})
    EXPECT_TRUE(screen->IsInitialized()) << screen->gameObject().name();
  EXPECT_EQ(ui->GetPanelUI<TestPanel>(PanelTypes::GamePanel), &panel);
  EXPECT_EQ(ui->GetOverlayUI<TestOverlay>(OverlayTypes::FeedBackOverlay), &toast);
  // The overlay is registered, but its class is not the one asked for, so the lookup gives null
  // instead of a wrongly typed pointer.
  EXPECT_EQ(ui->GetOverlayUI<TestPanel>(OverlayTypes::FeedBackOverlay), nullptr) << "not a panel";
  EXPECT_EQ(ui->GetPopupUI<TestPopup>(PopupTypes::SecondChanceRetryPopup), &retry) << "inactive screens count";
  EXPECT_EQ(ui->Transitions().size(), 2u);
  EXPECT_EQ(UI::UIManager::ActivePanelType(), PanelTypes::GamePanel);
  EXPECT_TRUE(panel.IsOpen());
}

TEST_F(UIManagerTest, ASecondScreenOfATypeIsLeftOutAndTheStartGoesOn) {
  // The twin is created after the fixture's retry popup and so comes later in the same group. It
  // is the one rejected, and it is not even initialised.
  auto& twin = Popup("RetryTwin", PopupTypes::SecondChanceRetryPopup);
  ui->Initialize();

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "a second popup of type SecondChanceRetryPopup (RetryTwin)"));
  EXPECT_EQ(ui->GetPopupUI<TestPopup>(PopupTypes::SecondChanceRetryPopup), &retry) << "the first one stays";
  EXPECT_FALSE(twin.IsInitialized());
  EXPECT_TRUE(toast.IsInitialized()) << "the later groups are still registered";
  EXPECT_TRUE(primary.IsInitialized());
  EXPECT_TRUE(panel.IsOpen());
}

// The old popup must be completely closed before the new one runs its first hook, as the journal
// shows. A callback given to ChangeToPopup belongs to the opening: firstDone is already 1 by then
// and must not rise when that popup is closed by the change.
TEST_F(UIManagerTest, ChangingPopupsClosesTheActiveOneWithoutItsCallback) {
  Initialize();
  int firstDone = 0, secondDone = 0;
  ui->ChangeToPopup(PopupTypes::LevelCompletePopup, std::any(1), Counting(firstDone));
  ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup, std::any(2), Counting(secondDone));

  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(secondDone, 1);
  EXPECT_FALSE(levelComplete.IsOpen());
  EXPECT_TRUE(retry.IsOpen());
  EXPECT_EQ(std::any_cast<int>(retry.parameters), 2);
  EXPECT_EQ(UI::UIManager::ActivePopupType(), PopupTypes::SecondChanceRetryPopup);
  EXPECT_EQ(journal, (Journal{"LevelComplete BeforeOpen", "LevelComplete AfterOpen", "LevelComplete BeforeClose",
                              "LevelComplete AfterClose", "Retry BeforeOpen", "Retry AfterOpen"}));
}

// An open screen ignores a further Open, so parameters can become 2 only if the manager closes the
// popup before opening it again.
TEST_F(UIManagerTest, ChangingToTheActivePopupOpensItAgainWithTheNewParameters) {
  Initialize();
  ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup, std::any(1));
  ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup, std::any(2));
  EXPECT_TRUE(retry.IsOpen());
  EXPECT_EQ(std::any_cast<int>(retry.parameters), 2);
}

TEST_F(UIManagerTest, CloseCurrentPopupHandsItsCallbackToTheClose) {
  Initialize();
  int done = 0;
  ui->CloseCurrentPopup(Counting(done));
  EXPECT_EQ(done, 1) << "with no popup the callback runs at once";

  ui->ChangeToPopup(PopupTypes::SecondChanceSkipPopup, {});
  // The callback checks the popup's state itself, because it has to run after the close is
  // finished, not just once the close is requested.
  ui->CloseCurrentPopup([&] {
    ++done;
    EXPECT_FALSE(skip.IsOpen());
  });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(UI::UIManager::ActivePopupType(), std::nullopt);
}

// The callback runs inside CloseCurrentPopup and opens another popup there. The manager must
// therefore clear its record before running the callback; clearing it afterwards would wipe out
// the entry for LevelComplete, and the second CloseCurrentPopup would find nothing to close.
TEST_F(UIManagerTest, APopupOpenedFromTheCloseCallbackStaysRecorded) {
  Initialize();
  ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup, {});
  ui->CloseCurrentPopup([&] { ui->ChangeToPopup(PopupTypes::LevelCompletePopup, {}); });

  EXPECT_TRUE(levelComplete.IsOpen());
  EXPECT_EQ(UI::UIManager::ActivePopupType(), PopupTypes::LevelCompletePopup);
  ui->CloseCurrentPopup();
  EXPECT_FALSE(levelComplete.IsOpen()) << "the record still reaches the popup that is open";
}

// There are three outcomes. With no popup open the call is silent, with a different popup open it
// logs an error, and only with the matching popup does it close and run the callback. A caller
// cannot count on its callback in the first two.
TEST_F(UIManagerTest, ClosePopupClosesOnlyTheActiveOne) {
  Initialize();
  int done = 0;
  ui->ClosePopup(PopupTypes::SecondChanceSkipPopup, Counting(done));
  EXPECT_EQ(done, 0) << "nothing at all with no popup open";
  EXPECT_FALSE(log.Contains("POPUP PROBLEM"));

  ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup, {});
  ui->ClosePopup(PopupTypes::SecondChanceSkipPopup, Counting(done));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "THERE IS A POPUP PROBLEM HERE, PLEASE LET ODRIM VESSA KNOW!!!"));
  EXPECT_TRUE(retry.IsOpen());
  EXPECT_EQ(done, 0);

  ui->ClosePopup(PopupTypes::SecondChanceRetryPopup, Counting(done));
  EXPECT_FALSE(retry.IsOpen());
  EXPECT_EQ(done, 1);
}

TEST_F(UIManagerTest, OverlaysOpenOnceAndAlwaysRunTheirCallback) {
  Initialize();
  int done = 0;
  ui->OpenOverlay(OverlayTypes::FeedBackOverlay, Counting(done));
  // The repeated open adds no hook notes and no second entry in the active list, yet its callback
  // still runs. That makes three runs for two opened overlays.
  ui->OpenOverlay(OverlayTypes::FeedBackOverlay, Counting(done));
  ui->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI, Counting(done));
  EXPECT_EQ(done, 3);
  // The comparison is between vectors, so it also fixes the order: overlays are listed as they
  // were opened.
  EXPECT_EQ(UI::UIManager::ActiveOverlayTypes(),
            (std::vector<OverlayTypes>{OverlayTypes::FeedBackOverlay, OverlayTypes::AndroidRateUsOverlayUI}));
  EXPECT_EQ(journal, (Journal{"Toast BeforeOpen", "Toast AfterOpen", "RateUs BeforeOpen", "RateUs AfterOpen"}));

  ui->CloseOverlay(OverlayTypes::FeedBackOverlay, Counting(done));
  // Closing an overlay that is already closed still runs the callback, which brings the count from
  // 3 to 5.
  ui->CloseOverlay(OverlayTypes::FeedBackOverlay, Counting(done));
  EXPECT_EQ(done, 5);
  EXPECT_FALSE(toast.IsOpen());
  EXPECT_FALSE(ui->IsOverlayOpen(OverlayTypes::FeedBackOverlay));
  EXPECT_TRUE(ui->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI));
}

// These two calls act on the screen only. ActivePanelType keeps naming the game panel even while
// that panel is closed, so the record must not be read as proof that the panel is showing.
TEST_F(UIManagerTest, OpenPanelAndClosePanelLeaveTheActiveRecordAlone) {
  Initialize();
  int done = 0;
  ui->ClosePanel(PanelTypes::GamePanel, Counting(done));
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(UI::UIManager::ActivePanelType(), PanelTypes::GamePanel);
  ui->OpenPanel(PanelTypes::GamePanel, Counting(done));
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_EQ(done, 2);
}

// A type nobody registered: logged, nothing changes; callbacks as each call documents.
struct UnknownTypeCase {
  const char* name;
  // Gets the manager and a counting callback. The ShowTransition case ignores the callback,
  // because that call takes none.
  std::function<void(UI::UIManager&, std::function<void()>)> call;
  const char* logged;
  // Overlay calls run their callback even for an unknown type, while popup and panel changes drop
  // it.
  bool callbackRuns;
};

class UnregisteredTypeTest : public UiTest, public ::testing::WithParamInterface<UnknownTypeCase> {};

TEST_P(UnregisteredTypeTest, IsLoggedAndChangesNothing) {
  // Only this popup and the game panel are registered, so every type in the table below is unknown
  // to the manager. Having both active beforehand gives the test a state that a wrong call could
  // disturb.
  auto& open = Popup("Open", PopupTypes::SecondChanceRetryPopup);
  Panel("GamePanel");
  ui->Initialize();
  ui->ChangeToPopup(PopupTypes::SecondChanceRetryPopup, {});
  int done = 0;

  GetParam().call(*ui, Counting(done));

  EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().logged));
  EXPECT_EQ(done, GetParam().callbackRuns ? 1 : 0);
  EXPECT_TRUE(open.IsOpen());
  EXPECT_EQ(UI::UIManager::ActivePopupType(), PopupTypes::SecondChanceRetryPopup);
  EXPECT_EQ(UI::UIManager::ActivePanelType(), PanelTypes::GamePanel);
  EXPECT_TRUE(UI::UIManager::ActiveOverlayTypes().empty());
}

// The cast value 4 is logged as a plain number, where the other cases are logged by enumerator
// name. The last argument turns each case's name into the test suffix, so names must be unique and
// contain only characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Calls, UnregisteredTypeTest,
    ::testing::Values(
        UnknownTypeCase{"ChangeToPopup",
                        [](UI::UIManager& ui, auto done) { ui.ChangeToPopup(PopupTypes::CalendarEnd, {}, done); },
                        "ChangeToPopup(CalendarEnd)", false},
        UnknownTypeCase{"ChangePanel",
                        [](UI::UIManager& ui, auto done) { ui.ChangePanel(static_cast<PanelTypes>(4), done); },
                        "ChangePanel(4)", false},
        UnknownTypeCase{"OpenOverlay",
                        [](UI::UIManager& ui, auto done) { ui.OpenOverlay(OverlayTypes::TutorialHandOverlayUI, done); },
                        "OpenOverlay(TutorialHandOverlayUI)", true},
        UnknownTypeCase{"CloseOverlay",
                        [](UI::UIManager& ui, auto done) { ui.CloseOverlay(OverlayTypes::FeedBackOverlay, done); },
                        "CloseOverlay(FeedBackOverlay)", true},
        UnknownTypeCase{"ShowTransition",
                        [](UI::UIManager& ui, auto) { ui.ShowTransition(TransitionParticleTypes::AlphaTransition); },
                        "ShowTransition(AlphaTransition)", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIManagerTest, ANegativeTransitionTypeTakesOneOfTheDefaults) {
  // With a single default the pick has one possible result, which keeps the test deterministic.
  ui->_defaultTransitions = {TransitionParticleTypes::SecondarySetParticles};
  Initialize();
  ui->ShowTransition(static_cast<TransitionParticleTypes>(-1));
  EXPECT_TRUE(secondary.IsOpen());
  EXPECT_FALSE(primary.IsOpen());
}

// The default list is left empty here. The pick logs its error, and the call still goes on to show
// the primary transition.
TEST_F(UIManagerTest, ANegativeTransitionTypeWithNoDefaultsLogsAndTakesThePrimaryOne) {
  Initialize();
  ui->ShowTransition(static_cast<TransitionParticleTypes>(-1));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "PickRandom() --> There is no item in the list!"));
  EXPECT_TRUE(primary.IsOpen());
}

TEST_F(UIManagerTest, A2DMicroGameGoesUnderTheOverlaysStretched) {
  engine::GameObject& overlays = ui->transform().Find("Overlays")->gameObject();
  overlays.AddComponent<engine::RectTransform>();
  ui->OverlaysParent = &overlays.transform();
  engine::GameObject& microGame = world.CreateObject("WheelOfFortune");
  auto& rect = microGame.AddComponent<engine::RectTransform>();
  // Every starting value differs from the expected one, so each check below proves a change.
  rect.SetAnchorMin({0.3f, 0.3f});
  rect.SetAnchorMax({0.3f, 0.3f});
  rect.SetSizeDelta({200.0f, 100.0f});
  microGame.transform().SetLocalScale({2.0f, 2.0f, 2.0f});

  ui->Set2DMicroGameUnderOverlay(microGame);

  EXPECT_EQ(microGame.transform().parent(), &overlays.transform());
  // Anchors at 0 and 1 with both offsets at zero make the rectangle match its parent exactly,
  // whatever the parent's size. The old size of 200 by 100 and the scale of 2 must not survive the
  // move.
  EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(rect.anchorMax(), (engine::Vector2{1.0f, 1.0f}));
  EXPECT_EQ(rect.offsetMin(), (engine::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(rect.offsetMax(), (engine::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(rect.localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace clinic::testing
