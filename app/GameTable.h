#pragma once
// The table of games: every mini-game built so far registers here once, with
// its template, the level variants the template lays out and its scripted
// player. The template registration and the autoplay's choice of player read
// it; adding a game adds one line to GameTable.cpp.
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/Player.h"
#include "core/config/MiniGameTypes.h"
#include "platform/engine/Prefab.h"

namespace clinic {

struct GameEntry {
  MiniGameSystem::GameData::MiniGameTypes type;
  // The template with the game's default settings.
  engine::Prefab (*makeTemplate)();
  // The level ids whose variants the template lays out, in variant-index order.
  std::vector<std::string> variants;
  std::unique_ptr<autoplay::Player> (*makePlayer)();
  // Every variant plays the same scene, so the template holds no object per variant.
  bool oneSceneForAllVariants = false;
};

const std::vector<GameEntry>& GameTable();
// The entry of a kind; none for a kind not built yet.
const GameEntry* FindGame(MiniGameSystem::GameData::MiniGameTypes type);

}  // namespace clinic
