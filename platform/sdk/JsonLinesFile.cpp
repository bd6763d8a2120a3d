/*
 * Appends JSON objects to a file, one per line, and gives up on the file after the first failure.
 * The constructor opens it and ends an unfinished last line; WriteLine then writes until a write
 * fails. The _failureLogged flag keeps the dropped lines from logging again.
 */
#include "platform/sdk/JsonLinesFile.h"

#include <unistd.h>

#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : _path(std::move(path)) {
  std::error_code ec;
  // Passing ec keeps a failed directory creation from throwing; the outcome is judged by the open
  // below.
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
  std::string why;
  _out = OwnFile::Open(_path, OwnFile::Mode::Append, why);
  if (!IsOpen()) {
    Debug::LogErrorFormat("Cannot open {} for writing ({}); its lines are dropped", _path.string(), why);
    _failureLogged = true;
    return;
  }
  char last = '\n';
  // The size check comes first because an empty file has no last byte to read.
  if (const std::size_t size = _out.Size();
      size > 0 && ::pread(_out.Fd(), &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n' && !_out.Write("\n"))
    Debug::LogErrorFormat("Cannot end the torn last line of {}", _path.string());
}

void JsonLinesFile::WriteLine(const nlohmann::ordered_json& object) {
  if (!IsOpen()) {
    if (!_failureLogged) Debug::LogErrorFormat("Writing to {} failed; its lines are dropped", _path.string());
    _failureLogged = true;
    return;
  }
  // Invalid UTF-8 in a name or value is replaced rather than thrown.
  if (!_out.Write(object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n')) {
    Debug::LogErrorFormat("Writing to {} failed; its lines are dropped", _path.string());
    _failureLogged = true;
    // Closing makes IsOpen() false, so later calls take the early return.
    _out.Close();
  }
}

double SecondsSinceBoot() {
  const World* world = World::CurrentOrNull();
  return world ? world->Time().unscaledTime : 0.0;
}

}  // namespace engine::sdk
