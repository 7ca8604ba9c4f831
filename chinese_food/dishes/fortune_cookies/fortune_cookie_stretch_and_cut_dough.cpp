#include "chinese_food/dishes/fortune_cookies/fortune_cookie_stretch_and_cut_dough.h"

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/raw_dough_cut.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(FortuneCookieStretchAndCutDough) {
  GB_FIELD(cutCount);
}

void FortuneCookieStretchAndCutDough::CutDough(Transform* target) {
  FrameCalls::StopTutorial();
  if (target && doughPiecePrefab) {
    SceneObject* piece = Instantiate(doughPiecePrefab.get(), target->gameObject(), false);
    if (piece) {
      piece->SetActive(true);
      piece->transform().localScale = Vector3::one();
      piece->transform().localPosition = Vector3::zero();
      if (SceneObject* cut = piece->FindChild("DoughCut")) {
        if (auto* dough = cut->GetComponent<RawDoughCut>()) {
          SceneObject* top = SceneObject::Find("Canvas/TopMovementLimit");
          SceneObject* bot = SceneObject::Find("Canvas/BotMovementLimit");
          dough->TopMovementLimit = top ? &top->transform() : nullptr;
          dough->BotMovementLimit = bot ? &bot->transform() : nullptr;
          dough->TestTopMovementLimit = &cut->transform();
          dough->TestBotMovementLimit = &cut->transform();
          dough->TargetPoint = trayPoints;
        }
        if (auto* img = cut->GetComponent<Image>()) img->color = doughColor;
      }
    }
  }
  ++cutCount;
  FrameCalls::PlaySound("CutDoughSound");
  if (cutCount == 4) {
    FrameCalls::PlaySound("ActionCompleted");
    if (tray) tray->SetActive(true);
    FrameCalls::ShowTutorial(2);
  } else {
    DragItem::OneItemEnabledNo = -1;
  }
}

}  // namespace wok
