/*
 * Builds the whole microscope scene up front and then links it into a sequence. BuildMicroscopeTap
 * creates the slide, the master controller, the stages with their bacteria, the health bar and the
 * boss, leaving only the first stage active. LinkTheSequence then attaches handlers that swap one
 * part for the next: each stage's completion opens the following stage, the last one opens the
 * boss, and the boss's death calls WinGame. The links need every part to exist, so they are made
 * last.
 */
#include "minigames/microscope_tap/MicroscopeTapTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/microscope_tap/Bacterium.h"
#include "minigames/microscope_tap/BacteriumStageController.h"
#include "minigames/microscope_tap/BossBacterium.h"
#include "minigames/microscope_tap/MasterController.h"
#include "minigames/microscope_tap/MicroscopeTapMiniGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::MicroscopeTap_Minigame {

using namespace MicroscopeTapScripts;
namespace Names = MicroscopeTapNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::MicroscopeTap, Names::Root, Names::Camera};
using Common::ChildAt;
using engine::GameObject;

namespace {

Bacterium& BuildBacterium(engine::World& world, GameObject& stage, int index, const MicroscopeBacterium& data,
                          const MicroscopeTapSettings& s) {
  GameObject& object = Child(world, stage, std::string(Names::BacteriumPrefix) + std::to_string(index), data.position);
  // The camera's event mask is 1 << TapLayer, so an object has to be on this layer for its presses
  // to arrive.
  object.SetLayer(MicroscopeTapSettings::TapLayer);
  Common::SolidBox(object, s.bacteriumTapSize);
  auto& bacterium = object.AddComponent<Bacterium>();
  Common::Tune(bacterium, data.settings);

  // The look and the animator live on a child because the scale-up shrinks the animator's object
  // to zero; the tap box stays full size on the parent.
  GameObject& body = Child(world, object, Names::Body);
  auto& renderer = body.AddComponent<engine::MeshRenderer>();
  // Mesh and colour are chosen once from the starting state. Becoming harmless later does not swap
  // them; that change shows through the destruction trigger.
  renderer.mesh = data.settings._isInfected ? "InfectedBacterium" : "HealthyBacterium";
  renderer.material().SetColor(data.settings._isInfected ? s.infectedColor : s.healthyColor);
  // The trigger's name is the constant MakeHarmless sets, paired with the length of its clip.
  bacterium._animator = &body.AddComponent<engine::Animator>(
      Common::TriggeredStates("Bacterium", {{std::string(Bacterium::Destroy1), s.bacteriumDestroyClipLength}}));
  return bacterium;
}

BossHealthBar& BuildHealthBar(engine::World& world, engine::Canvas& canvas) {
  GameObject& object = Child(world, canvas.gameObject(), Names::HealthBar);
  object.AddComponent<engine::RectTransform>();
  auto& bar = object.AddComponent<BossHealthBar>();
  GameObject& fill = Child(world, object, "Fill");
  fill.AddComponent<engine::RectTransform>();
  auto& image = fill.AddComponent<engine::Image>();
  image.sprite = "BossHealthFill";
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Horizontal;
  // The fill is display only, so it is kept out of pointer raycasts and does not catch taps meant
  // for the hit points behind it.
  image.raycastTarget = false;
  // SetHealth writes to this image: a health of 75 fills 0.75 of its width.
  bar._fillImage = &image;
  object.SetActive(false);  // shown with the boss
  return bar;
}

// Needs the health bar to exist already, because the boss keeps a reference to it and updates it
// on healing and on taps.
BossBacterium& BuildBoss(engine::World& world, GameObject& root, BossHealthBar& bar, const MicroscopeTapSettings& s) {
  GameObject& object = ChildAt(world, root, Names::Boss, s.bossPosition);
  auto& boss = object.AddComponent<BossBacterium>();
  Common::Tune(boss, s.boss);
  boss._healthBar = &bar;
  GameObject& body = Child(world, object, Names::BossBody);
  // Only the body is scaled. The hit points hang from the unscaled boss object, so their positions
  // and sizes apply as given in the settings.
  body.transform().SetLocalScale(s.bossScale);
  body.AddComponent<engine::MeshRenderer>().mesh = "BossBacterium";
  boss._bossAnimator = &body.AddComponent<engine::Animator>(Common::TriggeredStates(
      "BossBacterium", {{std::string(BossBacterium::HitTrigger), s.bossHitClipLength},
                        {std::string(BossBacterium::DestroyTrigger), s.bossDestroyClipLength}}));
  for (std::size_t i = 0; i < s.hitPoints.size(); ++i) {
    GameObject& pointObject =
        Child(world, object, std::string(Names::HitPointPrefix) + std::to_string(i), s.hitPoints[i]);
    pointObject.SetLayer(MicroscopeTapSettings::TapLayer);
    Common::SolidBox(pointObject, s.hitPointSize);
    pointObject.AddComponent<engine::MeshRenderer>().mesh = "BossHitPoint";
    auto& point = pointObject.AddComponent<BossHitPoint>();
    // The index is the point's place in the settings list and is what OnHit passes on; it matches
    // the number in the object's name.
    point.index = static_cast<int>(i);
    boss._bossHitPoints.emplace_back(&point);
  }
  boss.SetEnabled(false);  // in play once the stages are done
  // The object and the component are switched off separately, and both must come back on: the last
  // stage's link activates the object, and InitializeBoss enables the component.
  object.SetActive(false);
  return boss;
}

// What the scene links to each stage's end: the next stage takes the slide's
// place, and after the last one the boss does; the boss's death wins.
void LinkTheSequence(MasterController& master, const std::vector<BacteriumStageController*>& stages,
                     BossBacterium& boss, BossHealthBar& bar) {
  // With the two default stages, i = 0 links Stage_0 to Stage_1 and i = 1 takes the else branch to
  // the boss. A single stage goes straight to the boss.
  for (std::size_t i = 0; i < stages.size(); ++i) {
    // The handlers run long after this function returns, so they hold weak references and skip a
    // stage, bar or boss that has since been destroyed.
    engine::Weak<GameObject> current(&stages[i]->gameObject());
    if (i + 1 < stages.size()) {
      engine::Weak<GameObject> next(&stages[i + 1]->gameObject());
      const int nextIndex = static_cast<int>(i + 1);
      stages[i]->OnStageCompleted.Add(&master, [&master, current, next, nextIndex] {
        if (GameObject* c = current.Get()) c->SetActive(false);
        // The next stage is made active before it is initialised, so its scale tweens and delayed
        // spawns start on active objects.
        if (GameObject* n = next.Get()) n->SetActive(true);
        master.InitializeStage(nextIndex);
      });
    } else {
      engine::Weak<BossBacterium> weakBoss(&boss);
      engine::Weak<GameObject> barObject(&bar.gameObject());
      stages[i]->OnStageCompleted.Add(&master, [current, weakBoss, barObject] {
        if (GameObject* c = current.Get()) c->SetActive(false);
        if (GameObject* b = barObject.Get()) b->SetActive(true);
        if (BossBacterium* b = weakBoss.Get()) {
          // The object is activated before InitializeBoss connects the hit points and enables
          // healing, so the boss is on screen when its health starts to change.
          b->gameObject().SetActive(true);
          b->InitializeBoss();
        }
      });
    }
  }
  // This begins the way out of the game: WinGame raises OnFinishGame, which the manager listens to
  // from just before activation and answers by finishing as won.
  boss.OnBossKilled.Add(&master, [&master] { master.WinGame(); });
}

}  // namespace

GameObject& BuildMicroscopeTap(engine::World& world, const MicroscopeTapSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<MicroscopeTapMiniGameManager>(world, Opening, s);
  auto& canvas = Common::GameCanvas(world, root, "MicroscopeTapCanvas");
  manager._miniGameCanvas = &canvas;

  GameObject& slide = ChildAt(world, root, "Slide", s.slidePosition);
  slide.transform().SetLocalScale(s.slideScale);
  slide.AddComponent<engine::MeshRenderer>().mesh = "MicroscopeSlide";

  auto& master = Child(world, root, "MasterController").AddComponent<MasterController>();
  manager._masterController = &master;
  std::vector<BacteriumStageController*> stages;
  for (std::size_t i = 0; i < s.stages.size(); ++i) {
    // Stages sit at the root's origin, so a bacterium's position in its stage is also its position
    // relative to the root.
    GameObject& stageObject = ChildAt(world, root, std::string(Names::StagePrefix) + std::to_string(i), engine::kZero);
    auto& stage = stageObject.AddComponent<BacteriumStageController>();
    Common::Tune(stage, s.stages[i].settings);
    const auto& bacteria = s.stages[i].bacteria;
    for (std::size_t b = 0; b < bacteria.size(); ++b)
      stage.stageBacteriums.emplace_back(&BuildBacterium(world, stageObject, static_cast<int>(b), bacteria[b], s));
    // Only the first stage is on the slide at the start.
    if (i > 0) stageObject.SetActive(false);
    // Both lists are filled together and in the same order. The links pass an index taken from the
    // local list to InitializeStage, which looks it up in the controller's list, so a mismatch
    // would open the wrong stage.
    master._stageControllers.emplace_back(&stage);
    stages.push_back(&stage);
  }

  BossHealthBar& bar = BuildHealthBar(world, canvas);
  BossBacterium& boss = BuildBoss(world, root, bar, s);
  LinkTheSequence(master, stages, boss, bar);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const MicroscopeTapLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));
  return root;
}

// The settings are taken by value and moved on, so later changes to the caller's copy do not
// affect the template.
engine::Prefab MicroscopeTapTemplate(MicroscopeTapSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::MicroscopeTap, &BuildMicroscopeTap, std::move(settings));
}

}  // namespace MiniGames::MicroscopeTap_Minigame
