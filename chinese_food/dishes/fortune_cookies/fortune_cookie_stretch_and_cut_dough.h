#pragma once

#include <vector>

#include "engine/engine.h"

namespace wok {

// The fortune-cookie dough scene's controller, as far as the dough cutter needs it: each cut
// lays a dough piece on the cut point, and the fourth cut brings out the tray.
class FortuneCookieStretchAndCutDough : public gb::Component {
  GB_CLASS(FortuneCookieStretchAndCutDough, gb::Component)
 public:
  // The dough-piece template; its child "DoughCut" is the draggable piece.
  gb::Ref<gb::SceneObject> doughPiecePrefab;
  std::vector<gb::Ref<gb::Transform>> trayPoints;
  gb::Ref<gb::SceneObject> tray;
  gb::Color doughColor = gb::Color::white();
  int cutCount = 0;

  void CutDough(gb::Transform* target);
};

}  // namespace wok
