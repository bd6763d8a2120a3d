#pragma once
// An on/off control: a tap flips it and shows or hides its check graphic.
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Weak<Graphic> graphic;  // the check mark, enabled while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  // Tells the listeners only when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool _isOn = false;
};

}  // namespace engine
