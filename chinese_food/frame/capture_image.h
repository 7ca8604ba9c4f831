#pragma once

#include <memory>

#include "engine/engine.h"

namespace gb {
class Camera;
class Canvas;
class RawImage;
class RectTransform;
class Texture2D;
struct Rect;
}  // namespace gb

namespace wok {

// Takes the pictures of a finished meal or a written fortune message from the capture layer
// that only the second camera sees, and offers the gallery save.
class CaptureImage : public gb::Component {
  GB_CLASS(CaptureImage, gb::Component)
 public:
  static constexpr int kMealWidth = 963;
  static constexpr int kMealHeight = 939;

  gb::Ref<gb::Camera> camera2;
  gb::Ref<gb::Canvas> canvas2;
  gb::Ref<gb::RectTransform> SC_ImageRect;
  gb::Ref<gb::RawImage> savedImg;
  std::shared_ptr<gb::Texture2D> _Texture;

  void ScreenshotMeal();
  void ScreenshotFortuneCookiesMessage();
  void btnSaveCick();
  void CaptureScreenForGallery();
  void SaveImage();

  gb::Sequence CScreenshotMeal();
  gb::Sequence CScreenshotFortuneCookiesMessage();

  // Renders camera2 and cuts width x height pixels at (x, y) of its target into a new texture.
  std::shared_ptr<gb::Texture2D> Capture(float x, float y, int width, int height);
};

}  // namespace wok
