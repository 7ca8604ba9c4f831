/*
 * Plays taps and drags on a prop in a small built world and checks what follows: the messages the
 * scene receives, the sounds started and the state left on the components. Each test opens its own
 * PropWorld, whose setup callback picks the action kind before the finger touches anything.
 * Messages are read back from the world's recorder and sounds from the engine trace, so a test can
 * require silence as well as a reply. The last test puts a DishFruits beside the ItemAction and
 * follows a dish from the tap until it is gone.
 */
#include "chinese_food/frame/item_action.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/dish_fruits.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// Stands in for the pizza game's invisible touch target, which the filling switches off.
class RaycastTarget : public Component {
  GB_CLASS(RaycastTarget, Component)
};
GB_DEFINE_CLASS(RaycastTarget) {}

constexpr Vector3 kProp{0, 0, 0};

// A world with one tappable prop at the origin, hung under a shelf one unit higher, so its world
// and local positions differ. The setup callback runs after bClickForAction is set to true and can
// therefore turn it off again.
struct PropWorld {
  ToolWorld w;
  Ref<ItemAction> prop;
  std::vector<float> soundStarts;
  std::vector<std::string> sounds;

  void Open(std::function<void(ItemAction&)> setup) {
    w.Open([this, setup] {
      BuildSoundManagerObject();
      SceneObject* parent = ToolsFixture::Point("Shelf", nullptr, Vector3(0, 1, 0));
      SceneObject* o = ToolsFixture::Box("Prop", parent, kProp, {1.5f, 1.5f}, Color::green());
      prop = o->AddComponent<ItemAction>();
      prop->bClickForAction = true;
      if (setup) setup(*prop);
    });
    // The subscription is made after the world is open, so the list holds only sounds traced from
    // then on.
    w.app->engine().trace().Subscribe([this](const TraceEvent& e) {
      if (e.kind == TraceKind::Audio && e.name == "play") sounds.push_back(e.detail);
    });
  }
  void Tap() { w.finger.Tap(kProp); }
  // Compares the end of the traced text with the source name, so any prefix in front of the name
  // is accepted. The length test has to come first: the sizes are unsigned, and the subtraction
  // would wrap around for a text shorter than the name.
  bool Played(const std::string& source) const {
    for (auto& s : sounds)
      if (s.size() >= source.size() &&
          s.compare(s.size() - source.size(), source.size(), source) == 0)
        return true;
    return false;
  }
};

TEST(ItemAction, EachKindSendsItsStepAndClosesAsItsRowSays) {
  // Off means both bEnabled and the component are switched off. TapsOff clears bEnabled but leaves
  // the component enabled, and Unchanged leaves both on.
  enum class After { Off, TapsOff, Unchanged };
  struct Case {
    itemActionType type;
    const char* state;
    std::vector<std::string> heard;
    const char* sound;  // "" none
    After after;
  };
  using T = itemActionType;
  // The second row shows that the kind wins over the state: plug with "NoodleMachineOn" still
  // sends Plug. The state is what gets sent when the kind is none, and none with an empty state
  // sends nothing.
  for (const Case& c : std::vector<Case>{
           {T::plug, "", {"NextPhase Plug"}, "PlugInSound", After::Off},
           {T::plug, "NoodleMachineOn", {"NextPhase Plug"}, "PlugInSound", After::Off},
           {T::none, "NoodleMachineOn", {"NextPhase NoodleMachineOn"}, "OnOffSound", After::Off},
           {T::StoveOn, "", {"NextPhase StoveOn"}, "OnOffSound", After::Off},
           {T::PlateNoodles, "", {"NextPhase PlateNoodles"}, "", After::Off},
           {T::fortuneCookieMessage, "", {"FinishReadingMessage"}, "", After::Off},
           {T::machineOn, "", {"NextPhase MachineOn"}, "OnOffSound", After::TapsOff},
           {T::shapeDimSum, "", {"ShapeDimSum 1"}, "", After::TapsOff},
           {T::none, "", {}, "", After::Unchanged},
           {T::sweetDumplings, "", {}, "", After::Unchanged},
       }) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.state);
    // A fresh world for each row keeps messages, sounds and switched-off props from leaking into
    // the next one.
    PropWorld p;
    p.Open([&c](ItemAction& a) {
      a.actionType = c.type;
      a.gamePhaseState = c.state;
    });
    p.Tap();
    EXPECT_EQ(p.w.rec().Texts(), c.heard);
    if (*c.sound) {
      EXPECT_TRUE(p.Played(c.sound));
    } else {
      EXPECT_TRUE(p.sounds.empty());
    }
    EXPECT_EQ(p.prop->bEnabled, c.after == After::Unchanged);
    EXPECT_EQ(p.prop->enabled(), c.after != After::Off);
    // A second tap: closed props stay silent.
    p.Tap();
    // The count must stay at the row's own length. For the Unchanged rows that length is zero, so
    // they are silent on both taps although they stay open.
    EXPECT_EQ(p.w.rec().Texts().size(), c.heard.size());
  }
}

// The first pass has bEnabled without bClickForAction, the second has it the other way round.
// Either one missing is enough to ignore the tap, and an ignored tap must not disable the
// component.
TEST(ItemAction, TapsAreIgnoredWhileClosedOrWithoutClickForAction) {
  for (bool clickForAction : {false, true}) {
    PropWorld p;
    p.Open([clickForAction](ItemAction& a) {
      a.actionType = itemActionType::plug;
      a.bClickForAction = clickForAction;
      a.bEnabled = !clickForAction;  // one of the two is missing
    });
    p.Tap();
    EXPECT_TRUE(p.w.rec().entries.empty());
    EXPECT_TRUE(p.prop->enabled());
  }
}

// The bowl never closes itself, so three taps give three messages without the test reopening it.
// Its animator sits on the first child and starts disabled; tapping must both enable it and leave
// it in the prop's animator field.
TEST(ItemAction, AChocolateBowlStaysTappableAndSwitchesOnItsFirstChildsAnimator) {
  PropWorld p;
  Ref<Animator> bowl;
  p.Open([&bowl](ItemAction& a) {
    a.actionType = itemActionType::chocolateBowl;
    SceneObject* child = SceneObject::Create("Chocolate", a.gameObject());
    bowl = ToolWorld::AnimatorWith(child, {"Melt"});
    bowl->SetEnabled(false);
  });
  p.Tap();
  p.Tap();
  p.Tap();
  EXPECT_EQ(p.w.rec().Count("NextPhase ChocolateBowl"), 3);
  EXPECT_TRUE(bowl->enabled());
  EXPECT_EQ(p.prop->animator.get(), bowl.get());
}

// A shaping tap clears bEnabled, and the loop sets it again in the scene's place. The number in
// the message goes up by one per accepted tap, from 1 to 3.
TEST(ItemAction, DimSumShapingCountsTapsWhenTheSceneReopensTheProp) {
  PropWorld p;
  p.Open([](ItemAction& a) { a.actionType = itemActionType::shapeDimSum; });
  for (int i = 0; i < 3; ++i) {
    p.Tap();
    p.prop->bEnabled = true;
  }
  EXPECT_EQ(p.w.rec().Texts(),
            (std::vector<std::string>{"ShapeDimSum 1", "ShapeDimSum 2", "ShapeDimSum 3"}));
}

// The phase counts taps, but only the first three are reported. The fourth raises it to 4 in
// silence, which is what lets the next drag count as step 5. The message spelling is compared
// exactly as it is sent.
TEST(ItemAction, ASpringRollTakesThreeTapsASilentFourthAndThenADrag) {
  PropWorld p;
  p.Open([](ItemAction& a) { a.actionType = itemActionType::shapeSpringRolls; });
  // A drag before the fourth tap sends nothing (its press is closed off here, or it would
  // count as a tap).
  p.prop->bEnabled = false;
  p.w.finger.Drag(kProp, kProp + Vector3(0, 0.5f, 0), 5);
  EXPECT_TRUE(p.w.rec().entries.empty());
  p.prop->bEnabled = true;
  for (int i = 0; i < 4; ++i) {
    p.Tap();
    p.prop->bEnabled = true;
  }
  EXPECT_EQ(p.prop->phase, 4);
  EXPECT_EQ(p.w.rec().Texts(), (std::vector<std::string>{"ShapeSprinRolls 1", "ShapeSprinRolls 2",
                                                         "ShapeSprinRolls 3"}));
  p.prop->bEnabled = false;  // the drag does not look at it
  p.w.finger.Drag(kProp, kProp + Vector3(0, 0.5f, 0), 5);
  EXPECT_EQ(p.w.rec().Texts().back(), "ShapeSprinRolls 5");
  EXPECT_EQ(p.prop->phase, 5);
  EXPECT_FALSE(p.prop->bEnabled);
}

// Each tap plays the next state, P1 to P4, and closes the prop for half a second. After the fourth
// the prop slides and shrinks, then reports the end and is disabled together with its touch
// target.
TEST(ItemAction, TheFillingPlaysFourStatesThenSlidesBackShrinksAndReportsEnd) {
  PropWorld p;
  Ref<SceneObject> shelf;
  p.Open([&shelf](ItemAction& a) {
    a.actionType = itemActionType::fill;
    a.gameObject()->AddComponent<RaycastTarget>();
    ToolWorld::AnimatorWith(a.gameObject(), {"P1", "P2", "P3", "P4"});
  });
  shelf = p.w.Find("Shelf");
  EXPECT_EQ(p.prop->EndPos.get(), &shelf->transform());
  // The shelf stands at y 1 and the prop at world 0, so the local start is y -1. Taking 20 from it
  // gives -21, the height where the slide is expected to end.
  EXPECT_EQ(p.prop->StartPos, Vector3(0, -1, 0) - Vector3(0, 20, 0));
  Vector3 scale = p.prop->transform().localScale;
  for (int i = 1; i <= 4; ++i) {
    p.Tap();
    EXPECT_TRUE(p.prop->animator->GetCurrentAnimatorStateInfo(0).IsName("P" + std::to_string(i)));
    EXPECT_FALSE(p.prop->bEnabled);
    // The prop is still closed from the tap before, so this one must leave the phase at i.
    p.Tap();  // within the 0.5 s: ignored
    EXPECT_EQ(p.prop->makeSweetDumplingsPhase, i);
    p.w.Run(0.5f);
  }
  p.w.Run(0.4f);  // 0.5 s after the fourth, then the 0.5 s slide
  EXPECT_FALSE(p.w.rec().Has("NextPhase End"));
  // About 0.9 s have passed since the fourth tap, short of the full second for wait and slide.
  // Another 0.7 s goes well beyond it.
  p.w.Run(0.7f);
  EXPECT_TRUE(p.w.rec().Has("NextPhase End"));
  EXPECT_NEAR(p.prop->transform().localPosition.y, -21, 1e-3f);
  EXPECT_NEAR(p.prop->transform().localScale.x, scale.x * 0.6f, 1e-4f);
  EXPECT_FALSE(p.prop->enabled());
  EXPECT_FALSE(p.prop->GetComponent<RaycastTarget>()->enabled());
}

// Follows the dish in order: the tap releases the pieces, they change parent to the pot, they are
// frozen there, and the dish leaves. The checks depend on this order, because the dish's fields
// can no longer be read once it is destroyed.
TEST(DishFruits, TheDishTipsItsPiecesIntoThePotAndFliesBackAndAway) {
  PropWorld p;
  Ref<DishFruits> dish;
  Ref<SceneObject> pot;
  Ref<SceneObject> holder;
  std::vector<Ref<Rigidbody2D>> bodies;
  p.Open([&](ItemAction& a) {
    a.gamePhaseState = "DishFruits";
    pot = ToolsFixture::Point("Pot", nullptr, Vector3(0, -3, 0));
    dish = a.gameObject()->AddComponent<DishFruits>();
    dish->EndPosition = &ToolsFixture::Point("TipPoint", nullptr, Vector3(0, -1, 0))->transform();
    dish->EndParent = &pot->transform();
    dish->animDish = ToolWorld::AnimatorWith(a.gameObject(), {"DishFruit"});
    dish->colliderDish = a.GetComponent<BoxCollider2D>();
    holder = SceneObject::Create("Pieces", a.gameObject());
    // The three pieces lie at x -0.3, 0 and 0.3. They start kinematic with their colliders off, so
    // they stay on the dish until the tap makes them dynamic.
    for (int i = 0; i < 3; ++i) {
      SceneObject* piece = ToolsFixture::Point("Piece" + std::to_string(i), holder.get(),
                                               Vector3(-0.3f + 0.3f * i, 0, 0));
      auto* col = piece->AddComponent<CircleCollider2D>();
      col->SetEnabled(false);
      auto* rb = piece->AddComponent<Rigidbody2D>();
      rb->bodyType = RigidbodyType2D::Kinematic;
      bodies.push_back(rb);
      dish->collidersDishContent.push_back(col);
    }
  });
  Vector3 start = dish->transform().position();
  EXPECT_EQ(dish->StartPos, start);
  p.Tap();
  EXPECT_FALSE(p.prop->enabled());
  EXPECT_TRUE(p.Played("InsertFruit"));
  EXPECT_TRUE(dish->animDish->GetCurrentAnimatorStateInfo(0).IsName("DishFruit"));
  for (auto& b : bodies) EXPECT_EQ(b->bodyType, RigidbodyType2D::Dynamic);
  p.w.Run(1.1f);
  EXPECT_EQ(holder->parent(), pot.get());
  p.w.Run(3.0f);
  EXPECT_TRUE(p.w.rec().Has("NextPhase InsertFruitsEnd"));
  // The message must carry the same time as the first recorded entry, so nothing was reported
  // earlier than the end of the pouring.
  EXPECT_NEAR(p.w.rec().TimeOf("NextPhase InsertFruitsEnd") - p.w.rec().entries[0].time, 0, 1e-6f);
  // The landed pieces are kinematic again with zero velocity, so physics no longer moves them in
  // the pot.
  for (auto& b : bodies) {
    EXPECT_EQ(b->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(b->velocity, Vector2(0, 0));
  }
  EXPECT_FALSE(dish->colliderDish->enabled());
  p.w.Run(1.0f);
  EXPECT_TRUE(dish);  // still flying back (1.25 s)
  p.w.Run(0.6f);
  // The reference itself turns false when the component is destroyed, which makes it the test for
  // the dish being gone.
  EXPECT_FALSE(dish);
}

}  // namespace

}  // namespace wok
