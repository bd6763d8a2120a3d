#pragma once
// A tube's liquid: up to four coloured layers, the shader values that show them
// (colours, surface tilt, height), the top colour and how many layers share it,
// and the pour into another tube: a tilt about the lip while the liquid runs
// over, then the tilt back.
#include <array>
#include <functional>

#include "minigames/lab_color_sort/LabColorSortSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

// Colours are the same only when every component is.
bool SameColor(const engine::Color& a, const engine::Color& b);

class ColorSortTubeBehaviour : public engine::Component, public ColorSortTubeBehaviourSettings {
 public:
  // Layer colours from the bottom; entry i means something only below the layer count.
  std::array<engine::Color, MaxLayers> _bottleColors{};
  engine::Weak<engine::MeshRenderer> _renderer;
  engine::Weak<engine::LineRenderer> _lineRenderer;
  engine::Weak<engine::Transform> _rotatePoint;
  int _rotationIndex = 0;
  int numberOfColorsToTransfer = 0;
  bool _isContinuousHaptic = false;
  int numberOfColorsInBottle = MaxLayers;
  engine::Color topColor{};
  int numberOfTopColorLayers = 0;

  ColorSortTubeBehaviour* FillTubeRef() const { return _fillTubeRef.Get(); }
  void SetFillTubeRef(ColorSortTubeBehaviour* target) { _fillTubeRef = target; }
  bool IsTubeFilled() const { return _isTubeFilled; }
  // The tube poured into has four layers of one colour on top.
  bool CheckIfTubeFilled() const;

  void Start() override;

  // Pours into FillTubeRef: `onTubeFilled` when that tube is complete, `onComplete` once tilted back.
  void StartColorTransfer(std::function<void()> onComplete, std::function<void()> onTubeFilled);
  // Whether a layer of that colour may go in: an empty tube takes any, a full one none.
  bool FillBottleCheck(const engine::Color& color) const;
  void CalculateRotationIndex(int emptySpaceInSecondBottle);
  void UpdateColors();
  void UpdateTopColorsValues();
  void FillUp(float amountToAdd);

 private:
  engine::Routine RotateBottle(std::function<void()> onComplete, std::function<void()> onTubeFilled);
  engine::Routine RotateBottleBack(float angleFrom, std::function<void()> onComplete);
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void ShowStream();
  void HideStream();
  void StartPourHaptic();
  void StopPourHaptic();

  engine::Weak<ColorSortTubeBehaviour> _fillTubeRef;
  bool _isTubeFilled = false;
};

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
