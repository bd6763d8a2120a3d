#include "platform/sdk/JsonLinesFile.h"

#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : _path(std::move(path)) {
  std::error_code ec;
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
  _out.open(_path, std::ios::out | std::ios::app);
  if (!IsOpen()) {
    Debug::LogErrorFormat("Cannot open {} for writing; its lines are dropped", _path.string());
    _failureLogged = true;
  }
}

void JsonLinesFile::WriteLine(const nlohmann::ordered_json& object) {
  if (!IsOpen()) {
    if (!_failureLogged) Debug::LogErrorFormat("Writing to {} failed; its lines are dropped", _path.string());
    _failureLogged = true;
    return;
  }
  // Invalid UTF-8 in a name or value is replaced rather than thrown.
  _out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  _out.flush();
}

double SecondsSinceBoot() {
  const World* world = World::CurrentOrNull();
  return world ? world->Time().unscaledTime : 0.0;
}

}  // namespace engine::sdk
