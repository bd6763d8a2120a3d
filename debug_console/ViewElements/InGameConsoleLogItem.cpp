/*
 * Builds the rows that show log entries and recycles them through a shared pool. ProvideLogItem
 * hands out a row already active; its user places it with SetLogIndex, fills it with SetLog and
 * returns it through ToPool. A row reaches its scene objects through weak references, so these
 * calls do nothing once the objects are gone. A tap raises one event shared by all rows, carrying
 * the entry the row holds at that moment.
 */
#include "debug_console/ViewElements/InGameConsoleLogItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace com::Quorvane::InGameConsole {

const engine::Color InGameConsoleLogItem::_bgColorOdd{0, 0, 0, 1};
const engine::Color InGameConsoleLogItem::_bgColorEven{0.1f, 0.1f, 0.1f, 1};

namespace {

engine::RectTransform& Fill(engine::GameObject& object) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.Stretch();
  return rect;
}
}  // namespace

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::SetLog(LogItem entry, engine::Color color) {
  // The entry is stored before the text is looked up, because a tap reports _log. A null entry
  // replaces the old one but leaves the shown text as it was.
  _log = std::move(entry);
  engine::Text* text = LogText.Get();
  if (!text || !_log) return;
  text->color = color;
  const bool severe = _log->type == engine::LogType::Exception || _log->type == engine::LogType::Assert;
  text->fontStyle = severe ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  text->text = _log->message;
}

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::OnEnable() {
  if (engine::RectTransform* r = Rect.Get()) r->SetLocalScale({1, 1, 1});
}

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::OnPointerClick(engine::PointerEventData&) {
  if (_log) LogItemClicked.Raise(_log);
}

InGameConsoleLogItem::InGameConsoleLogItem(engine::Transform& parent) {
  engine::World& world = parent.gameObject().world();
  engine::GameObject& row = world.CreateObject("~LogItem", &parent);
  // The row starts inactive and appears only once Enable is called, which ProvideLogItem does.
  row.SetActive(false);
  auto& rect = row.AddComponent<engine::RectTransform>();
  auto& behaviour = row.AddComponent<InGameConsoleLogItemBehaviour>();
  // With the pivot and both anchors at the top, the row spans its parent's width and its anchored
  // y places its top edge relative to the parent's top.
  rect.SetPivot({0.5f, 1});
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, LOG_ITEM_HEIGHT});

  engine::GameObject& bg = world.CreateObject("~LogItemBG", &row.transform());
  Fill(bg);
  auto& image = bg.AddComponent<engine::Image>();

  engine::GameObject& label = world.CreateObject("~LogItemText", &row.transform());
  Fill(label);
  auto& text = label.AddComponent<engine::Text>();
  text.font = "Arial.ttf";
  text.fontSize = 32;
  text.alignment = engine::TextAnchor::MiddleLeft;
  text.richText = false;  // a logged message shows as it was logged
  text.raycastTarget = false;

  behaviour.Rect = &rect;
  behaviour.BackgroundImage = &image;
  behaviour.LogText = &text;
  _behaviour = &behaviour;
}

void InGameConsoleLogItem::Enable() {
  if (auto* b = _behaviour.Get()) b->gameObject().SetActive(true);
}

void InGameConsoleLogItem::Disable() {
  if (auto* b = _behaviour.Get()) b->gameObject().SetActive(false);
}

void InGameConsoleLogItem::SetLogIndex(int index) {
  _currentLogIndex = index;
  auto* b = _behaviour.Get();
  if (!b) return;
  if (engine::RectTransform* r = b->Rect.Get()) {
    // Down is negative: index 3 gets y = -126, exactly where row 2 (top at -84, 42 high) ends.
    r->SetAnchoredPosition({0, -static_cast<float>(LOG_ITEM_HEIGHT * index)});
    r->SetSizeDelta({r->sizeDelta().x, LOG_ITEM_HEIGHT});
  }
  if (engine::Image* bg = b->BackgroundImage.Get()) bg->color = index % 2 != 0 ? _bgColorOdd : _bgColorEven;
}

void InGameConsoleLogItem::SetLog(LogItem entry, engine::Color color) {
  if (auto* b = _behaviour.Get()) b->SetLog(std::move(entry), color);
}

// Takes the row that has been idle longest, or builds one. `parent` matters only for a new row; a
// reused one stays under the parent it was built with.
InGameConsoleLogItem& InGameConsoleLogItemPool::ProvideLogItem(engine::Transform& parent) {
  InGameConsoleLogItem* item = nullptr;
  {
    std::lock_guard lock(_asyncMutex);
    if (!statics->_inPoolLogItems.empty()) {
      item = statics->_inPoolLogItems.front();
      statics->_inPoolLogItems.pop_front();
    } else {
      // The unique_ptr keeps each row at a fixed address, so the raw pointers in the idle queue
      // survive growth of this vector.
      statics->_built.push_back(std::make_unique<InGameConsoleLogItem>(parent));
      item = statics->_built.back().get();
    }
  }
  item->Enable();
  return *item;
}

void InGameConsoleLogItemPool::ToPool(InGameConsoleLogItem& item) {
  // The row is hidden before it is queued, so the queue holds inactive rows only. A row must be
  // returned once per use: queued twice, it would be handed out for two indices.
  item.Disable();
  std::lock_guard lock(_asyncMutex);
  statics->_inPoolLogItems.push_back(&item);
}

// Built less idle gives the number of rows in use.
int InGameConsoleLogItemPool::BuiltCount() { return static_cast<int>(statics->_built.size()); }
int InGameConsoleLogItemPool::IdleCount() { return static_cast<int>(statics->_inPoolLogItems.size()); }

}  // namespace com::Quorvane::InGameConsole
