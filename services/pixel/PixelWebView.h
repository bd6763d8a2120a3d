#pragma once
// Runs the shipped page "localpixel.html" in a hidden one-pixel web view so
// that the advertising pixels on it can report a first-time or returning
// player, then removes itself. A page with no known pixel is done at once.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/webview/WebView.h"

namespace Zembrio::Orvelle {

class PixelWebView final : public engine::Component {
 public:
  static constexpr const char* PageName = "localpixel.html";
  static constexpr const char* FirstTimeOpenedKey = "FirstTimeOpened";

  // True once per installation: reads the flag and clears it.
  static bool FirstTimeOpened();

  void Initialize();
  void HandlePixelTypes(const std::string& htmlFile);
  // Hides the view and removes this object once every pixel on the page has answered.
  void OnAnyPixelComplete();
  engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> action);

  bool HasFbqPixel() const { return _hasFbqPixel; }
  bool HasSnaptrPixel() const { return _hasSnaptrPixel; }
  engine::sdk::WebView* webView() const { return _webView.Get(); }

 private:
  engine::Routine ReadPage();
  void OnPageFinished(const std::string& url);
  void SendPixel(const char* script, const char* failure, bool& finished);
  void Close();

  engine::Weak<engine::sdk::WebView> _webView;
  bool _fbqPixelFinished = false;
  bool _snaptrPixelFinished = false;
  bool _hasFbqPixel = false;
  bool _hasSnaptrPixel = false;
  bool _closing = false;
};

}  // namespace Zembrio::Orvelle
