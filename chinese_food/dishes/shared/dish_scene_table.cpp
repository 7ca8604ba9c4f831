#include "chinese_food/dishes/shared/dish_scene_table.h"

namespace wok {

namespace {

DishSceneRow Row(const char* scene, const char* controller, const char* next,
                 std::vector<float> firstWaits, std::optional<float> secondWait,
                 std::vector<std::string> loopingSounds) {
  DishSceneRow r;
  r.scene = scene;
  r.controller = controller;
  r.next = next;
  r.firstWaits = std::move(firstWaits);
  r.secondWait = secondWait;
  r.loopingSounds = std::move(loopingSounds);
  return r;
}

// The eating scenes: the stage's own opening waits and sounds.
DishSceneRow Eating(const char* scene, const char* controller) {
  DishSceneRow r = Row(scene, controller, "SelectMiniGame", {0.7f}, 0.3f, {"TimerSound"});
  r.eatingStage = true;
  return r;
}

// Spring-roll making scenes: clicks come back after 1 s of real time, the back-key action
// with the curtain, the ready step only shows hint 0.
DishSceneRow Unblocking(DishSceneRow r) {
  r.unblockAfterRealTime = 1.0f;
  r.backKeyWithCurtain = true;
  return r;
}

std::vector<DishSceneRow> Build() {
  std::vector<DishSceneRow> t;
  t.push_back(Row("NoodlesMakingMachine", "NoodlesMakingMachine", "BoilNoodles", {0.1f, 0.9f}, 1.0f,
                  {"MachineOnSound"}));
  // Its ready step also lets every drag item move: the gate outlives the scene before.
  DishSceneRow boil =
      Row("BoilNoodles", "BoilNoodlesScene", "CookNoodles", {0.5f}, 0.3f, {"FryingSound"});
  boil.readyGate = -1;
  t.push_back(boil);
  DishSceneRow cook = Row("CookNoodles", "CookNoodlesScene", "EatNoodles", {0.1f, 0.1f}, 0.1f,
                          {"FryingSound", "FryingSound2"});
  cook.readyGate = -1;
  cook.readyStopOnExit = {"MixerSound"};
  cook.leaveGate = -1;
  t.push_back(cook);
  t.push_back(Eating("EatNoodles", "EatNoodlesScene"));
  DishSceneRow makeDimSum = Row("DimSumMakingMachine", "MakeDimSumScene", "CookDimSum",
                                {0.1f, 0.5f}, 0.5f, {"MachineOnSound"});
  t.push_back(makeDimSum);
  DishSceneRow cookDimSum =
      Row("CookDimSum", "CookDimSumScene", "EatDimSum", {0.1f, 0.5f}, 0.5f, {"FryingSound"});
  cookDimSum.readyGate = 1;
  cookDimSum.readyPickerDrag = false;
  t.push_back(cookDimSum);
  t.push_back(Eating("EatDimSum", "EatDimSum"));
  DishSceneRow mix = Unblocking(Row("SpringRollsMixIngredients", "SpringRollsMixIngredients",
                                    "SpringRollsBakeWrapper", {1.0f}, 1.0f, {}));
  mix.nextAtOnce = true;
  t.push_back(mix);
  DishSceneRow bake = Unblocking(
      Row("SpringRollsBakeWrapper", "SpringRollsBakeWrapper", "MakeSpringRolls", {1.0f}, 1.0f, {}));
  bake.loadNextLogs = false;
  bake.readyHint = false;  // the hint waits for the ladle's flight
  t.push_back(bake);
  DishSceneRow make =
      Row("MakeSpringRolls", "MakeSpringRollsScene", "FrySpringRolls", {0.1f}, 0.1f, {});
  make.loadNextLogs = false;
  t.push_back(make);
  DishSceneRow fry = Unblocking(
      Row("FrySpringRolls", "FrySpringRollsScene", "EatSpringRolls", {1.0f}, std::nullopt, {}));
  fry.waitUntilUnpaused = true;
  // Yes and Next stop the fryer's sounds, or a running fryer would loop on through the scenes
  // after.
  fry.loopingSounds = {"FryingSound", "FryingSound2"};
  fry.leaveGate = -1;
  t.push_back(fry);
  t.push_back(Eating("EatSpringRolls", "EatSpringRolls"));

  DishSceneRow dough = Row("SweetDumplingsDough", "SweetDumplingsDoughScene", "MakeSweetDumplings",
                           {0.1f}, 0.1f, {});
  dough.leaveGate = -1;
  t.push_back(dough);
  DishSceneRow shape =
      Row("MakeSweetDumplings", "MakeSweetDumplingsScene", "SugarGlaze", {0.1f}, 0.1f, {});
  shape.leaveGate = -1;
  t.push_back(shape);
  DishSceneRow glaze =
      Row("SugarGlaze", "SweetDumplingsSugarGlazeScene", "CookSweetDumplings", {1.0f}, 1.0f, {});
  glaze.loadNextLogs = false;
  t.push_back(glaze);
  t.push_back(Row("CookSweetDumplings", "CookSweetDumplingsScene", "EatSweetDumplings", {0.5f},
                  0.3f, {"FryingSound"}));
  DishSceneRow eat = Eating("EatSweetDumplings", "EatSweetDumplingsScene");
  eat.eatingBackKey = "ButtonBackClicked";
  eat.pausePopUp = true;
  eat.tapToEatHiddenFirst = true;
  eat.winLogs = false;
  t.push_back(eat);

  // The fortune-cookie chain's chocolate and decoration scenes.
  DishSceneRow melt = Row("MeltChocolate", "MeltChocolateScene", "DecorateFortuneCookie",
                          {0.1f, 0.1f}, 0.3f, {"FryingSound"});
  melt.leaveGate = -1;
  melt.loadNextLogs = false;
  t.push_back(melt);
  // Its opening, Next and the way to the eating round are the controller's own.
  t.push_back(Row("DecorateFortuneCookie", "FortuneCookieDecorationScene", "EatFortuneCookie", {},
                  std::nullopt, {}));
  // Home stops the tutorial pointer first (the scene's own); Yes lets every drag item move.
  DishSceneRow message = Row("WriteFortuneCookieMessage", "WriteFortuneCookieMessageScene",
                             "BakeFortuneCookies", {1.0f}, std::nullopt, {});
  message.leaveGate = -1;
  t.push_back(message);
  DishSceneRow eatCookie = Eating("EatFortuneCookie", "EatFortuneCookieScene");
  eatCookie.eatingBackKey = "ButtonBackClicked";
  eatCookie.pausePopUp = true;
  t.push_back(eatCookie);

  DishSceneRow batter = Unblocking(Row("FortuneCookieMixIngredients", "FortuneCookieMixIngredients",
                                       "StretchAndCutDough", {1.0f}, 1.0f, {}));
  batter.nextAtOnce = true;
  t.push_back(batter);
  // The back-key action comes with the hint, a second after the curtain.
  // Nothing else leads to the message paper, so the rolling hands on to it.
  DishSceneRow stretch = Row("StretchAndCutDough", "FortuneCookieStretchAndCutDough",
                             "WriteFortuneCookieMessage", {1.0f}, 1.0f, {});
  stretch.unblockAfterRealTime = 1.0f;
  stretch.nextAtOnce = true;
  t.push_back(stretch);
  // Yes stops the oven's hum, or leaving while the cookies bake would loop it on through the
  // scenes after.
  DishSceneRow bakeCookies = Row("BakeFortuneCookies", "FortuneCookieBake", "MakeFortuneCookies",
                                 {1.0f}, std::nullopt, {"MachineOnSound"});
  bakeCookies.loadNextLogs = false;
  t.push_back(bakeCookies);
  DishSceneRow fold =
      Row("MakeFortuneCookies", "MakeFortuneCookies", "MeltChocolate", {0.1f}, 0.5f, {});
  fold.loadNextLogs = false;
  t.push_back(fold);
  return t;
}

}  // namespace

const std::vector<DishSceneRow>& DishSceneTable::Rows() {
  static const std::vector<DishSceneRow> rows = Build();
  return rows;
}

const DishSceneRow* DishSceneTable::Find(std::string_view scene) {
  for (const auto& r : Rows())
    if (r.scene == scene) return &r;
  return nullptr;
}

}  // namespace wok
