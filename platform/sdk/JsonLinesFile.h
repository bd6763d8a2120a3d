#pragma once
// An append-only file of JSON objects, one per line, flushed line by line so a
// crash loses at most the line being written. Shared by the stand-ins that
// write their traffic to the data directory.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::sdk {

class JsonLinesFile {
 public:
  // Creates missing parent directories; a file that cannot be opened logs one
  // error and every later line is dropped.
  explicit JsonLinesFile(std::filesystem::path path);
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  bool IsOpen() const { return _out.is_open() && _out.good(); }
  const std::filesystem::path& Path() const { return _path; }
  void WriteLine(const nlohmann::ordered_json& object);

 private:
  std::filesystem::path _path;
  std::ofstream _out;
  bool _failureLogged = false;
};

// Seconds of unscaled time since the current world booted (0 without a world):
// the "t" of every line.
double SecondsSinceBoot();

}  // namespace engine::sdk
