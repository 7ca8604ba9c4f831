// "SugarGlaze": the sugar tray in the middle of the table, the four dumplings on a board below it.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/sweet_dumplings/scenes/coated_dumpling.h"
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_sugar.h"
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_sugar_glaze_scene.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/ui/image.h"

namespace wok {

// The four SweetDumplingsSugar components built here share one set of limit markers; they do the
// dragging themselves and report a finished coat to the scene component on the camera.
void BuildSugarGlaze() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<SweetDumplingsSugarGlazeScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->sweetsColors = PickerPages::Colors("SweetDumplingsGlazeColors");

  Prop("Table", s.kitchen, {0, -200}, {1080, 1500}, {0.72f, 0.52f, 0.32f, 1});
  gb::SceneObject* tray =
      Prop("SugarTray", s.kitchen, {0, 260}, {820, 620}, {0.62f, 0.45f, 0.28f, 1})->gameObject();
  Prop("Sugar", tray, {0, 0}, {760, 560}, {0.99f, 0.98f, 0.94f, 1});
  // The tray's corners for the dumpling's centre, a dumpling's radius inside its sugar.
  gb::Transform* trayTopLeft = &Marker("TrayLimitTopLeft", s.kitchen, {-295, 490})->transform();
  gb::Transform* trayBottomRight =
      &Marker("TrayLimitBottomRight", s.kitchen, {295, 30})->transform();
  // These two bound only the height of a dumpling that has not reached the sugar: the top one is
  // level with the tray's upper limit, the bottom one 80 below the dumplings' row at -560.
  gb::Transform* top = &Marker("TopMovementLimit", s.kitchen, {0, 490})->transform();
  gb::Transform* bottom = &Marker("BotMovementLimit", s.kitchen, {0, -640})->transform();

  gb::SceneObject* board =
      Prop("Board", s.kitchen, {0, -560}, {980, 280}, {0.85f, 0.68f, 0.45f, 1})->gameObject();
  for (int i = 0; i < 4; ++i) {
    gb::Image* coat = nullptr;
    // Centres fall at -360, -120, 120 and 360 across the board. The coat image comes back through
    // the last argument, and OnDrag later raises its alpha.
    gb::Image* d =
        CoatedDumpling("SD" + std::to_string(i + 1), board, {-360.0f + 240 * i, 0}, false, &coat);
    ctl->sweetDumplingsImgs.push_back(d);
    auto* sugar = d->gameObject()->AddComponent<SweetDumplingsSugar>();
    sugar->TopMovementLimit = top;
    sugar->BotMovementLimit = bottom;
    sugar->TrayLimitTopLeft = trayTopLeft;
    sugar->TrayLimitBottomRight = trayBottomRight;
    // One holder for all four: a dumpling lying under it makes OnBeginDrag refuse the others.
    sugar->ActiveItemHolder = &s.holder->transform();
    sugar->sugar = coat;
  }

  // The second path is the rubbing stroke, which OnDrag asks for as step 1.
  TutorialHand(s, {{{-360, -560}, {0, 260}}, {{-120, 260}, {120, 260}}});
}

}  // namespace wok
