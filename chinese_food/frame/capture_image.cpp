/*
 * Turns the second camera's view into textures: a meal picture of fixed size, a message picture
 * sized by its frame, and the full view for the gallery. The two Screenshot methods start
 * coroutines that switch the capture canvas and camera on, wait, cut the picture with Capture, and
 * leave it in GameData as a sprite and in savedImg as a preview. The canvas and camera stay on
 * afterwards. The save button takes the full view before it calls the host.
 */
#include "chinese_food/frame/capture_image.h"

#include <algorithm>
#include <cmath>

#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

using namespace gb;

namespace wok {

// The two coroutines are listed too, because ScreenshotMeal and ScreenshotFortuneCookiesMessage
// start them by name.
GB_DEFINE_CLASS(CaptureImage) {
  m.Method("ScreenshotMeal", &CaptureImage::ScreenshotMeal);
  m.Method("ScreenshotFortuneCookiesMessage", &CaptureImage::ScreenshotFortuneCookiesMessage);
  m.Method("btnSaveCick", &CaptureImage::btnSaveCick);
  m.Method("CaptureScreenForGallery", &CaptureImage::CaptureScreenForGallery);
  m.Method("SaveImage", &CaptureImage::SaveImage);
  m.Method("CScreenshotMeal", &CaptureImage::CScreenshotMeal);
  m.Method("CScreenshotFortuneCookiesMessage", &CaptureImage::CScreenshotFortuneCookiesMessage);
}

void CaptureImage::ScreenshotMeal() {
  StartCoroutine("CScreenshotMeal");
}

void CaptureImage::ScreenshotFortuneCookiesMessage() {
  StartCoroutine("CScreenshotFortuneCookiesMessage");
}

// The texture returned always has the requested size, even when part of the rectangle lies outside
// the view. It renders on the spot, so it does not depend on the camera's turn in the frame.
std::shared_ptr<Texture2D> CaptureImage::Capture(float x, float y, int width, int height) {
  Camera* cam = Checked(camera2.get(), "camera2");
  int w = cam->pixelWidth();
  int h = cam->pixelHeight();
  auto target = std::make_shared<RenderTexture>(w, h, 32);
  cam->targetTexture = target;
  cam->Render();
  auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::ARGB32, false);
  // A rectangle reaching past the render target is cut down to the part inside it.
  float x0 = std::max(x, 0.0f);
  float y0 = std::max(y, 0.0f);
  float x1 = std::min(x + width, static_cast<float>(w));
  float y1 = std::min(y + height, static_cast<float>(h));
  // Exact comparison works here because max and min hand back an untouched value when nothing is
  // cut. A 963 wide cut centred in a 900 wide view starts at -31.5 and would end at 931.5, so it
  // becomes 0 to 900.
  if (x0 != x || y0 != y || x1 != x + width || y1 != y + height) {
    Debug::LogWarning("CaptureImage: the capture rectangle (" + FloatToString(x) + ", " +
                      FloatToString(y) + ", " + std::to_string(width) + " x " +
                      std::to_string(height) + ") is clamped to the " + std::to_string(w) + " x " +
                      std::to_string(h) + " render target");
  }
  // ReadPixels reads from the active render texture, so the target is made active for the copy and
  // the former one put back.
  auto previous = RenderTexture::active.get();
  RenderTexture::active = target;
  // A rectangle wholly outside the view leaves no area to read, and the copy is skipped.
  if (x1 > x0 && y1 > y0) {
    // The destination offset keeps the visible part at its place in the full picture: for a start
    // at -31.5 it is 31 pixels in.
    texture->ReadPixels(Rect(x0, y0, x1 - x0, y1 - y0), static_cast<int>(x0 - x),
                        static_cast<int>(y0 - y), false);
  }
  texture->Apply();
  RenderTexture::active = previous;
  // Detaches the camera from the temporary target, which would otherwise keep receiving its
  // frames.
  cam->targetTexture = nullptr;
  return texture;
}

Sequence CaptureImage::CScreenshotMeal() {
  if (canvas2) canvas2->gameObject()->SetActive(true);
  if (camera2) camera2->gameObject()->SetActive(true);
  // The picture is taken only after this wait, so the sprite is not there yet when ScreenshotMeal
  // returns.
  co_await WaitForSeconds{0.1f};
  Camera* cam = Checked(camera2.get(), "camera2");
  float w = static_cast<float>(cam->pixelWidth());
  float h = static_cast<float>(cam->pixelHeight());
  float s = canvas2 ? canvas2->scaleFactor : 1;
  float offset = SC_ImageRect ? SC_ImageRect->anchoredPosition().y : 0;
  // Centres the cut, then shifts it by the frame's offset turned into pixels. In a 1080 x 1920
  // view the corner is (58.5, 490.5); an offset of 50 at scale 2 moves it up by 100 to 590.5.
  auto texture = Capture((w - kMealWidth) * 0.5f, (h - kMealHeight) * 0.5f + s * offset, kMealWidth,
                         kMealHeight);
  GameData::FinishedMealSprite =
      Sprite::Create(texture, Rect(0, 0, kMealWidth, kMealHeight), Vector2(0, 0));
  if (savedImg) savedImg->texture = texture;
}

Sequence CaptureImage::CScreenshotFortuneCookiesMessage() {
  if (canvas2) canvas2->gameObject()->SetActive(true);
  if (camera2) camera2->gameObject()->SetActive(true);
  co_await WaitForSeconds{0.1f};
  Camera* cam = Checked(camera2.get(), "camera2");
  // Unlike the meal picture, this one cannot do without the frame, which sets its size.
  RectTransform* frame = Checked(SC_ImageRect.get(), "SC_ImageRect");
  float w = static_cast<float>(cam->pixelWidth());
  float h = static_cast<float>(cam->pixelHeight());
  float s = canvas2 ? canvas2->scaleFactor : 1;
  Rect r = frame->rect();
  Vector3 scale = frame->transform().localScale;
  // Float noise must not push an exact product (400 x 1.2 x 1.5) to the next pixel.
  int tw = static_cast<int>(std::ceil(r.width * s * scale.x - 1e-3f));
  // The frame's own size is unscaled, so both the canvas scale and its local scale are applied:
  // 300 x 1.2 x 1.5 gives 540.
  int th = static_cast<int>(std::ceil(r.height * s * scale.y - 1e-3f));
  auto texture =
      Capture((w - tw) * 0.5f, (h - th) * 0.5f + s * frame->anchoredPosition().y, tw, th);
  GameData::FortuneMessageSprite = Sprite::Create(texture, Rect(0, 0, tw, th), Vector2(0, 0));
  if (savedImg) savedImg->texture = texture;
}

void CaptureImage::btnSaveCick() {
  FrameCalls::PlaySound("CameraSound");
  CaptureScreenForGallery();
  // A host call that throws is only logged; the texture just captured stays in _Texture.
  try {
    HostActivity::Call("checkPermissionAndRun");
  } catch (...) {
    Debug::Log("Error Contacting Android save image!");
  }
}

void CaptureImage::CaptureScreenForGallery() {
  // Uses the camera as it stands, without switching the layer on or waiting as the coroutines do.
  Camera* cam = Checked(camera2.get(), "camera2");
  _Texture = Capture(0, 0, cam->pixelWidth(), cam->pixelHeight());
}

void CaptureImage::SaveImage() {}

}  // namespace wok
