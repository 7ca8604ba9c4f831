/*
 * Recycles a pillar that leaves on the left. The trigger callback advances the shared
 * lastStandXPosition in GameManager by a new gap, puts the pillar 10 units beyond that point and
 * starts SlideIn, which eases it back to it. The isAllisWell flag is held from the trigger until
 * the slide ends.
 */
#include "arcade/pole_bridge/stand.h"

#include "arcade/pole_bridge/game_manager.h"
#include "arcade/pole_bridge/movement.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "engine/physics2d/physics2d.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Stand) {
  m.Method("SlideIn", &Stand::SlideIn);
  GB_FIELD(targetPosition);
  GB_FIELD(tempPos);
  GB_FIELD(targetScale);
  GB_FIELD(canMove);
  GB_FIELD(time);
  GB_FIELD(isAllisWell);
}

void Stand::Start() {
  // Later moves replace only x, so the y and z of the scene placement are kept.
  targetPosition = transform().localPosition;
  if (SceneObject* o = SceneObject::Find("Manager/GameManager"))
    gameManager = o->GetComponent<GameManager>();
}

void Stand::Update() {
  // Only the scene data can set `canMove`: such a pillar also runs in from the right.
  if (!canMove) return;
  Vector3 p = transform().localPosition;
  if (p.x > tempPos.x - 0.1f) {
    p.x -= 70 * Time::deltaTime();
    transform().localPosition = p;
  } else {
    canMove = false;
    isAllisWell = false;
  }
}

void Stand::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("LeftSide") || !gameManager) return;
  // Ignores repeated contacts while the slide runs and for half a second after the last accepted
  // one.
  if (Time::time() - time < 0.5f || isAllisWell) return;
  isAllisWell = true;
  time = Time::time();
  GameManager& gm = *gameManager;
  const float old = gm.lastStandXPosition;
  UIManager* ui = UIManager::instance.get().get();
  const bool tutorial = ui && ui->isTutorial;
  const int gap = tutorial ? 12 : Random::Range(4, 8);
  gm.lastStandXPosition += static_cast<float>(gap);
  // With the last pillar at 20 and a gap of 6, lastStandXPosition becomes 26, the pillar jumps to
  // 36 and tempPos.x is 26.
  targetPosition.x = gm.lastStandXPosition + 10;
  transform().localPosition = targetPosition;
  tempPos = Vector3(targetPosition.x - 10, targetPosition.y, targetPosition.z);
  if (!tutorial) {
    const int width = Random::Range(3, 5);
    transform().localScale = Vector3(static_cast<float>(width), 10, 1);
  }
  // The difference is the gap just added, so a gap of 6 gets a cherry and a gap of 5 does not.
  if (!canMove && gm.lastStandXPosition - old > 5) gm.GenrateCherry(static_cast<float>(gap));
  StartCoroutine("SlideIn");
  if (tutorial && parentObject) parentObject->TutorialStart();
}

Sequence Stand::SlideIn() {
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    Vector3 p = transform().localPosition;
    // Blends from the current x, not from the starting one, so most of the way is covered well
    // before t reaches 1.
    p.x = Mathf::Lerp(p.x, gameManager ? gameManager->lastStandXPosition : p.x, t);
    transform().localPosition = p;
    if (t >= 1) break;
    co_await NextFrame{};
  }
  isAllisWell = false;
}

}  // namespace arcade
