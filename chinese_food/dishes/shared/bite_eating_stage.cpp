/*
 * Carries a meal from picture to last bite. `Prepare` chooses the picture and starts
 * `CreateTexture`, which builds the mask over several waits. After that `Update` cuts a bite for
 * an accepted press, and `TestEnd` counts what is left and either wins or allows the next bite.
 * `bEnableEat` is the gate between them: a bite closes it, and an undecided test opens it again.
 */
#include "chinese_food/dishes/shared/bite_eating_stage.h"

#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace wok {

GB_DEFINE_CLASS(BiteEatingStage) {
  GB_FIELD(activePixelsCount);
  GB_FIELD(alphaLimit);
  GB_FIELD(biteTexSize);
  GB_FIELD(biteHalfTexSize);
  GB_FIELD(eatTexSize);
  GB_FIELD(screenScale);
  GB_FIELD(pL);
  GB_FIELD(pR);
  GB_FIELD(pB);
  GB_FIELD(pT);
  m.Method("CalculatePixelsRect", &BiteEatingStage::CalculatePixelsRect);
  m.Method("CreateTexture", &BiteEatingStage::CreateTexture);
  m.Method("TestEnd", &BiteEatingStage::TestEnd);
}

namespace {
std::shared_ptr<gb::Texture2D> PictureOf(const std::shared_ptr<gb::Sprite>& s) {
  return s ? s->texture() : nullptr;
}
}  // namespace

std::shared_ptr<gb::Sprite> BiteEatingStage::Meal() const {
  return GameData::FinishedMealSprite;
}

void BiteEatingStage::Prepare() {
  std::shared_ptr<gb::Texture2D> meal = PictureOf(Meal());
  // With neither a meal nor a test sprite the texture is null: `CreateTexture` then logs an error
  // and makes no mask, and without a mask `Update` takes no bites.
  if (!meal) meal = PictureOf(testSprite);
  if (gb::RawImage* picture = Picture()) picture->texture = meal;
  StartCoroutine("CreateTexture");
}

gb::Sequence BiteEatingStage::LeadToTapToEat() {
  co_return;
}

void BiteEatingStage::OnEatingStarted() {
  Tutorial::Show(0);
}

void BiteEatingStage::OnWinShown() {
  if (gb::RawImage* picture = Picture()) picture->SetEnabled(false);
}

void BiteEatingStage::CalculatePixelsRect() {
  gb::Camera* cam = gb::Camera::main();
  gb::RectTransform* rt = PictureRect();
  // No canvas counts as scale 1 and no camera as the whole screen, but `PictureRect` has to return
  // a rectangle.
  BiteMask::CalculatePixelsRect(canvas ? canvas->scaleFactor : 1, rt->rect(),
                                rt->anchoredPosition(),
                                cam ? cam->pixelWidth() : gb::Screen::width(),
                                cam ? cam->pixelHeight() : gb::Screen::height());
}

gb::Sequence BiteEatingStage::CreateTexture() {
  CalculatePixelsRect();
  co_await gb::WaitForSeconds{0.1f};
  gb::RawImage* image = Picture();
  auto picture = image ? std::dynamic_pointer_cast<gb::Texture2D>(image->texture) : nullptr;
  if (!picture) {
    gb::Debug::LogError(GetClass().name() + ": no picture to eat");
    co_return;
  }
  // The order matters: `AlphaScale` is given the size of the mask made here, and `HardenEdge`
  // reads back what `LoadMask` wrote. The waits add up to 0.6 seconds before the picture is drawn
  // through the mask.
  MakeMask(picture->width(), picture->height());
  co_await gb::WaitForSeconds{0.1f};
  AlphaScale(*picture, maskWidth(), maskHeight());
  co_await gb::WaitForSeconds{0.1f};
  LoadMask();
  co_await gb::WaitForSeconds{0.1f};
  HardenEdge();
  co_await gb::WaitForSeconds{0.2f};
  AttachTo(*image);
}

void BiteEatingStage::Update() {
  if (!BitesAllowed() || !bEnableEat || GlobalVariables_wok::bPauseGame ||
      !gb::Input::GetMouseButtonDown(0))
    return;
  Tutorial::Stop();
  gb::Vector3 pointer = gb::Input::mousePosition();
  int a = 0;
  int b = 0;
  bool inside = TapInMask({pointer.x, pointer.y}, a, b);
  // Called even when the press is outside the picture or the mask does not exist yet; `TapInMask`
  // fills `a` and `b` either way.
  OnPress(a, b);
  if (!texCopy || !inside) return;
  FrameCalls::StopAndPlaySound("EatSound");
  bEnableEat = false;
  Bite(a, b);
  StartCoroutine("TestEnd");
}

gb::Sequence BiteEatingStage::TestEnd() {
  bEnableEat = false;
  FrameCalls::StopAndPlaySound("EatSound");
  co_await gb::WaitForSeconds{0.3f};
  int food = CountFood();
  // A test that ends after the round has ended decides nothing.
  if (bRoundOver) co_return;
  if (LessThanTwoPercentLeft(food)) {
    Win();
  } else {
    SetEatEnabled(true);
  }
}

}  // namespace wok
