/*
 * Takes a knife from waiting through flight to stuck or struck off. Start holds the body
 * kinematic, ThrowKnife frees it with one impulse, and OnCollisionEnter2D decides by the other
 * object's tag: wood hands the knife to its Circle, another knife ends the run. isFire and
 * isHitted belong to one knife, while Game2Manager::isGameOver is shared and blocks further throws
 * and hits.
 */
#include "arcade/knife/knife_hop.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/knife/circle.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/game_play_manager.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/tween/tween.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Knife_hop) {
  m.Method("ThrowKnife", &Knife_hop::ThrowKnife);
  m.Method("DestroyMe", &Knife_hop::DestroyMe);
  m.Method("gameOver", &Knife_hop::gameOver);
  GB_FIELD(speed);
  GB_FIELD(isFire);
  GB_FIELD(isHitted);
}

Rigidbody2D* Knife_hop::Body() {
  if (!rb) rb = gameObject()->GetComponentInChildren<Rigidbody2D>(true);
  return rb.get();
}

void Knife_hop::Start() {
  rb = gameObject()->GetComponentInChildren<Rigidbody2D>(true);
  if (rb) rb->SetIsKinematic(true);
}

void Knife_hop::SetColliders(bool on) {
  int n = 0;
  for (BoxCollider2D* box : gameObject()->GetComponents<BoxCollider2D>()) {
    // The first two boxes pass with n at 0 and 1; a third would meet n == 2 and end the loop.
    if (n++ == 2) break;
    box->SetEnabled(on);
  }
}

void Knife_hop::ThrowKnife() {
  if (isFire || Game2Manager::isGameOver) return;
  isFire = true;
  SetColliders(true);
  if (Rigidbody2D* body = Body()) {
    // A kinematic body does not respond to forces, so this comes before the impulse.
    body->SetIsKinematic(false);
    body->AddForce({0, speed}, ForceMode2D::Impulse);
  }
  if (AudioController* a = BoxAudio()) a->PlaySingle(ThrowKnifeSfx, 1);
}

void Knife_hop::OnCollisionEnter2D(Collision2D* collision) {
  SceneObject* other = collision->gameObject.get();
  if (!other || Game2Manager::isGameOver) return;
  if (other->CompareTag("Knife")) {
    Knife_hop* struck = other->GetComponent<Knife_hop>();
    // A knife already in the log has isHitted set and returns here, so of the two only the flying
    // one ends the run.
    if (!struck || !struck->isFire || !isFire || isHitted) return;
    isHitted = true;
    Game2Manager::isGameOver = true;
    SetColliders(false);
    AudioController* audio = BoxAudio();
    if (audio) {
      audio->PlaySingle(knifeHitsfx, 1);
      audio->playVibrate();
    }
    if (Rigidbody2D* body = Body()) {
      body->SetFreezeRotation(false);
      body->velocity = {0, 0};
      // Gives a spin between 20 * 25 = 500 and 50 * 25 = 1250.
      body->angularVelocity = Random::Range(20.0f, 50.0f) * 25;
      body->AddForce({Random::Range(-5.0f, 5.0f), -30}, ForceMode2D::Impulse);
    }
    DestroyMe();
    // DestroyMe fades for 2 s before it destroys the object, so the component still exists when
    // this call comes due.
    Invoke("gameOver", 0.5f);
    Debug::Log("Game  Over from Knife");
  } else if (other->CompareTag("Wood") && !isHitted) {
    if (Circle* log = other->GetComponent<Circle>()) log->OnKnifeHit(this);
  }
}

void Knife_hop::DestroyMe() {
  SceneObject* self = gameObject();
  Tween::Alpha(self, 0, 2).SetOnComplete([self] { Destroy(self); });
}

void Knife_hop::gameOver() {
  if (GamePlayManager* play = GamePlayManager::instance.get().get()) play->GameOver();
}

}  // namespace arcade
