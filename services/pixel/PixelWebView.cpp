/*
 * Opens a bundled page in a web view, runs one tracking script for each pixel the page contains,
 * and destroys its own game object when they have answered. Initialize loads the page into the
 * view and separately reads its text; the text tells HandlePixelTypes which pixels to expect.
 * Scripts run once both the text is read and the page is loaded, in whichever order that happens.
 * A page error or the last pixel's answer leads to Close.
 */
#include "services/pixel/PixelWebView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/webview/StreamingAssets.h"

namespace Zembrio::Orvelle {

namespace {
constexpr float HideSeconds = 0.4f;

// Both functions are taken by value so that the routine's frame owns them while it is suspended;
// references could outlive the caller's objects.
engine::Routine WaitThen(std::function<bool()> condition, std::function<void()> action) {
  co_await engine::WaitUntil{std::move(condition)};
  if (action) action();
}
}  // namespace

// Asking also clears the flag: with nothing saved the first call returns true, and later calls
// return false, in later runs too once the preference is stored.
bool PixelWebView::FirstTimeOpened() {
  const int value = engine::Preferences::GetInt(FirstTimeOpenedKey, 1);
  engine::Preferences::SetInt(FirstTimeOpenedKey, 0);
  return value == 1;
}

void PixelWebView::Initialize() {
  auto& view = gameObject().AddComponent<engine::sdk::WebView>();
  _webView = view;
  // Subscribed before LoadUrl, so an error raised during loading is not missed.
  view.PageError.Add(this, [this](const std::string&) { Close(); });
  view.SetFrame(engine::Rect(0, 0, 1, 1));
  auto& assets = engine::sdk::StreamingAssets::Current();
  view.LoadUrl((assets.Directory() / PageName).string());
  StartCoroutine(ReadPage());
}

engine::Routine PixelWebView::ReadPage() {
  auto request = engine::sdk::StreamingAssets::Current().Request(PageName);
  co_await *request;
  // A failure is only logged here; whether the text is used depends on the completion test below.
  if (request->Failed()) engine::Debug::LogError("[Pixel Android] Errored : " + request->Error());
  if (!request->DownloadComplete()) {
    engine::Debug::LogError("Could Not Complete Retrieving HTML text");
    co_return;
  }
  HandlePixelTypes(request->Text());
}

void PixelWebView::HandlePixelTypes(const std::string& htmlFile) {
  // A plain text search: the name anywhere in the page, even in a comment, counts as the pixel
  // being there. Both flags are set before anything else because OnAnyPixelComplete relies on
  // them.
  _hasFbqPixel = htmlFile.find("fbq") != std::string::npos;
  _hasSnaptrPixel = htmlFile.find("snaptr") != std::string::npos;
  engine::sdk::WebView* view = _webView.Get();
  if (!view) return;
  // Nothing on the page to wait for: a hidden pixel would otherwise stay on screen for good.
  if (!_hasFbqPixel && !_hasSnaptrPixel) {
    OnAnyPixelComplete();
    return;
  }
  view->Show(false, false, HideSeconds);
  // The view may have finished before the text was read: waiting for its signal would wait for ever.
  if (view->IsPageLoaded())
    OnPageFinished(PageName);
  else
    view->PageFinished.Add(this, &PixelWebView::OnPageFinished);
}

void PixelWebView::OnPageFinished(const std::string&) {
  // Asked once and kept for both pixels; a second call would return false and give the second
  // pixel the event of a returning user.
  const bool firstTime = FirstTimeOpened();
  if (firstTime) {
    if (_hasFbqPixel)
      SendPixel("fbq('trackCustom', 'FirstTimePlaying');",
                "[Pixel] An error occured while sending Pixel page Facebook \"FirstTimePlaying\" event with error "
                "code: ",
                _fbqPixelFinished);
    if (_hasSnaptrPixel)
      SendPixel("snaptr('track', 'CUSTOM_EVENT_1');",
                "[Pixel] An error occured while sending Pixel page Snap \"FirstTimePlaying\" event with error code: ",
                _snaptrPixelFinished);
  } else {
    if (_hasFbqPixel)
      SendPixel("fbq('trackCustom', 'NotFirstTimePlaying');",
                "[Pixel] An error occured while sending Pixel page Facebook \"NotFirstTimePlaying\" event with error "
                "code: ",
                _fbqPixelFinished);
    if (_hasSnaptrPixel)
      SendPixel("snaptr('track', 'CUSTOM_EVENT_2');",
                "[Pixel] An error occured while sending Pixel page Snap \"NotFirstTimePlaying\" event with error "
                "code: ",
                _snaptrPixelFinished);
  }
}

void PixelWebView::SendPixel(const char* script, const char* failure, bool& finished) {
  engine::sdk::WebView* view = _webView.Get();
  if (!view) return;
  // The script answers later, when this object may be gone. The raw pointer `flag` points into it,
  // so the callback must test `self` before writing. `failure` is kept as a pointer too and has to
  // outlive the call, as the string literals passed here do.
  engine::Weak<PixelWebView> self(this);
  bool* flag = &finished;
  view->EvaluateJavaScript(script, [self, failure, flag](const std::string& code) {
    if (!self) return;
    // Any other code is logged but still counts as an answer, so a failed pixel cannot keep the
    // view open.
    if (code != "0") engine::Debug::LogError(std::string(failure) + code);
    *flag = true;
    self->OnAnyPixelComplete();
  });
}

void PixelWebView::OnAnyPixelComplete() {
  // Only pixels found on the page are waited for. With both present, the first answer leaves the
  // view open and the second closes it; with neither, it closes at once.
  if ((_hasFbqPixel && !_fbqPixelFinished) || (_hasSnaptrPixel && !_snaptrPixelFinished)) return;
  Close();
}

void PixelWebView::Close() {
  // A page error and a pixel's answer can both lead here, and the flag lets only the first hide
  // the view and destroy the object.
  if (_closing) return;
  _closing = true;
  if (engine::sdk::WebView* view = _webView.Get()) view->Hide(false, false, HideSeconds);
  // This removes the whole game object, with the web view added to it, not just this component.
  engine::World::Current().Destroy(&gameObject());
}

engine::RoutineHandle PixelWebView::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
  return StartCoroutine(WaitThen(std::move(condition), std::move(action)));
}

}  // namespace Zembrio::Orvelle
