/*
 * Builds the scene the UI tests run in and makes the order of screen hooks observable. UiTest
 * creates a UIManager object with one child per screen group, and its factory methods put screens
 * under the matching child and point them at one shared journal. Recording overrides the hooks of
 * a screen base to append "name hook" lines there, so a test can compare the order across several
 * screens. Screens have to be added before the test calls ui->Initialize, which registers what it
 * finds below the manager.
 */
#pragma once
// Screens that write their hooks into a journal, and a UI manager with a parent
// per screen group to put them under.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/ui/ISaltScripts.h"
#include "core/ui/OverlayUI.h"
#include "core/ui/PanelUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/TransitionUI.h"
#include "core/ui/UIManager.h"
#include "platform/engine/World.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {

namespace UI = MiniGameSystem::UI;

using Journal = std::vector<std::string>;

// Works over any screen base that has these five hooks. It keeps the parameters of the latest
// opening, so a test can tell which Open call took effect.
template <class Base>
class Recording : public Base {
 public:
  Journal* journal = nullptr;
  int initializations = 0;
  std::any parameters;

 protected:
  void OnInitialize() override { ++initializations; }
  void OnBeforeOpen(const std::any& p) override {
    parameters = p;
    Note("BeforeOpen");
  }
  void OnAfterOpen(const std::any&) override { Note("AfterOpen"); }
  void OnBeforeClose() override { Note("BeforeClose"); }
  void OnAfterClose() override { Note("AfterClose"); }
  void Note(const std::string& what) {
    // The journal stays null for a screen that was not made through UiTest::Add, and its hooks
    // then leave no note.
    if (journal) journal->push_back(this->gameObject().name() + " " + what);
  }
};

using TestPanel = Recording<UI::PanelUI>;
using TestPopup = Recording<UI::PopupUI>;
using TestOverlay = Recording<UI::OverlayUI>;
using TestTransition = Recording<UI::TransitionUI>;

// A popup shown through its own main object, the way ISaltScripts screens are.
class SaltPopup : public TestPopup, public UI::ISaltScripts {
 public:
  engine::Weak<engine::GameObject> main;
  int enables = 0;
  int disables = 0;

  engine::GameObject* ParentObject() const override { return nullptr; }
  engine::GameObject* MainObject() const override { return main.Get(); }
  void Enable() override {
    ++enables;
    // main has to be set before the screen is opened or closed, since both switches go through it
    // without a check.
    main->SetActive(true);
  }
  void Disable() override {
    ++disables;
    main->SetActive(false);
  }
};

class UiTest : public TestWorld {
 public:
  UiTest() {
    engine::GameObject& root = world.CreateObject("UIManager");
    ui = &root.AddComponent<UI::UIManager>();
    // These names are the ones the factory methods below pass to Find, so the two lists must
    // change together.
    for (const char* group : {"Panels", "Popups", "Overlays", "Transitions"})
      world.CreateObject(group, &root.transform());
  }

  template <class Screen, class Type>
  Screen& Add(const std::string& name, Type type, const char* group) {
    engine::GameObject& object = world.CreateObject(name, ui->transform().Find(group));
    auto& screen = object.AddComponent<Screen>();
    screen._type = type;
    // Screens without a journal member are accepted too and are simply not recorded.
    if constexpr (requires(Screen & s) { s.journal; }) screen.journal = &journal;
    return screen;
  }
  template <class Screen = TestPanel>
  Screen& Panel(const std::string& name, UI::PanelTypes type = UI::PanelTypes::GamePanel) {
    return Add<Screen>(name, type, "Panels");
  }
  template <class Screen = TestPopup>
  Screen& Popup(const std::string& name, UI::PopupTypes type) {
    return Add<Screen>(name, type, "Popups");
  }
  template <class Screen = TestOverlay>
  Screen& Overlay(const std::string& name, UI::OverlayTypes type) {
    return Add<Screen>(name, type, "Overlays");
  }
  template <class Screen = TestTransition>
  Screen& Transition(const std::string& name, UI::TransitionParticleTypes type) {
    return Add<Screen>(name, type, "Transitions");
  }

  // A callback that counts its runs.
  std::function<void()> Counting(int& runs) {
    // The counter is captured by reference, so it must outlive every screen or manager that may
    // still run the callback.
    return [&runs] { ++runs; };
  }

  UI::UIManager* ui = nullptr;
  Journal journal;
};

}  // namespace clinic::testing
