/*
 * Builds the row of points and turns the closing of a point into one event for the interface.
 * Callers address points by index; Initialize has to come first, as it fills the list that the
 * other methods read. Points are held weakly, so one that is gone is treated like an index outside
 * the row.
 */
#include "screens/micro_games/progression/ProgressionSystemBar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

void ProgressionSystemBar::Initialize(int pointCountEndIncluded, const std::string& endPointSprite) {
  engine::World& w = world();
  for (int i = 0; i < pointCountEndIncluded; ++i) {
    // With a count of 5, indices 0 to 3 use the ordinary template and 4 the end template; with a
    // count of 1 the row is just the end point.
    const bool end = i == pointCountEndIncluded - 1;
    const engine::Prefab& prefab =
        end ? _progressionSystemProgressionEndPointPrefab : _progressionSystemProgressionPointPrefab;
    if (!prefab) {
      engine::Debug::LogError("ProgressionSystemBar: a point template is missing");
      return;
    }
    engine::GameObject& object = w.Instantiate(prefab, &transform());
    auto* point = object.GetComponentInChildren<ProgressionSystemProgressionPoint>(true);
    if (!point) {
      engine::Debug::LogError("ProgressionSystemBar: a point template has no point");
      return;
    }
    _barPoints.emplace_back(point);
  }
  // Done once after the loop, when the whole row exists.
  if (auto* rect = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  for (const auto& weak : _barPoints)
    if (ProgressionSystemProgressionPoint* point = weak.Get()) {
      // Despite the handler's name, ordinary points are hooked up too; the handler tells them
      // apart.
      point->PointClosed.Add(this, &ProgressionSystemBar::OnEndPointClosed);
      point->Initialize(endPointSprite);
    }
}

ProgressionSystemProgressionPoint* ProgressionSystemBar::Point(int index) const {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (index < 0 || static_cast<std::size_t>(index) >= _barPoints.size()) return nullptr;
  return _barPoints[static_cast<std::size_t>(index)].Get();
}

void ProgressionSystemBar::InitializeAfterOpening(int filledPointCount) {
  // A count of 2 marks points 0 and 1 as earned, which leaves index 2 as the next to open.
  for (int i = 0; i < filledPointCount; ++i)
    if (ProgressionSystemProgressionPoint* point = Point(i)) point->StartOpened();
}

void ProgressionSystemBar::OpenPoint(int index) {
  if (ProgressionSystemProgressionPoint* point = Point(index))
    point->Open();
  else
    PointClosed.Raise(false);  // past the row: nothing to open, the bar is done
}

void ProgressionSystemBar::SpeedUpForForceClose(int index) {
  if (ProgressionSystemProgressionPoint* point = Point(index)) point->SpeedUpForForceClose();
}

void ProgressionSystemBar::OnEndPointClosed(ProgressionSystemProgressionPoint& point) {
  // The end point is recognised by its address, as the last entry of the row.
  PointClosed.Raise(!_barPoints.empty() && _barPoints.back().Get() == &point);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
