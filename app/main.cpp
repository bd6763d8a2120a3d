#include <chrono>
#include <thread>

#include "app/AppOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

int main(int argc, char** argv) {
  clinic::AppOptions options;
  if (auto exit = clinic::ParseOptions(argc, argv, options)) return *exit;

  const auto level = options.logLevel == "error"     ? engine::LogType::Error
                     : options.logLevel == "warning" ? engine::LogType::Warning
                                                     : engine::LogType::Log;
  engine::ConsoleLogSink console(level);

  engine::World world(engine::WorldOptions{options.seed});
  const float dt = 1.0f / 60.0f;
  const long long frames = options.frames.value_or(
      options.seconds ? static_cast<long long>(*options.seconds * 60.0 + 0.5) : 600);
  engine::Debug::LogFormat("clinic: running {} frames", frames);
  auto next = std::chrono::steady_clock::now();
  for (long long i = 0; i < frames; ++i) {
    world.Step(dt);
    if (options.realtime) {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  engine::Debug::LogFormat("clinic: stopped after {} frames", world.Time().frameCount);
  return 0;
}
