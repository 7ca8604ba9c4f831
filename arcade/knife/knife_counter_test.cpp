/*
 * Checks the knife icon row on a canvas built in code, without a game scene. Frames are run before
 * objects are counted, so that destroyed ones have gone by then.
 */
#include "arcade/knife/knife_counter.h"

#include <gtest/gtest.h>

#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/image.h"

namespace arcade {

using namespace gb;
namespace {

TEST(KnifeCounter, OneIconPerKnifeGreyedAsTheyAreThrownAndAContinueGivesOneBack) {
  gb::testing::TestApp app;
  app.Start();
  SceneObject* canvas = gb::kit::ScreenCanvas();
  Image* icon = gb::kit::Picture("knifeIcon", canvas, {0, 0}, {40, 120}, Color::white());
  // Hidden like a real template; setUpCounter switches its copies on.
  icon->gameObject()->SetActive(false);
  auto* counter = SceneObject::Create("KnifeCounter", canvas)->AddComponent<KnifeCounter>();
  counter->knifeIcon = icon->gameObject();
  // A second display destroys itself.
  auto* second = SceneObject::Create("Second", canvas)->AddComponent<KnifeCounter>();
  app.Frames(1);
  EXPECT_EQ(KnifeCounter::intance.get().get(), counter);
  EXPECT_EQ(SceneObject::Find("Second"), nullptr);
  (void)second;
  counter->setUpCounter(7);
  counter->setUpCounter(5);
  app.Frames(1);
  ASSERT_EQ(counter->iconList.size(), 5u);
  // The seven icons of the first call are gone and only the five new ones remain. The template
  // does not count here, as it hangs under the canvas and not under the counter.
  EXPECT_EQ(counter->transform().childCount(), 5);
  auto colorOf = [&](int i) {
    return counter->iconList[static_cast<std::size_t>(i)]->GetComponent<Image>()->color;
  };
  counter->setHitedKnife(1);  // the first throw
  EXPECT_EQ(colorOf(0), counter->deactiveColor);
  EXPECT_EQ(colorOf(1), counter->activeColor);
  counter->setHitedKnife(3);
  counter->setHitedKnife(2);  // a continue gives the last thrown knife back
  EXPECT_EQ(colorOf(1), counter->deactiveColor);
  EXPECT_EQ(colorOf(2), counter->activeColor);
}

}  // namespace
}  // namespace arcade
