// The two toolkit pieces a retained-mode UI leans on: images picked by sprite name and a
// position tween that plays forward and resets.
#include "engine/ui/tween_position.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"
#include "engine/testing/test_app.h"
#include "engine/ui/atlas_image.h"

namespace gb {
namespace {

TEST(TweenPosition, PlaysForwardToItsEndAndResetsToItsBeginning) {
  testing::TestApp app;
  // Steps of 0.1 s make the 0.5 s move last five frames.
  app.dt = 0.1f;
  app.Start();
  auto* t = SceneObject::Create("Good")->AddComponent<TweenPosition>();
  t->from = Vector3(0, -100, 0);
  t->to = Vector3(0, 100, 0);
  t->duration = 0.5f;
  int finished = 0;
  t->onFinished.AddListener([&finished] { ++finished; });
  t->ResetToBeginning();
  t->PlayForward();
  app.Frames(2);
  // Two frames are 0.2 of 0.5 s, or 40% of the way: -100 + 0.4 * 200 = -20.
  EXPECT_NEAR(t->transform().localPosition.y, -20, 1e-3);
  t->ResetToBeginning();
  // Five frames are more than the cancelled move had left, so a tween still running would show up
  // here.
  app.Frames(5);
  EXPECT_EQ(t->transform().localPosition, Vector3(0, -100, 0));
  EXPECT_EQ(finished, 0);  // a reset play never finishes
  t->gameObject()->SendMessage("PlayForward");
  // Four frames make 0.4 s, just short of the end; the fifth completes the move and fires
  // onFinished once.
  app.Frames(4);
  EXPECT_EQ(finished, 0);
  app.Frames(1);
  EXPECT_EQ(t->transform().localPosition, Vector3(0, 100, 0));
  EXPECT_EQ(finished, 1);
}

TEST(AtlasImage, PicksItsSpriteByName) {
  testing::TestApp app;
  app.Start();
  auto* image = SceneObject::Create("sound")->AddComponent<AtlasImage>();
  auto on = PlaceholderArt::SolidSprite(8, 8, Color::green());
  on->name = "Sound";
  auto off = PlaceholderArt::SolidSprite(8, 8, Color::red());
  off->name = "mute";
  image->atlas = {on, off};
  image->SetSpriteName("mute");
  EXPECT_EQ(image->sprite, off);
  EXPECT_EQ(image->spriteName(), "mute");
  // Goes through the method lookup by name, with the string as the argument.
  image->gameObject()->SendMessage("SetSpriteName", std::string("Sound"));
  EXPECT_EQ(image->sprite, on);
  // An unknown name clears the sprite instead of keeping the last one, and logs the name.
  image->SetSpriteName("missing");
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_TRUE(app.Logged("AtlasImage: no sprite named 'missing'"));
}

}  // namespace
}  // namespace gb
