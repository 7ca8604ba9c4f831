/*
 * Supplies the base eating stage with this round's picture and rectangle and runs the ending of a
 * won round. When the win is shown, bShowMessage goes up and BitesAllowed turns false. WonEnding
 * then draws a fortune, fills the pop-up with a text or a picture and opens it, and
 * FinishReadingMessage closes it and brings back Next and Replay.
 */
#include "chinese_food/dishes/fortune_cookies/eat_fortune_cookie_scene.h"

#include "chinese_food/frame/game_data.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace wok {

GB_DEFINE_CLASS(EatFortuneCookieScene) {
  GB_FIELD(bShowMessage);
  m.Method("FinishReadingMessage", &EatFortuneCookieScene::FinishReadingMessage);
}

gb::RawImage* EatFortuneCookieScene::Picture() const {
  return eatFortuneCookieImage.get();
}

gb::RectTransform* EatFortuneCookieScene::PictureRect() const {
  return eatFortuneCookieImageRT.get();
}

namespace {
const char* Word(bool b) {
  return b ? "True" : "False";
}
void ShowHolder(const gb::Ref<gb::Animator>& holder, bool show) {
  if (holder) holder->SetBool("bShow", show);
}
}  // namespace

void EatFortuneCookieScene::Prepare() {
  if (PopupFortuneMessage) PopupFortuneMessage->gameObject()->SetActive(false);
  ShowNext(false);
  BiteEatingStage::Prepare();
}

void EatFortuneCookieScene::OnPress(int a, int b) {
  // The comparisons are strict, so a press exactly on a bound logs False for that edge.
  gb::Debug::Log(std::string(Word(pL < a)) + "  " + Word(a < pR) + "  " + Word(pB < b) + "  " +
                 Word(b < pT));
}

int EatFortuneCookieScene::DrawFortune() {
  // Without a written message its two outcomes would show an empty picture.
  const bool written = GameData::FortuneMessageSprite.get() != nullptr;
  // The integer upper bound is exclusive: 5 gives 0 to 4, and 3 gives 0 to 2, which always indexes
  // a fixed text.
  return gb::Random::Range(0, written ? 5 : 3);
}

void EatFortuneCookieScene::OnWinShown() {
  // Set before the base call, so bites are already refused while the base class handles the win.
  bShowMessage = true;
  BiteEatingStage::OnWinShown();
}

gb::Sequence EatFortuneCookieScene::WonEnding() {
  co_await gb::WaitForSeconds{1.0f};
  const int r = DrawFortune();
  if (r < static_cast<int>(FortuneTexts.size())) {
    if (txtFortuneMessage) txtFortuneMessage->SetText(FortuneTexts[r]);
  } else {
    // The text is cleared so that only the picture shows; the other branch leaves the sprite alone
    // and the pop-up keeps its own.
    if (txtFortuneMessage) txtFortuneMessage->SetText("");
    if (imageFortuneMessage) imageFortuneMessage->sprite = GameData::FortuneMessageSprite;
  }
  ShowHolder(animTimerAndReplayHolder, false);
  co_await gb::WaitForSeconds{1.0f};
  if (PopupFortuneMessage) {
    // Prepare switched the object off, so it is activated before its animation is started.
    PopupFortuneMessage->gameObject()->SetActive(true);
    PopupFortuneMessage->Play("Show");
  }
}

void EatFortuneCookieScene::FinishReadingMessage() {
  gb::Debug::Log("FinishReadingMessage2");
  if (PopupFortuneMessage) PopupFortuneMessage->Play("Hide");
  ShowNext(true);
  // WonEnding hid the holder, so the timer is swapped for the replay button before bShow brings it
  // back.
  if (animTimer) animTimer->gameObject()->SetActive(false);
  if (ButtonReplay) ButtonReplay->SetActive(true);
  ShowHolder(animTimerAndReplayHolder, true);
}

}  // namespace wok
