#pragma once
// The open rules of the micro games: one stateless condition object per
// MicroGameTypes value, in a class-level table, and the wrapper through which the
// host's scene list names the micro games that may open at all.
#include <array>
#include <memory>
#include <string>

#include "core/config/MicroGameTypes.h"
#include "core/config/MiniGameTypes.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

// What a condition is asked about: always the current level's values.
struct MicroGameOpenContext {
  GameData::MiniGameTypes miniGameType = GameData::MiniGameTypes::BugTherapy;
  bool restarted = false;
  std::string gameType;  // the level's game letter
  bool miniGameHasRewardedObjects = false;
  int rewardedObjectPrize = 0;
};

class MicroGameOpenCondition {
 public:
  virtual ~MicroGameOpenCondition() = default;

  bool CheckMicrogameCanBeOpened(const MicroGameOpenContext& context) const { return CanBeOpened(context); }
  bool CheckMicrogameShouldBeOpenDuringGame(const MicroGameOpenContext& context) const {
    return ShouldBeOpenDuringGame(context);
  }
  // Opened after the mini-game's activation as a 2D screen, else before it as a 3D scene.
  virtual bool Is2D() const = 0;
  // Force-closed at the mini-game's delayed finish instead of asked to close at its finish.
  virtual bool CloseOnMiniGameDelayedFinish() const { return false; }

 protected:
  virtual bool CanBeOpened(const MicroGameOpenContext& context) const = 0;
  virtual bool ShouldBeOpenDuringGame(const MicroGameOpenContext& /*context*/) const { return false; }
};

// The popups that offer a rewarded object for an ad.
class RewardedObjectPopupRWOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
};

// The popups that sell a rewarded object for money.
class RewardedObjectPopupMoneyOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
};

class WheelOfFortuneOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return false; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override { return !context.restarted; }
};

class ToolsetOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
  bool ShouldBeOpenDuringGame(const MicroGameOpenContext& context) const override { return CanBeOpened(context); }
};

class ChestroomOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return false; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
};

class ChestroomKeySystemOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
  bool ShouldBeOpenDuringGame(const MicroGameOpenContext& context) const override { return CanBeOpened(context); }
};

class ProgressOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
  bool ShouldBeOpenDuringGame(const MicroGameOpenContext& context) const override { return CanBeOpened(context); }
};

class CustomizableCharacterPopupRWOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
};

class CustomizableCharacterPopupMoneyOpenCondition : public MicroGameOpenCondition {
 public:
  bool Is2D() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
};

class LevelUpSystemOpenCondition : public MicroGameOpenCondition {
 public:
  static constexpr const char* FinishedKey = "LevelUpSystemFinished";

  bool Is2D() const override { return false; }
  bool CloseOnMiniGameDelayedFinish() const override { return true; }

 protected:
  bool CanBeOpened(const MicroGameOpenContext& context) const override;
};

// An entry of the host's condition list, set with the scene.
struct MicroGameConditionWrapper {
  GameData::MicroGameTypes MicroGameTypes = GameData::MicroGameTypes::RewardedObjectPopupCharacterRW;

  const MicroGameOpenCondition& CanBeOpenedCondition() const { return *OpenConditions()[Index()]; }

  // One condition per MicroGameTypes value, in that order, built once.
  static const std::array<std::unique_ptr<const MicroGameOpenCondition>, GameData::MicroGameTypesCount>&
  OpenConditions();

 private:
  std::size_t Index() const { return static_cast<std::size_t>(MicroGameTypes); }
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
