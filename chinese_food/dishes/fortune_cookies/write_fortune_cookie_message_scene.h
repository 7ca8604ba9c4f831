#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace DaubCanvas {
class DaubCanvas_wok;
}  // namespace DaubCanvas

namespace gb {
class Animator;
class Image;
class RawImage;
class Texture2D;
}  // namespace gb

namespace wok {

class Stickers;

// The menus of the message scene, as `LastMenu` and `CShowMenu` number them.
enum class MessageEditorMenu { Colors = 0, Stickers = 1, BGColors = 2, Eraser = 3 };

// "WriteFortuneCookieMessage": the fortune message written by finger on a paper (the painting
// canvas), in one of the ink colours or erased, on a paper colour, with stickers; Next
// photographs the paper into `GameData::FortuneMessageSprite` and goes on to the baking.
class WriteFortuneCookieMessageScene : public DishScene {
  GB_CLASS(WriteFortuneCookieMessageScene, DishScene)
 public:
  WriteFortuneCookieMessageScene() : DishScene("WriteFortuneCookieMessage") {}

  std::vector<gb::Color> paintingColors;
  std::vector<gb::Color> bgColors;
  gb::Ref<gb::Animator> animColorsHolder;
  gb::Ref<gb::Animator> animStickersHolder;
  gb::Ref<gb::Animator> animBGColorsHolder;
  gb::Ref<gb::Animator> animActiveMenu;
  int LastMenu = 0;
  gb::Ref<gb::Image> imgFortuneMessage;
  gb::Ref<DaubCanvas::DaubCanvas_wok> paintEngine;
  std::shared_ptr<gb::Texture2D> inkBrush;
  std::shared_ptr<gb::Texture2D> eraserBrush;
  std::shared_ptr<gb::Texture2D> paintSurface;
  std::shared_ptr<gb::Texture2D> maskTexture;
  bool bDCVInitialised = false;
  gb::Ref<gb::Image> SC_imgFortuneMessage;
  gb::Ref<gb::RawImage> SC_paintedTex;
  gb::Ref<gb::Transform> SC_StickersHolder;
  bool bFirstInitDcv = false;
  int activeColorNo = 1;
  gb::Ref<Stickers> stickers;

  void Awake() override;

  void ButtonShowChangeColorMenuClicked();
  void ButtonShowStickersMenuClicked();
  void ButtonShowChangeBGColorMenuClicked();
  void ButtonEraserClicked();
  void ButtonColorClicked(int colorNo);
  void ButtonBGColorClicked(int colorNo);
  void ButtonStickerClicked(int stickerInd);
  void ButtonHomeClicked() override;
  void ButtonNextClicked() override;
  // Every texel of the picture, as far as `texture` has texels, made transparent.
  void ClearImage(std::shared_ptr<gb::Texture2D> texture);

  gb::Sequence WShowDCV();
  gb::Sequence CShowMenu(int menuNo);
  gb::Sequence CChangeColor(int colorInd);
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;

 private:
  gb::Animator* MenuOf(int menuNo) const;
  void ShowColorMarker(int colorNo, bool show);
  void SetStickerEditing(bool on);
  void UseInk();
};

}  // namespace wok
