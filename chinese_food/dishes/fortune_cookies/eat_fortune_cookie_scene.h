#pragma once

#include <array>
#include <string>

#include "chinese_food/dishes/shared/bite_eating_stage.h"

namespace gb {
class Animator;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace gb

namespace wok {

// "EatFortuneCookie": the photograph of the decorated cookie eaten bite by bite; once less than
// 2 % of it is left the fortune pop-up opens with one of the fixed fortunes or the message the
// player wrote, and a tap on it ends the round.
class EatFortuneCookieScene : public BiteEatingStage {
  GB_CLASS(EatFortuneCookieScene, BiteEatingStage)
 public:
  static inline const std::array<std::string, 3> FortuneTexts{"梦想成真!", "未来可期!",
                                                              "好运连连!"};

  EatFortuneCookieScene() : BiteEatingStage("EatFortuneCookie") {}

  gb::Ref<gb::Animator> PopupFortuneMessage;
  gb::Ref<gb::RectTransform> eatFortuneCookieImageRT;
  gb::Ref<gb::RawImage> eatFortuneCookieImage;
  bool bShowMessage = false;
  gb::Ref<gb::Image> imageFortuneMessage;
  gb::Ref<gb::Text> txtFortuneMessage;

  // The fortune pop-up's tap.
  void FinishReadingMessage();
  // The fortune of a won round: 0..2 a fixed text, 3 or 4 the written message; only the texts
  // while no message was written.
  static int DrawFortune();

 protected:
  gb::RawImage* Picture() const override;
  gb::RectTransform* PictureRect() const override;
  bool BitesAllowed() const override { return !bShowMessage; }
  void OnPress(int a, int b) override;
  void Prepare() override;
  void OnWinShown() override;
  gb::Sequence WonEnding() override;
};

}  // namespace wok
