/*
 * Runs the snake as a chain of balls, together with its score, skins, shop and end screens.
 * `BodyPart` lists the balls head first, and movement, growth, loss and sprites all work from that
 * order. `_StartGame` or `_Continue` builds the chain and starts play; FixedUpdate then moves and
 * grows it while `_isPlay` is set. Blocks call `_RemoveFirstIndex`, which hands the head role to
 * the next ball or, at the last one, clears `_isPlay`. With `_isStart` still set, FixedUpdate then
 * offers a relive or ends the run, as record slot 4 tells.
 */
#include "arcade/snake/player_movment.h"

#include <algorithm>
#include <string>

#include "arcade/frame/audio_controller.h"
#include "arcade/snake/camera_move.h"
#include "engine/math/saturating.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/prefs/array_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

// Invoke finds `_Move` by its name, so the string there and the one registered here must match.
GB_DEFINE_CLASS(PlayerMovment) {
  m.Method("_StartGame", &PlayerMovment::_StartGame);
  m.Method("_Continue", &PlayerMovment::_Continue);
  m.Method("AddBodyPart", &PlayerMovment::AddBodyPart);
  m.Method("AddBodyPartByInt", &PlayerMovment::AddBodyPartByInt);
  m.Method("_RemoveFirstIndex", &PlayerMovment::_RemoveFirstIndex);
  m.Method("CheckPlayerSprite", &PlayerMovment::CheckPlayerSprite);
  m.Method("_OnMouseDown", &PlayerMovment::_OnMouseDown);
  m.Method("_MouseUp", &PlayerMovment::_MouseUp);
  m.Method("_OnMouseDrag", &PlayerMovment::_OnMouseDrag);
  m.Method("_Move", &PlayerMovment::_Move);
  m.Method("_PlaythisSound", &PlayerMovment::_PlaythisSound);
  m.Method("_LoadData", &PlayerMovment::_LoadData);
  m.Method("_UpdateCoin", &PlayerMovment::_UpdateCoin);
  m.Method("_SelectedPicture", &PlayerMovment::_SelectedPicture);
  m.Method("OpenShop", &PlayerMovment::OpenShop);
  m.Method("ExitShop", &PlayerMovment::ExitShop);
  m.Method("_BuyThis", &PlayerMovment::_BuyThis);
  m.Method("_ConfirmBuy", &PlayerMovment::_ConfirmBuy);
  m.Method("ShowRelife", &PlayerMovment::ShowRelife);
  m.Method("showCountDown", &PlayerMovment::showCountDown);
  m.Method("SpendCoinOrWatchAdToContinue", &PlayerMovment::SpendCoinOrWatchAdToContinue);
  m.Method("ShowGameOver", &PlayerMovment::ShowGameOver);
  m.Method("ShowBeyond", &PlayerMovment::ShowBeyond);
  m.Method("Back", &PlayerMovment::Back);
  m.Method("BackToMap", &PlayerMovment::BackToMap);
  GB_FIELD(mindistance);
  GB_FIELD(beginsize);
  GB_FIELD(speed);
  GB_FIELD(dis);
  GB_FIELD(_isPlay);
  GB_FIELD(_isStart);
  GB_FIELD(_Score);
  GB_FIELD(_TimeCountSpeed);
  GB_FIELD(_Touch);
  GB_FIELD(_increseCount);
  GB_FIELD(_TimeCount);
  GB_FIELD(offset);
  GB_FIELD(_PriceOnShop);
  GB_FIELD(_UnlockItem);
  GB_FIELD(_SelectedID);
  GB_FIELD(_BuyId);
  GB_FIELD(_Coin);
  GB_FIELD(relifeTimer);
  GB_FIELD(RankPercent);
}

namespace {

void Show(const Ref<SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
bool Shown(const Ref<SceneObject>& o) {
  return o && o->activeInHierarchy();
}
void SetText(const Ref<Text>& t, const std::string& text) {
  if (t) t->text = text;
}
std::string CoinText(int coins) {
  return "金币 : " + std::to_string(coins);
}
// The skin picture sits on the ball's first child; a ball without children has none.
SpriteRenderer* SkinOf(const Transform& ball) {
  const auto& children = ball.gameObject()->children();
  return children.empty() ? nullptr : children.front()->GetComponent<SpriteRenderer>();
}
// Slot 4 is 0 while the run's relive is still open and 1 once it was offered. A list shorter than
// ten entries is loaded before it is indexed.
int RecordSlot4() {
  if (GlobalValue::TheRecordNumber.get().size() < 10) GlobalValue::LoadTheRecordNumber();
  return GlobalValue::TheRecordNumber.get()[4];
}

}  // namespace

// Returns null when the scene has no "PlayerManager" object or it lacks this component, so callers
// check the result.
PlayerMovment* PlayerMovment::Find() {
  SceneObject* o = SceneObject::Find("PlayerManager");
  return o ? o->GetComponent<PlayerMovment>() : nullptr;
}

CameraMove* PlayerMovment::Follower() {
  SceneObject* o = SceneObject::Find("Main Camera");
  return o ? o->GetComponent<CameraMove>() : nullptr;
}

Transform* PlayerMovment::Head() const {
  return BodyPart.empty() ? nullptr : BodyPart.front().get();
}

void PlayerMovment::Start() {
  Canvas = SceneObject::Find("Canvas");
  if (Canvas) MainMenu = Canvas->FindChild("MainMenu");
  _isStart = false;
  transform().localPosition = Vector3(0, 1, 0);
  _LoadData();
  if (AudioController* audio = BoxAudio()) audio->PlayBgm4();
  GlobalValue::LoadTheRecordNumber();
  // -1 means that no countdown runs; Update relies on this exact value.
  relifeTimer = -1;
  service = FindService();
}

// ---- the run ----

void PlayerMovment::_StartGame() {
  _PlaythisSound(0);
  transform().localPosition = Vector3(0, -7.91f, 0);
  // The list must already hold one ball, because AddBodyPart copies the last one and does nothing
  // on an empty list. A `beginsize` of 5 adds four balls to it.
  for (int i = 0; i < beginsize - 1; ++i) AddBodyPart();
  RunOnHead(true);
  _Score = 0;
  SetText(_ScoreText, "0");
}

// Local position is set after parenting, so the count keeps the same place in front of whichever
// ball leads.
void PlayerMovment::CarryText(Transform* head) {
  if (!_Text || !head) return;
  _Text->transform().SetParent(head, false);
  _Text->transform().localPosition = Vector3(0, 0, 1.8f);
}

// Shared by a new run and a relive: points the camera and the count text at the head, clears the
// screens and starts play. `fresh` is true for a new run only.
void PlayerMovment::RunOnHead(bool fresh) {
  Transform* head = Head();
  if (CameraMove* camera = Follower()) camera->_Ball = head ? head->gameObject() : nullptr;
  CarryText(head);
  Show(_StartMainMenu, false);
  Show(_Relife, false);
  Show(_GameOver, false);
  if (head) {
    // The last ball was hidden, not destroyed, when it was spent; a relive shows it and its skin
    // again.
    head->gameObject()->SetActive(true);
    if (SpriteRenderer* skin = SkinOf(*head)) skin->SetEnabled(true);
    // The head is drawn by its skin picture.
    if (fresh)
      if (auto* r = head->gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
  }
  if (_Text)
    if (auto* r = _Text->GetComponent<MeshRenderer>()) r->SetEnabled(true);
  _isPlay = _isStart = true;
  // A relive restarts the ramp too, so speed falls back and newly drawn blocks get the lowest
  // lives.
  _TimeCountSpeed = 0;
  if (CameraMove* camera = Follower()) camera->_isStop = false;
}

// Has three states: playing, ball chain spent (`_isStart` without `_isPlay`), and not started,
// where only the Escape key is handled.
void PlayerMovment::FixedUpdate() {
  if (Input::GetKeyDown(KeyCode::Escape) && Shown(MainMenu)) Back();
  if (_isPlay) {
    // The ramp gains 0.2 a second and stops at 40, after about 200 seconds. Blocks, pick-ups and
    // rows read it to choose their ranges.
    _TimeCountSpeed = std::min(_TimeCountSpeed + Time::fixedDeltaTime() * 0.2f, 40.0f);
    if (!BodyPart.empty()) Move();
    if (Input::GetKey(KeyCode::Q)) AddBodyPart();
    if (_increseCount > 0) {
      // Queued growth adds at most one ball a step, with at least 0.01 seconds gathered between
      // two, so the chain lengthens gradually.
      _TimeCount += Time::smoothDeltaTime();
      if (_TimeCount >= 0.01f) {
        AddBodyPart();
        --_increseCount;
        _TimeCount = 0;
      }
    }
  } else if (_isStart) {
    // The last ball is spent: one relive a run, then the game-over screen.
    if (Shown(_Relife) || Shown(_GameOver)) return;
    // The first loss finds 0, shows the relive screen and stores 1. A second loss finds 1, ends
    // the run and puts 0 back.
    if (RecordSlot4() != 0) {
      ShowGameOver();
      GlobalValue::SetTheRecordNumberSlot(4, 0);
    } else {
      ShowRelife();
      GlobalValue::SetTheRecordNumberSlot(4, 1);
    }
  }
}

void PlayerMovment::Move() {
  // A ramp of 20 adds 4 to the speed, and the full ramp of 40 adds 8.
  const float v = speed + _TimeCountSpeed / 5;
  const float step = v * Time::fixedDeltaTime();
  Transform* head = Head();
  if (!head) return;
  head->Translate(Vector3(0, 0, step), Transform::Space::World);
  head->SetRotation(Quaternion::identity());
  // The head is steered by its transform alone: what the solver pushed into it is dropped.
  if (auto* body = head->gameObject()->GetComponent<Rigidbody>()) body->velocity = Vector3::zero();
  float radius = 0;
  if (bodayprefab)
    if (auto* ball = bodayprefab->GetComponent<SphereCollider>()) radius = ball->radius;
  const float headY = head->position().y;
  // Goes from front to back, so each ball follows a predecessor that has already moved in this
  // step.
  for (std::size_t i = 1; i < BodyPart.size(); ++i) {
    curBodyPart = BodyPart[i];
    PrevBodypart = BodyPart[i - 1];
    Transform* cur = curBodyPart.get();
    Transform* prev = PrevBodypart.get();
    if (!cur || !prev) continue;
    dis = Vector3::Distance(prev->position(), cur->position());
    // A ball nearer than the prefab's collider radius waits, which lets balls spawned on one spot
    // spread out.
    if (dis < radius) continue;
    // The share of the gap closed grows with the gap: step 0.1, distance 0.5 and `mindistance`
    // 0.25 give 0.2. The clamp keeps a ball from passing its target.
    const float t = std::clamp(step * dis / mindistance, 0.0f, 1.0f);
    // The head's height is used for all followers, which keeps the chain level.
    const Vector3 target(prev->position().x, headY, prev->position().z);
    cur->SetPosition(Vector3::Lerp(cur->position(), target, t));
    cur->SetRotation(Quaternion::Slerp(cur->rotation(), prev->rotation(), t));
  }
  if (_Touch) {
    if (Camera* camera = Camera::main()) {
      // Steering changes x only and comes after the followers, so they react to it in the next
      // step. Each step closes 90% of the gap: 1 unit becomes 0.1, then 0.01.
      const Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition()) + offset;
      const Vector3 p = head->position();
      head->SetPosition(Vector3::Lerp(p, Vector3(world.x, p.y, p.z), 0.9f));
    }
  }
}

// Stores the distance from pointer to head, so the head does not jump to the finger when a drag
// begins. A second press during a drag keeps the first offset.
void PlayerMovment::_OnMouseDown() {
  if (_Touch) return;
  Transform* head = Head();
  Camera* camera = Camera::main();
  if (!head || !camera) return;
  Vector3 screen = Input::mousePosition();
  screen.z = 0;
  offset = head->position() - camera->ScreenToWorldPoint(screen);
  _Touch = true;
}

void PlayerMovment::_MouseUp() {
  _Touch = false;
}

// Dragging needs no work here, because Move reads the pointer while `_Touch` is set.
void PlayerMovment::_OnMouseDrag() {}

// The new ball starts exactly on the last one. The sprites are assigned again afterwards, because
// the former tail is now a body ball.
void PlayerMovment::AddBodyPart() {
  if (!bodayprefab || BodyPart.empty() || !BodyPart.back()) return;
  Transform* last = BodyPart.back().get();
  SceneObject* ball = Instantiate(bodayprefab.get(), gameObject());
  ball->transform().SetPosition(last->position());
  ball->transform().SetRotation(last->rotation());
  ball->SetActive(true);
  BodyPart.push_back(&ball->transform());
  if (_Text)
    if (auto* t = _Text->GetComponent<TextMesh>()) t->text = std::to_string(BodyPart.size());
  CheckPlayerSprite();
}

// Only sets the count; FixedUpdate spawns the balls while play runs.
void PlayerMovment::AddBodyPartByInt(int i) {
  _increseCount = i;
}

// Spends the head and scores a point. With two or more balls the next one takes over; the last one
// is only hidden, so that `_Continue` has a ball to build on.
void PlayerMovment::_RemoveFirstIndex() {
  if (BodyPart.size() >= 2) {
    Transform* head = Head();
    _TempHead = head->gameObject();
    if (_Effect) {
      SceneObject* burst = Instantiate(_Effect.get());
      burst->transform().SetPosition(head->position());
      burst->transform().SetRotation(_Effect->transform().rotation());
      burst->SetActive(true);
      Destroy(burst, 0.3f);
    }
    // The count text rides on the head: take it off before the head goes.
    if (_Text) _Text->transform().SetParent(&transform(), true);
    // Erased before it is destroyed, so Head() already returns the next ball for the lines below.
    BodyPart.erase(BodyPart.begin());
    Destroy(_TempHead.get());
    Transform* next = Head();
    if (CameraMove* camera = Follower()) camera->_Ball = next->gameObject();
    next->SetRotation(Quaternion::identity());
    CarryText(next);
    if (_Text)
      if (auto* t = _Text->GetComponent<TextMesh>()) t->text = std::to_string(BodyPart.size());
    // Gives the new head its picture and turns its collider on; until then it was a follower
    // without one.
    CheckPlayerSprite();
    // A further hit within 0.1 seconds restarts the wait, so the camera is released 0.1 seconds
    // after the latest hit.
    CancelInvoke();
    Invoke("_Move", 0.1f);
    ++_Score;
    SetText(_ScoreText, std::to_string(_Score));
  } else if (Transform* head = Head()) {
    ++_Score;
    const std::string score = std::to_string(_Score);
    SetText(_ScoreText, score);
    SetText(showRelifeScore, score);
    SetText(_ScoreTextOnOver, score);
    _UpdateCoin();
    head->gameObject()->SetActive(false);
    if (SpriteRenderer* skin = SkinOf(*head)) skin->SetEnabled(false);
    // `_isStart` stays set, which is how FixedUpdate recognises a spent chain.
    _isPlay = false;
    if (CameraMove* camera = Follower()) camera->_isStop = true;
  }
  _PlaythisSound(0);
}

// Must run after each change to the chain. The head test comes first, so a single ball looks like
// a head, and two balls are head and tail. Only the head keeps its collider, so followers touch
// neither blocks nor pick-ups.
void PlayerMovment::CheckPlayerSprite() {
  const std::size_t n = BodyPart.size();
  for (std::size_t i = 0; i < n; ++i) {
    Transform* ball = BodyPart[i].get();
    if (!ball) continue;
    if (SpriteRenderer* skin = SkinOf(*ball))
      skin->sprite = i == 0       ? _SelectedHeadSprite
                     : i == n - 1 ? _SelectedTailSprtie
                                  : _SelectedBodySprtie;
    if (auto* collider = ball->gameObject()->GetComponent<SphereCollider>())
      collider->SetEnabled(i == 0);
  }
}

// Releases the camera after a hit; the balls themselves are moved by Move.
void PlayerMovment::_Move() {
  if (CameraMove* camera = Follower()) camera->_isStop = false;
}

void PlayerMovment::_PlaythisSound(int i) {
  SceneObject* o = SceneObject::Find("AudioController");
  AudioController* audio = o ? o->GetComponent<AudioController>() : nullptr;
  // A missing controller or source, or an index outside the clip list, plays nothing.
  if (!audio || !audio->audioSource || i < 0 || i >= static_cast<int>(audio->_Sound.size())) return;
  audio->audioSource->PlayOneShot(audio->_Sound[static_cast<std::size_t>(i)]);
}

void PlayerMovment::_Continue() {
  // The hidden last ball is still in the list and counts as the first. `_Score` is left alone, so
  // the run goes on from its old score.
  for (int i = 0; i < beginsize - 1; ++i) AddBodyPart();
  RunOnHead(false);
}

// ---- coins and skins ----

void PlayerMovment::_LoadData() {
  std::string problem;
  std::vector<int> unlocked = ArrayPrefs::GetIntArray("_UnlockSave", 0, kSkins, &problem);
  if (!problem.empty()) Debug::LogWarning("_UnlockSave: " + problem + "; read as none owned");
  if (unlocked.size() != static_cast<std::size_t>(kSkins)) {
    Debug::LogWarning("_UnlockSave holds " + std::to_string(unlocked.size()) +
                      " skins; fitted to " + std::to_string(kSkins));
    // A short list is filled up with 0, not owned, and a long one is cut, so the arrays can be
    // indexed by skin.
    unlocked.resize(kSkins, 0);
  }
  _UnlockItem = std::move(unlocked);
  // Skin 0 is owned whatever was saved, which makes it a valid fallback for a bad `SelectedID`
  // below.
  _UnlockItem[0] = 1;
  GlobalValue::SetTheRecordNumberSlot(4, 0);
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  for (std::size_t i = 0; i < _UnlockItem.size(); ++i) {
    const bool owned = _UnlockItem[i] == 1;
    if (i < _BuyBtm.size()) Show(_BuyBtm[i], !owned);
    if (i < _SelectedBtm.size()) Show(_SelectedBtm[i], owned);
  }
  _SelectedID = PlayerPrefs::GetInt("SelectedID", 0);
  if (_SelectedID < 0 || _SelectedID >= kSkins) {
    Debug::LogWarning("SelectedID " + std::to_string(_SelectedID) + " is no skin; skin 0 taken");
    _SelectedID = 0;
  }
  _SelectedPicture(_SelectedID);
  _UpdateCoin();
}

// Reads the saved amount back into `_Coin`, so a caller that changed `_Coin` must save it first or
// lose the change.
void PlayerMovment::_UpdateCoin() {
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  for (auto& label : _CoinText) SetText(label, CoinText(_Coin));
}

// Sets and saves the choice and updates the menu preview and captions. Balls already in the chain
// change only at the next CheckPlayerSprite. An index outside a picture set gives a null sprite.
void PlayerMovment::_SelectedPicture(int _i) {
  auto pick = [_i](const std::vector<std::shared_ptr<Sprite>>& set) {
    return _i >= 0 && _i < static_cast<int>(set.size()) ? set[static_cast<std::size_t>(_i)]
                                                        : nullptr;
  };
  _SelectedHeadSprite = pick(_HeadTexture);
  _SelectedBodySprtie = pick(_BodyTexture);
  _SelectedTailSprtie = pick(_TailTexture);
  if (_StartMenuHeadImage) _StartMenuHeadImage->sprite = _SelectedHeadSprite;
  for (std::size_t k = 0; k < 3 && k < _StartMenuBodyImage.size(); ++k)
    if (_StartMenuBodyImage[k]) _StartMenuBodyImage[k]->sprite = _SelectedBodySprtie;
  if (_StartMenuTailImage) _StartMenuTailImage->sprite = _SelectedTailSprtie;
  for (std::size_t k = 0; k < _SelectedBtm.size(); ++k) {
    SceneObject* button = _SelectedBtm[k].get();
    if (!button || button->children().empty()) continue;
    if (auto* caption = button->children().front()->GetComponent<Text>())
      caption->text = static_cast<int>(k) == _i ? "已选择" : "选择";
  }
  _SelectedID = _i;
  PlayerPrefs::SetInt("SelectedID", _i);
}

void PlayerMovment::OpenShop() {
  Show(Shop, true);
  Show(ShopVideoBtn, GlobalValue::VideoAppear == 1);
}

void PlayerMovment::ExitShop() {
  Show(Shop, false);
}

void PlayerMovment::_BuyThis(int i) {
  if (i < 0 || i >= static_cast<int>(_PriceOnShop.size())) return;
  _BuyId = i;
  // Coins equal to the price are enough: 100 coins buy a skin priced 100, and 99 only bring up the
  // message.
  if (_Coin < _PriceOnShop[static_cast<std::size_t>(i)]) {
    if (service) service->SendMessage("CallShowToast", std::string("金币不足！"));
    return;
  }
  _ConfirmBuy();
}

void PlayerMovment::_ConfirmBuy() {
  // A negative id turns into a huge unsigned value, so the upper bound check rejects it too.
  const auto id = static_cast<std::size_t>(_BuyId);
  if (id >= _PriceOnShop.size() || id >= _UnlockItem.size()) return;
  _Coin -= _PriceOnShop[id];
  Show(_BuyPanel, false);
  _UnlockItem[id] = 1;
  if (id < _BuyBtm.size()) Show(_BuyBtm[id], false);
  if (id < _SelectedBtm.size()) Show(_SelectedBtm[id], true);
  _SelectedPicture(_BuyId);
  // Saved before `_UpdateCoin`, which would otherwise bring back the amount from before the
  // purchase.
  PlayerPrefs::SetInt("Coin", _Coin);
  ArrayPrefs::SetIntArray("_UnlockSave", _UnlockItem);
  _PlaythisSound(2);
  _UpdateCoin();
}

// ---- relive and game over ----

void PlayerMovment::ShowRelife() {
  // Update counts down with scaled time, so a time scale of 0 would freeze the relive screen.
  Time::SetTimeScale(1);
  Show(_Relife, true);
  StartCoroutine(showCountDown());
  if (RelifeBtn && relifeBtnSprite.size() >= 2)
    ShowReliveButtonPicture(RelifeBtn->gameObject()->GetComponent<Image>(), relifeBtnSprite[1],
                            relifeBtnSprite[0]);
  // Starts the five-second countdown in Update.
  relifeTimer = 5;
  SetText(showRelifeHighScore, BestText(BoxGame::Snake, PlayerPrefs::GetInt("_HighScore", 0)));
  SetText(showRelifeCoin, CoinText(_Coin));
}

Sequence PlayerMovment::showCountDown() {
  return CountdownFill(adTimerImage, 0.036f);
}

void PlayerMovment::Update() {
  if (relifeTimer >= 0) {
    relifeTimer -= Time::deltaTime();
    // Adding 1 before the cut shows started seconds: 4.3 left reads 5, and 0.4 left reads 1.
    SetText(timeOutText, std::to_string(static_cast<int>(relifeTimer + 1)));
  } else if (relifeTimer != -1) {
    // Back to idle first, so the game-over screen is opened once per countdown.
    relifeTimer = -1;
    ShowGameOver();
    GlobalValue::SetTheRecordNumberSlot(4, 0);
  }
}

void PlayerMovment::SpendCoinOrWatchAdToContinue() {
  if (GlobalValue::VideoAppear != 1) SetText(showRelifeCoin, CoinText(_Coin));
  // Anything but a completed payment leaves the relive screen and its countdown running.
  if (PayForRelive(service.get(), 5, "金币不足!") != RelivePayment::Paid) return;
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  _Continue();
  // Stops the countdown; otherwise Update would end the resumed run when it ran out.
  relifeTimer = -1;
}

void PlayerMovment::ShowGameOver() {
  if (service) service->SendMessage("CallShowAds");
  Show(_GameOver, true);
  if (Shown(_Relife)) Show(_Relife, false);
  ShowBeyond();
  // A score of 5 earns nothing, and a score of 6 earns 6 coins.
  const int award = _Score >= 6 ? _Score : 0;
  // The sum stops at the limit of int instead of wrapping to a negative amount.
  _Coin = SaturatingAdd(_Coin, award);
  // Read before the new score is stored, so the screen shows the best from before this run.
  const int best = PlayerPrefs::GetInt("_HighScore", 0);
  SetText(_HighScoreTextOver, BestText(BoxGame::Snake, best));
  SetText(_GetCoin, AwardText(BoxGame::Snake, award));
  PlayerPrefs::SetInt("Coin", _Coin);
  _UpdateCoin();
  ShowVideoAndRatingButtons(VideoBtn ? VideoBtn->gameObject() : nullptr,
                            CommentBtn ? CommentBtn->gameObject() : nullptr);
  if (best < _Score) PlayerPrefs::SetInt("_HighScore", _Score);
}

void PlayerMovment::ShowBeyond() {
  // The `arcade::` prefix is needed: inside the class the plain name means this method, not the
  // free function.
  SetText(RankText, arcade::ShowBeyond(periods, _Score, RankPercent));
}

void PlayerMovment::Back() {
  SceneManager::LoadScene("MainMenu");
}

void PlayerMovment::BackToMap() {
  SceneManager::LoadScene("Game4");
}

}  // namespace arcade
