#include "engine/render/placeholder_art.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(PlaceholderArtTest, APolygonFillsItsOutlineAndLeavesTheRestClear) {
  // A rhombus and a five-pointed star (concave) in 40 x 40 texels.
  auto rhombus =
      PlaceholderArt::Polygon(40, 40, {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}, Color::red());
  struct Case {
    int x, y;
    bool filled;
  };
  for (Case c : {Case{20, 20, true}, Case{20, 3, true}, Case{2, 2, false}, Case{37, 37, false}})
    EXPECT_EQ(rhombus->GetPixel(c.x, c.y).a > 0.5f, c.filled) << c.x << "," << c.y;
  EXPECT_EQ(rhombus->GetPixel(20, 20), Color::red());

  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    const float a = Mathf::PI / 2 + i * Mathf::PI / 5;
    const float r = i % 2 == 0 ? 0.5f : 0.2f;
    star.push_back({0.5f + r * Mathf::Cos(a), 0.5f + r * Mathf::Sin(a)});
  }
  auto s = PlaceholderArt::Polygon(40, 40, star, Color::white());
  EXPECT_GT(s->GetPixel(20, 20).a, 0.5f);  // the centre
  EXPECT_GT(s->GetPixel(20, 37).a, 0.5f);  // the top point
  // Between two points, inside the outer circle but outside the star.
  EXPECT_LT(s->GetPixel(31, 31).a, 0.5f);
  // Fewer than three corners draw nothing.
  EXPECT_EQ(PlaceholderArt::Polygon(4, 4, {{0, 0}, {1, 1}}, Color::red())->GetPixel(2, 2).a, 0);
}

}  // namespace
}  // namespace gb
