/*
 * Forwards the tracked finger's select, drag and release as events and keeps the touching flag in
 * step.
 */
#include "core/input/GenericInputHandler.h"

void GenericInputHandler::OnObjectSelected(engine::PointerEventData& data) {
  OnSelect.Raise(data);
  _isFingerTouching = true;
}

void GenericInputHandler::OnObjectDragged(engine::PointerEventData& data) { OnDrag.Raise(data); }

void GenericInputHandler::OnObjectReleased(engine::PointerEventData& data) {
  OnRelease.Raise(data);
  _isFingerTouching = false;
}

void GenericInputHandler::InitOnActivate() { MultiTouchSupport = _multiTouchEnabled; }

void GenericInputHandler::RegisterFirstTouch() { OnSelect.Add(this, &GenericInputHandler::FirstTouch); }

void GenericInputHandler::FirstTouch(engine::PointerEventData& data) {
  // Removed before raising, so an OnFirstTouch handler can call RegisterFirstTouch again without
  // losing the new registration.
  OnSelect.Remove(this, &GenericInputHandler::FirstTouch);
  OnFirstTouch.Raise(data);
}
