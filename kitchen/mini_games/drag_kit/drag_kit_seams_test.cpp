// The kit's core driven through the seams a twin of the kit fills in: a tick that receives the
// item's transform, a trigger kind the item never ticks, a start call on contact, on-enter ticks
// only while the item is dragged, the item's sound calls, and targets and item played again.
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/mini_games/drag_kit/item_core.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen {

using namespace gb;
namespace {

// A target that finishes after a time of ticks (none for an on-enter one) and can be reopened.
class SeamTarget : public drag_kit::TargetCore {
  GB_CLASS(SeamTarget, drag_kit::TargetCore)
 public:
  int effectTriggerEnum = drag_kit::kTickOnStay;  // 3: never ticked
  float periodOfTime = 0;
  float timer = 0;
  bool targetDone = false;
  int starts = 0, exits = 0, countingTicks = 0;
  Transform* tickedBy = nullptr;

  void Start() override {
    if (effectTriggerEnum == drag_kit::kTickOnEnter) periodOfTime = 0;
  }
  int TickKindValue() const override { return effectTriggerEnum; }
  void Tick(Transform& item) override {
    tickedBy = &item;
    if (targetDone) return;
    if (timer < periodOfTime) {
      timer += Time::fixedDeltaTime();
      ++countingTicks;
      return;
    }
    targetDone = true;
    GetComponent<Collider2D>()->SetEnabled(false);
    event_TargetDone.Invoke();
  }
  void ContactEnded() override { ++exits; }
  void Reopen() override {
    targetDone = false;
    timer = 0;
    GetComponent<Collider2D>()->SetEnabled(true);
  }
  void TargetEffects_Start() { ++starts; }
};

// An item that ticks on-enter targets only while dragged and makes its sound calls.
class SeamItem : public drag_kit::ItemCore {
  GB_CLASS(SeamItem, drag_kit::ItemCore)
 public:
  bool isDragging = false;
  int plays = 0, stops = 0, finished = 0;

  void Start() override { RecordStart(); }
  void OnBeginDrag(PointerEventData& e) override {
    isDragging = true;
    if (!isDraggable) return;
    ApplyGrabPose();
    lastFramePointerPos = {e.position.x, e.position.y, 0};
  }
  void OnDrag(PointerEventData& e) override {
    if (!isDraggable) return;
    Vector3 p = ScreenToWorld({e.position.x, e.position.y, 0});
    p.z = 90;
    MoveTowards(p, 0);
  }
  void OnEndDrag(PointerEventData&) override { isDragging = false; }
  void ItemReset() {
    SwitchOn();
    for (auto& t : targets) t->GetComponent<drag_kit::TargetCore>()->Reopen();
  }

 protected:
  void OnTargetContact(drag_kit::TargetCore& t) override {
    static_cast<SeamTarget&>(t).TargetEffects_Start();
    ++plays;
  }
  void EnterTick(drag_kit::TargetCore& t) override {
    if (isDragging) t.Tick(transform());
  }
  void OnContactEnd() override { ++stops; }
  void OnTargetFinished() override { ++stops; }
  void ItemDone() override {
    SwitchOff();
    ++finished;
  }
};

GB_DEFINE_CLASS(SeamTarget) {}
GB_DEFINE_CLASS(SeamItem) {}

SceneObject* Box(const std::string& name, Vector2 pos, bool trigger) {
  SceneObject* o = SceneObject::Create(name, SceneObject::Find("Canvas"));
  o->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
  o->transform().localPosition = {pos.x, pos.y, 0};
  auto* zone = o->AddComponent<BoxCollider2D>();
  zone->size = {150, 150};
  zone->isTrigger = trigger;
  return o;
}

struct Seams {
  testing::KitchenApp k;
  SeamItem* item = nullptr;
  Seams() {
    k.Start();
    k.Load("DragKitFixture");
    // Only the seams' objects on the fixture's canvas.
    for (const char* n :
         {"PlaceItem", "StayItem", "WindowItem", "RubItem", "FadeItem", "PlaceTargetA",
          "PlaceTargetB", "StayTarget", "WindowTarget", "RubTarget", "FadeInTarget"})
      k.Find(n)->SetActive(false);
    SceneObject* o = Box("SeamItem", {0, 0}, false);
    o->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    item = o->AddComponent<SeamItem>();
    item->targetsToBeDone = 1;
  }
  SeamTarget* Target(const std::string& name, Vector2 pos, int kind, float period) {
    auto* t = Box(name, pos, true)->AddComponent<SeamTarget>();
    t->effectTriggerEnum = kind;
    t->periodOfTime = period;
    item->targets.push_back(Ref<Collider2D>(t->GetComponent<Collider2D>()));
    return t;
  }
};

TEST(DragKitSeams, AStayTargetTicksWithTheItemsTransformAndPlaysAgainAfterAReset) {
  Seams s;
  SeamTarget* stay = s.Target("SeamStay", {300, 300}, drag_kit::kTickOnStay, 1);
  s.k.Frames(1);
  ASSERT_TRUE(s.k.Drag("SeamItem", "SeamStay", 0.3f, 1.2f));
  EXPECT_TRUE(stay->targetDone);
  EXPECT_EQ(stay->tickedBy, &s.item->transform());
  EXPECT_NEAR(stay->countingTicks, 50, 1);
  EXPECT_EQ(stay->starts, 1);
  EXPECT_EQ(s.item->plays, 1);
  EXPECT_GE(s.item->stops, 1);  // the target done
  EXPECT_EQ(s.item->finished, 1);
  EXPECT_FALSE(s.item->isDraggable);
  EXPECT_EQ(s.item->targetsDone, 1);

  s.item->ItemReset();
  EXPECT_TRUE(s.item->isDraggable);
  EXPECT_EQ(s.item->targetsDone, 0);
  EXPECT_FALSE(stay->targetDone);
  s.item->transform().localPosition = {0, 0, 0};
  s.k.Frames(2);
  ASSERT_TRUE(s.k.Drag("SeamItem", "SeamStay", 0.3f, 1.2f));
  EXPECT_EQ(s.item->finished, 2);
  EXPECT_EQ(stay->starts, 2);
}

TEST(DragKitSeams, AnEnterTargetTicksOnlyWhileDraggedAndANeverTargetNot) {
  Seams s;
  SeamTarget* enter = s.Target("SeamEnter", {-300, 300}, drag_kit::kTickOnEnter, 3);
  SeamTarget* never = s.Target("SeamNever", {300, -300}, 3, 0);
  s.k.Frames(1);
  // Put there without a drag: contact, no tick.
  s.item->transform().SetPosition(s.k.Find("SeamEnter")->transform().position());
  s.k.Frames(2);
  EXPECT_EQ(enter->starts, 1);
  EXPECT_EQ(enter->tickedBy, nullptr);
  s.item->transform().localPosition = {0, 0, 0};
  s.k.Frames(2);
  EXPECT_EQ(enter->exits, 1);
  EXPECT_GE(s.item->stops, 1);

  ASSERT_TRUE(s.k.Drag("SeamItem", "SeamNever"));
  EXPECT_EQ(never->starts, 1);
  EXPECT_EQ(never->tickedBy, nullptr);
  EXPECT_TRUE(s.k.Logged("EffectTriggerEnum type not handeled"));

  s.item->transform().localPosition = {0, 0, 0};
  s.k.Frames(2);
  ASSERT_TRUE(s.k.Drag("SeamItem", "SeamEnter"));
  EXPECT_TRUE(enter->targetDone);  // the on-enter period is none: the first tick finishes it
  EXPECT_EQ(s.item->finished, 1);
}

}  // namespace
}  // namespace kitchen
