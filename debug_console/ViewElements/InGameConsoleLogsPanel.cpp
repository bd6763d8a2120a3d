/*
 * Shows the console's log buffer as a scrolling list that keeps rows only for the indices near the
 * view, with a details area below for the tapped entry. Count changes and scrolling both lead to
 * UpdateScroll, which turns the content's position into an index range and has CheckBottomWise and
 * CheckTopWise recycle and add rows at the two ends. _visibleLogs must stay in ascending index
 * order, since both checks look only at its ends. When the buffer shifts, UpdateVisibleLogs
 * refills the rows in place instead. A row's tap arrives through the shared click event and ends
 * in ShowDetails.
 */
#include "debug_console/ViewElements/InGameConsoleLogsPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace com::Quorvane::InGameConsole {

namespace {
constexpr float kRowHeight = InGameConsoleLogItem::LOG_ITEM_HEIGHT;
const engine::Color kPanelColor{0, 0, 0, 0.87f};
const engine::Color kTransparent{0, 0, 0, 0};

engine::RectTransform& NewRect(engine::World& world, const char* name, engine::Transform& parent) {
  return world.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
}

void Anchor(engine::RectTransform& rect, engine::Vector2 min, engine::Vector2 max) {
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  // Zero offsets make the rectangle fill exactly the fraction of its parent given by the anchors.
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

engine::ScrollRect& NewScrollView(engine::World& world, const char* name, engine::Transform& parent,
                                  engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
  engine::RectTransform& rect = NewRect(world, name, parent);
  Anchor(rect, anchorMin, anchorMax);
  auto& scroll = rect.gameObject().AddComponent<engine::ScrollRect>();
  rect.gameObject().AddComponent<engine::RectMask2D>();
  scroll.horizontal = false;
  return scroll;
}

// Top-anchored content of a scroll view, `height` high.
engine::RectTransform& NewContent(engine::World& world, const char* name, engine::ScrollRect& scroll, float height) {
  engine::RectTransform& content = NewRect(world, name, scroll.transform());
  // The pivot is at the top, so a change of height moves only the bottom edge and rows keep their
  // place.
  content.SetPivot({0.5f, 1});
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetSizeDelta({0, height});
  content.SetAnchoredPosition({0, 0});
  content.gameObject().AddComponent<engine::Image>().color = kTransparent;
  scroll.content = &content;
  return content;
}

}  // namespace

engine::Color InGameConsoleLogsPanel::ColorOf(engine::LogType type) {
  static const engine::Color colors[] = {
      {1, 0, 0, 1},        // Error
      {1, 0.1f, 0.7f, 1},  // Assert
      {1, 0.5f, 0.3f, 1},  // Warning
      {1, 1, 1, 1},        // Log
      {1, 0, 1, 1},        // Exception
  };
  // The table follows the numeric order of LogType. A value outside it, including a negative one,
  // which becomes huge as size_t, gets the plain Log white.
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(colors) ? colors[i] : colors[3];
}

InGameConsoleLogsPanel& InGameConsoleLogsPanel::InitializePanel(engine::Transform& parent) {
  // While a panel is alive it is returned as it is and `parent` is ignored.
  if (InGameConsoleLogsPanel* panel = statics->_instance.Get()) return *panel;
  engine::World& world = parent.gameObject().world();

  engine::RectTransform& rect = NewRect(world, "~LogsPanel", parent);
  auto& panel = rect.gameObject().AddComponent<InGameConsoleLogsPanel>();
  statics->_instance = &panel;
  Anchor(rect, {0, 0.1f}, {1, 0.9f});
  rect.gameObject().AddComponent<engine::Image>().color = kPanelColor;

  engine::ScrollRect& rows = NewScrollView(world, "~LogItemsScrollRect", rect.transform(), {0, 0.5f}, {1, 1});
  engine::ScrollRect& details = NewScrollView(world, "~LogDetailScrollRect", rect.transform(), {0, 0}, {1, 0.5f});
  panel._scrollRectLogItemsField = &rows;
  panel._scrollRectLogDetailField = &details;
  // Read only after the panel and the scroll view are anchored, as it depends on both: under a
  // parent 1000 high the panel takes 800 and the list 400. It is not measured again here, and both
  // the row range and the minimum content height use it.
  panel._heightOfLogsView = rows.viewRect().rect().height;

  panel._logsContentRT = &NewContent(world, "~LogItemsScrollRectContent", rows, panel._heightOfLogsView);
  // The details start at height 0; the size fitter added in InitializeLogDetailsField sets the
  // height from the content.
  engine::RectTransform& detailsContent = NewContent(world, "~LogDetailsScrollRectContent", details, 0);

  InGameConsole::LogCountChanged.Add(&panel, [p = &panel] { p->OnLogCountChanged(); });
  InGameConsole::LogsShifted.Add(&panel, [p = &panel] { p->UpdateVisibleLogs(); });
  panel.InitializeLogDetailsField(detailsContent);

  rect.gameObject().SetActive(false);
  rows.onValueChanged.AddListener(&panel, [p = &panel](engine::Vector2) { p->UpdateScroll(); });
  return panel;
}

void InGameConsoleLogsPanel::InitializeLogDetailsField(engine::RectTransform& content) {
  engine::World& w = world();
  // As the first child of the vertical layout, this empty object leaves 25 units above the text.
  NewRect(w, "~PaddingObject", content.transform()).SetSizeDelta({0, 25});
  engine::RectTransform& textRect = NewRect(w, "~LogDetailText", content.transform());
  auto& text = textRect.gameObject().AddComponent<engine::Text>();
  text.font = "Arial.ttf";
  text.fontSize = 75;
  textRect.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  textRect.SetLocalScale({1, 1, 1});
  _detailsText = &text;

  content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.padding = {25, 25, 0, 0};
  layout.childControlWidth = true;
  // The layout sets the children's widths but not their heights: the spacer keeps its 25 units,
  // and the text takes its height from its own fitter.
  layout.childControlHeight = false;
  layout.childForceExpandWidth = true;
  layout.childForceExpandHeight = false;
  InGameConsoleLogItem::LogItemClicked.Add(this, [this](LogItem entry) { ShowDetails(entry); });
}

std::optional<int> InGameConsoleLogsPanel::FirstVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.front()->CurrentLogIndex();
}

std::optional<int> InGameConsoleLogsPanel::LastVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.back()->CurrentLogIndex();
}

void InGameConsoleLogsPanel::ResizeContent(int count) {
  // The content is never lower than the view: with a view of 420, 5 entries need 210 but get 420,
  // while 100 entries get 4200.
  if (engine::RectTransform* content = _logsContentRT.Get())
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       std::max(static_cast<float>(count) * kRowHeight, _heightOfLogsView));
}

void InGameConsoleLogsPanel::OnLogCountChanged() {
  ResizeContent(InGameConsole::LogCount());
  // New entries leave the scroll position unchanged, and UpdateScroll would then run only the top
  // check, which adds nothing below rows already present. The flag makes it run both.
  _forceCheck = true;
  UpdateScroll();
}

void InGameConsoleLogsPanel::UpdateScroll() {
  engine::RectTransform* content = _logsContentRT.Get();
  if (!content) return;
  const float y = content->anchoredPosition().y;
  // y grows as the list scrolls down. With y = 420 and a view of 420, first = ceil(356 / 42) = 9
  // and last = ceil(904 / 42) = 22. The range can leave the buffer (at y = 0, first is -1), so the
  // checks add a row only where TryGetLogItem succeeds.
  const int first = static_cast<int>(std::ceil((y - VIEW_BOUNDS_TOLERANCE) / kRowHeight));
  const int last = static_cast<int>(std::ceil((y + _heightOfLogsView + VIEW_BOUNDS_TOLERANCE) / kRowHeight));
  if (_forceCheck) {
    CheckBottomWise(first, last);
    CheckTopWise(first, last);
    _forceCheck = false;
  } else if (y > _lastPosY) {
    CheckBottomWise(first, last);
  } else {
    CheckTopWise(first, last);
  }
  _lastPosY = y;
}

InGameConsoleLogItem& InGameConsoleLogsPanel::NewRow(int index, const LogItem& entry) {
  // _logsContentRT is used without a test here; UpdateScroll, through which both checks are
  // reached, has already returned if it is gone.
  InGameConsoleLogItem& row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->transform());
  row.SetLogIndex(index);
  row.SetLog(entry, ColorOf(entry->type));
  return row;
}

void InGameConsoleLogsPanel::CheckBottomWise(int first, int last) {
  // Rows are released before new ones are requested, so the pool can serve them again at once.
  // Going from 9..22 to 12..25 frees 9 to 11, then adds 23 to 25.
  while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex() < first) {
    InGameConsoleLogItemPool::ToPool(*_visibleLogs.front());
    _visibleLogs.erase(_visibleLogs.begin());
  }
  // After a jump past every row the list is empty, and filling starts at `first`.
  const int start = _visibleLogs.empty() ? first : std::max(first, *LastVisibleLogsIndex() + 1);
  LogItem entry;
  for (int i = start; i <= last; ++i)
    if (InGameConsole::TryGetLogItem(i, entry)) _visibleLogs.push_back(&NewRow(i, entry));
}

void InGameConsoleLogsPanel::CheckTopWise(int first, int last) {
  while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex() > last) {
    InGameConsoleLogItemPool::ToPool(*_visibleLogs.back());
    _visibleLogs.pop_back();
  }
  // Mirror of CheckBottomWise: from 12..25 to 9..22, rows 25 to 23 are freed and end = min(22, 11)
  // = 11. Counting down while inserting at the front keeps the list ascending.
  const int end = _visibleLogs.empty() ? last : std::min(last, *FirstVisibleLogsIndex() - 1);
  LogItem entry;
  for (int i = end; i >= first; --i)
    if (InGameConsole::TryGetLogItem(i, entry)) _visibleLogs.insert(_visibleLogs.begin(), &NewRow(i, entry));
}

// A full buffer moved by one or more entries: the same rows show the entries now at
// their indices. Rows past a buffer that shrank are recycled, and the list shrinks with it.
void InGameConsoleLogsPanel::UpdateVisibleLogs() {
  LogItem entry;
  // The loop walks a copy because rows are erased from _visibleLogs on the way.
  for (InGameConsoleLogItem* row : std::vector<InGameConsoleLogItem*>(_visibleLogs)) {
    if (InGameConsole::TryGetLogItem(row->CurrentLogIndex(), entry)) {
      row->SetLog(entry, ColorOf(entry->type));
    } else {
      InGameConsoleLogItemPool::ToPool(*row);
      std::erase(_visibleLogs, row);
    }
  }
  engine::RectTransform* content = _logsContentRT.Get();
  const int count = InGameConsole::LogCount();
  // A buffer that stays full at 100 entries compares 4200 with 4199.5 and skips this; a drop to 80
  // gives 3360 and shrinks the content. The half unit absorbs float rounding.
  if (content && static_cast<float>(count) * kRowHeight < content->rect().height - 0.5f) {
    ResizeContent(count);
    if (engine::ScrollRect* scroll = _scrollRectLogItemsField.Get())
      scroll->SetContentAnchoredPosition(content->anchoredPosition());
    // The position may have changed either way or not at all, so both ends are checked.
    _forceCheck = true;
    UpdateScroll();
  }
}

void InGameConsoleLogsPanel::ShowDetails(const LogItem& entry) {
  engine::Text* text = _detailsText.Get();
  // A null entry leaves the details of the previous tap on show.
  if (!text || !entry) return;
  text->text.clear();
  text->color = ColorOf(entry->type);
  // Logged text may hold tag-like text of its own: it shows as logged, never as markup.
  text->text = "<b>" + engine::Text::EscapeRichText(entry->message) + "</b>\n<size=32>" +
               engine::Text::EscapeRichText(entry->stackTrace) + "</size>";
  // The text is laid out first, because the content's height is computed from the text's height;
  // in the other order it would use the previous entry's.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
  if (auto* parent = text->transform().parent())
    if (auto* parentRect = parent->gameObject().GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
}

}  // namespace com::Quorvane::InGameConsole
