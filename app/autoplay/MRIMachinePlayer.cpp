/*
 * Clears a level by looking for the next thing to touch, tapping it and looking again. Look
 * prefers the swipe hand, then a shown mark, then a metal object, and each tap passes through Down
 * and Wait back to Look, so a target that is still there is simply tapped again. The swipe goes
 * through Swipe and Pushed and ends play once the hand has gone. Alongside this, WatchProgress
 * compares how much is done with the best count so far.
 */
#include "app/autoplay/MRIMachinePlayer.h"

#include <string>

#include "minigames/mri_machine/MRIMachineSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::MRIMachine_Minigame::MRIMachineNames;

namespace {

bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

const engine::Animator* AnimatorOf(const engine::GameObject* object) {
  return object ? object->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

MRIMachinePlayer::MRIMachinePlayer(Options options)
    : PhasedPlayer("MRIMachinePlayer", Names::Root, Names::Camera, Phase::Look, options.phaseTimeout),
      _options(options) {
  // Phases change with every tap, even one that has no effect, so they say nothing about headway;
  // WatchProgress judges that from the state of the level.
  ClockProgressOnly();
}

engine::GameObject* MRIMachinePlayer::Level() const {
  engine::GameObject* levels = _view.Object(Names::Levels);
  if (!levels) return nullptr;
  engine::Transform& t = levels->transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (t.GetChild(i)->gameObject().activeSelf()) return &t.GetChild(i)->gameObject();
  return nullptr;
}

// Only an unfinished CameraIntro state counts as motion. A camera without an animator, or one in
// another state, is taken to be at rest.
bool MRIMachinePlayer::CameraAtRest() const {
  engine::GameObject* root = _view.Root();
  engine::GameObject* camera = root ? PlayerFinger::FindUnder(*root, Names::Camera) : nullptr;
  const engine::Animator* animator = AnimatorOf(camera);
  if (!animator) return true;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  return !state.IsName("CameraIntro") || state.normalizedTime >= 1.0f;
}

template <typename Pred>
engine::GameObject* MRIMachinePlayer::FirstShown(engine::World& world, engine::GameObject* parent,
                                                 std::string_view prefix, Pred wanted) const {
  if (!parent) return nullptr;
  engine::Transform& t = parent->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    if (!StartsWith(child.name(), prefix) || !_view.See(world, &child) || !wanted(child)) continue;
    return &child;
  }
  return nullptr;
}

// Adds up the level's stages so that the number grows as play moves on. With three metals off, the
// marks' parent active and one mark hidden, it gives 3 + 1 + 1 = 5, and the hand adds one more.
int MRIMachinePlayer::DoneCount() const {
  engine::GameObject* level = Level();
  if (!level) return 0;
  int done = 0;
  const auto count = [&](std::string_view parent, std::string_view prefix, auto isDone) {
    engine::GameObject* object = PlayerFinger::FindUnder(*level, parent);
    if (!object) return;
    engine::Transform& t = object->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      const engine::GameObject& child = t.GetChild(i)->gameObject();
      if (StartsWith(child.name(), prefix) && isDone(child)) ++done;
    }
  };
  count("CollectableManager", Names::MetalPrefix, [](const engine::GameObject& metal) {
    const engine::Animator* animator = AnimatorOf(&metal);
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("ObjectOut");
  });
  const engine::GameObject* marks = PlayerFinger::FindUnder(*level, Names::TapManager);
  // Marks count only once their parent is active; otherwise marks still switched off before their
  // turn would pass for finished ones.
  if (marks && marks->activeInHierarchy()) {
    ++done;
    count(Names::TapManager, Names::IndicatorPrefix, [](const engine::GameObject& mark) { return !mark.activeSelf(); });
  }
  if (HandShown()) ++done;
  return done;
}

bool MRIMachinePlayer::HandShown() const {
  const engine::GameObject* hand = _view.Object(Names::TutorialHand);
  return hand && hand->activeInHierarchy();
}

void MRIMachinePlayer::WatchProgress(engine::World& world) {
  // The best count starts at -1, so even a count of 0 registers as progress the first time. While
  // the camera intro runs, every call registers.
  if (const int done = DoneCount(); done > _bestProgress || !CameraAtRest()) {
    _bestProgress = done;
    Progress(world);
  }
}

void MRIMachinePlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::Look: {
      if (HandShown()) {
        _finger.Press(world, PlayerFinger::ClearSpot(world));
        Enter(world, Phase::Swipe);
        return;
      }
      engine::GameObject* level = Level();
      engine::GameObject* marks = level ? PlayerFinger::FindUnder(*level, Names::TapManager) : nullptr;
      if (engine::GameObject* mark = FirstShown(world, marks, Names::IndicatorPrefix, [](auto&) { return true; })) {
        // FirstShown returns only a child that See has just found, which is what this dereference
        // relies on.
        Tap(world, *_view.See(world, mark));
        return;
      }
      // Metal waits for the camera, since a position taken during the intro would be out of date
      // as the view moves on. The hand and the marks above do not wait.
      if (!CameraAtRest()) return;
      // A metal object without an animator counts as still on here, though DoneCount does not
      // count it as done.
      const auto stillOn = [](const engine::GameObject& metal) {
        const engine::Animator* animator = AnimatorOf(&metal);
        return !animator || !animator->GetCurrentAnimatorStateInfo(0).IsName("ObjectOut");
      };
      engine::GameObject* metals = level ? PlayerFinger::FindUnder(*level, "CollectableManager") : nullptr;
      if (engine::GameObject* metal = FirstShown(world, metals, Names::MetalPrefix, stillOn))
        Tap(world, *_view.See(world, metal));
      return;
    }

    case Phase::Down:
    case Phase::Wait:
      TapSteps(world, Phase::Down, Phase::Wait, Phase::Look, _options.downFrames, _options.waitFrames);
      return;

    // The finger was pressed in Look on an earlier step, so this move drags a touch that is
    // already down. Pushed then holds it for downFrames before lifting.
    case Phase::Swipe:
      // One fast move: the push.
      _finger.MoveBy(world, _options.swipe);
      Enter(world, Phase::Pushed);
      return;

    case Phase::Pushed:
      if (PhaseFrames() < _options.downFrames) return;
      _finger.Lift(world);
      // A hand still showing means the push did not take: Wait leads back to Look, which presses
      // and swipes again.
      if (!HandShown()) {
        Enter(world, Phase::Done);
        return;
      }
      Enter(world, Phase::Wait);
      return;

    case Phase::Done:
      return;
  }
}

void MRIMachinePlayer::Tap(engine::World& world, engine::Vector2 at) {
  _finger.Press(world, at);
  ++_taps;
  Enter(world, Phase::Down);
}

void MRIMachinePlayer::Restart(engine::World& world) {
  _taps = 0;
  _bestProgress = -1;
  Enter(world, Phase::Look);
}

}  // namespace clinic::autoplay
