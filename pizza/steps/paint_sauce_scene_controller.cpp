/*
 * Builds the painting canvas from the shaped dough and passes the result to the manager. Start
 * clears the sauce flag, sets the stroke hook and prepares the canvas; a committed stroke then
 * raises the flag, while BowlDragged decides when painting is allowed. tempFunc2 reads the flag to
 * choose the surface to store. tempFunc only loads the next scene, so the result has to be stored
 * before it is called.
 */
#include "pizza/steps/paint_sauce_scene_controller.h"

#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "painting/daub_canvas.h"
#include "painting/paint_demo_controller.h"
#include "painting/paint_undo_manager.h"
#include "painting/paint_utils.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/transition_overlay.h"
#include "pizza/steps/bowl_with_sauce_paint.h"
#include "pizza/steps/paint_tutorial.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(PaintSauceSceneController) {
  m.Method("InitShapeAndDough", &PaintSauceSceneController::InitShapeAndDough);
  m.Method("tempFunc2", &PaintSauceSceneController::tempFunc2);
  m.Method("tempFunc", &PaintSauceSceneController::tempFunc);
  m.Method("BtnPaintPressed", &PaintSauceSceneController::BtnPaintPressed);
  m.Method("GoBack", &PaintSauceSceneController::GoBack);
  GB_FIELD(btnPaintPressed);
  GB_FIELD(tutorialsEnabled);
}

namespace {

// Every committed sauce stroke marks the pizza as sauced.
void SauceCommitted() {
  if (GameMenager_crust* manager = Manager()) manager->pizza.putSauceOnPizza = true;
}

// The canvas paints only while the sauce bowl is dragged.
bool BowlDragged() {
  // The gate is a plain function with no object of its own, so it finds the step through the main
  // camera on every call. A missing step or bowl means no painting.
  auto* step = OnMainCamera<PaintSauceSceneController>();
  auto* bowl = step ? On<bowlWithSaucePaint>(step->btnSauce) : nullptr;
  return bowl && bowl->draging;
}

void Tint(SceneObject* o, Color color) {
  if (auto* image = o ? o->GetComponent<Image>() : nullptr) image->color = color;
}

}  // namespace

void PaintSauceSceneController::Start() {
  GameMenager_crust* manager = Manager();
  if (manager && !manager->TutorialEnabledOnPaintScene) {
    tutorialsEnabled = false;
    // The hint reads this flag once, as a wait begins, so clearing it later does not end a wait
    // already running.
    if (auto* hint = On<PaintTutorial>(tutorial)) hint->tuorialInThisSceneEnabled = false;
  }
  if (manager) {
    manager->pizza.putSauceOnPizza = false;
    manager->indexOfScene = kBuildIndex;
  }
  PlayTransitionOverlay("TransitionHide");
  DaubCanvas::PaintUndoManager::SetStrokeCommittedHook(&SauceCommitted);
  InitShapeAndDough();
  // Cleared last, after the check at the top has used it: the next visit gets no hint unless the
  // flag is set again.
  if (manager) manager->TutorialEnabledOnPaintScene = false;
}

void PaintSauceSceneController::Update() {
  // A mouse button counts as a touch. Besides resetting the count, either one hides the hand.
  if (Input::touchCount() == 0 && !Input::GetMouseButton(0)) return;
  if (auto* hint = On<PaintTutorial>(tutorial)) {
    hint->counter = 0;
    if (auto* image = tutorial->GetComponent<Image>()) image->SetEnabled(false);
  }
}

void PaintSauceSceneController::InitShapeAndDough() {
  GameMenager_crust* manager = Manager();
  if (!manager) return;
  if (auto* image = On<Image>(picturePaint)) image->sprite = manager->ShapeMask;
  // The mask is converted twice: `tex2` goes to the canvas and the paint controller, while `tex`
  // is kept aside as the result for an unpainted pizza.
  tex = DaubCanvas::PaintUtils::ConvertSpriteToTexture2D(manager->ShapeMask);
  tex2 = DaubCanvas::PaintUtils::ConvertSpriteToTexture2D(manager->ShapeMask);
  if (paintController) {
    paintController->paintSurface = tex2;
    paintController->unreadableTex2D = tex2;
  }
  if (!CanvasMachine) return;
  const Color dough = manager->pizza.dough.color;
  if (auto* raw = CanvasMachine->GetComponent<RawImage>()) {
    raw->texture = tex2;
    // The dough colour is a tint on the image and on the frame's parent, not part of the texture,
    // so a new colour needs this method to run again.
    raw->color = dough;
  }
  if (SceneObject* frame = CanvasMachine->parent()) {
    if (auto* image = frame->GetComponent<Image>()) image->sprite = manager->mask;
    Tint(frame->parent(), dough);
  }
  // The canvas takes the plain shape; painting stays off until the first bowl drag.
  if (auto* canvas = CanvasMachine->GetComponent<DaubCanvas::DaubCanvas>()) {
    canvas->paintGate = &BowlDragged;
    canvas->SetDrawingTexture(tex2);
    canvas->InitializeEverything();
    canvas->SetDrawingTexture(tex2);
  }
}

void PaintSauceSceneController::tempFunc2() {
  GameMenager_crust* manager = Manager();
  if (!manager) return;
  auto* canvas = CanvasMachine ? CanvasMachine->GetComponent<DaubCanvas::DaubCanvas>() : nullptr;
  // The painted texture is taken only with both sauce and a canvas; if either is missing, the
  // plain shape is stored.
  manager->textura = manager->pizza.putSauceOnPizza && canvas ? canvas->tex : tex;
  Vector2 size;
  if (auto* rect = drawPicture ? drawPicture->GetComponent<RectTransform>() : nullptr)
    size = rect->sizeDelta();
  manager->CreateSpriteFromPaintTexture(size.x, size.y);
  if (auto* image = On<Image>(picture)) image->sprite = manager->sprite;
}

void PaintSauceSceneController::tempFunc() {
  SceneManager::LoadScene("CheesesAndToppings");
}

void PaintSauceSceneController::BtnPaintPressed() {
  btnPaintPressed = true;
  // Only the Button component is switched off. The object stays active because it also carries the
  // bowl script that is being dragged.
  if (auto* button = On<Button>(btnSauce)) button->SetEnabled(false);
  Debug::Log("PREESSED");
}

void PaintSauceSceneController::GoBack() {
  if (SoundManager_crust* sound = SoundManager_crust::Instance()) sound->Play_ButtonClick();
  SceneManager::LoadScene("MakeSauce");
}

}  // namespace pizza
