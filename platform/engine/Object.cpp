/*
 * Gives each object a process-wide id and a fresh life token for handles.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId++), _life(std::make_shared<const Object*>(this)) {}

Object::~Object() = default;

}  // namespace engine
