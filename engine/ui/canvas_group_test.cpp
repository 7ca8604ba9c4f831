/*
 * Plays a one-second clip on a panel and checks, part way through and after its end, that it
 * drives the group's alpha and the image's colour.
 */
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/testing/test_app.h"
#include "engine/ui/image.h"

namespace gb {
namespace {

// Clips fade a canvas group through its "alpha" and tint a graphic through its colour.
TEST(CanvasGroupAnimation, ClipsDriveGroupAlphaAndGraphicColour) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    auto* o = SceneObject::Create("Panel");
    o->AddComponent<CanvasGroup>()->alpha = 1;
    o->AddComponent<Image>()->color = Color::white();
    auto clip = AnimationClipBuilder("Fade", 1)
                    .Float("alpha", {{0, 1}, {1, 0}})
                    .ColorKeys({{0, Color(1, 1, 1, 1)}, {1, Color(1, 0, 0, 1)}})
                    .Build();
    o->AddComponent<Animator>()->controller = AnimatorControllerBuilder("C").State("Fade", clip);
  });
  testing::TestApp app(&scenes);
  // Quarter-second steps: two frames reach about the middle of the clip, and four more pass its
  // end.
  app.dt = 0.25f;
  app.Start();
  app.Frames(2);
  auto* o = app.engine().Find("Panel");
  // On a straight fade the values 0.75, 0.5 and 0.25 all fit these bounds, so a start one frame
  // early or late is accepted.
  EXPECT_LT(o->GetComponent<CanvasGroup>()->alpha, 0.8f);
  EXPECT_GT(o->GetComponent<CanvasGroup>()->alpha, 0.2f);
  app.Frames(4);
  // Past its end the clip holds the last key.
  EXPECT_FLOAT_EQ(o->GetComponent<CanvasGroup>()->alpha, 0);
  EXPECT_FLOAT_EQ(o->GetComponent<Image>()->color.g, 0);
}

}  // namespace
}  // namespace gb
