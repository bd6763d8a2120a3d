#pragma once
#include "tests/support/TempFiles.h"

namespace engine::sdk_test {
using clinic::testing::ReadFile;
using clinic::testing::ReadLines;
using clinic::testing::TempDir;
using clinic::testing::WriteFile;
}  // namespace engine::sdk_test
