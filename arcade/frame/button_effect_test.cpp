/*
 * Drives both tag cycles on simulated time and calls the pointer handlers directly, so no collider
 * or real pointer is needed.
 */
#include "arcade/frame/button_effect.h"

#include <gtest/gtest.h>

#include "arcade/frame/button_kongzhi.h"
#include "engine/testing/test_app.h"
#include "engine/ui/pointer_event_data.h"

namespace arcade {

using namespace gb;
namespace {

TEST(ButtonEffect, TheTagChoosesTheCycleAndThePointerScalesIt) {
  gb::testing::TestApp app;
  app.Start();
  SceneObject* stretch = SceneObject::Create("Stretch");
  stretch->SetTag("ButtonScale1");
  auto* s = stretch->AddComponent<ButtonEffect>();
  SceneObject* breathe = SceneObject::Create("Breathe");
  breathe->SetTag("ButtonScale2");
  breathe->AddComponent<ButtonEffect>();
  app.Run(0.5f);  // x grows and stops at 1.15
  // The tolerance allows for the run ending a frame or so before or after the cap is reached.
  EXPECT_NEAR(stretch->transform().localScale.x, 1.15f, 0.02f);
  EXPECT_EQ(stretch->transform().localScale.y, 1);
  app.Run(1.0f);  // back to 1, then y grows
  // Exact equality holds because the shrinking phase snaps to 1.
  EXPECT_EQ(stretch->transform().localScale.x, 1);
  EXPECT_GT(stretch->transform().localScale.y, 1.1f);
  EXPECT_GT(breathe->transform().localScale.x, 1);
  app.Run(1.0f);
  // About 2.5 seconds have passed in all, so without the reset the timer would read well above 2.
  EXPECT_LT(s->timer1, 1);  // a new cycle
  s->OnMouseEnter();
  // No frame runs between these calls, so the cycle cannot alter the scale before it is compared.
  EXPECT_EQ(stretch->transform().localScale, Vector3(1.2f, 1.2f, 1.2f));
  s->OnMouseDown();
  EXPECT_EQ(stretch->transform().localScale, Vector3(0.8f, 0.8f, 0.8f));
  s->OnMouseExit();
  EXPECT_EQ(stretch->transform().localScale, Vector3(1, 1, 1));

  auto* k = SceneObject::Create("K")->AddComponent<ButtonKongzhi>();
  PointerEventData e;
  k->OnPointerEnter(e);
  EXPECT_EQ(k->transform().localScale, Vector3(0.9f, 0.9f, 0.9f));
  k->OnPointerExit(e);
  EXPECT_EQ(k->transform().localScale, Vector3(1, 1, 1));
}

}  // namespace
}  // namespace arcade
