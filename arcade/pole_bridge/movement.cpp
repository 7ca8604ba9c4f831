/*
 * Runs the walker's core loop: grow a pole, let it fall, judge the landing, walk, and slide the
 * field back. Releasing the press starts FallStick, which ends in LandingTest; that sets
 * targetPosition and canMovePlayer, and Update then walks the hero until EndWalk. EndWalk either
 * drops the hero or starts SlideField, which opens input again. canPlay guards growing and
 * releasing a pole, canMovePlayer guards walking and flipping. In the tutorial no input is read,
 * and TutorialPole and FlipDemonstration play the gestures instead.
 */
#include "arcade/pole_bridge/movement.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/pole_bridge/data_manager.h"
#include "arcade/pole_bridge/delegate_manager.h"
#include "arcade/pole_bridge/game_manager.h"
#include "arcade/pole_bridge/in_game_view.h"
#include "arcade/pole_bridge/stand.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "engine/ui/raw_image.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Movement) {
  m.Method("SetParentToStartPosition", &Movement::SetParentToStartPosition);
  m.Method("TutorialStart", &Movement::TutorialStart);
  m.Method("GameOver", &Movement::GameOver);
  m.Method("Relive", &Movement::Relive);
  m.Method("MoveParentToStart", &Movement::MoveParentToStart);
  m.Method("TutorialPole", &Movement::TutorialPole);
  m.Method("FlipDemonstration", &Movement::FlipDemonstration);
  m.Method("FallStick", &Movement::FallStick);
  GB_FIELD(totalMovementOfParent);
  GB_FIELD(scalingSpeed);
  GB_FIELD(playerMovementSpeed);
  GB_FIELD(scalingSpeedInTutorial);
  GB_FIELD(targetScale);
  GB_FIELD(targetPosition);
  GB_FIELD(playerOriginPosition);
  GB_FIELD(canMovePlayer);
  GB_FIELD(canPlay);
  GB_FIELD(tempPosition);
  GB_FIELD(canRotate);
  GB_FIELD(isNewStickGenerated);
  GB_FIELD(isToPlaySound);
}

namespace {
// The hero's height while walking, upright and hanging under the pole.
constexpr float kUprightY = -5.2f;
constexpr float kFlippedY = -5.55f;
// The fall and the slide take 0.3 s.
constexpr float kFallRate = 3.3333333f;

bool Tutorial() {
  UIManager* ui = UIManager::instance.get().get();
  return ui && ui->isTutorial;
}

// The in-game view, also before it first shows.
InGameView* View() {
  UIManager* ui = UIManager::instance.get().get();
  return ui ? ui->panelInGame.get() : nullptr;
}
}  // namespace

void Movement::Start() {
  service = FindService();
  isToPlaySound = true;
  // True means the hero is upright; Flip toggles it and Walk takes the height from it.
  canRotate = true;
  if (SceneObject* o = SceneObject::Find("Manager/GameManager"))
    gameManager = o->GetComponent<GameManager>();
  launcher::GlobalValue::LoadTheRecordNumber();
}

void Movement::SetParentToStartPosition() {
  StartCoroutine("MoveParentToStart");
}

Sequence Movement::MoveParentToStart() {
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    transform().SetPosition(Vector3::Lerp(transform().position(), Vector3::zero(), t));
    if (t >= 0.5f) break;
    co_await NextFrame{};
  }
  // Input opens only once the field has moved back; in the tutorial it stays closed.
  canPlay = !Tutorial();
  if (stick) targetScale = stick->localScale;
  // Taken after the move, since this is the place to which each later slide brings the hero back.
  if (player) targetPosition = playerOriginPosition = player->position();
}

void Movement::Update() {
  if (!Tutorial()) ReadInput();
  if (canMovePlayer) Walk();
}

void Movement::ReadInput() {
  AudioController* audio = BoxAudio();
  if (Input::GetMouseButton(0) && canPlay && stick) {
    // Plays the sound once per pole rather than on each held frame; FallStick arms it again.
    if (isToPlaySound) {
      isToPlaySound = false;
      if (audio) audio->PlayLineIncreaseSound();
    }
    targetScale.y += Time::deltaTime() * static_cast<float>(scalingSpeed);
    stick->localScale = targetScale;
  }
  if (Input::GetMouseButtonDown(0) && canMovePlayer && !AbovePillar()) Flip();
  if (Input::GetMouseButtonUp(0)) {
    if (audio) audio->StopLineIncreaseSound();
    if (canPlay) {
      // Closed at once so that a second release cannot start another fall; SlideField opens it
      // again.
      canPlay = false;
      StartCoroutine(FallStick(90));
    }
  }
}

// Looks down from 1 above the hero to 4 below. All hits are checked, so another collider met first
// does not hide the pillar.
bool Movement::AbovePillar() const {
  if (!player) return false;
  const Vector3 p = player->position();
  for (const RaycastHit2D& hit : Physics2D::RaycastAll({p.x, p.y + 1}, {0, -1}, 5))
    if (hit.collider->CompareTag("Stand")) return true;
  return false;
}

void Movement::Flip() {
  if (!player) return;
  player->Rotate(Vector3(180, 0, 0));
  canRotate = !canRotate;
}

void Movement::ShowHand(int index) {
  InGameView* view = View();
  if (!view || !view->touch) return;
  if (index < static_cast<int>(view->handPosition.size()))
    view->touch->texture = view->handPosition[static_cast<std::size_t>(index)];
}

// Turns the pole from its current angle to z: 90 for the landing, 0 when it drops after a miss.
// EndWalk sets each new pole to 180, where the fall begins.
Sequence Movement::FallStick(float z) {
  isToPlaySound = true;
  if (AudioController* audio = BoxAudio()) audio->StopLineIncreaseSound();
  if (playerAnimation) playerAnimation->SetBool("canWalk", true);
  float t = 0;
  while (stick) {
    t += kFallRate * Time::deltaTime();
    stick->SetEulerAngles(Vector3::Lerp(stick->eulerAngles(), Vector3(0, 0, z), t));
    if (t >= 1) break;
    co_await NextFrame{};
  }
  // The drop after a miss also runs through here and must not be judged as a second landing.
  if (!gameManager || gameManager->isGameOver) co_return;
  LandingTest();
}

// Casts a ray of length 10 from the pole's tip along its right axis; the tag of the first collider
// decides. "Stand" gives 1 point, "MidPoint1" 2 and "MidPoint" 4. The midpoints are children of
// the pillar, hence the step to the parent. A pillar without a Stand or its marker counts as a
// miss.
void Movement::LandingTest() {
  if (!stickEndPosition || !player) return;
  const Vector3 tip = stickEndPosition->position();
  const Vector3 right = stickEndPosition->right();
  const RaycastHit2D hit = Physics2D::Raycast({tip.x, tip.y}, {right.x, right.y}, 10);
  SceneObject* pillar = nullptr;
  int points = 0;
  InGameView* view = View();
  if (hit && hit.collider->CompareTag("Stand")) {
    pillar = hit.collider->gameObject();
    points = 1;
    if (view) view->GoodPointAnimation();
  } else if (hit && hit.collider->CompareTag("MidPoint")) {
    pillar = hit.collider->gameObject()->parent();
    points = 4;
    if (view) view->PerfectPointAnimation();
  } else if (hit && hit.collider->CompareTag("MidPoint1")) {
    pillar = hit.collider->gameObject()->parent();
    points = 2;
    if (view) view->GreatPointAnimation();
  }
  Stand* stand = pillar ? pillar->GetComponent<Stand>() : nullptr;
  if (stand && stand->playerPosition) {
    // The hero stops 0.8 to the left of the marker: a marker at x = 6 gives a target of 5.2.
    targetPosition.x = stand->playerPosition->position().x - 0.8f;
    stickResetTransform = stand->playerPosition;
    DataManager::SetScore(SaturatingAdd(DataManager::score(), points));
    if (view && view->score) view->score->text = std::to_string(DataManager::score());
    if (AudioController* audio = BoxAudio()) audio->PlayMidPointSound();
  } else {
    // On a miss the hero still walks to the tip, and the flag makes EndWalk drop him there.
    // FallStick has already checked gameManager.
    targetPosition.x = tip.x;
    gameManager->isGameOver = true;
  }
  // Walk advances this copy instead of reading the hero's position, so it must start where the
  // hero stands.
  tempPosition = player->position();
  canMovePlayer = true;
}

void Movement::Walk() {
  if (Tutorial() && Random::Range(0, 4) == 0 && isNewStickGenerated && gameManager &&
      gameManager->isCherryGenerated) {
    StartCoroutine("FlipDemonstration");
    // Allows at most one demonstration per pole; TutorialPole sets it again.
    isNewStickGenerated = false;
  }
  tempPosition.y = canRotate ? kUprightY : kFlippedY;
  const bool stop = gameManager && gameManager->stopMovement;
  // The walk ends within 0.1 of the target or as soon as stopMovement is set.
  if (player && targetPosition.x - player->position().x > 0.1f && !stop) {
    tempPosition.x += Time::fixedDeltaTime() * static_cast<float>(playerMovementSpeed);
    player->SetPosition(tempPosition);
  } else {
    // Cleared first, so EndWalk runs once per walk.
    canMovePlayer = false;
    EndWalk();
  }
}

void Movement::EndWalk() {
  AudioController* audio = BoxAudio();
  if (gameManager && gameManager->isGameOver) {
    if (audio) audio->PlayPlayerFallDown();
    // Without its collider and with a dynamic body, the hero falls freely instead of resting on
    // something.
    if (playerCollider) playerCollider->SetEnabled(false);
    if (player)
      if (auto* body = player->gameObject()->GetComponent<Rigidbody2D>()) {
        body->gravityScale = 1;
        body->bodyType = RigidbodyType2D::Dynamic;
      }
    StartCoroutine(FallStick(0));
    // HomePanelView::Start adds this score back after a relive.
    PlayerPrefs::SetInt("lastSavedScore", DataManager::score());
    Invoke("GameOver", 0.5f);
    return;
  }
  DelegateManager::RaiseOnMoveDone();
  if (!player) return;
  // Closes the remaining gap of up to 0.1. Only x of the target changes during a run, so this also
  // restores the starting height after a flipped walk.
  player->SetPosition(targetPosition);
  // With the origin at x = -2 and the hero at 3, the field shifts by -5.
  StartCoroutine(SlideField(playerOriginPosition - player->position()));
  if (stick) {
    // Both the copy and the pole go to 0: growth adds to targetScale, so a stale copy would bring
    // back the old length.
    targetScale.y = 0;
    Vector3 scale = stick->localScale;
    scale.y = 0;
    stick->localScale = scale;
    stick->SetEulerAngles(Vector3(0, 0, 180));
    // The next pole stands on the marker of the pillar just reached.
    if (stickResetTransform) stick->SetPosition(stickResetTransform->position());
  }
}

Sequence Movement::SlideField(Vector3 shift) {
  if (playerAnimation) playerAnimation->SetBool("canWalk", false);
  // Set before CallMoveLayer, because the layers read it when they start to follow.
  totalMovementOfParent = shift.x;
  DelegateManager::CallMoveLayer();
  const Vector3 target(transform().position().x + shift.x, shift.y, shift.z);
  float t = 0;
  while (true) {
    t += kFallRate * Time::deltaTime();
    transform().SetPosition(Vector3::Lerp(transform().position(), target, t));
    // Input opens after about 0.15 s, halfway through the slide's time, so the next pole can start
    // before the field rests.
    if (t > 0.5f && !Tutorial()) canPlay = true;
    if (t >= 1) break;
    co_await NextFrame{};
  }
}

void Movement::TutorialStart() {
  StartCoroutine("TutorialPole");
}

Sequence Movement::TutorialPole() {
  if (isToPlaySound) {
    isToPlaySound = false;
    if (AudioController* audio = BoxAudio()) audio->PlayLineIncreaseSound();
  }
  isNewStickGenerated = true;
  if (stick) targetScale = stick->localScale;
  scalingSpeedInTutorial = Random::Range(11.6f, 12.2f);
  ShowHand(1);
  float elapsed = 0;
  while (elapsed < 1 && stick) {
    // Grows for about one second, so the pole gains roughly 11.6 to 12.2 in scale.
    targetScale.y += Time::deltaTime() * scalingSpeedInTutorial;
    stick->localScale = targetScale;
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  ShowHand(0);
  StartCoroutine(FallStick(90));
}

// Flips the hero under the pole and back after 0.3 s. It calls Flip directly, without the pillar
// test that ReadInput makes.
Sequence Movement::FlipDemonstration() {
  co_await WaitForSeconds{0.45f};
  ShowHand(1);
  Flip();
  co_await WaitForSeconds{0.2f};
  ShowHand(0);
  co_await WaitForSeconds{0.1f};
  Flip();
}

// Invoked by name from EndWalk, half a second after the fall begins.
void Movement::GameOver() {
  if (service) service->SendMessage("CallShowAds");
  ShowGameOverPanel();
}

void Movement::Relive() {
  // Raised before the UIManager check, so listeners hear of the relive even when there are no
  // panels to switch.
  DelegateManager::RaiseOnRelive();
  UIManager* ui = UIManager::instance.get().get();
  if (!ui) return;
  if (ui->panelInGame) ui->panelInGame->gameObject()->SetActive(false);
  if (ui->panelRelive) ui->panelRelive->SetActive(true);
}

}  // namespace arcade
