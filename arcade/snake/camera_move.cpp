/*
 * Follows `_Ball` along z alone, unless `_isStop` holds the camera, and refits the view each
 * frame.
 */
#include "arcade/snake/camera_move.h"

#include "engine/render/camera.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(CameraMove) {
  GB_FIELD(_z);
  GB_FIELD(_isStop);
  GB_FIELD(_i);
  GB_FIELD(_y);
}

void CameraMove::Update() {
  if (!_isStop && _Ball) {
    Vector3 p = transform().position();
    transform().SetPosition(Vector3(p.x, p.y, _Ball->transform().position().z - _z));
  }
  // With `_i` 9 and `_y` 2, a 1080 by 1920 screen gives 9 / 1080 * 1920 / 2 = 8.
  if (auto* camera = GetComponent<Camera>())
    camera->orthographicSize =
        _i / static_cast<float>(Screen::width()) * static_cast<float>(Screen::height()) / _y;
}

}  // namespace arcade
