#pragma once
// A button of the bed's remote: a press pushes it in, shows its pushed face and
// says which way it drives; letting go brings it back and says so again.
#include <cstdint>
#include <string>

#include "minigames/common/Wiring.h"
#include "minigames/hospital_bed/HospitalBedSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/render/Renderer.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

enum class DirectionType : std::int32_t { Upwards = 0, Downwards = 1 };

class RemoteButton : public engine::Component,
                     public RemoteButtonSettings,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public Common::WiredComponent {
 public:
  // The second material shows the face in "_MainTex".
  engine::Weak<engine::Renderer> _meshRenderer;
  std::string _default;
  std::string _push;
  DirectionType Direction = DirectionType::Upwards;

  engine::Event<bool> OnSelected;  // isUpwards
  engine::Event<bool> OnReleased;

  void Start() override { _isUpwards = Direction == DirectionType::Upwards; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void ShowFace(const std::string& face);

  bool _isUpwards = false;
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
