/*
 * Both calls go through the ApplicationState of the current world, so the version and the list of
 * opened URLs belong to that world.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

ApplicationState::ApplicationState(World& /*world*/) {}

const std::string& Application::version() { return World::Current().Get<ApplicationState>().version; }

void Application::OpenURL(std::string_view url) {
  World::Current().Get<ApplicationState>().openedUrls.emplace_back(url);
  Debug::LogFormat("Application: opening {}", url);
}

}  // namespace engine
