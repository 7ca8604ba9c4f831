#include "chinese_food/dishes/fortune_cookies/fortune_cookie_stretch_and_cut_dough.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/raw_dough_cut.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// The dough cutter on the fortune-cookie dough scene: four cut points, a tray of four places.
struct CutterWorld {
  ToolWorld w;
  Ref<DragItem> cutter;
  Ref<FortuneCookieStretchAndCutDough> scene;
  std::vector<Ref<SceneObject>> cuts;
  Ref<SceneObject> tray;

  void Open() {
    w.Open([this] {
      SceneObject* canvas = SceneObject::Create("Canvas");
      ToolsFixture::Point("TopMovementLimit", canvas, Vector3(0, 4, 0));
      ToolsFixture::Point("BotMovementLimit", canvas, Vector3(0, -4, 0));
      SceneObject* cam = SceneObject::Find("Main Camera");
      scene = cam->AddComponent<FortuneCookieStretchAndCutDough>();
      scene->doughColor = Color(1, 0.8f, 0.4f, 1);
      SceneObject* prefab = SceneObject::Create("DoughPiece");
      SceneObject* cut = SceneObject::Create("DoughCut", prefab);
      cut->AddComponent<Image>();
      cut->AddComponent<RawDoughCut>();
      prefab->SetActive(false);
      scene->doughPiecePrefab = prefab;
      tray = SceneObject::Create("Tray");
      for (int i = 0; i < 4; ++i)
        scene->trayPoints.push_back(
            &ToolsFixture::Point("Place" + std::to_string(i), tray.get(), Vector3(-1.5f + i, 3, 0))
                 ->transform());
      tray->SetActive(false);
      scene->tray = tray.get();
      SceneObject* home = ToolsFixture::Point("CutterHome", nullptr, Vector3(0, -3, 0));
      SceneObject* o = ToolsFixture::Box("Cutter", home, Vector3(0, -3, 0), {1, 1}, Color::gray());
      ToolsFixture::Point("TestPoint", o, Vector3(0, -3, 0));
      cutter = o->AddComponent<DragItem>();
      cutter->animationType = "DoughCutter";
      cutter->animator = ToolWorld::AnimatorWith(o, {"Cut"}, "Cut", "CutDough", 0.5f);
      for (int i = 0; i < 4; ++i) {
        SceneObject* p =
            ToolsFixture::Point("Cut" + std::to_string(i), nullptr, Vector3(-1.5f + i, 0, 0));
        cuts.push_back(p);
        cutter->TargetPoint.push_back(&p->transform());
      }
    });
  }
};

TEST(FortuneCookieStretchAndCutDough, FourCutsLayFourPiecesAndBringOutTheTray) {
  CutterWorld c;
  c.Open();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("cut " + std::to_string(i + 1));
    DragItem::OneItemEnabledNo = -1;
    Vector3 at = c.cuts[i]->transform().position();
    c.w.finger.Down(Vector3(0, -3, 0));
    c.w.finger.MoveTo(at, 10);
    c.w.finger.Frames(90);
    c.w.finger.Up();
    EXPECT_EQ(c.cutter->targetPointIndex, i);
    EXPECT_FALSE(c.cutter->bIskoriscen);  // a cutter is never spent
    c.w.Run(1.5f);                        // the cut event, then home
    EXPECT_EQ(c.scene->cutCount, i + 1);
    ASSERT_EQ(c.cuts[i]->childCount(), 1);
    SceneObject* piece = c.cuts[i]->GetChild(0);
    EXPECT_EQ(piece->transform().localPosition, Vector3::zero());
    auto* dough = piece->FindChild("DoughCut")->GetComponent<RawDoughCut>();
    ASSERT_NE(dough, nullptr);
    EXPECT_EQ(dough->TargetPoint.size(), 4u);
    EXPECT_EQ(dough->TopMovementLimit->gameObject()->name(), "TopMovementLimit");
    EXPECT_EQ(piece->FindChild("DoughCut")->GetComponent<Image>()->color, c.scene->doughColor);
    EXPECT_EQ(c.cutter->transform().position(), Vector3(0, -3, 0));
    EXPECT_EQ(c.tray->activeSelf(), i == 3);
    EXPECT_EQ(DragItem::OneItemEnabledNo, i == 3 ? 0 : -1);
  }
}

TEST(FortuneCookieStretchAndCutDough, ACutterEventWithoutTheSceneControllerCutsNothing) {
  CutterWorld c;
  c.Open();
  DestroyImmediate(c.scene.get());
  c.w.finger.Down(Vector3(0, -3, 0));
  c.w.finger.MoveTo(c.cuts[0]->transform().position(), 10);
  c.w.finger.Frames(90);
  c.w.finger.Up();
  c.w.Run(1.5f);
  EXPECT_EQ(c.cuts[0]->childCount(), 0);
  EXPECT_FALSE(c.cutter->bMovingBack);  // it stays on the cut point
  EXPECT_NE(c.cutter->transform().position(), Vector3(0, -3, 0));
}

}  // namespace

}  // namespace wok
