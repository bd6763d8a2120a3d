#pragma once
// A sound known by its name and length; nothing is decoded or heard.
#include <string>

namespace engine::sdk {

struct AudioClip {
  std::string name;
  float length = 1.0f;  // seconds at pitch 1
  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine::sdk
