/*
 * Runs one round of the hopping game as a loop between input and physics. Update times a press and
 * hands its length to OnJump; the collision callbacks then judge the landing. A flat landing on a
 * new block scores, picks a direction, spawns the next block and gives input back, while a bad
 * contact starts OnGameOver. That coroutine leads to ShowRelife or, if slot 1 of the record row
 * says the relive was already offered, to ShowGameOver, which pays the score. _currentStage and
 * _targetStage, the blocks jumped from and to, tie these steps together.
 */
#include "arcade/hop/player.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "arcade/frame/audio_controller.h"
#include "engine/math/saturating.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "launcher/core/global_value.h"
#include "launcher/core/player_prefs_extend.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;
using launcher::PlayerPrefsExtend;

GB_DEFINE_CLASS(Player) {
  m.Method("Relife", &Player::Relife);
  // Relife invokes this one by its name, so the string must stay the same in both places.
  m.Method("RelifeCanIput", &Player::RelifeCanIput);
  m.Method("ShowGameOver", &Player::ShowGameOver);
  m.Method("ShowRelife", &Player::ShowRelife);
  m.Method("ShowBeyond", &Player::ShowBeyond);
  m.Method("OnGameOver", &Player::OnGameOver);
  m.Method("SpawnStage", &Player::SpawnStage);
  m.Method("OnJump", &Player::OnJump);
  m.Method("SetPlayerInCenter", &Player::SetPlayerInCenter);
  m.Method("OnRelifeButton", &Player::OnRelifeButton);
  GB_FIELD(Factor);
  GB_FIELD(MaxDistance);
  GB_FIELD(getedAward);
  GB_FIELD(relifeTimer);
  GB_FIELD(_score);
  GB_FIELD(TheBestScore);
  GB_FIELD(_direction);
  GB_FIELD(_lastReward);
  GB_FIELD(_enableInput);
  GB_FIELD(gameOver);
  GB_FIELD(colorFade);
  GB_FIELD(RankPercent);
  GB_FIELD(_Coin);
}

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->text = value;
}
void SetText(const Ref<SceneObject>& holder, const std::string& value) {
  if (Text* t = holder ? holder->GetComponent<Text>() : nullptr) t->text = value;
}
void Show(const Ref<SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
void StoreRecordNumber() {
  PlayerPrefsExtend::SetIntArray("TheRecordNumber", GlobalValue::TheRecordNumber.get());
}
// A row too short to hold the slot reads as 0, meaning no relive has been offered yet.
int RecordSlot1() {
  const auto& row = GlobalValue::TheRecordNumber.get();
  return row.size() > 1 ? row[1] : 0;
}
void SetRecordSlot1(int value) {
  auto& row = GlobalValue::TheRecordNumber.get();
  // Growing keeps the existing entries and fills the new ones with 0, so the write below is in
  // range. The whole row is then stored, not just this slot.
  if (row.size() < 10) row.resize(10, 0);
  row[1] = value;
  StoreRecordNumber();
}
// A position as the log writes it: "(1.0, 0.0, 2.5)".
std::string PositionText(Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
  return buf;
}
// Drops the height, so that distances are measured in the ground plane only.
Vector3 Flat(Vector3 v) {
  return Vector3(v.x, 0, v.z);
}

}  // namespace

int Player::Status() {
  // A missing key is written as 1, so the ground colour begins by rising.
  if (!PlayerPrefs::HasKey(status)) PlayerPrefs::SetInt(status, 1);
  return PlayerPrefs::GetInt(status, 1);
}

void Player::SetStatus(int value) {
  PlayerPrefs::SetInt(status, value);
}

void Player::Start() {
  SetStatus(1);
  _rigidbody = GetComponent<Rigidbody>();
  if (_rigidbody) _rigidbody->SetCenterOfMass(Vector3(0, 0, 0));
  if (SceneObject* ground = SceneObject::Find("Ground"))
    if (auto* renderer = ground->GetComponent<MeshRenderer>())
      groundMaterial = renderer->material();
  if (SceneObject* camera = SceneObject::Find("Main Camera"))
    CameraAudioSource = camera->GetComponent<AudioSource>();
  if (SceneObject* audio = SceneObject::Find("AudioController"))
    audioController = audio->GetComponent<AudioController>();
  if (audioController) audioController->PlayStart();

  // Must precede SpawnStage, which places the new block relative to the current one and does
  // nothing without it. The camera offset further down needs both blocks.
  _currentStage = Stage;
  SpawnStage();
  ShowVideoAndRatingButtons(VideoBtn ? VideoBtn->gameObject() : nullptr,
                            CommentBtn ? CommentBtn->gameObject() : nullptr);
  // Loaded before slot 1 is cleared, because clearing stores the whole row and would otherwise
  // write back whatever the global held before.
  GlobalValue::TheRecordNumber = PlayerPrefsExtend::GetIntArray("TheRecordNumber", 0, 10);
  // A relive offered in a run that never reached its game-over panel (the app was closed)
  // must not cost this run its relive.
  SetRecordSlot1(0);
  _Coin = PlayerPrefs::GetInt("Coin", 0);

  if (Camera* camera = Camera::main(); camera && _currentStage && _targetStage)
    _cameraRelativePosition =
        camera->transform().position() -
        (_currentStage->transform().position() + _targetStage->transform().position()) / 2;

  auto toTitle = [this] {
    getedAward = false;
    SceneManager::LoadScene("StartHop");
  };
  if (BackStartButton) BackStartButton->onClick.AddListener(toTitle);
  if (ExitButton) ExitButton->onClick.AddListener(toTitle);
  if (RestartButton)
    RestartButton->onClick.AddListener([this] {
      getedAward = false;
      SceneManager::LoadScene("HopHop");
    });
  if (RelifeButton) RelifeButton->onClick.AddListener([this] { OnRelifeButton(); });
  if (VideoBtn) VideoBtn->onClick.AddListener([this] { CallVideo(service.get(), 1); });
  if (CommentBtn) CommentBtn->onClick.AddListener([this] { CallComment(service.get(), 1); });

  Show(TotalScoreText, true);
  gameOver = false;
  relifeTimer = -1;
}

void Player::SpawnStage() {
  if (!Stage || !_currentStage) return;
  SceneObject* block = Instantiate(Stage.get());
  // The distance runs between block centres along _direction, so the direction has to be chosen
  // before this call. Width and depth share one random factor and the height is fixed at 0.5.
  const float d = Random::Range(1.1f, MaxDistance);
  block->transform().SetPosition(_currentStage->transform().position() + _direction * d);
  const float r = Random::Range(0.5f, 1.0f);
  block->transform().localScale = Vector3(r, 0.5f, r);
  _targetStage = block;
  stageList.push_back(block);
}

void Player::Update() {
  // The timer has three states: zero or more counts down, exactly -1 is idle, and another negative
  // value means it has just run out. From 0.01 a frame of 0.016 s leaves -0.006, and the next
  // frame closes the offer and sets -1, so the game-over panel opens once.
  if (relifeTimer >= 0) {
    relifeTimer -= Time::deltaTime();
    // Adding 1 before truncating rounds up: 4.98 shows as 5 and 0.5 as 1, and 0 appears only once
    // the time is over.
    SetText(timeOutText, std::to_string(static_cast<int>(relifeTimer + 1)));
  } else if (relifeTimer != -1) {
    // The offer has run out.
    relifeTimer = -1;
    Show(RelifePanel, false);
    ShowGameOver();
  }

  if (_enableInput) {
    if (Input::GetMouseButtonDown(0)) {
      // Restarts the hold clock that PlayClickBox uses to choose its clip.
      if (audioController) audioController->timer = 0;
      _startTime = Time::time();
      Show(Particle, true);
      // Undoes the freeze set by Stand, so the body can turn during the leap.
      if (_rigidbody) _rigidbody->SetFreezeRotation(false);
      transform().SetLocalEulerAngles(Vector3(0, 0, 0));
    }
    if (Input::GetMouseButtonUp(0)) {
      OnJump(Time::time() - _startTime);
      Show(Particle, false);
      // The tweens end at fixed values, so nothing about the shape before the squeeze has to be
      // remembered.
      if (Body) Tween::Scale(Body->gameObject(), Vector3(0.2f, 0.2f, 0.2f), 0.2f);
      if (Head) Tween::MoveLocalY(Head->gameObject(), 0.55f, 0.2f);
      if (_currentStage) {
        Tween::MoveLocalY(_currentStage.get(), -0.25f, 0.2f);
        Tween::ScaleAxis(_currentStage.get(), 2, 0.5f, 0.2f);
      }
      if (CameraAudioSource) CameraAudioSource->Stop();
      // No second press counts in the air; Stand or RelifeCanIput turns input back on.
      _enableInput = false;
    }
    if (Input::GetMouseButton(0)) {
      PlayClickBox();
      // Limits the squeeze: from a height of 0.5 at 0.06 per second the block reaches 0.35 after
      // about 2.5 s. Holding longer changes the picture no further but still lengthens the jump,
      // since OnJump uses the time held.
      if (_currentStage && _currentStage->transform().localScale.y >= 0.35f) {
        const float dt = Time::deltaTime();
        if (Body) Body->localScale += Vector3(0.01f, -0.01f, 0.01f) * dt;
        if (Head) Head->localPosition += Vector3(0, -0.01f, 0) * dt;
        Transform& block = _currentStage->transform();
        block.localScale += Vector3(0, -0.06f, 0) * dt;
        block.localPosition += Vector3(0, -0.06f, 0) * dt;
      }
    }
  }

  if (_isUpdateScoreAnimation) UpdateScoreAnimation();
}

void Player::PlayClickBox() {
  if (!audioController) return;
  // Counted before the early returns below, so the hold time stays right even while a sound is
  // still playing.
  audioController->timer += Time::deltaTime();
  if (!CameraAudioSource || audioController->ClickBoxClip.size() < 2) return;
  // A one-shot plays to its end before the next starts.
  if (CameraAudioSource->isPlaying() || CameraAudioSource->oneShotCount() > 0) return;
  const auto& clips = audioController->ClickBoxClip;
  // The first clip serves while the hold is no longer than that clip; after that the second one
  // repeats.
  CameraAudioSource->PlayOneShot(audioController->timer <= clips[0]->length ? clips[0] : clips[1]);
}

void Player::OnJump(float elapse) {
  // The upward part is fixed at 6 and only the sideways part grows with the hold: 0.8 s at a
  // Factor of 2.5 gives 2.0. A longer press therefore leaps farther, not higher.
  if (_rigidbody)
    _rigidbody->AddForce(Vector3(0, 6, 0) + _direction * elapse * Factor, ForceMode::Impulse);
  if (_direction == Vector3(1, 0, 0))
    Tween::RotateBy(gameObject(), -360, 4, 1.2f);
  else
    Tween::RotateBy(gameObject(), 360, 1, 1.2f);
}

void Player::SetPlayerInCenter(float elapse) {
  // Where a jump of this hold would come down at the height it left (no code calls it).
  const Vector3 v = Vector3(0, 6, 0) + _direction * elapse * Factor;
  // Downward gravity is negative in y, hence the sign change. At 10 the flight lasts 2 * 6 / 10 =
  // 1.2 s, and a sideways speed of 2.0 lands 2.4 away. Without downward pull the flight is 0 and
  // the current position is logged.
  const float gravity = -Physics::gravity.get().y;
  const float flight = gravity > 0 ? 2 * v.y / gravity : 0;
  const Vector3 targetPosition = transform().position() + Vector3(v.x, 0, v.z) * flight;
  Debug::Log("targetPosition == " + PositionText(targetPosition));
}

void Player::OnCollisionExit(Collision*) {
  // Time runs faster while the figure is off the blocks; the next contact, or ShowRelife, sets it
  // back to 1.
  Time::SetTimeScale(1.8f);
  _enableInput = false;
}

void Player::OnCollisionEnter(Collision* collision) {
  Time::SetTimeScale(1);
  SceneObject* touched = collision->gameObject.get();
  // Flat means a single contact whose normal points exactly up, so a hit on a block's side or with
  // several contact points fails the test.
  const bool flat =
      collision->contactCount() == 1 && collision->contacts[0].normal == Vector3(0, 1, 0);
  const bool ground = touched && touched->name() == "Ground";
  if (touched && !ground && flat && touched != _currentStage.get()) {
    // The order matters: AddScore measures from the new current block, RandomDirection must
    // precede SpawnStage, and MoveCamera needs the freshly spawned target.
    _currentStage = touched;
    AddScore(collision->contacts);
    RandomDirection();
    SpawnStage();
    ChangeGround();
    MoveCamera();
    Stand();
  } else if (touched && !ground && flat) {
    // Fell back onto its own block.
    Stand();
  } else if (!gameOver) {
    StartCoroutine(OnGameOver());
    // Later contacts of the same fall are ignored until RelifeCanIput clears this.
    gameOver = true;
  }
}

void Player::Stand() {
  // Set before the body check, so input returns even without a rigidbody.
  _enableInput = true;
  if (!_rigidbody) return;
  _rigidbody->SetFreezeRotation(true);
  // A ball keeps rolling (and, turned no more, sliding) where a figure would stop: it stands.
  _rigidbody->velocity = Vector3();
  _rigidbody->angularVelocity = Vector3();
}

void Player::AddScore(const std::vector<ContactPoint>& contacts) {
  if (contacts.empty()) return;
  const Vector3 p = contacts[0].point;
  const Vector3 c = _currentStage ? _currentStage->transform().position() : Vector3();
  // A landing within 0.1 of the block's centre doubles the reward: successive centre hits pay 2,
  // 4, 8, and one miss drops it back to 1.
  if ((Flat(p) - Flat(c)).magnitude() < 0.1f) {
    if (_lastReward < kMaxReward) _lastReward *= 2;
    if (PerfectEffect) {
      SceneObject* effect = Instantiate(PerfectEffect.get());
      effect->transform().localPosition = Vector3(p.x, 0, p.z);
      effect->SetActive(true);
      // A one-shot effect: it goes once it has played.
      Destroy(effect, 1);
    }
  } else {
    _lastReward = 1;
  }
  // The sum stops at the int limit instead of wrapping to a negative score.
  _score = SaturatingAdd(_score, _lastReward);
  SetText(TotalScoreText, std::to_string(_score));
  ShowScoreAnimation();
  if (audioController) {
    const int last = static_cast<int>(audioController->ComboClip.size()) - 1;
    // Halving the reward gives the clip index: 1 plays clip 0, 2 plays clip 1, 4 plays clip 2, 8
    // plays clip 4. Longer streaks stay on the last clip.
    audioController->PlayCombo(std::min(_lastReward / 2, last));
  }
}

void Player::ShowScoreAnimation() {
  SetText(SingleScoreText, "+" + std::to_string(_lastReward));
  _isUpdateScoreAnimation = true;
  _scoreAnimationStartTime = Time::time();
}

void Player::UpdateScoreAnimation() {
  const float t = Time::time() - _scoreAnimationStartTime;
  // The flag falls, but this last pass still draws with k clamped to 1, which leaves the text
  // fully transparent. Halfway, at k = 0.5, it stands 400 above the player's screen position and
  // is half faded.
  if (t > 1) _isUpdateScoreAnimation = false;
  if (!SingleScoreText) return;
  const float k = std::clamp(t, 0.0f, 1.0f);
  Camera* camera = Camera::main();
  if (camera) {
    const Vector3 screen = camera->WorldToScreenPoint(transform().position());
    SingleScoreText->transform().SetPosition(
        Vector3(screen.x, screen.y + 200 + 400 * k, SingleScoreText->transform().position().z));
  }
  SingleScoreText->color = Color::Lerp(Color::black(), Color::clear(), k);
}

void Player::RandomDirection() {
  _direction = Random::Range(0, 2) == 0 ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
  // Turns the figure by the rotation between its present right axis and the new direction, so it
  // faces along the next jump.
  transform().SetRotation(Quaternion::FromToRotation(transform().right(), _direction) *
                          transform().rotation());
}

void Player::MoveCamera() {
  Camera* camera = Camera::main();
  if (!camera || !_currentStage || !_targetStage) return;
  // The midpoint of the two blocks plus the offset taken in Start keeps the same framing for each
  // pair.
  const Vector3 to =
      (_currentStage->transform().position() + _targetStage->transform().position()) / 2 +
      _cameraRelativePosition;
  Tween::Move(camera->gameObject(), to, 1);
}

void Player::ChangeGround() {
  if (!groundMaterial) return;
  Color c = groundMaterial->color;
  c.a = 1;
  if (Status() == 1) {
    // Each new block shifts red by colorFade / 255. At the default of 3, going from 0 to 1 takes
    // about 85 landings; there the value is clamped and the status flips, so red swings back and
    // forth.
    c.r += colorFade / 255;
    if (c.r >= 1) {
      SetStatus(2);
      c.r = 1;
    }
  } else if (Status() == 2) {
    c.r -= colorFade / 255;
    if (c.r <= 0) {
      SetStatus(1);
      c.r = 0;
    }
  }
  groundMaterial->color = c;
}

Sequence Player::OnGameOver() {
  _enableInput = false;
  if (audioController) audioController->PlayFail();
  co_await WaitForSeconds{2};
  // Read after the wait. Nonzero means this run has already had its offer, so it goes straight to
  // the final panel.
  if (RecordSlot1() != 0)
    ShowGameOver();
  else
    ShowRelife();
}

void Player::ShowRelife() {
  Show(TotalScoreText, false);
  Time::SetTimeScale(1);
  Show(RelifePanel, true);
  showCountDown();
  if (RelifeButton && relifeBtnSprite.size() >= 2)
    ShowReliveButtonPicture(RelifeButton->gameObject()->GetComponent<Image>(), relifeBtnSprite[1],
                            relifeBtnSprite[0]);
  // Starts the countdown in Update, which ends the offer when it runs out.
  relifeTimer = 5;
  // The balance now, not the one read at the scene's start: coins may have come in since.
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  SetText(gameReliveCoin, std::to_string(_Coin));
  // Marked when the offer is made, not when it is paid for, so declining it uses it up as well.
  SetRecordSlot1(1);
}

void Player::showCountDown() {
  StartCoroutine(CountdownFill(adTimerImage, 0.036f));
}

void Player::OnRelifeButton() {
  // Any other outcome leaves the panel open and the countdown running.
  if (PayForRelive(service.get(), 2, "金币不足!") != RelivePayment::Paid) return;
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  Show(RelifePanel, false);
  Relife();
  // Back to idle; otherwise Update would count on and open the game-over panel in the revived run.
  relifeTimer = -1;
}

void Player::Relife() {
  Show(RankPanel, false);
  Show(TotalScoreText, true);
  // The last entry is the target not yet reached, so the one before it is where the figure last
  // stood. After landing on A and then B the list is A, B, C, and it returns to B. With only one
  // entry it never left the first block, which is not in the list.
  if (stageList.size() > 1) {
    if (SceneObject* from = stageList[stageList.size() - 2].get()) {
      const Vector3 p = from->transform().position();
      transform().SetPosition(Vector3(p.x, 0, p.z));
    }
  } else if (Stage) {
    transform().SetPosition(Stage->transform().position());
  }
  transform().SetLocalEulerAngles(Vector3(0, 0, 0));
  // gameOver stays set for this moment, so a contact caused by the move itself cannot end the run
  // again.
  Invoke("RelifeCanIput", 0.1f);
}

void Player::RelifeCanIput() {
  _enableInput = true;
  gameOver = false;
}

void Player::ShowGameOver() {
  if (service) service->SendMessage("CallShowAds");
  Show(TotalScoreText, false);
  Show(RankPanel, true);
  SetText(RankScore, std::to_string(_score));
  // The qualifier is needed because the member AwardText hides the free function of that name.
  SetText(AwardText, arcade::AwardText(BoxGame::Hop, _score));
  // Pays the score into the saved coins once, even if this panel is opened again.
  if (!getedAward) {
    getedAward = true;
    PlayerPrefs::SetInt("Coin", SaturatingAdd(PlayerPrefs::GetInt("Coin", 0), _score));
  }
  TheBestScore = PlayerPrefs::GetInt("TheBestScore", 0);
  // Written before the comparison below: with 40 saved and a score of 55, BestText receives 40
  // while 55 is stored.
  SetText(TotalRankScore, BestText(BoxGame::Hop, TheBestScore));
  if (TheBestScore < _score) {
    TheBestScore = _score;
    PlayerPrefs::SetInt("TheBestScore", _score);
  }
  ShowBeyond();
  // Frees the slot for the next run's offer.
  if (RecordSlot1() > 0) SetRecordSlot1(0);
}

void Player::ShowBeyond() {
  SetText(RankText, arcade::ShowBeyond(periods, _score, RankPercent));
}

}  // namespace arcade
