/*
 * Tests build paths from a directory object with operator/ and pass them to the free functions,
 * which open and close the file within each call.
 */
#pragma once
// A fresh directory under the system temp dir, removed with everything in it,
// and whole-file reads and writes for tests that touch files.
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace clinic::testing {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The pid separates processes running at once, the counter separates objects within one
    // process, and the stamp guards against leftovers under a reused pid.
    _path = std::filesystem::temp_directory_path() / fmt::format("clinic-test-{}-{}-{}", ::getpid(), stamp, counter++);
    std::filesystem::create_directories(_path);
  }
  ~TempDir() {
    // With an error code, removal reports failure without throwing a filesystem error, which would
    // terminate the program from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  // A copy would remove the directory while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes can be read back at
  // once.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  // "a\n\nb\n" gives "a", "" and "b": the final newline adds no empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace clinic::testing
