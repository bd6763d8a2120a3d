// The micro games' open rules: which are 2D, which stay open during a level,
// which close only at the mini-game's delayed finish, and what each asks of the level.
#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/microgame/MicroGameOpenCondition.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {
namespace {

using MiniGameSystem::GameData::GameConfig;
using MiniGameSystem::GameData::MicroGameTypes;
using MiniGameSystem::GameData::MiniGameTypes;
using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameConditionWrapper;
using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameOpenContext;

// Asks the open rules directly: a type goes in, its condition comes out, and that condition
// answers from a context built by hand, with no level started here. One test walks the whole range
// of types and holds each to the two general answers, so a newly added type is checked as well.
// The other probes single rules with a base context and two copies of it, after setting the static
// GameConfig values that the rules are measured against.
class MicroGameOpenConditionTest : public TestWorld {};

// The wrapper is a temporary that dies with the return statement, so the reference holds good only
// as long as the condition is not owned by the wrapper.
const MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameOpenCondition& Of(MicroGameTypes type) {
  return MicroGameConditionWrapper{type}.CanBeOpenedCondition();
}

TEST_F(MicroGameOpenConditionTest, OnlyTheWheelTheChestRoomAndTheLevelUpScreenAre3D) {
  // Counts from 0 up to MicroGameTypesCount, so the enum values have to run without gaps for each
  // cast to name a type.
  for (int t = 0; t < MiniGameSystem::GameData::MicroGameTypesCount; ++t) {
    const auto type = static_cast<MicroGameTypes>(t);
    const bool is3D =
        type == MicroGameTypes::Spinner || type == MicroGameTypes::Chestroom || type == MicroGameTypes::LevelUpSystem;
    EXPECT_EQ(Of(type).Is2D(), !is3D) << t;
    EXPECT_EQ(Of(type).CloseOnMiniGameDelayedFinish(), type == MicroGameTypes::LevelUpSystem) << t;
  }
}

TEST_F(MicroGameOpenConditionTest, WhatEachRuleAsksOfTheLevel) {
  GameConfig::SetKeyUsingGames({"A"});
  GameConfig::SetToolsetUsingGames({"A"});
  GameConfig::SetProgressionCycle(0);
  MicroGameOpenContext level{MiniGameTypes::ToothRepair, false, "A", true, 0};
  // Each copy changes one field, so an answer that differs from the base context's can only come
  // from that field.
  MicroGameOpenContext restarted = level;
  restarted.restarted = true;
  MicroGameOpenContext otherLetter = level;
  // Contains the configured "A" but is not equal to it: a rule that looked for a prefix or a
  // single letter would let it through.
  otherLetter.gameType = "AC";

  EXPECT_TRUE(Of(MicroGameTypes::Spinner).CheckMicrogameCanBeOpened(level));
  EXPECT_FALSE(Of(MicroGameTypes::Spinner).CheckMicrogameCanBeOpened(restarted));
  EXPECT_TRUE(Of(MicroGameTypes::ChestroomKeySystem).CheckMicrogameShouldBeOpenDuringGame(level));
  EXPECT_FALSE(Of(MicroGameTypes::ChestroomKeySystem).CheckMicrogameShouldBeOpenDuringGame(otherLetter));
  EXPECT_FALSE(Of(MicroGameTypes::Chestroom).CheckMicrogameShouldBeOpenDuringGame(level));
  EXPECT_FALSE(Of(MicroGameTypes::Toolset).CheckMicrogameCanBeOpened(level)) << "two rewarded items, three needed";
  EXPECT_FALSE(Of(MicroGameTypes::ProgressionSystem).CheckMicrogameCanBeOpened(level)) << "cycle 0";
  EXPECT_TRUE(Of(MicroGameTypes::RewardedObjectPopupItemWithMoney).CheckMicrogameCanBeOpened(level))
      << "a prize of 0 is always affordable";
  EXPECT_FALSE(Of(MicroGameTypes::RewardedObjectPopupItemRW).CheckMicrogameCanBeOpened(restarted));
  EXPECT_FALSE(Of(MicroGameTypes::CustomizableCharacterPopupRW).CheckMicrogameCanBeOpened(level))
      << "the unlock order is empty";
}

}  // namespace
}  // namespace clinic::testing
