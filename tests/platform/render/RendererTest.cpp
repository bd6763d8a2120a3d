/*
 * Covers what renderers hold and report: material properties and instances, world bounds, blend
 * shape weights, and the points of lines and trails. The recurring rule is that reading a material
 * through its renderer makes a private copy, while the shared accessors hand out the very object
 * that was assigned. Index errors are checked through a log capture, which must see an error while
 * the stored values stay as they were.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace engine {
namespace {

// A missing property reads as zero, clear or empty rather than failing, so HasProperty is the only
// way to tell unset from zero. The main colour is there from the start, as white.
TEST(Material, UnsetPropertiesReadAsEmptyAndIdsMatchNames) {
  Material m("Bar", "Custom/Fill");
  EXPECT_FALSE(m.HasProperty("_Fill"));
  EXPECT_EQ(m.GetFloat("_Fill"), 0.0f);
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::clear);
  EXPECT_EQ(m.GetTexture("_Mask"), "");
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_EQ(m.color(), Color::white);

  // Being constexpr, the id is computed at compile time, and it must reach the same property as
  // the name does at run time.
  static constexpr int kFill = Shader::PropertyToID("_Fill");
  m.SetFloat(kFill, 0.25f);
  EXPECT_TRUE(m.HasProperty("_Fill"));
  EXPECT_EQ(m.GetFloat("_Fill"), 0.25f);
  EXPECT_NE(Shader::PropertyToID("_Color2"), Shader::PropertyToID("_Color3"));

  m.SetColor("_Color2", Color::red);
  // This is the property that mainTexture() reads.
  m.SetTexture("_MainTex", "face_push");
  EXPECT_EQ(m.GetColor("_Color2"), Color::red);
  EXPECT_EQ(m.mainTexture(), "face_push");
}

TEST(Renderer, MaterialGivesAnInstanceOnFirstAccessAndLeavesTheSharedOneAlone) {
  World world;
  auto shared = std::make_shared<Material>("Liquid");
  shared->SetFloat("_Fill", 1.0f);
  auto& a = world.CreateObject("A").AddComponent<MeshRenderer>();
  auto& b = world.CreateObject("B").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  // This first access swaps the renderer's slot to a copy, so the writes below reach neither the
  // shared material nor the other renderer.
  Material& own = a.material();
  own.SetFloat("_Fill", 0.3f);
  own.SetColor(Color::green);
  EXPECT_NE(&own, shared.get());
  EXPECT_EQ(own.name, "Liquid (Instance)");
  EXPECT_EQ(shared->GetFloat("_Fill"), 1.0f);
  EXPECT_EQ(shared->color(), Color::white);
  EXPECT_EQ(b.sharedMaterial(), shared);
  // The instance is made once and then is what the renderer shares.
  EXPECT_EQ(&a.material(), &own);
  EXPECT_EQ(a.sharedMaterial().get(), &own);
  EXPECT_EQ(a.material().GetFloat("_Fill"), 0.3f);

  // Assigning a shared material again starts over: the next access copies it anew.
  a.SetSharedMaterial(shared);
  EXPECT_NE(&a.material(), shared.get());
  // The fill is 1.0 again, not 0.3: the earlier instance is no longer in the slot, and the
  // reference to it is not used from here on.
  EXPECT_EQ(a.material().GetFloat("_Fill"), 1.0f);
}

TEST(Renderer, MaterialsCopiesEverySlotAndSetMaterialIsNotCopied) {
  World world;
  auto& r = world.CreateObject().AddComponent<MeshRenderer>();
  auto m0 = std::make_shared<Material>("Body");
  auto m1 = std::make_shared<Material>("Face");
  r.SetSharedMaterials({m0, m1});
  auto own = r.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], m0);
  EXPECT_NE(own[1], m1);
  EXPECT_EQ(own[1]->name, "Face (Instance)");
  // A second call returns the same pointers, so the slots are copied once and not on each access.
  EXPECT_EQ(r.materials(), own);

  auto replacement = std::make_shared<Material>("Overlay");
  // A material set this way already counts as the renderer's own, so the next access returns it
  // without a copy.
  r.SetMaterial(replacement);
  EXPECT_EQ(&r.material(), replacement.get());

  auto& bare = world.CreateObject().AddComponent<SpriteRenderer>();
  bare.material().SetFloat("_Fill", 0.5f);  // no material yet: one is made
  EXPECT_EQ(bare.materialCount(), 1);
  EXPECT_EQ(bare.sharedMaterial()->GetFloat("_Fill"), 0.5f);
}

TEST(Renderer, BoundsFollowTheTransform) {
  World world;
  GameObject& parent = world.CreateObject("Parent");
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& go = world.CreateObject("Mesh", &parent.transform());
  go.transform().SetLocalPosition({1, 0, 0});
  go.transform().SetLocalEulerAngles({0, 90, 0});
  auto& r = go.AddComponent<MeshRenderer>();
  // The size (1, 2, 4) turned 90 degrees about y becomes (4, 2, 1), and the parent's scale doubles
  // it to (8, 4, 2). The centre moves to 1 * 2 = 2 on x.
  r.localBounds = Bounds({0, 0, 0}, {1, 2, 4});
  const Bounds b = r.bounds();
  EXPECT_NEAR(b.center.x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.size().x, 8.0f, 1e-4f);  // the z extent turned onto x, doubled
  EXPECT_NEAR(b.size().y, 4.0f, 1e-4f);
  EXPECT_NEAR(b.size().z, 2.0f, 1e-4f);
}

TEST(SkinnedMeshRenderer, BlendShapeWeightsByIndexAndOutOfRangeIsAnErrorThatChangesNothing) {
  World world;
  auto& r = world.CreateObject("Liquid").AddComponent<SkinnedMeshRenderer>();
  r.SetBlendShapeNames({"Fill", "Wiggle"});
  ASSERT_EQ(r.blendShapeCount(), 2);
  EXPECT_EQ(r.GetBlendShapeIndex("Wiggle"), 1);
  EXPECT_EQ(r.GetBlendShapeIndex("Missing"), -1);
  r.SetBlendShapeWeight(0, 100.0f);
  r.SetBlendShapeWeight(1, 35.5f);
  EXPECT_EQ(r.GetBlendShapeWeight(0), 100.0f);
  EXPECT_EQ(r.GetBlendShapeWeight(1), 35.5f);

  // Just below the range, just past it and far outside. The capture is new in each round, so the
  // two messages are one from the write and one from the read.
  for (int bad : {-1, 2, 99}) {
    LogCapture log;
    r.SetBlendShapeWeight(bad, 50.0f);
    EXPECT_EQ(r.GetBlendShapeWeight(bad), 0.0f);
    EXPECT_EQ(log.Count("out of range"), 2) << bad;
    EXPECT_TRUE(log.Contains(LogType::Error, "'Liquid'")) << bad;
  }
  EXPECT_EQ(r.GetBlendShapeWeight(0), 100.0f);
  EXPECT_EQ(r.GetBlendShapeWeight(1), 35.5f);

  r.SetBlendShapeCount(1);  // shapes that stay keep their weights
  EXPECT_EQ(r.GetBlendShapeWeight(0), 100.0f);
  LogCapture log;
  // Index 1 was valid until the count shrank, so the check has to use the current count.
  r.SetBlendShapeWeight(1, 1.0f);
  EXPECT_TRUE(log.Contains(LogType::Error, "out of range"));
}

TEST(LineRenderer, PositionsByIndexWithBoundsChecks) {
  World world;
  auto& line = world.CreateObject().AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, {1, 2, 3});
  EXPECT_EQ(line.GetPosition(1), Vector3(1, 2, 3));
  EXPECT_EQ(line.GetPosition(0), Vector3(0));
  LogCapture log;
  // With two positions, index 2 is the first one outside; writing there must not lengthen the
  // line.
  line.SetPosition(2, {9, 9, 9});
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_TRUE(log.Contains(LogType::Error, "out of bounds"));
}

TEST(TrailRenderer, SamplesTheMovingObjectAndForgetsOldPoints) {
  World world;
  GameObject& go = world.CreateObject("Brush");
  auto& trail = go.AddComponent<TrailRenderer>();
  // Lying between two multiples of the 0.1 s step, 0.45 keeps rounding from deciding whether a
  // point has expired.
  trail.time = 0.45f;
  for (int i = 0; i < 10; ++i) {
    go.transform().SetPosition({static_cast<float>(i), 0, 0});
    world.Step(0.1f);
  }
  // Points of the last 0.45 s: the last five frames.
  EXPECT_EQ(trail.positionCount(), 5);
  EXPECT_EQ(trail.GetPosition(trail.positionCount() - 1), Vector3(9, 0, 0));
  // Time still passes, so the oldest of the five points expires and four remain.
  world.Step(0.1f);  // standing still adds nothing
  EXPECT_EQ(trail.positionCount(), 4);
  // With emission off, the jump to 20 must leave no point in the cleared trail.
  trail.emitting = false;
  trail.Clear();
  go.transform().SetPosition({20, 0, 0});
  world.Step(0.1f);
  EXPECT_EQ(trail.positionCount(), 0);
  EXPECT_EQ(trail.clears, 1);
}

}  // namespace
}  // namespace engine
