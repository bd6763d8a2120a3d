/*
 * Records page loads and scripts as they are asked for and does the work in Update, which raises
 * the page events and answers the scripts. A load takes a whole Update to itself, and scripts wait
 * in their queue until a page has loaded. An answer comes from searching the page's text for the
 * called name, as no script is run.
 */
#include "platform/sdk/webview/WebView.h"

#include "platform/engine/OwnFile.h"
#include "platform/engine/World.h"

namespace engine::sdk {

namespace {

// "fbq('trackCustom', 'X');" calls fbq; none for a script that calls nothing.
std::string CalledFunction(const std::string& script) {
  // Takes the text before the first parenthesis and trims it, so " fbq (1)" gives "fbq" and "(1)"
  // gives an empty name.
  const auto open = script.find('(');
  if (open == std::string::npos) return {};
  std::string name = script.substr(0, open);
  const auto first = name.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  name = name.substr(first);
  name.erase(name.find_last_not_of(" \t\r\n") + 1);
  return name;
}

}  // namespace

// A second call before the next Update replaces the first, whose outcome is then never raised. The
// old page text stays until the new file has been read.
void WebView::LoadUrl(std::string path) {
  _loading = std::move(path);
  _loadPending = true;
  _pageLoaded = false;
}

void WebView::Show(bool, bool, float) { _visible = true; }

void WebView::Hide(bool, bool, float) { _visible = false; }

void WebView::EvaluateJavaScript(std::string script, std::function<void(const std::string& resultCode)> done) {
  _evaluated.push_back(script);
  _pendingScripts.push_back({std::move(script), std::move(done), World::Current().Time().frameCount});
}

void WebView::Update() {
  if (_loadPending) {
    // Cleared before the read, so a PageError handler that calls LoadUrl again has its page loaded
    // by the next Update.
    _loadPending = false;
    std::string why;
    std::optional<std::string> text = ReadOwnFile(_loading, OutsideTextMaxBytes, why, Links::Follow);
    if (!text) {
      PageError.Raise("the page " + _loading + " cannot be read (" + why + ")");
      return;
    }
    _pageText = std::move(*text);
    _pageLoaded = true;
    PageFinished.Raise(_loading);
    return;  // scripts asked for while loading answer from the next frame
  }
  // After a failed load the queued scripts stay here unanswered until a later load succeeds.
  if (!_pageLoaded) return;
  // A script's answer comes in a frame after the one that asked.
  const long long frame = World::Current().Time().frameCount;
  // Due scripts are moved out before any callback runs, because a callback may call
  // EvaluateJavaScript and grow _pendingScripts.
  std::vector<Pending> scripts;
  for (auto it = _pendingScripts.begin(); it != _pendingScripts.end();) {
    if (it->askedFrame < frame) {
      scripts.push_back(std::move(*it));
      it = _pendingScripts.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& pending : scripts) {
    const std::string name = CalledFunction(pending.script);
    // An empty name is ruled out first, since searching for "=" alone would match nearly every
    // page.
    const bool known = !name.empty() && (_pageText.find("function " + name) != std::string::npos ||
                                         _pageText.find(name + "=") != std::string::npos ||
                                         _pageText.find(name + " =") != std::string::npos);
    if (pending.done) pending.done(known ? "0" : ReferenceErrorCode);
  }
}

}  // namespace engine::sdk
