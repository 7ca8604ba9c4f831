#pragma once

#include <memory>

#include "engine/engine.h"

namespace gb {
class Texture2D;
}  // namespace gb

namespace DaubCanvas {
class PaintDemoController;
}  // namespace DaubCanvas

namespace pizza {

// The sauce-painting step ("PaintWithSauce"): the shaped dough is the canvas, and sauce is
// painted under the finger while the sauce bowl is dragged. Leaving the step stores the painted
// surface (or the plain shape) for the later scenes.
class PaintSauceSceneController : public gb::Component {
  GB_CLASS(PaintSauceSceneController, gb::Component)
 public:
  gb::Ref<gb::SceneObject> tutorial;
  gb::Ref<gb::SceneObject> drawPicture;
  gb::Ref<gb::SceneObject> picture;
  gb::Ref<gb::SceneObject> picturePaint;
  gb::Ref<DaubCanvas::PaintDemoController> paintController;
  gb::Ref<gb::SceneObject> CanvasMachine;
  std::shared_ptr<gb::Texture2D> tex;
  std::shared_ptr<gb::Texture2D> tex2;
  bool btnPaintPressed = false;
  gb::Ref<gb::SceneObject> btnSauce;
  bool tutorialsEnabled = true;

  void Start() override;
  // A held touch restarts the painting hint's idle count every frame.
  void Update() override;

  void InitShapeAndDough();
  // Stores the result for the later scenes.
  void tempFunc2();
  void tempFunc();
  void BtnPaintPressed();
  void GoBack();

  static constexpr int kBuildIndex = 4;
};

}  // namespace pizza
