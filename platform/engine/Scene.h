#pragma once
// A scene: a named set of root objects, loaded and unloaded together.
#include <string>

namespace engine {

class Scene {
 public:
  Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
  const std::string& name() const { return _name; }
  int handle() const { return _handle; }
  bool isLoaded() const { return _loaded; }
  void SetLoaded(bool loaded) { _loaded = loaded; }

 private:
  std::string _name;
  int _handle;
  bool _loaded = true;
};

}  // namespace engine
