#pragma once
// A tool's three touch handlers (OnSelected, OnDragged, OnReleased) on the
// game's input, added or removed together.
#include "core/input/GenericInputHandler.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

template <typename Tool>
void SubscribeTouches(GenericInputHandler* input, Tool* tool, bool on) {
  if (!input) return;
  if (on) {
    input->OnDrag.Add(tool, &Tool::OnDragged);
    input->OnSelect.Add(tool, &Tool::OnSelected);
    input->OnRelease.Add(tool, &Tool::OnReleased);
  } else {
    input->OnDrag.Remove(tool, &Tool::OnDragged);
    input->OnSelect.Remove(tool, &Tool::OnSelected);
    input->OnRelease.Remove(tool, &Tool::OnReleased);
  }
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
