#pragma once
// Stand-in for a native web view on a scene object: it loads a local page
// file, reports the page finished (or an error) in a later frame, shows and
// hides, and evaluates scripts. Nothing renders and no script engine runs: a
// script that calls a function, "name(...)", answers "0" when the page defines
// it ("function name" or "name =") and an error code otherwise, which is what
// a caller of a native web view learns back.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/render/Rect.h"

namespace engine::sdk {

class WebView final : public Component {
 public:
  // The code a script answers with when the page has no such function.
  static constexpr const char* ReferenceErrorCode = "-1";

  Event<const std::string&> PageError;     // the error text
  Event<const std::string&> PageFinished;  // the page's address

  // Screen rectangle in pixels; a one-pixel frame is (0, 0, 1, 1).
  void SetFrame(Rect frame) { _frame = frame; }
  Rect Frame() const { return _frame; }
  // Loads a page file; its outcome is raised in a later frame.
  void LoadUrl(std::string path);
  void Show(bool fade, bool edge, float duration);
  void Hide(bool fade, bool edge, float duration);
  bool IsVisible() const { return _visible; }
  // done(resultCode) in a later frame: "0" when the loaded page defines the called function.
  void EvaluateJavaScript(std::string script, std::function<void(const std::string& resultCode)> done);

  // The last page asked for has finished loading.
  bool IsPageLoaded() const { return _pageLoaded; }
  const std::string& PageText() const { return _pageText; }
  const std::vector<std::string>& EvaluatedScripts() const { return _evaluated; }

  void Update() override;

 private:
  struct Pending {
    std::string script;
    std::function<void(const std::string&)> done;
    long long askedFrame = 0;
  };

  Rect _frame{0, 0, 0, 0};
  bool _visible = false;
  std::string _loading;
  bool _loadPending = false;
  std::string _pageText;
  bool _pageLoaded = false;
  std::vector<Pending> _pendingScripts;
  std::vector<std::string> _evaluated;
};

}  // namespace engine::sdk
