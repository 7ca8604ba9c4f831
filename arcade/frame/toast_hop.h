#pragma once

#include <deque>
#include <string>

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace arcade {

// One queued toast: its text and how long it stays on screen.
struct AToast {
  std::string msg;
  float time = 0;
};

// The box's queued text toast: one at a time, each shown for its time, hidden over a second
// (animator bool "show"), then the next.
class Toast_hop : public gb::Component {
  GB_CLASS(Toast_hop, gb::Component)
 public:
  gb::Ref<gb::RectTransform> backgroundTransform;
  gb::Ref<gb::RectTransform> messageTransform;
  static inline gb::Static<gb::Ref<Toast_hop>> instance;
  bool isShowing = false;
  std::deque<AToast> queue;

  void Awake() override;
  void ShowMessage(std::string msg, float time);
  void Hide();
  void CompleteHiding();

 private:
  void Show();
  void SetChildrenActive(bool active);
};

}  // namespace arcade
