// The pixel page from the streaming assets, run in the web-view stand-in until
// it is done or ten frames have passed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/FuzzWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnFile.h"
#include "platform/engine/World.h"
#include "platform/sdk/webview/StreamingAssets.h"
#include "services/pixel/PixelWebView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path assets = clinic::fuzz::ScratchDirectory();
  engine::World world;
  world.Get<engine::sdk::StreamingAssets>().SetDirectory(assets);
  std::string why;
  if (!engine::ReplaceOwnFile(assets / Zembrio::Orvelle::PixelWebView::PageName, clinic::fuzz::AsText(data, size), why))
    return 0;
  engine::GameObject& object = world.CreateObject("PixelWebView");
  object.AddComponent<Zembrio::Orvelle::PixelWebView>().Initialize();
  world.StepFrames(10, 1.0f / 60.0f);
  return 0;
}
