/*
 * Runs a knife game from the first log to the game-over panel. Start calls startGame, which resets
 * the run and enters setupGame; that places a log and starts the knife supply. Each tap throws the
 * waiting knife and starts the next supply step, until totalSpawnKnife reaches the log's
 * totalKnife. NextLevel removes the log and returns to setupGame, directly or after a boss banner.
 * GameOver leads to the continue offer or, once usedAdContinue is set, to the panel. The supply
 * stops while isGameOver is set, so a continue must clear it first.
 */
#include "arcade/knife/game_play_manager.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/frame/timer_hop.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/knife_counter.h"
#include "arcade/knife/knife_hop.h"
#include "arcade/knife/knife_shop.h"
#include "arcade/knife/setting_ui.h"
#include "engine/host/screenshot_album.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

// These names are used as text, for instance by Invoke("setupGame") and
// StartCoroutine("ShowAdsPopup") below, so a renamed method must be changed in both places.
GB_DEFINE_CLASS(GamePlayManager) {
  m.Method("startGame", &GamePlayManager::startGame);
  m.Method("setupGame", &GamePlayManager::setupGame);
  m.Method("spawnCircle", &GamePlayManager::spawnCircle);
  m.Method("NextLevel", &GamePlayManager::NextLevel);
  m.Method("ShareClick", &GamePlayManager::ShareClick);
  m.Method("OpenShop", &GamePlayManager::OpenShop);
  m.Method("SettingClick", &GamePlayManager::SettingClick);
  m.Method("AddEvents", &GamePlayManager::AddEvents);
  m.Method("GenerateKnife", &GamePlayManager::GenerateKnife);
  m.Method("UpdateLable", &GamePlayManager::UpdateLable);
  m.Method("GameOver", &GamePlayManager::GameOver);
  m.Method("OnShowAds", &GamePlayManager::OnShowAds);
  m.Method("ContinuePlay", &GamePlayManager::ContinuePlay);
  m.Method("AdShowSucessfully", &GamePlayManager::AdShowSucessfully);
  m.Method("CancleAdsShow", &GamePlayManager::CancleAdsShow);
  m.Method("showGameOverPopup", &GamePlayManager::showGameOverPopup);
  m.Method("RestartGame", &GamePlayManager::RestartGame);
  m.Method("BackToHome", &GamePlayManager::BackToHome);
  m.Method("ShowAdsPopup", &GamePlayManager::ShowAdsPopup);
  GB_FIELD(usedAdContinue);
  GB_FIELD(totalSpawnKnife);
  GB_FIELD(offerRunning);
  GB_FIELD(currentBossName);
}

namespace {
void ButtonSound() {
  if (AudioController* a = BoxAudio()) a->PlaybtnSfx();
}

// Width and height of an object's sprite in the world as it stands now.
Vector3 SpriteSize(SceneObject* o) {
  // Extents are half sizes, hence the doubling. An object without a sprite gives zero, which the
  // callers answer with a scale of 1 instead of dividing by it.
  auto* r = o->GetComponent<SpriteRenderer>();
  return r ? r->bounds().extents * 2 : Vector3(0, 0, 0);
}

}  // namespace

void GamePlayManager::Awake() {
  Application::SetTargetFrameRate(60);
  QualitySettings::SetVSyncCount(0);
  if (!instance.get()) instance = this;
}

void GamePlayManager::OnEnable() {
  Timer_hop::Schedule(this, 0.1f, [this] { AddEvents(); });
}

void GamePlayManager::AddEvents() {}

// doneWatchingAd is set first, so that a close event following the reward returns early and does
// not open the game-over panel.
void GamePlayManager::HandleRewardBasedVideoRewarded() {
  if (!usedAdContinue) return;
  doneWatchingAd = true;
  AdShowSucessfully();
}

// A close without a reward withdraws the continue and ends the run.
void GamePlayManager::HandleRewardBasedVideoClosed() {
  if (!usedAdContinue || doneWatchingAd) return;
  if (adsShowView) adsShowView->SetActive(false);
  usedAdContinue = false;
  showGameOverPopup();
}

void GamePlayManager::Start() {
  startGame();
  if (starBtn) starBtn->onClick.AddListener([this] { CallComment(service.get(), 1); });
  if (videoBtn) videoBtn->onClick.AddListener([this] { CallVideo(service.get(), 1); });
}

void GamePlayManager::startGame() {
  Game2Manager::SetScore(0);
  Game2Manager::SetStage(1);
  Game2Manager::isGameOver = false;
  usedAdContinue = false;
  // The debug stage has to be set before setupGame, since spawnCircle picks the log from the
  // stage.
  if (isDebug) Game2Manager::SetStage(cLevel);
  setupGame();
}

// The log comes first because both the counter and the supply read its totalKnife. The spawn count
// must be back at 0 before the supply starts, or the previous log's count could end it at once.
void GamePlayManager::setupGame() {
  spawnCircle();
  if (KnifeCounter* counter = KnifeCounter::intance.get().get())
    counter->setUpCounter(currentCircle ? currentCircle->totalKnife : 0);
  totalSpawnKnife = 0;
  StartCoroutine(GenerateKnife());
}

void GamePlayManager::spawnCircle() {
  const int stage = Game2Manager::Stage();
  Circle* original = nullptr;
  if (stage % 5 != 0) {
    const int count = static_cast<int>(circlePrefabs.size());
    // The upper bound is exclusive. Stage 7 takes entry 6; stage 52 with 50 logs draws one of
    // entries 11 to 48. An index outside the list leaves no original, which is logged below.
    const int index = stage <= 50 ? stage - 1 : Random::Range(11, count - 1);
    if (index >= 0 && index < count)
      original = circlePrefabs[static_cast<std::size_t>(index)].get();
  } else if (!BossPrefabs.empty()) {
    const Bosses& boss = BossPrefabs[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(BossPrefabs.size())))];
    original = boss.BossPrefab.get();
    currentBossName = "首领 : " + boss.Bossname;
    // SetStage refreshed the labels before this boss was drawn, so they are refreshed again to
    // show its name.
    UpdateLable();
  }
  if (!original || !circleSpawnPoint) {
    Debug::LogWarning("Knife game: no log for stage " + std::to_string(stage));
    return;
  }
  Circle* log = Instantiate(original, circleSpawnPoint->gameObject());
  SceneObject* o = log->gameObject();
  o->transform().localPosition = {0, 0, 0};
  o->transform().localRotation = Quaternion::identity();
  o->transform().localScale = {1, 1, 1};
  // The width is measured at scale 1, before the shrink to 0.2 that the bounce starts from. With a
  // view 5.625 wide, a share of 0.5 and a sprite 4 wide, the final scale is 2.8125 / 4, about 0.7.
  const float w = SpriteSize(o).x;
  o->transform().localScale = {0.2f, 0.2f, 0.2f};
  const float s = w > 0 ? Game2Manager::ScreenWidth() * circleWidthByScreen / w : 1;
  Tween::Scale(o, {s, s, s}, 0.3f).SetEase(TweenEase::EaseOutBounce);
  currentCircle = log;
}

Sequence GamePlayManager::GenerateKnife() {
  co_await Until(
      this, +[](const GamePlayManager* p) {
        return !p->KnifeSpawnPoint || p->KnifeSpawnPoint->childCount() == 0;
      });
  // Checked after the wait, because the run may have ended or the log may have gone in the
  // meantime. A log of 5 knives gets no sixth.
  if (!currentCircle || !KnifeSpawnPoint || Game2Manager::isGameOver ||
      totalSpawnKnife >= currentCircle->totalKnife)
    co_return;
  Knife_hop* original = Game2Manager::selectedKnifePrefab.get().get();
  if (!original) original = knifePrefab.get();
  if (!original) co_return;
  // Counted when the knife appears, not when it is thrown, so the total includes the knife still
  // waiting.
  totalSpawnKnife += 1;
  Knife_hop* knife = Instantiate(original, KnifeSpawnPoint->gameObject());
  SceneObject* o = knife->gameObject();
  o->transform().SetPosition(KnifeSpawnPoint->position() - Vector3(0, 2, 0));
  o->transform().localRotation = Quaternion::identity();
  o->transform().localScale = {1, 1, 1};
  // Measured at scale 1, as for the log, so that the knife takes the same share of the view's
  // height whatever its skin's sprite size.
  const float h = SpriteSize(o).y;
  const float scale = h > 0 ? Game2Manager::ScreenHeight() * knifeHeightByScreen / h : 1;
  o->transform().localScale = {scale, scale, scale};
  Tween::MoveLocalY(o, 0, 0.1f);
  o->SetName("Knife" + std::to_string(totalSpawnKnife));
  currentKnife = knife;
}

// isFire keeps a second tap from throwing the same knife again. The counter receives the number of
// the knife being thrown, 3 for the third, and the new supply step then waits until that knife has
// left the spawn point.
void GamePlayManager::Update() {
  if (!currentKnife || !Input::GetMouseButtonDown(0) || currentKnife->isFire) return;
  if (KnifeCounter* counter = KnifeCounter::intance.get().get())
    counter->setHitedKnife(totalSpawnKnife);
  currentKnife->ThrowKnife();
  StartCoroutine(GenerateKnife());
}

void GamePlayManager::NextLevel() {
  Debug::Log("Next Level");
  if (currentCircle) currentCircle->destroyMeAndAllKnives();
  const int cleared = Game2Manager::Stage();
  Game2Manager::SetStage(cleared + 1);
  // Clearing stage 4 leads to the opening banner of boss stage 5, clearing 5 to the closing
  // banner, and clearing 6 to the next log after 0.3 s. The banners call setupGame themselves.
  if (cleared % 5 == 0) {
    StartCoroutine(BossFightEnd());
  } else if ((cleared + 1) % 5 != 0) {
    Invoke("setupGame", 0.3f);
  } else {
    StartCoroutine(BossFightStart());
  }
}

Sequence GamePlayManager::BossFightStart() {
  return Banner(bossFightStart, bossFightStartSounds);
}

Sequence GamePlayManager::BossFightEnd() {
  return Banner(bossFightEnd, bossFightEndSounds);
}

// Both parameters are taken by value because the coroutine outlives its caller's expressions
// across the wait; references could dangle. The next log is set up only after the banner is
// hidden.
Sequence GamePlayManager::Banner(Ref<SceneObject> banner,
                                 std::vector<std::shared_ptr<AudioClip>> sounds) {
  if (banner) banner->SetActive(true);
  if (!sounds.empty()) {
    const int last = static_cast<int>(sounds.size()) - 1;
    const int i = last > 0 ? Random::Range(0, last) : 0;
    if (AudioController* a = BoxAudio()) a->PlaySingle(sounds[static_cast<std::size_t>(i)], 1);
  }
  co_await WaitForSeconds{2};
  if (banner) banner->SetActive(false);
  setupGame();
}

// Clearing the slot lets the manager of the next loaded scene claim it in Awake; a manager that
// never held it leaves it alone.
void GamePlayManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void GamePlayManager::UpdateLable() {
  const int stage = Game2Manager::Stage();
  if (lblScore) lblScore->text = std::to_string(Game2Manager::score());
  const int icons = static_cast<int>(stageIcons.size());
  if (stage % 5 != 0) {
    if (lblStage) {
      lblStage->text = "关卡 " + std::to_string(stage);
      lblStage->color = stageIconNormalColor;
    }
    for (int i = 0; i < icons; ++i) {
      Image* icon = stageIcons[static_cast<std::size_t>(i)].get();
      if (!icon) continue;
      icon->gameObject()->SetActive(true);
      // With 5 icons, stage 7 lights the first two, as 7 % 5 = 2. An empty icon list never reaches
      // the modulo, because the loop does not run.
      icon->color = i < stage % icons ? stageIconActiveColor : stageIconNormalColor;
    }
  } else {
    for (int i = 0; i < icons; ++i) {
      Image* icon = stageIcons[static_cast<std::size_t>(i)].get();
      if (!icon) continue;
      // A boss stage leaves only the last icon showing; the next normal stage switches the others
      // on again.
      if (i < icons - 1)
        icon->gameObject()->SetActive(false);
      else
        icon->color = stageIconActiveColor;
    }
    if (lblStage) {
      lblStage->text = currentBossName;
      lblStage->color = stageIconActiveColor;
    }
  }
}

// The flag is set before anything else so that a supply step still waiting ends without a new
// knife. The offer is made until a continue has been used; after that a strike goes straight to
// the panel.
void GamePlayManager::GameOver() {
  Game2Manager::isGameOver = true;
  if (usedAdContinue) {
    showGameOverPopup();
  } else {
    currentShowingAdsPopup = StartCoroutine("ShowAdsPopup");
  }
}

Sequence GamePlayManager::ShowAdsPopup() {
  offerRunning = true;
  if (adsShowView) adsShowView->SetActive(true);
  if (adSocreLbl) adSocreLbl->text = std::to_string(Game2Manager::score());
  if (coinText) coinText->text = std::to_string(PlayerPrefs::GetInt("Coin", 0));
  if (continueBtn && continueSprite.size() >= 2)
    ShowReliveButtonPicture(continueBtn->gameObject()->GetComponent<Image>(), continueSprite[0],
                            continueSprite[1]);
  arcade::PlayTimerSound();
  float fill = 1;
  while (fill > 0) {
    if (adTimerImage) adTimerImage->fillAmount = fill;
    co_await WaitForSeconds{0.034f};
    // Rounding leaves fill just above 0 after 100 steps of 0.01f, which is why there is a 101st
    // wait.
    fill -= 0.01f;
  }
  offerRunning = false;
  // Running out of time takes the same route as cancelling, button sound included.
  CancleAdsShow();
  arcade::StopTimerSound();
}

// Without this a countdown left running would reach CancleAdsShow and open the game-over panel
// during the continued run.
void GamePlayManager::StopOffer() {
  StopCoroutine(currentShowingAdsPopup);
  offerRunning = false;
}

// Only a payment settled at once continues here. Otherwise the offer and its countdown go on, so
// the player can still pay or let it lapse.
void GamePlayManager::OnShowAds() {
  if (PayForRelive(service.get(), 3, "金币不足") == RelivePayment::Paid) ContinuePlay();
}

// The countdown is stopped before play resumes, and usedAdContinue is set so that the next
// GameOver makes no second offer.
void GamePlayManager::ContinuePlay() {
  doneWatchingAd = false;
  arcade::StopTimerSound();
  ButtonSound();
  usedAdContinue = true;
  StopOffer();
  doneWatchingAd = true;
  AdShowSucessfully();
}

void GamePlayManager::AdShowSucessfully() {
  if (adsShowView) adsShowView->SetActive(false);
  // Gives back the knife that struck: a count of 3 becomes 2, and the next supply step raises it
  // to 3 again.
  totalSpawnKnife -= 1;
  Game2Manager::isGameOver = false;
  Debug::Log(std::to_string(currentCircle ? currentCircle->hitedKnifeCount() : 0));
  Debug::Log(std::to_string(totalSpawnKnife));
  if (KnifeCounter* counter = KnifeCounter::intance.get().get())
    counter->setHitedKnife(totalSpawnKnife);
  // A new supply step is started only when the spawn point is empty. isGameOver has to be false by
  // now, or that step would end without a knife.
  if (KnifeSpawnPoint && KnifeSpawnPoint->childCount() == 0) StartCoroutine(GenerateKnife());
}

void GamePlayManager::CancleAdsShow() {
  arcade::StopTimerSound();
  ButtonSound();
  StopOffer();
  if (adsShowView) adsShowView->SetActive(false);
  showGameOverPopup();
}

// Each call adds the score to the coins, so the end of a run should come here once.
void GamePlayManager::showGameOverPopup() {
  if (service) service->SendMessage("CallShowAds");
  if (gameOverView) gameOverView->SetActive(true);
  const int score = Game2Manager::score();
  // The text is set before the new best is stored, so the panel shows the earlier one: a first run
  // of 7 shows 0 and then stores 7. Equalling the best also counts as a new best.
  if (gameoverHighScore)
    gameoverHighScore->text = BestText(BoxGame::Knife, Game2Manager::HighScore());
  const bool best = score >= Game2Manager::HighScore();
  if (best) Game2Manager::SetHighScore(score);
  if (newBestScore) newBestScore->SetActive(best);
  ShowVideoAndRatingButtons(videoBtn ? videoBtn->gameObject() : nullptr,
                            starBtn ? starBtn->gameObject() : nullptr);
  if (gameOverSocreLbl) gameOverSocreLbl->text = std::to_string(score);
  if (gameOverStageLbl) gameOverStageLbl->text = "关卡 " + std::to_string(Game2Manager::Stage());
  if (gameOverCoinReward) gameOverCoinReward->text = AwardText(BoxGame::Knife, score);
  // The saturating sum holds a very large balance at the limit instead of letting it overflow.
  PlayerPrefs::SetInt("Coin", SaturatingAdd(PlayerPrefs::GetInt("Coin", 0), score));
  if (AudioController* a = BoxAudio()) a->PlaySingle(gameOverSfx, 1);
}

// The reload brings a new manager, whose Start runs startGame and so resets score, stage and
// isGameOver.
void GamePlayManager::RestartGame() {
  ButtonSound();
  SceneManager::LoadScene("Game2");
}

void GamePlayManager::BackToHome() {
  ButtonSound();
  SceneManager::LoadScene("Home2");
}

void GamePlayManager::ShareClick() {
  ButtonSound();
  StartCoroutine(ShareAtEndOfFrame());
}

Sequence GamePlayManager::ShareAtEndOfFrame() {
  // Waits until the frame has been drawn, so that the capture holds the complete picture.
  co_await WaitForEndOfFrame{};
  NativeShare::ShareScreenshotWithText("", "", "screenshot");
}

void GamePlayManager::OpenShop() {
  ButtonSound();
  if (KnifeShop* shop = KnifeShop::intance.get().get()) shop->showShop();
}

void GamePlayManager::SettingClick() {
  ButtonSound();
  if (SettingUI* settings = SettingUI::intance.get().get()) settings->showUI();
}

}  // namespace arcade
