#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Image;
}

namespace wok {

class ProgressBar;

// Kneading the sweet-dumpling dough: ten alternating vertical strokes squeeze the picture,
// fade it to the flavour colour, swap the picture after the sixth and finish the dough.
class KneadDoughScript : public gb::Component,
                         public gb::IBeginDragHandler,
                         public gb::IDragHandler,
                         public gb::IEndDragHandler {
  GB_CLASS(KneadDoughScript, gb::Component)
 public:
  bool bEnableDrag = true;
  float mouseStartDragPosY = 0;
  float kneadDoughDir = 0;
  float kneadDough = 0;
  bool bKneadDough = false;
  int kneedCount = 0;
  gb::Vector3 doughScale{1.4f, 0.7f, 1};
  gb::Color color = gb::Color::white();
  gb::Color colorStart = gb::Color::white();
  float transition = 0;
  gb::Ref<gb::Image> imgFlavorDough;
  gb::Ref<gb::Image> imgDough;
  gb::Ref<gb::Image> imgDough2;
  gb::Ref<ProgressBar> progressBar;
  bool bStopTut = true;
  bool bChanged = false;

  void Awake() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void DoughChangeColor(float step);
  gb::Sequence CChangeDoughImage();

 private:
  void Counted();
};

}  // namespace wok
