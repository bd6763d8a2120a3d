/*
 * Keeps the unfilled gaps in two views: one list of them all, which decides completion, and one
 * list per implant size, which decides what lights up. Init fills both, the show, hide, activate
 * and deactivate calls walk a single size list, and RemovePlaceFromRemainPlaces must take a filled
 * gap out of both views so that it neither lights again nor holds up completion.
 */
#include "minigames/tooth_repair/ObjectPlacesController.h"

#include <algorithm>

#include "minigames/tooth_repair/ObjectPlace.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

namespace {

// Compares by address, so a gap listed twice loses both entries, and one not listed changes
// nothing.
void Remove(std::vector<engine::Weak<ObjectPlace>>& list, const ObjectPlace& place) {
  std::erase_if(list, [&place](const engine::Weak<ObjectPlace>& p) { return p.Get() == &place; });
}

}  // namespace

void ObjectPlacesController::Init(const std::vector<engine::Weak<ObjectPlace>>& objectPlaces) {
  _objectPlacesAll = objectPlaces;
  _objectPlacesRemain = objectPlaces;
  _objectPlacesSmall.clear();
  _objectPlacesMedium.clear();
  _objectPlacesBig.clear();
  for (const auto& place : objectPlaces) {
    ObjectPlace* p = place.Get();
    if (!p) continue;
    // A gap of type Default gets no size list, so it never lights up, yet it still counts as
    // remaining.
    if (auto* list = RemainOf(p->TypeOfPlace())) list->push_back(place);
  }
}

std::vector<engine::Weak<ObjectPlace>>* ObjectPlacesController::RemainOf(ObjectType type) {
  switch (type) {
    case ObjectType::Tooth1:
      return &_objectPlacesSmall;
    case ObjectType::Tooth2:
      return &_objectPlacesMedium;
    case ObjectType::Tooth3:
      return &_objectPlacesBig;
    case ObjectType::Default:
    default:
      return nullptr;
  }
}

// The action must not add or remove gaps, since the list is being walked; gaps that no longer
// exist are skipped.
template <typename F>
void ObjectPlacesController::ForRemain(ObjectType type, F action) {
  auto* list = RemainOf(type);
  if (!list) return;
  for (const auto& place : *list)
    if (ObjectPlace* p = place.Get()) action(*p);
}

void ObjectPlacesController::ShowRemainGhosts(ObjectType type) {
  ForRemain(type, [](ObjectPlace& p) { p.GhostShow(); });
}

void ObjectPlacesController::HideRemainGhosts(ObjectType type) {
  ForRemain(type, [](ObjectPlace& p) { p.GhostHide(); });
}

void ObjectPlacesController::ActivateRemainTriggers(ObjectType type) {
  ForRemain(type, [](ObjectPlace& p) { p.TriggerActivate(); });
}

void ObjectPlacesController::DeactivateRemainTriggers(ObjectType type) {
  ForRemain(type, [](ObjectPlace& p) { p.TriggerDeactivate(); });
}

void ObjectPlacesController::RemovePlaceFromRemainPlaces(ObjectPlace& place) {
  Remove(_objectPlacesRemain, place);
  if (auto* list = RemainOf(place.TypeOfPlace())) Remove(*list, place);
}

// Also true when Init was given an empty list.
bool ObjectPlacesController::IsAllPlaceCompleted() const { return _objectPlacesRemain.empty(); }

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
