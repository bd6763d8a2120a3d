// The mesh-painting stand-in: brushes paint the texels near their contact
// point while enabled, and change counters count what changed since their
// first frame.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;
using engine::paint::ChangeCounter;
using engine::paint::PaintBrush;
using engine::paint::PaintSurface;

class PaintTest : public clinic::testing::TestWorld {
 protected:
  // A 1 x 1 surface of 10 x 10 texels facing the camera at the origin: texel
  // centres sit at -0.45, -0.35, ... 0.45.
  PaintSurface& surface = world.CreateObject("Skin").AddComponent<PaintSurface>();
  PaintBrush& brush = world.CreateObject("Brush").AddComponent<PaintBrush>();
  ChangeCounter& counter = world.CreateObject("Counter").AddComponent<ChangeCounter>();

  PaintTest() {
    surface.width = 10;
    surface.height = 10;
    brush.surfaces = {&surface};
    brush.radius = 0.11f;  // the texel under the tip and its four neighbours
    brush.reach = 0.05f;
    counter.surface = &surface;
  }

  void BrushAt(Vector3 p) { brush.transform().SetPosition(p); }
};

TEST_F(PaintTest, ABrushPaintsAroundItsContactPointAndTheCounterCountsIt) {
  BrushAt({0.05f, 0.05f, 0.0f});  // the centre of texel (5, 5)
  StepFrames();
  EXPECT_EQ(counter.Count(), 5);
  EXPECT_FLOAT_EQ(counter.Ratio(), 0.05f);
  EXPECT_EQ(surface.Texel(5, 5), engine::Color::black);
  EXPECT_EQ(surface.Texel(6, 6), engine::Color::white) << "the diagonal is outside the radius";

  // Staying on painted texels changes nothing more; moving on paints new ones.
  StepFrames(3);
  EXPECT_EQ(counter.Count(), 5);
  BrushAt({0.35f, 0.05f, 0.0f});
  StepFrames();
  EXPECT_EQ(counter.Count(), 10);
}

TEST_F(PaintTest, OnlyAnEnabledBrushTouchingTheSurfacePaints) {
  struct Case {
    const char* what;
    Vector3 position;
    bool enabled;
    int count;
  };
  const Case cases[] = {
      {"touching", {0.05f, 0.05f, 0.04f}, true, 5},          {"beyond its reach", {0.05f, 0.05f, 0.06f}, true, 0},
      {"disabled", {0.05f, 0.05f, 0.0f}, false, 0},          {"off the surface's edge", {0.7f, 0.05f, 0.0f}, true, 0},
      {"half over the edge", {0.45f, 0.05f, 0.0f}, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& s = world.CreateObject("Skin").AddComponent<PaintSurface>();
    s.width = s.height = 10;
    auto& b = world.CreateObject("Brush").AddComponent<PaintBrush>();
    b.surfaces = {&s};
    b.radius = 0.11f;
    b.transform().SetPosition(c.position);
    b.SetEnabled(c.enabled);
    auto& n = world.CreateObject("Counter").AddComponent<ChangeCounter>();
    n.surface = &s;
    StepFrames(2);
    EXPECT_EQ(n.Count(), c.count);
  }
}

TEST_F(PaintTest, TheCounterCountsFromItsFirstFrameAndSeesPaintTakenBack) {
  // Paint that was there before the counter's first frame is its starting state.
  surface.PaintAt({0.05f, 0.05f, 0.0f}, 0.01f, engine::Color::red);
  brush.SetEnabled(false);
  StepFrames();
  EXPECT_EQ(counter.Count(), 0);

  surface.PaintAt({-0.45f, -0.45f, 0.0f}, 0.01f, engine::Color::red);
  surface.PaintAt({0.05f, 0.05f, 0.0f}, 0.01f, engine::Color::white);
  StepFrames();
  EXPECT_EQ(counter.Count(), 2) << "a new texel and one taken back from its start";

  // A disabled counter keeps its last count.
  counter.SetEnabled(false);
  surface.PaintAt({0.05f, 0.05f, 0.0f}, 0.01f, engine::Color::red);
  StepFrames();
  EXPECT_EQ(counter.Count(), 2);
  counter.SetEnabled(true);
  StepFrames();
  EXPECT_EQ(counter.Count(), 1);
}

TEST_F(PaintTest, ABrushOpacityMovesEachTexelThatShareOfTheWayPerPaint) {
  struct Case {
    float opacity;
    float firstG;   // green of a white texel after one paint in black
    float secondG;  // after a second
  };
  for (const Case& c :
       {Case{1.0f, 0.0f, 0.0f}, Case{0.3f, 0.7f, 0.49f}, Case{0.0f, 1.0f, 1.0f}, Case{1.5f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.opacity);
    PaintSurface& skin = world.CreateObject("Skin").AddComponent<PaintSurface>();
    skin.width = 10;
    skin.height = 10;
    const int changed = skin.PaintAt({0.05f, 0.05f, 0.0f}, 0.01f, engine::Color::black, c.opacity);
    EXPECT_EQ(changed, c.opacity > 0.0f ? 1 : 0);
    EXPECT_NEAR(skin.Texel(5, 5).g, c.firstG, 1e-5f);
    skin.PaintAt({0.05f, 0.05f, 0.0f}, 0.01f, engine::Color::black, c.opacity);
    EXPECT_NEAR(skin.Texel(5, 5).g, c.secondG, 1e-5f);
    EXPECT_EQ(skin.Texel(5, 5).a, 1.0f);
  }
  // The brush passes its own opacity on.
  brush.opacity = 0.3f;
  brush.color = engine::Color::black;
  BrushAt({0.05f, 0.05f, 0.0f});
  brush.PaintNow();
  EXPECT_NEAR(surface.Texel(5, 5).g, 0.7f, 1e-5f);
}

TEST(PaintDeterminism, TheSameStrokesGiveTheSameTexels) {
  constexpr float FrameTime = clinic::testing::TestWorld::FrameTime;
  auto stroke = [](engine::World& w) {
    auto& s = w.CreateObject("Skin").AddComponent<PaintSurface>();
    s.width = 37;
    s.height = 23;
    s.size = {1.3f, 0.7f};
    auto& b = w.CreateObject("Brush").AddComponent<PaintBrush>();
    b.surfaces = {&s};
    b.radius = 0.083f;
    for (int frame = 0; frame < 90; ++frame) {
      b.transform().SetPosition({-0.6f + frame * 0.0137f, 0.3f * std::sin(frame * 0.21f), 0.01f});
      w.Step(FrameTime);
    }
    return s.Texels();
  };
  std::vector<engine::Color> a;
  std::vector<engine::Color> b;
  {
    engine::World first;
    a = stroke(first);
  }
  {
    engine::World second;
    b = stroke(second);
  }
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(a[i] == b[i]) << "texel " << i;
}

}  // namespace
