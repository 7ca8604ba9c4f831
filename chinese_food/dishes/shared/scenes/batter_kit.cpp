/*
 * Builds the mixing bowl and the rack of tools for a batter scene and hooks them up to its
 * controller. MakeBatterBowl comes first, because the markers in the BatterBowl it returns limit
 * the tools that MakeMixerRack creates. Object names are part of the wiring: the bowl's clips
 * reach the poured ingredients by path, so a renamed object would no longer be animated.
 */
#include "chinese_food/dishes/shared/scenes/batter_kit.h"

#include <string>

#include "chinese_food/dishes/shared/batter_scene.h"
#include "chinese_food/frame/mixer.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

namespace wok::kit {

namespace {

// A mixing tool on the rack, dragged into the bowl's rectangle.
Mixer* Tool(const std::string& name, gb::SceneObject* rack, gb::Vector2 pos, gb::Color color,
            const DishScreen& s, const BatterBowl& b) {
  gb::SceneObject* tool = Prop(name, rack, pos, {120, 380}, color)->gameObject();
  auto* m = tool->AddComponent<Mixer>();
  // The point tested against the bowl lies 150 below the tool's origin, towards its lower end, not
  // where the finger holds it.
  m->TestPoint = &Marker("TestPoint", tool, {0, -150})->transform();
  m->LimitTopLeft = &b.topLeft->transform();
  m->LimitBotomRight = &b.bottomRight->transform();
  m->ParentActiveItem = &s.holder->transform();
  // A tool pulled on upwards stays in the bowl and goes on mixing.
  m->TestTopMovementLimit = m->TestPoint;
  m->TopMovementLimit = &b.top->transform();
  m->DragRotation = 15;
  return m;
}

// Scales an ingredient from nothing to full size in 2 s. The path starts at the object that
// carries the bowl's animator, and its last part must match the name given in MakeBatterBowl.
std::shared_ptr<gb::AnimationClip> Grow(const char* name, const char* path) {
  return gb::AnimationClipBuilder(name, 2)
      .Scale({{0, {0, 0, 1}}, {2, {1, 1, 1}}}, std::string("MixIngredientdHolder/") + path)
      .Build();
}

}  // namespace

// Turns to the angle in 0.4 s, holds it, and turns back in the last 0.4 s. With length 2 and angle
// 30 it stays at 30 from 0.4 to 1.6 s. The length must be over 0.8 for the keys to stay in order.
std::shared_ptr<gb::AnimationClip> Tilt(const char* name, float length, float angle) {
  return gb::AnimationClipBuilder(name, length)
      .RotationZ({{0, 0}, {0.4f, angle}, {length - 0.4f, angle}, {length, 0}})
      .Build();
}

BatterBowl MakeBatterBowl(BatterScene* ctl, const DishScreen& s, gb::Vector2 pos, gb::Color batter,
                          bool sugar) {
  BatterBowl b;
  gb::SceneObject* holder = gb::kit::UIRect("BowlHolder", s.kitchen, pos, {640, 420});
  gb::SceneObject* anim = gb::kit::UIRect("BowlAnimationHolder", holder, {0, 0}, {640, 420});
  b.bowl = Prop("Bowl", anim, {0, 0}, {640, 420}, {0.85f, 0.9f, 0.95f, 1}, true)->gameObject();
  Prop("BowlInside", anim, {0, 40}, {540, 300}, {0.7f, 0.78f, 0.86f, 1}, true);
  gb::SceneObject* poured = gb::kit::UIRect("MixIngredientdHolder", anim, {0, 40}, {540, 300});
  ctl->MixIngredientdHolder = &poured->transform();
  gb::Image* water = Prop("Water", poured, {0, 0}, {500, 260}, {0.55f, 0.78f, 0.98f, 0.9f}, true);
  // Scale 0 in x and y keeps the ingredient invisible until its clip makes it grow; the flour and
  // sugar heaps start the same way.
  water->transform().localScale = {0, 0, 1};
  gb::Image* flour = Prop("FlourHeap", poured, {0, 20}, {300, 160}, gb::Color::white(), true);
  flour->transform().localScale = {0, 0, 1};
  if (sugar) {
    gb::Image* heap = Prop("SugarHeap", poured, {90, -30}, {200, 110}, {1, 0.98f, 0.9f, 1}, true);
    heap->transform().localScale = {0, 0, 1};
  }
  gb::SceneObject* dough = gb::kit::UIRect("DoughHolder", anim, {0, 40}, {500, 260});
  ctl->DoughHolder = &dough->transform();
  for (int k = 0; k < 5; ++k) {
    // Falls from 1 to 0.2 over the five sprites, so the dough approaches the batter colour step by
    // step: blue is lowered by 0.2 in the first sprite and by 0.04 in the last.
    float lumps = 1 - 0.2f * k;
    ctl->mixingDoughSprites.push_back(
        CircleArt(250, 130, {batter.r, batter.g - 0.08f * lumps, batter.b - 0.2f * lumps, 1}));
  }
  // Alpha 0 hides the dough at the start, although its first sprite is already set.
  ctl->imgDough = gb::kit::Picture("imgDough", dough, {0, 0}, {500, 260}, {1, 1, 1, 0});
  ctl->imgDough->sprite = ctl->mixingDoughSprites[0];
  // Has the same name as the rack on the canvas, so only the path tells the two apart.
  gb::kit::UIRect("MixerHolder", anim, {0, 0}, {10, 10});
  // The two corners span 520 by 420 and reach 40 below the bowl's lower edge at -210.
  b.topLeft = Marker("BowlTopLeft", anim, {-260, 170});
  b.bottomRight = Marker("BowlBottomRight", anim, {260, -250});
  b.top = Marker("BowlTop", anim, {0, 140});
  std::vector<std::pair<std::string, std::shared_ptr<gb::AnimationClip>>> states = {
      {"Idle", nullptr},
      {"Water", Grow("Water", "Water")},
      {"InsertFlour", Grow("InsertFlour", "FlourHeap")}};
  // The state exists only together with the SugarHeap object, since its clip animates that heap.
  if (sugar) states.push_back({"InsertSugar", Grow("InsertSugar", "SugarHeap")});
  // Swells the whole bowl to 1.1 at 0.3 s and returns it to its normal size at 0.6 s.
  states.push_back(
      {"EndMixing", gb::AnimationClipBuilder("EndMixing", 0.6f)
                        .Scale({{0, {1, 1, 1}}, {0.3f, {1.1f, 1.1f, 1}}, {0.6f, {1, 1, 1}}})
                        .Build()});
  ctl->animBowl = States(anim, states);
  return b;
}

void MakeMixerRack(BatterScene* ctl, const DishScreen& s, const BatterBowl& bowl, gb::Vector2 pos) {
  // On the canvas beside the kitchen, so that its path is "Canvas/MixerHolder".
  gb::SceneObject* rack = gb::kit::UIRect("MixerHolder", s.frame.canvas, pos, {900, 420});
  // Makes the rack the canvas's third child, which sets what it is drawn over and under.
  rack->SetSiblingIndex(2);
  ctl->cgMixerHolder = rack->AddComponent<gb::CanvasGroup>();
  Prop("Rack", rack, {0, -150}, {900, 60}, {0.45f, 0.3f, 0.18f, 1});
  Mixer* whisk = Tool("Whisk", rack, {-220, 0}, {0.75f, 0.75f, 0.78f, 1}, s, bowl);
  Prop("Wires", whisk->gameObject(), {0, -120}, {120, 150}, {0.85f, 0.85f, 0.88f, 1}, true);
  Mixer* hand = Tool("HandMixer", rack, {220, 0}, {0.9f, 0.3f, 0.3f, 1}, s, bowl);
  gb::SceneObject* beaters =
      Prop("Beaters", hand->gameObject(), {0, -140}, {90, 120}, {0.8f, 0.8f, 0.82f, 1})
          ->gameObject();
  // The beaters have an animator of their own, so their swing of 8 degrees each way does not turn
  // the tool itself.
  hand->animMixer = States(beaters, {{"Spin", gb::AnimationClipBuilder("Spin", 0.2f)
                                                  .Loop()
                                                  .RotationZ({{0, -8}, {0.1f, 8}, {0.2f, -8}})
                                                  .Build()}});
  // The hand mixer starts locked: with its Mixer and its animator off it neither works as a tool
  // nor spins. Taps on it go to the click trigger below.
  hand->animMixer->SetEnabled(false);
  hand->SetEnabled(false);
  auto* trigger = hand->gameObject()->AddComponent<gb::EventTrigger>();
  gb::EventTrigger::Entry click;
  click.eventID = gb::EventTriggerType::PointerClick;
  // The handler is found by name on the camera object, so the name must match a method registered
  // there.
  click.callback.AddPersistentListener(s.camera, "LockedItemClick");
  trigger->triggers.push_back(std::move(click));
  Prop("Lock", hand->gameObject(), {50, 140}, {90, 90}, kDark);
}

}  // namespace wok::kit
