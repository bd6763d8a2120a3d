#pragma once
// An off-screen render target record; cameras point at it, raw images show it by name.
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };

struct RenderTexture {
  std::string name = "RenderTexture";
  int width = 256;
  int height = 256;
  int depth = 24;  // bits of the depth buffer
  std::string format = "ARGB32";
  FilterMode filterMode = FilterMode::Bilinear;
  int renders = 0;  // frames rendered into it
};

}  // namespace engine
