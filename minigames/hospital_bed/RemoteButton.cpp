/*
 * Each pointer event gives a vibration, slides the button along z, raises its event and changes
 * the face. Both events carry the direction flag set in Start, so a listener can tell which way to
 * drive or stop.
 */
#include "minigames/hospital_bed/RemoteButton.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

using MiniGameSystem::Managers::VibrationManager;

void RemoteButton::OnPointerDown(engine::PointerEventData& /*data*/) {
  VibrationManager::TransientVibration(_pressIntensity, _pressSharpness);
  engine::Tween::MoveLocalZ(gameObject(), _pressedZ, _moveSeconds);
  OnSelected.Raise(_isUpwards);
  ShowFace(_push);
}

void RemoteButton::OnPointerUp(engine::PointerEventData& /*data*/) {
  VibrationManager::TransientVibration(_releaseIntensity, _releaseSharpness);
  // Ends a press move that is still running, which would otherwise pull z against the release move
  // after a quick tap.
  engine::Tween::Cancel(gameObject());
  engine::Tween::MoveLocalZ(gameObject(), _releasedZ, _moveSeconds);
  OnReleased.Raise(_isUpwards);
  ShowFace(_default);
}

void RemoteButton::ShowFace(const std::string& face) {
  engine::Renderer* renderer = _meshRenderer.Get();
  // The face is the second material, so a renderer with fewer is left as it is.
  if (!renderer || renderer->materialCount() < 2) return;
  renderer->materials()[1]->SetMainTexture(face);
}

void RemoteButton::ReportWiring(Common::WiringReport& report) {
  report.Need("_meshRenderer", static_cast<bool>(_meshRenderer));
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
