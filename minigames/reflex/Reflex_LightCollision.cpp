/*
 * Sorts the beam's contacts by layer before looking up a component, so a contact on another layer,
 * or an object without the expected component, is passed over. No contact is remembered here: the
 * circle's and the lid's own flags absorb repeated enters and exits.
 */
#include "minigames/reflex/Reflex_LightCollision.h"

#include "minigames/reflex/Reflex_Circle.h"
#include "minigames/reflex/Reflex_EyeCloseLid.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void Reflex_LightCollision::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.layer() == circleLayer) {
    if (auto* circle = object.GetComponent<Reflex_Circle>()) circle->FillCircle();
  } else if (object.layer() == lidLayer) {
    if (auto* lid = object.GetComponent<Reflex_EyeCloseLid>()) lid->CloseEye();
  }
}

void Reflex_LightCollision::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.layer() == circleLayer) {
    if (auto* circle = object.GetComponent<Reflex_Circle>()) circle->StopFilling();
  } else if (object.layer() == lidLayer) {
    if (auto* lid = object.GetComponent<Reflex_EyeCloseLid>()) lid->OpenEye();
  }
}
