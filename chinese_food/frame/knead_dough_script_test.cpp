/*
 * Checks the kneading through real finger moves on a dough with two pictures, a flavour layer and
 * a progress bar. KneadWorld builds these and turns a list of heights into one complete drag, from
 * press to release. The tests then read the stroke count, the squeeze, the colours and the message
 * sent at the end.
 */
#include "chinese_food/frame/knead_dough_script.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

const Color kFlavour{0.4f, 0.8f, 0.3f, 1};

struct KneadWorld {
  ToolWorld w;
  Ref<KneadDoughScript> dough;
  Ref<ProgressBar> bar;

  void Open() {
    w.Open([this] {
      SceneObject* o =
          ToolsFixture::Box("Dough", nullptr, Vector3(0, 0, 0), {3, 3}, Color::white());
      dough = o->AddComponent<KneadDoughScript>();
      dough->imgDough = SceneObject::Create("DoughPicture", o)->AddComponent<Image>();
      SceneObject* second = SceneObject::Create("DoughPicture2", o);
      dough->imgDough2 = second->AddComponent<Image>();
      second->SetActive(false);
      dough->imgFlavorDough = SceneObject::Create("Flavour", o)->AddComponent<Image>();
      SceneObject* barObject = SceneObject::Create("ProgressBar");
      bar = barObject->AddComponent<ProgressBar>();
      bar->ProgressBarFill = SceneObject::Create("Fill", barObject)->AddComponent<Image>();
      dough->progressBar = bar;
    });
    dough->color = kFlavour;  // the scene's flavour colour
  }
  // A press and a sideways move of 12 px that begins the drag: its height is the reference.
  Vector2 BeginDrag() {
    Vector2 start(540, 960);
    w.finger.DownScreen(start - Vector2(12, 0));
    w.finger.MoveScreen(start, 1);
    return start;
  }
  // One drag that goes through these heights (pixels relative to where it began).
  void Strokes(const std::vector<float>& offsets) {
    // Heights are measured from the start of the drag and not from the previous one, so -200
    // followed by 200 is a swing of 400 px.
    Vector2 start = BeginDrag();
    for (float dy : offsets) w.finger.MoveScreen(start + Vector2(0, dy), 8);
    w.app->engine().input().PointerUp(w.finger.screen());
    w.finger.Frames(1);
  }
};

TEST(KneadDoughScript, AStrokeIsAMovePastTheThresholdBelowThenAboveTheStart) {
  KneadWorld k;
  k.Open();
  // The first counted stroke must go down, so pulling up counts nothing however far it goes.
  k.Strokes({200, 400, 600});  // only upwards
  EXPECT_EQ(k.dough->kneedCount, 0);
  // 0.4 of the squeeze is 0.08 screen heights: 153.6 px.
  k.Strokes({-150, 150, -150});
  EXPECT_EQ(k.dough->kneedCount, 0);
  // 160 px give 160 * 5 / 1920, about 0.417, just past the threshold; the 150 px above give about
  // 0.39 and fall short.
  k.Strokes({-160, 160, -160, 160});
  EXPECT_EQ(k.dough->kneedCount, 4);
  EXPECT_EQ(k.dough->kneadDoughDir, 0);  // reset by the release
  EXPECT_FALSE(k.dough->bKneadDough);
}

TEST(KneadDoughScript, TenStrokesFinishTheDoughOnceWithThePictureSwapAtTheSixth) {
  KneadWorld k;
  k.Open();
  // The fifth stroke ends below the start. The release resets the direction, so the next drag can
  // open with another downward stroke and make it six.
  k.Strokes({-200, 200, -200, 200, -200});
  EXPECT_EQ(k.dough->kneedCount, 5);
  EXPECT_FALSE(k.dough->imgDough2->gameObject()->activeSelf());
  k.Strokes({-200});
  EXPECT_EQ(k.dough->kneedCount, 6);
  EXPECT_TRUE(k.dough->imgDough2->gameObject()->activeSelf());
  // Longer than the half second of the crossfade, after which the first picture is switched off.
  k.w.Run(0.6f);
  EXPECT_FALSE(k.dough->imgDough->gameObject()->activeSelf());
  k.Strokes({-200, 200, -200, 200});
  EXPECT_EQ(k.dough->kneedCount, 10);
  EXPECT_FALSE(k.dough->bEnableDrag);
  EXPECT_EQ(k.w.rec().Texts(), (std::vector<std::string>{"NextPhase DoughReady"}));
  // Dragging is disabled by now, so four more full strokes change neither the count nor the number
  // of messages.
  k.Strokes({-200, 200, -200, 200});
  EXPECT_EQ(k.dough->kneedCount, 10);
  EXPECT_EQ(k.w.rec().Count("NextPhase DoughReady"), 1);
  // Gives the bar time to arrive before its value is compared with 1.
  k.w.Run(2);
  EXPECT_NEAR(k.bar->Value, 1, 1e-4f);
}

TEST(KneadDoughScript, DraggingSqueezesThePictureAndFadesItToTheFlavourInOneSecond) {
  KneadWorld k;
  k.Open();
  Vector2 start = k.BeginDrag();
  // 96 * 5 / 1920 is 0.25. The scale moves that far from 1 towards 1.4 and 0.7, which gives 1.1
  // and 0.925.
  k.w.finger.MoveScreen(start + Vector2(0, -96), 6);  // a quarter of the squeeze range down
  EXPECT_NEAR(k.dough->kneadDough, 0.25f, 1e-4f);
  EXPECT_NEAR(k.dough->transform().localScale.x, 1.1f, 1e-4f);
  EXPECT_NEAR(k.dough->transform().localScale.y, 0.925f, 1e-4f);
  EXPECT_FALSE(k.dough->bChanged);
  // The fade advances only inside OnDrag, so the finger has to keep moving. It shifts one pixel
  // sideways and holds its height, which adds fade time without counting a stroke.
  for (int i = 0; i < 70; ++i) k.w.finger.MoveScreen(start + Vector2(i % 2 ? 1.0f : 0.0f, -96), 1);
  EXPECT_TRUE(k.dough->bChanged);
  EXPECT_EQ(k.dough->imgDough->color, kFlavour);
  EXPECT_FALSE(k.dough->imgFlavorDough->gameObject()->activeSelf());
}

}  // namespace

}  // namespace wok
