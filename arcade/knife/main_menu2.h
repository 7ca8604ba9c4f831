#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace arcade {

// The knife game's home screen ("Home2"): play, the free gift every two hours, back to the box.
class MainMenu2 : public gb::Component {
  GB_CLASS(MainMenu2, gb::Component)
 public:
  gb::Ref<gb::Button> giftButton;
  gb::Ref<gb::Text> giftLable;
  gb::Ref<gb::CanvasGroup> giftLableCanvasGroup;
  gb::Ref<gb::SceneObject> giftBlackScreen;
  gb::Ref<gb::SceneObject> giftParticle;
  gb::Ref<gb::Image> selectedKnifeImage;
  std::shared_ptr<gb::AudioClip> giftSfx;
  gb::Ref<gb::SceneObject> starBtn;
  static inline gb::Static<gb::Ref<MainMenu2>> intance;
  int timeForNextGift = 120;
  int minGiftApple = 40;
  int maxGiftApple = 70;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnPlayClick();
  void OpenShopUI();
  void OpenSettingUI();
  void OnGiftClick();
  void Back();
  void updateGiftStatus();
  void HideGiftParticle();

  // The time left as the label shows it: hours (of the day), minutes, seconds, two digits each.
  static std::string RemainingText(double seconds);
};

}  // namespace arcade
