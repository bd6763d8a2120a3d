/*
 * Passes the micro game's calls to the bar and chains the badge animation after the end point.
 * OpenPoint leads to OnPointClosed, which either finishes at once or creates the badge and waits
 * for its end. Each of these paths ends in UIAnimationsFinished, also when a part is missing,
 * because the micro game waits for it to deactivate.
 */
#include "screens/micro_games/progression/ProgressionSystemUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

void ProgressionSystemUI::Initialize(int pointCountEndIncluded, const std::string& endPointSprite) {
  // Kept for the badge, which is created only after the end point has closed.
  _endSprite = endPointSprite;
  if (ProgressionSystemBar* bar = _progressionBar.Get()) bar->Initialize(pointCountEndIncluded, endPointSprite);
}

void ProgressionSystemUI::InitializeAfterOpening(int filledPointCount) {
  if (ProgressionSystemBar* bar = _progressionBar.Get()) bar->InitializeAfterOpening(filledPointCount);
}

void ProgressionSystemUI::OpenPoint(int pointIndex) {
  ProgressionSystemBar* bar = _progressionBar.Get();
  if (!bar) {
    UIAnimationsFinished.Raise();
    return;
  }
  // Added before the point opens, since the bar can raise PointClosed inside the call, for an
  // index past the row or a point without an animator.
  bar->PointClosed.Add(this, &ProgressionSystemUI::OnPointClosed);
  bar->OpenPoint(pointIndex);
}

void ProgressionSystemUI::SpeedUpForForceClose(int pointIndex) {
  // Remembered because the badge may not exist yet; OnPointClosed applies the speed-up once it has
  // created one.
  _speedUpForForceClose = true;
  if (ProgressionSystemBar* bar = _progressionBar.Get()) bar->SpeedUpForForceClose(pointIndex);
  if (ProgressionSystemAchievement* achievement = _achievement.Get()) achievement->SpeedUpForForceClose();
}

void ProgressionSystemUI::OnPointClosed(bool endPoint) {
  if (ProgressionSystemBar* bar = _progressionBar.Get())
    bar->PointClosed.Remove(this, &ProgressionSystemUI::OnPointClosed);
  if (!endPoint || !_achievementPrefab) {
    UIAnimationsFinished.Raise();
    return;
  }
  engine::GameObject& object = world().Instantiate(_achievementPrefab, &transform());
  ProgressionSystemAchievement* achievement = object.GetComponentInChildren<ProgressionSystemAchievement>(true);
  if (!achievement) {
    UIAnimationsFinished.Raise();
    return;
  }
  // Stored and subscribed to before PlayAnimation, which can raise its end at once; the handler
  // needs the pointer to unsubscribe.
  _achievement = achievement;
  if (engine::Image* image = achievement->_image.Get()) image->sprite = _endSprite;
  achievement->AnimClosingFinished.Add(this, &ProgressionSystemUI::OnAchievementAnimClosingFinished);
  achievement->PlayAnimation();
  if (_speedUpForForceClose) achievement->SpeedUpForForceClose();
}

void ProgressionSystemUI::OnAchievementAnimClosingFinished() {
  if (ProgressionSystemAchievement* achievement = _achievement.Get())
    achievement->AnimClosingFinished.Remove(this, &ProgressionSystemUI::OnAchievementAnimClosingFinished);
  UIAnimationsFinished.Raise();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
