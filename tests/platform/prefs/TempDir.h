#pragma once
#include "tests/support/TempFiles.h"

namespace engine::prefs_test {
using clinic::testing::ReadFile;
using clinic::testing::TempDir;
using clinic::testing::WriteFile;
}  // namespace engine::prefs_test
