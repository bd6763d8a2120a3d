#pragma once
// The logs panel: the console's buffer as a virtualised list of one-line rows
// (only those inside the visible window and 64 units around it exist, pooled
// and placed by index), and below it the details of the row last tapped.
#include <optional>
#include <vector>

#include "debug_console/InGameConsole.h"
#include "debug_console/ViewElements/InGameConsoleLogItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace com::Quorvane::InGameConsole {

class InGameConsoleLogsPanel : public engine::Component {
  struct StaticState {
    engine::Weak<InGameConsoleLogsPanel> _instance;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr float VIEW_BOUNDS_TOLERANCE = 64;

  // Builds the panel under `parent` at the first call (inactive); later calls return it.
  static InGameConsoleLogsPanel& InitializePanel(engine::Transform& parent);
  static InGameConsoleLogsPanel* Instance() { return statics->_instance.Get(); }
  // Text colour of each log type, indexed by its value.
  static engine::Color ColorOf(engine::LogType type);

  std::optional<int> FirstVisibleLogsIndex() const;
  std::optional<int> LastVisibleLogsIndex() const;
  const std::vector<InGameConsoleLogItem*>& VisibleLogs() const { return _visibleLogs; }
  engine::ScrollRect* LogItemsScrollRect() const { return _scrollRectLogItemsField.Get(); }
  engine::RectTransform* LogsContent() const { return _logsContentRT.Get(); }
  engine::Text* DetailsText() const { return _detailsText.Get(); }
  float HeightOfLogsView() const { return _heightOfLogsView; }

  void UpdateScroll();

 private:
  void OnLogCountChanged();
  void UpdateVisibleLogs();
  void CheckBottomWise(int first, int last);
  void CheckTopWise(int first, int last);
  void ShowDetails(const LogItem& entry);
  void InitializeLogDetailsField(engine::RectTransform& content);
  void ResizeContent(int count);
  InGameConsoleLogItem& NewRow(int index, const LogItem& entry);

  engine::Weak<engine::ScrollRect> _scrollRectLogItemsField;
  engine::Weak<engine::ScrollRect> _scrollRectLogDetailField;
  engine::Weak<engine::RectTransform> _logsContentRT;
  engine::Weak<engine::Text> _detailsText;
  float _heightOfLogsView = 0;
  float _lastPosY = 0;
  bool _forceCheck = false;
  std::vector<InGameConsoleLogItem*> _visibleLogs;
};

}  // namespace com::Quorvane::InGameConsole
