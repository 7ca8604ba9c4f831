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

TEST(PlaceholderArtTest, APictureIsDrawnOncePerParameters) {
  const Color teal(0, 0.5f, 0.5f, 1);
  auto box = PlaceholderArt::RoundedBoxSprite(40, 30, 6, teal);
  EXPECT_EQ(PlaceholderArt::RoundedBoxSprite(40, 30, 6, teal), box);
  EXPECT_EQ(PlaceholderArt::RoundedBox(40, 30, 6, teal), box->texture());
  // Another pixels-per-unit is another sprite of the same texture.
  auto dense = PlaceholderArt::RoundedBoxSprite(40, 30, 6, teal, 200);
  EXPECT_NE(dense, box);
  EXPECT_EQ(dense->texture(), box->texture());
  EXPECT_EQ(dense->pixelsPerUnit(), 200);
  // Any other parameter is another picture.
  for (const auto& other :
       {PlaceholderArt::RoundedBoxSprite(41, 30, 6, teal),
        PlaceholderArt::RoundedBoxSprite(40, 31, 6, teal),
        PlaceholderArt::RoundedBoxSprite(40, 30, 7, teal),
        PlaceholderArt::RoundedBoxSprite(40, 30, 6, Color(0, 0.5f, 0.5f, 0.99f)),
        PlaceholderArt::CircleSprite(40, 30, teal), PlaceholderArt::SolidSprite(40, 30, teal)})
    EXPECT_NE(other->texture(), box->texture());
  EXPECT_NE(PlaceholderArt::Ring(40, 30, 3, teal), PlaceholderArt::Ring(40, 30, 4, teal));
  EXPECT_EQ(PlaceholderArt::Ring(40, 30, 3, teal), PlaceholderArt::Ring(40, 30, 3, teal));
  const std::vector<Vector2> triangle = {{0, 0}, {1, 0}, {0.5f, 1}};
  EXPECT_EQ(PlaceholderArt::Polygon(40, 30, triangle, teal),
            PlaceholderArt::Polygon(40, 30, triangle, teal));
  EXPECT_NE(PlaceholderArt::Polygon(40, 30, triangle, teal),
            PlaceholderArt::Polygon(40, 30, {{0, 0}, {1, 0}, {0.5f, 0.9f}}, teal));
  // The cached picture is the one drawn: a corner outside the rounding is clear, the centre full.
  EXPECT_EQ(box->texture()->GetPixel(0, 0).a, 0);
  Color centre = box->texture()->GetPixel(20, 15);
  EXPECT_EQ(centre.a, 1);
  EXPECT_NEAR(centre.g, 0.5f, 1.0f / 255);
}

}  // namespace
}  // namespace gb
