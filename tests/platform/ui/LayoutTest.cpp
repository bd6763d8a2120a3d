/*
 * Builds layout groups under the scene's canvas, runs a layout and compares the resulting rects
 * with sums written out from padding, sizes and spacing. Child adds elements at the parent's
 * bottom-left corner, so another position must come from the group. Placement then turns the
 * child's pivot-based position into insets from the parent's top-left. Some cases rebuild one root
 * at once; the column case steps the world instead, to cover the layout that runs with the frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tests/platform/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;
using Axis = RectTransform::Axis;

RectTransform& Child(UiScene& ui, Transform& parent, Vector2 size) {
  return ui.Element("Child", parent, {0, 0, size.x, size.y});
}

// Where a child sits inside its parent: (left, top) inset and size.
Rect Placement(const RectTransform& child) {
  const Rect parent = child.parentRect()->rect();
  // Corners are relative to the child's pivot, so adding the local position brings them into the
  // parent's space; this holds while the child is neither rotated nor scaled. c[0] supplies the
  // left edge and c[1] the top. A 40 high child whose top is at y 95 in a row reaching up to 100
  // has a top inset of 5.
  const auto c = child.LocalCorners();
  const Vector3 local = child.transform().localPosition();
  const float left = local.x + c[0].x - parent.xMin();
  const float top = parent.yMax() - (local.y + c[1].y);
  return {left, top, child.rect().width, child.rect().height};
}

TEST(LayoutGroup, RowPlacesChildrenLeftToRightWithPaddingAndSpacing) {
  UiScene ui;
  RectTransform& row = ui.Element("Row", ui.canvas->transform(), {0, 0, 500, 100});
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // The first two values pad the horizontal axis and the last two the vertical one.
  layout.padding = {10, 10, 5, 5};
  layout.spacing = 20;
  // Without expansion the surplus of 310 (500 less the 190 needed) stays empty at the row's right
  // end.
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  RectTransform& a = Child(ui, row.transform(), {100, 40});
  RectTransform& b = Child(ui, row.transform(), {50, 40});
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  EXPECT_EQ(Placement(a), Rect(10, 5, 100, 40));
  // The second child starts after the left padding, the first child and one gap: 10 + 100 + 20 =
  // 130.
  EXPECT_EQ(Placement(b), Rect(130, 5, 50, 40));
  EXPECT_FLOAT_EQ(layout.totals(Axis::Horizontal).preferred, 10 + 100 + 20 + 50 + 10);
}

TEST(LayoutGroup, ControlledChildrenTakeTheirPreferredSizesAndShareTheSurplusByFlexibility) {
  UiScene ui;
  RectTransform& row = ui.Element("Row", ui.canvas->transform(), {0, 0, 400, 100});
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // Control makes the group write the children's sizes, so the zero sizes they are created with do
  // not matter.
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  RectTransform& fixed = Child(ui, row.transform(), {0, 0});
  fixed.gameObject().AddComponent<LayoutElement>().preferredWidth = 100;
  RectTransform& flexible = Child(ui, row.transform(), {0, 0});
  flexible.gameObject().AddComponent<LayoutElement>().flexibleWidth = 1;
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  EXPECT_FLOAT_EQ(fixed.rect().width, 100);
  // With no padding or spacing, 400 less the preferred 100 leaves 300, and one child alone has a
  // flexible share.
  EXPECT_FLOAT_EQ(flexible.rect().width, 300) << "the flexible child takes the free width";
  EXPECT_FLOAT_EQ(fixed.rect().height, 0) << "no preferred height: controlled to zero";
}

TEST(LayoutGroup, ColumnWithSizeFitterGrowsWithItsChildrenAndFollowsNewOnesAfterLateUpdate) {
  UiScene ui;
  RectTransform& column = ui.Element("Column", ui.canvas->transform(), {0, 0, 300, 10});
  auto& layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.spacing = 25;
  layout.padding = {0, 0, 15, 15};
  layout.childControlWidth = true;
  layout.childForceExpandWidth = true;
  layout.childForceExpandHeight = false;
  column.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Child(ui, column.transform(), {10, 96});
  Child(ui, column.transform(), {10, 96});
  ui.world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(column.rect().height, 15 + 96 + 25 + 96 + 15);

  // No rebuild is requested here: the next step has to notice the added child by itself.
  RectTransform& third = Child(ui, column.transform(), {10, 50});
  ui.world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(column.rect().height, 15 + 96 + 25 + 96 + 25 + 50 + 15);
  EXPECT_FLOAT_EQ(third.rect().width, 300) << "widths controlled and expanded";
  EXPECT_EQ(Placement(third).y, 15 + 96 + 25 + 96 + 25);

  third.gameObject().SetActive(false);
  ui.world.Step(1.0f / 60);
  // The gap before the hidden child goes too: 322 - 50 - 25 = 247.
  EXPECT_FLOAT_EQ(column.rect().height, 15 + 96 + 25 + 96 + 15) << "an inactive child takes no room";
}

TEST(LayoutGroup, GridFillsTwoColumnsRowByRowAndFitsItsHeight) {
  UiScene ui;
  RectTransform& table = ui.Element("Table", ui.canvas->transform(), {0, 0, 600, 10});
  auto& grid = table.gameObject().AddComponent<GridLayoutGroup>();
  grid.columnCount = 2;
  grid.cellSize = {300, 96};
  grid.spacing = {0, 5};
  grid.padding = {0, 0, 15, 15};
  table.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  // The 1 x 1 sizes are replaced by cellSize.
  for (int i = 0; i < 3; ++i) cells.push_back(&Child(ui, table.transform(), {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(table);

  // Three cells in two columns need two rows, so one gap lies between them: 227 in all.
  EXPECT_FLOAT_EQ(table.rect().height, 15 + 96 + 5 + 96 + 15);
  EXPECT_EQ(Placement(*cells[0]), Rect(0, 15, 300, 96));
  EXPECT_EQ(Placement(*cells[1]), Rect(300, 15, 300, 96));
  EXPECT_EQ(Placement(*cells[2]), Rect(0, 15 + 96 + 5, 300, 96));
}

TEST(LayoutGroup, TextIsMeasuredByItsLongestLineAndLineCount) {
  UiScene ui;
  RectTransform& label = ui.Element("Label", ui.canvas->transform(), {0, 0, 0, 0});
  Text& text = label.gameObject().AddComponent<Text>();
  text.fontSize = 40;
  text.text = "<b>four</b>\nsix666";
  auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(label);
  // The longest line is the second, with six characters at 20 each for font size 40. Counting the
  // tags would make the first line longer, at eleven characters.
  EXPECT_FLOAT_EQ(label.rect().width, 6 * 20) << "tags take no room";
  EXPECT_FLOAT_EQ(label.rect().height, 2 * 48);
}

}  // namespace
}  // namespace engine
