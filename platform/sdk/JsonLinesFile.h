#pragma once
// An append-only file of JSON objects, one per line, written line by line so a
// crash loses at most the line being written. Shared by the stand-ins that
// write their traffic to the data directory.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/OwnFile.h"

namespace engine::sdk {

class JsonLinesFile {
 public:
  // Creates missing parent directories; a file that cannot be opened (a symlink,
  // not a regular file) logs one error and every later line is dropped. A last
  // line left torn by a crash is ended first, so it never merges with a new one.
  explicit JsonLinesFile(std::filesystem::path path);
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  bool IsOpen() const { return _out.IsOpen(); }
  const std::filesystem::path& Path() const { return _path; }
  void WriteLine(const nlohmann::ordered_json& object);

 private:
  std::filesystem::path _path;
  OwnFile _out;
  bool _failureLogged = false;
};

// Seconds of unscaled time since the current world booted (0 without a world):
// the "t" of every line.
double SecondsSinceBoot();

}  // namespace engine::sdk
