#pragma once
// One row of the logs panel: a pooled object placed by the index of the entry
// it shows, 42 units high, shaded by the index's parity, its text coloured by
// the entry's type. A tap raises LogItemClicked with the entry.
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "debug_console/InGameConsole.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/input/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace com::Quorvane::InGameConsole {

class InGameConsoleLogItem {
  struct StaticState {
    engine::Event<LogItem> LogItemClicked;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr int LOG_ITEM_HEIGHT = 42;
  static const engine::Color _bgColorOdd;
  static const engine::Color _bgColorEven;
  static inline engine::Event<LogItem>& LogItemClicked = statics->LogItemClicked;

  class InGameConsoleLogItemBehaviour : public engine::Component, public engine::IPointerClickHandler {
   public:
    engine::Weak<engine::Text> LogText;
    engine::Weak<engine::RectTransform> Rect;
    engine::Weak<engine::Image> BackgroundImage;
    LogItem _log;

    void SetLog(LogItem entry, engine::Color color);
    void OnEnable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
  };

  explicit InGameConsoleLogItem(engine::Transform& parent);

  int CurrentLogIndex() const { return _currentLogIndex; }
  void Enable();
  void Disable();
  void SetLogIndex(int index);
  void SetLog(LogItem entry, engine::Color color);
  InGameConsoleLogItemBehaviour* behaviour() const { return _behaviour.Get(); }

 private:
  int _currentLogIndex = 0;
  engine::Weak<InGameConsoleLogItemBehaviour> _behaviour;
};

// Idle rows wait here; a row is built only when none is idle, and never destroyed.
class InGameConsoleLogItemPool {
  struct StaticState {
    std::deque<InGameConsoleLogItem*> _inPoolLogItems;
    std::vector<std::unique_ptr<InGameConsoleLogItem>> _built;
  };
  static inline engine::Statics<StaticState> statics;
  static inline std::mutex _asyncMutex;

 public:
  static InGameConsoleLogItem& ProvideLogItem(engine::Transform& parent);
  static void ToPool(InGameConsoleLogItem& item);
  static int BuiltCount();
  static int IdleCount();
};

}  // namespace com::Quorvane::InGameConsole
