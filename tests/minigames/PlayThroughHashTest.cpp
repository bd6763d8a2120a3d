// Determinism pinned: one level of each game of the table, played through the
// app by the scripted players, leaves the same transforms, analytics and saves
// on every run and build. A change of a game's behaviour changes the hash; pin
// the new value only when the change is meant (the test prints it).
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include "app/GameTable.h"
#include "app/autoplay/Autoplay.h"
#include "core/config/LevelIDs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/AppLevelFlow.h"

namespace {

namespace GD = MiniGameSystem::GameData;

// SHA-256 over everything fed in, as hex.
class Digest {
 public:
  Digest() : _ctx(EVP_MD_CTX_new()) { EVP_DigestInit_ex(_ctx, EVP_sha256(), nullptr); }
  ~Digest() { EVP_MD_CTX_free(_ctx); }
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;

  void Add(std::string_view text) { EVP_DigestUpdate(_ctx, text.data(), text.size()); }
  void Add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(std::to_string(bits) + ",");
  }
  void Add(engine::Vector3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  std::string Hex() {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(_ctx, out, &size);
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
      hex += digits[out[i] >> 4];
      hex += digits[out[i] & 15];
    }
    return hex;
  }

 private:
  EVP_MD_CTX* _ctx;
};

class PlayThroughHashTest : public clinic::testing::AppLevelFlowTest {};

TEST_F(PlayThroughHashTest, OneLevelOfEachGameHashesToThePinnedValue) {
  // A fixed wall clock: install dates and session times are part of the saves.
  world.SetUtcClock([] { return std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{12}; });
  std::vector<GD::LevelIDs> order;
  for (const clinic::GameEntry& game : clinic::GameTable()) {
    bool found = false;
    for (const auto& [id, name] : GD::EnumInfo<GD::LevelIDs>::Table().Entries())
      if (name == game.variants.front()) {
        order.push_back(id);
        found = true;
      }
    ASSERT_TRUE(found) << game.variants.front();
  }
  Boot(order);
  clinic::autoplay::Autoplay autoplay(world, {});
  const int levels = static_cast<int>(order.size());
  ASSERT_TRUE(clinic::testing::RunUntil(
      world,
      [&] {
        autoplay.Step();
        game->Step(FrameTime);
      },
      [&] { return autoplay.CompletedLevels() >= levels; }, 900.0))
      << autoplay.CompletedLevels() << " of " << levels << " levels played";
  EXPECT_EQ(autoplay.Won(), levels);

  Digest digest;
  for (const auto& object : world.AllObjects()) {
    const engine::Transform& t = object->transform();
    digest.Add(object->name());
    digest.Add(t.position());
    digest.Add(engine::Vector3(t.rotation().x, t.rotation().y, t.rotation().z));
    digest.Add(t.rotation().w);
    digest.Add(t.localScale());
  }
  std::ifstream analytics(dir.Path() / "analytics.jsonl");
  ASSERT_TRUE(analytics.good());
  const std::string written(std::istreambuf_iterator<char>(analytics), {});
  EXPECT_EQ(written.find("AlreadyShowing"), std::string::npos) << "the players wait while an ad covers the screen";
  digest.Add(written);
  for (const auto& [key, value] : engine::Preferences::Store().Values()) {
    digest.Add(key + "=");
    std::visit(
        [&](const auto& v) {
          std::ostringstream text;
          text << v;
          digest.Add(text.str() + ";");
        },
        value);
  }
  EXPECT_EQ(digest.Hex(), "f7df5b38df79bf4581d77c7611ff5184db4d5ce1f49e5b31b3170e46dd57c6d0");
}

}  // namespace
