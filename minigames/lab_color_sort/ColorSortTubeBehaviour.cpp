/*
 * Keeps a tube's layer data and its shader values in step and runs the pour as a coroutine on the
 * source tube. The caller sets the target with SetFillTubeRef, then StartColorTransfer writes the
 * new colours into the target and starts RotateBottle, which tilts the source, lowers its liquid
 * and raises the target's. Layer counts of both tubes change only after that tilt, so in the
 * meantime the target holds colours above its count. RotateBottleBack then rights the source and
 * reports completion.
 */
#include "minigames/lab_color_sort/ColorSortTubeBehaviour.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

using MiniGameSystem::Managers::VibrationManager;

// No tolerance is applied, so 0.5 and 0.5001 count as different. Poured layers still match because
// their colour is copied unchanged.
bool SameColor(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

namespace {
// MaxLayers itself is a possible result, because _fillAmounts is read by layer count, from empty
// to full. Code that indexes _bottleColors has to keep i below MaxLayers itself.
std::size_t Index(int i) { return static_cast<std::size_t>(std::clamp(i, 0, MaxLayers)); }
}  // namespace

bool ColorSortTubeBehaviour::CheckIfTubeFilled() const {
  const ColorSortTubeBehaviour* target = FillTubeRef();
  return target && target->numberOfTopColorLayers == MaxLayers;
}

void ColorSortTubeBehaviour::Start() {
  SetFloat(LiquidProperties::Clipper, _fillAmounts[Index(numberOfColorsInBottle)]);
  UpdateColors();
  UpdateTopColorsValues();
}

void ColorSortTubeBehaviour::SetFloat(std::string_view property, float value) {
  if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->material().SetFloat(property, value);
}

float ColorSortTubeBehaviour::GetFloat(std::string_view property) const {
  const engine::MeshRenderer* renderer = _renderer.Get();
  const engine::MaterialPtr material = renderer ? renderer->sharedMaterial() : nullptr;
  return material ? material->GetFloat(property) : 0.0f;
}

void ColorSortTubeBehaviour::UpdateColors() {
  engine::MeshRenderer* renderer = _renderer.Get();
  if (!renderer) return;
  for (std::size_t i = 0; i < _bottleColors.size(); ++i)
    renderer->material().SetColor(LiquidProperties::Colors[i], _bottleColors[i]);
}

void ColorSortTubeBehaviour::UpdateTopColorsValues() {
  const int n = numberOfColorsInBottle;
  // An empty tube keeps its previous top colour, layer count and rotation index, so check
  // numberOfColorsInBottle before relying on them.
  if (n <= 0) return;
  topColor = _bottleColors[Index(n - 1)];
  numberOfTopColorLayers = 1;
  // Counts downwards from the top until the colour changes. With red, blue, blue from the bottom,
  // n is 3, the count becomes 2 and the index below 3 - 3 + 2 = 2.
  for (int i = n - 1; i > 0 && SameColor(_bottleColors[Index(i - 1)], topColor); --i) ++numberOfTopColorLayers;
  _rotationIndex = 3 - n + numberOfTopColorLayers;
}

bool ColorSortTubeBehaviour::FillBottleCheck(const engine::Color& color) const {
  if (numberOfColorsInBottle == 0) return true;
  if (numberOfColorsInBottle >= MaxLayers) return false;
  return SameColor(topColor, color);
}

// The index is the number of empty layers after the pour, less one. A full tube giving one layer
// gets 3 - 4 + 1 = 0, the smallest tilt entry; a tube emptying its last layer gets 3 - 1 + 1 = 3.
void ColorSortTubeBehaviour::CalculateRotationIndex(int emptySpaceInSecondBottle) {
  _rotationIndex = 3 - numberOfColorsInBottle + std::min(emptySpaceInSecondBottle, numberOfTopColorLayers);
}

void ColorSortTubeBehaviour::FillUp(float amountToAdd) {
  SetFloat(LiquidProperties::Clipper, GetFloat(LiquidProperties::Clipper) + amountToAdd);
}

void ColorSortTubeBehaviour::StartColorTransfer(std::function<void()> onComplete, std::function<void()> onTubeFilled) {
  UpdateTopColorsValues();
  ColorSortTubeBehaviour* target = FillTubeRef();
  if (!target) return;
  const int room = MaxLayers - target->numberOfColorsInBottle;
  // Limits the pour to what fits: two matching layers on top and a target holding three give a
  // room of 1, so one layer moves, into entry 3, and the other stays behind.
  numberOfColorsToTransfer = std::min(numberOfTopColorLayers, room);
  for (int i = 0; i < numberOfColorsToTransfer; ++i)
    target->_bottleColors[Index(target->numberOfColorsInBottle + i)] = topColor;
  // The colours show at once; the height rises only as the liquid runs over.
  target->UpdateColors();
  // Replaces the index set by UpdateTopColorsValues above, which assumed that the whole top block
  // leaves the tube.
  CalculateRotationIndex(room);
  StartCoroutine(RotateBottle(std::move(onComplete), std::move(onTubeFilled)));
}

void ColorSortTubeBehaviour::StartPourHaptic() {
  if (_isContinuousHaptic) VibrationManager::StopContinuousHaptic();
  VibrationManager::ContinuousHaptic(hapticIntensity, hapticSharpness, hapticSeconds, this);
  _isContinuousHaptic = true;
}

void ColorSortTubeBehaviour::StopPourHaptic() {
  VibrationManager::StopContinuousHaptic();
  _isContinuousHaptic = false;
}

void ColorSortTubeBehaviour::ShowStream() {
  engine::LineRenderer* line = _lineRenderer.Get();
  engine::Transform* lip = _rotatePoint.Get();
  if (!line || !lip) return;
  line->startColor = topColor;
  line->endColor = topColor;
  // Sampled once per pour; the tube turns about this very point, so the stream's start stays in
  // place.
  const engine::Vector3 from = lip->position();
  line->SetPositions({from, from - engine::kUp * _liquidFlowPos});
  line->SetEnabled(true);
}

void ColorSortTubeBehaviour::HideStream() {
  if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
}

engine::Routine ColorSortTubeBehaviour::RotateBottle(std::function<void()> onComplete,
                                                     std::function<void()> onTubeFilled) {
  const float angleTo = _rotationValues[Index(std::min(_rotationIndex, MaxLayers - 1))];
  const float fillBefore = _fillAmounts[Index(numberOfColorsInBottle)];
  float t = 0.0f;
  float lastAngle = 0.0f;
  bool streaming = false;
  StartPourHaptic();
  while (t < timeToRotate) {
    const float angle = engine::Lerp(0.0f, angleTo, t / timeToRotate);
    // RotateAround adds to the current rotation, so it gets the change since the last frame: going
    // from 10 to 12 degrees turns the tube by 2.
    if (engine::Transform* lip = _rotatePoint.Get())
      transform().RotateAround(lip->position(), engine::kForward, angle - lastAngle);
    SetFloat(LiquidProperties::Rotator, _rotationCurve.Evaluate(angle));
    const float fill = _fillAmountCurve.Evaluate(angle);
    // The curve gives the liquid height for the current tilt. Until it drops below the standing
    // height the tube merely tilts, with no stream and no change of level.
    if (fillBefore > fill) {
      if (!streaming) ShowStream();
      streaming = true;
      SetFloat(LiquidProperties::Clipper, fill);
      // The target rises by the curve's drop since the last frame: from 0.50 to 0.48 adds 0.02.
      // This needs lastAngle to still hold the previous angle.
      if (ColorSortTubeBehaviour* target = FillTubeRef()) target->FillUp(_fillAmountCurve.Evaluate(lastAngle) - fill);
      VibrationManager::UpdateContinuousHaptic(hapticRise * t / timeToRotate, hapticSharpness);
    }
    // The multiplier curve speeds up or slows down the tilt by angle, so the real duration can
    // differ from timeToRotate.
    t += engine::Time::deltaTime() * _rotationMultiplier.Evaluate(angle);
    lastAngle = angle;
    co_await engine::WaitEndOfFrame{};
  }
  // The loop ends before its angle reaches angleTo, so the final pose and level are set exactly
  // here.
  transform().SetEulerAngles({0.0f, 0.0f, angleTo});
  SetFloat(LiquidProperties::Rotator, _rotationCurve.Evaluate(angleTo));
  SetFloat(LiquidProperties::Clipper, _fillAmountCurve.Evaluate(angleTo));
  HideStream();
  StopPourHaptic();
  numberOfColorsInBottle -= numberOfColorsToTransfer;
  if (ColorSortTubeBehaviour* target = FillTubeRef()) {
    target->numberOfColorsInBottle += numberOfColorsToTransfer;
    // Must precede the check below, which reads the target's count of top layers. onTubeFilled
    // thus runs before the source tilts back, and onComplete after it.
    target->UpdateTopColorsValues();
    if (CheckIfTubeFilled()) {
      target->_isTubeFilled = true;
      if (onTubeFilled) onTubeFilled();
    }
  }
  co_await RotateBottleBack(angleTo, std::move(onComplete));
}

// Changes the angle and surface tilt but not the height, which stays as poured. A shift in
// position from turning about the lip also remains until the controller moves the tube home.
engine::Routine ColorSortTubeBehaviour::RotateBottleBack(float angleFrom, std::function<void()> onComplete) {
  float t = 0.0f;
  while (t < timeToRotate) {
    const float angle = engine::Lerp(angleFrom, 0.0f, t / timeToRotate);
    transform().SetEulerAngles({0.0f, 0.0f, angle});
    SetFloat(LiquidProperties::Rotator, _rotationCurve.Evaluate(angle));
    t += engine::Time::deltaTime();
    co_await engine::WaitEndOfFrame{};
  }
  UpdateTopColorsValues();
  transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
  SetFloat(LiquidProperties::Rotator, _rotationCurve.Evaluate(0.0f));
  if (onComplete) onComplete();
}

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
