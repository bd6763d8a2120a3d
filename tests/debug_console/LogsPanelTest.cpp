/*
 * Checks the virtual log list: rows are built only for the entries near the viewport, taken from a
 * pool and bound again as the list scrolls or the buffer shifts. Entries are logged and settled
 * first, and then row indices, texts and positions are compared with values worked out from the
 * scroll position. The tests share a 42-unit row height and a 64-unit margin on both sides of the
 * viewport.
 */
#include <cmath>

#include "debug_console/ViewElements/InGameConsoleLogsPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/debug_console/ConsoleFixture.h"

namespace com::Quorvane::InGameConsole::testing {
namespace {

using Panels = ViewElements::InGameConsoleViewManager::ActivePanelTypes;

// Starts each test with the logs panel open and the stop flag off, so asserts and exceptions can
// be logged without ending capture.
class LogsPanelTest : public ConsoleTest {
 protected:
  void SetUp() override {
    Boot(AllowedId);
    InGameConsoleConfig::SetStopAfterAnyException(false);
    ShowPanel(Panels::Logs);
  }
  InGameConsoleLogsPanel& Panel() { return *View().LogsPanel(); }
  std::vector<int> RowIndices() {
    std::vector<int> out;
    for (auto* row : Panel().VisibleLogs()) out.push_back(row->CurrentLogIndex());
    return out;
  }
  void LogMany(int n, int from = 0) {
    for (int i = from; i < from + n; ++i) engine::Debug::Log(fmt::format("m{}", i));
    Settle();
  }
  // The last index the window (plus its margin) reaches at content position y.
  int LastIndexAt(float y) const {
    // With a height of 600 at y = 0 this gives ceil(664 / 42) = 16. The result is not limited to
    // the entries that exist, so callers need a list longer than the window.
    return static_cast<int>(std::ceil((y + height + 64) / InGameConsoleLogItem::LOG_ITEM_HEIGHT));
  }
  engine::Vector2 ListCentre() { return Centre(Panel().LogItemsScrollRect()->gameObject()); }
  // Stays 0 until a test copies the panel's height into it; LastIndexAt gives too small an index
  // before that.
  float height = 0;
};

TEST_F(LogsPanelTest, RowsExistOnlyForTheWindowAndShowTheirEntries) {
  height = Panel().HeightOfLogsView();
  ASSERT_GT(height, 500);
  EXPECT_FLOAT_EQ(Panel().LogsContent()->rect().height, height) << "an empty buffer: as high as the viewport";
  EXPECT_TRUE(Panel().VisibleLogs().empty());

  LogMany(60);
  const int last = LastIndexAt(0);
  // The window has to end before the last entry, or the list and not the window would limit the
  // rows.
  ASSERT_LT(last, 59);
  std::vector<int> expected;
  for (int i = 0; i <= last; ++i) expected.push_back(i);
  EXPECT_EQ(RowIndices(), expected) << "first = ceil(-64 / 42) = -1 has no entry";
  EXPECT_FLOAT_EQ(Panel().LogsContent()->rect().height, 60 * 42.0f);
  // One row was built for each visible index, 0 to last, and none for the entries below the
  // window.
  EXPECT_EQ(InGameConsoleLogItemPool::BuiltCount(), last + 1);

  auto* row = Panel().VisibleLogs()[3];
  EXPECT_EQ(row->behaviour()->LogText->text, "m3");
  // Rows hang down from the top of the content, so index 3 sits at -126.
  EXPECT_FLOAT_EQ(row->behaviour()->Rect->anchoredPosition().y, -3 * 42.0f);
  EXPECT_EQ(Panel().VisibleLogs()[0]->behaviour()->BackgroundImage->color, (engine::Color{0.1f, 0.1f, 0.1f, 1}));
  EXPECT_EQ(Panel().VisibleLogs()[1]->behaviour()->BackgroundImage->color, (engine::Color{0, 0, 0, 1}));
}

TEST_F(LogsPanelTest, RowsAreColouredByTypeAndSevereOnesAreBold) {
  struct Case {
    engine::LogType type;
    engine::Color color;
    bool bold;
  };
  const Case cases[] = {
      {engine::LogType::Error, {1, 0, 0, 1}, false},         {engine::LogType::Assert, {1, 0.1f, 0.7f, 1}, true},
      {engine::LogType::Warning, {1, 0.5f, 0.3f, 1}, false}, {engine::LogType::Log, {1, 1, 1, 1}, false},
      {engine::LogType::Exception, {1, 0, 1, 1}, true},
  };
  // Writing to the stream directly lets one loop send every type with the same text, leaving the
  // type as the only difference between rows.
  for (const Case& c : cases) engine::LogStream::Default().Write(c.type, "entry");
  Settle();
  ASSERT_EQ(Panel().VisibleLogs().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const engine::Text& text = *Panel().VisibleLogs()[i]->behaviour()->LogText;
    EXPECT_EQ(text.color, cases[i].color) << engine::LogTypeName(cases[i].type);
    EXPECT_EQ(text.fontStyle == engine::FontStyle::Bold, cases[i].bold) << engine::LogTypeName(cases[i].type);
  }
}

TEST_F(LogsPanelTest, ScrollingRecyclesRowsInsteadOfBuildingNewOnes) {
  height = Panel().HeightOfLogsView();
  LogMany(150);
  const int built = InGameConsoleLogItemPool::BuiltCount();
  const engine::Vector2 centre = ListCentre();

  // Dragging upwards moves the content up and raises y. At y = 400, for example, the first row
  // would be ceil(336 / 42) = 8.
  Drag(centre, centre + engine::Vector2{0, 400});
  const float y = Panel().LogsContent()->anchoredPosition().y;
  ASSERT_GT(y, 300);
  const auto indices = RowIndices();
  EXPECT_EQ(indices.front(), static_cast<int>(std::ceil((y - 64) / 42)));
  EXPECT_EQ(indices.back(), LastIndexAt(y));
  // At 0 the window's first index (-1) has no entry; elsewhere it holds one more row.
  EXPECT_LE(InGameConsoleLogItemPool::BuiltCount(), built + 2) << "rows above the window were reused";

  // This drag is longer than the distance scrolled before, so it also checks that the list stops
  // at its top edge.
  Drag(centre, centre - engine::Vector2{0, 600});
  EXPECT_NEAR(Panel().LogsContent()->anchoredPosition().y, 0, 1e-3f);
  EXPECT_EQ(RowIndices().front(), 0);
  EXPECT_EQ(RowIndices().back(), LastIndexAt(0));
}

TEST_F(LogsPanelTest, AFullBufferMovesTheShownEntriesUpByOnePerMessage) {
  LogMany(200);
  EXPECT_EQ(Panel().VisibleLogs()[0]->behaviour()->LogText->text, "m0");
  // Two entries beyond the capacity of 200 evict m0 and m1. The first row keeps index 0, so it has
  // to be given new text even though its index did not change.
  LogMany(2, 200);
  EXPECT_EQ(Panel().VisibleLogs()[0]->behaviour()->LogText->text, "m2");
  EXPECT_EQ(Panel().VisibleLogs()[0]->CurrentLogIndex(), 0) << "rows keep their places";
}

TEST_F(LogsPanelTest, RowsPastALoweredCapacityAreRecycledNotLeftStale) {
  height = Panel().HeightOfLogsView();
  LogMany(200);
  const engine::Vector2 centre = ListCentre();
  // 14 drags of 600 units add up to 8400, the height of 200 rows of 42, while the end of the
  // scroll range lies a viewport's height short of that.
  for (int i = 0; i < 14; ++i) Drag(centre - engine::Vector2{0, 300}, centre + engine::Vector2{0, 300});
  ASSERT_GT(RowIndices().front(), 100) << "scrolled to the end";

  // The list shrinks to 30 rows, 1260 units, while the view stands past index 100. Every index
  // shown then loses its entry, so the scroll position and the rows both have to move.
  InGameConsoleConfig::SetMaxTrackedLogCount(30);
  LogMany(1, 200);
  StepFrames(2);
  ASSERT_EQ(InGameConsole::LogCount(), 30);
  // Each remaining row must point at an existing entry and show that entry's text; a row left over
  // from before the trim would fail one of the two.
  for (auto* row : Panel().VisibleLogs()) {
    LogItem entry;
    ASSERT_TRUE(InGameConsole::TryGetLogItem(row->CurrentLogIndex(), entry)) << "row " << row->CurrentLogIndex();
    EXPECT_EQ(row->behaviour()->LogText->text, entry->message);
  }
  EXPECT_FALSE(Panel().VisibleLogs().empty()) << "the window is filled again where the list now ends";
  EXPECT_EQ(Panel().VisibleLogs().back()->behaviour()->LogText->text, "m200");
  for (auto* row : Panel().VisibleLogs()) EXPECT_TRUE(row->behaviour()->gameObject().activeSelf());
}

TEST_F(LogsPanelTest, TappingARowShowsItsDetailsWithTheLoggedTextEscaped) {
  // The message carries markup of its own, including a closing tag with no opening one, which
  // would upset the panel's formatting if it were not escaped.
  engine::LogStream::Default().Write(engine::LogType::Warning, "<b>not bold</b> </size>", "");
  engine::LogStream::Default().Write(engine::LogType::Error, "second", "at Game::Update()");
  Settle();
  Tap(Panel().VisibleLogs()[0]->behaviour()->gameObject());
  const engine::Text& details = *Panel().DetailsText();
  EXPECT_EQ(details.PlainText(), "<b>not bold</b> </size>\n") << "message, then an empty stack trace line";
  EXPECT_EQ(details.color, (engine::Color{1, 0.5f, 0.3f, 1}));
  // The raw text opens with the panel's own bold tag, while the plain text above still shows the
  // logged tags as ordinary characters.
  EXPECT_TRUE(details.text.starts_with("<b>"));

  // Tapping another row replaces the details, so nothing of the first entry may remain.
  Tap(Panel().VisibleLogs()[1]->behaviour()->gameObject());
  EXPECT_EQ(details.PlainText(), "second\nat Game::Update()");
  EXPECT_NE(details.text.find("<size=32>"), std::string::npos);
}

}  // namespace
}  // namespace com::Quorvane::InGameConsole::testing
