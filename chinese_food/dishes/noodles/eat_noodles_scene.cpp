#include "chinese_food/dishes/noodles/eat_noodles_scene.h"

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

GB_DEFINE_CLASS(EatNoodlesScene) {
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
  m.Method("CalculatePixelsRect", &EatNoodlesScene::CalculatePixelsRect);
  m.Method("CreateTexture", &EatNoodlesScene::CreateTexture);
  m.Method("TestEnd", &EatNoodlesScene::TestEnd);
}

namespace {
std::shared_ptr<gb::Texture2D> PictureOf(const std::shared_ptr<gb::Sprite>& s) {
  return s ? s->texture() : nullptr;
}
}  // namespace

void EatNoodlesScene::Prepare() {
  std::shared_ptr<gb::Texture2D> meal = PictureOf(GameData::FinishedMealSprite);
  if (!meal) meal = PictureOf(testSprite);
  if (eatNoodlesImage) eatNoodlesImage->texture = meal;
  StartCoroutine("CreateTexture");
}

// The tap-to-eat pop-up is up from the scene's start.
gb::Sequence EatNoodlesScene::LeadToTapToEat() {
  co_return;
}

void EatNoodlesScene::OnEatingStarted() {
  Tutorial::Show(0);
}

void EatNoodlesScene::OnWinShown() {
  if (eatNoodlesImage) eatNoodlesImage->SetEnabled(false);
}

void EatNoodlesScene::CalculatePixelsRect() {
  gb::Camera* cam = gb::Camera::main();
  BiteMask::CalculatePixelsRect(canvas ? canvas->scaleFactor : 1, eatNoodlesImageRT->rect(),
                                eatNoodlesImageRT->anchoredPosition(),
                                cam ? cam->pixelWidth() : gb::Screen::width(),
                                cam ? cam->pixelHeight() : gb::Screen::height());
}

gb::Sequence EatNoodlesScene::CreateTexture() {
  CalculatePixelsRect();
  co_await gb::WaitForSeconds{0.1f};
  auto picture = std::dynamic_pointer_cast<gb::Texture2D>(eatNoodlesImage->texture);
  if (!picture) {
    gb::Debug::LogError("EatNoodlesScene: no picture to eat");
    co_return;
  }
  MakeMask(picture->width(), picture->height());
  co_await gb::WaitForSeconds{0.1f};
  AlphaScale(*picture, maskWidth(), maskHeight());
  co_await gb::WaitForSeconds{0.1f};
  LoadMask();
  co_await gb::WaitForSeconds{0.1f};
  HardenEdge();
  co_await gb::WaitForSeconds{0.2f};
  AttachTo(*eatNoodlesImage);
}

void EatNoodlesScene::Update() {
  if (!bEnableEat || GlobalVariables_wok::bPauseGame || !gb::Input::GetMouseButtonDown(0)) return;
  Tutorial::Stop();
  gb::Vector3 pointer = gb::Input::mousePosition();
  int a = 0;
  int b = 0;
  if (!texCopy || !TapInMask({pointer.x, pointer.y}, a, b)) return;
  FrameCalls::StopAndPlaySound("EatSound");
  bEnableEat = false;
  Bite(a, b);
  StartCoroutine("TestEnd");
}

gb::Sequence EatNoodlesScene::TestEnd() {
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
