/*
 * Runs a log from its first frame to its burst. Start picks the look and a random layout, places
 * apples and knives as children and begins a chain of tweens that turns the log. OnKnifeHit
 * attaches each knife that sticks and adds it to hitedKnife; once that list reaches totalKnife,
 * the Burst coroutine loosens the children and asks the GamePlayManager for the next stage. Knives
 * placed by the layout stay out of hitedKnife, so they do not count towards the burst.
 */
#include "arcade/knife/circle.h"

#include <cmath>

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/knife/apple.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/game_play_manager.h"
#include "arcade/knife/knife_hop.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Circle) {
  m.Method("destroyMeAndAllKnives", &Circle::destroyMeAndAllKnives);
  m.Method("ApplyRotation", &Circle::ApplyRotation);
  m.Method("SpawnApple", &Circle::SpawnApple);
  m.Method("SpawnKnife", &Circle::SpawnKnife);
  m.Method("RelaseAllKnife", &Circle::RelaseAllKnife);
  GB_FIELD(totalKnife);
  GB_FIELD(isBoss);
  GB_FIELD(currentRoationIndex);
  GB_FIELD(currentLevelndex);
}

namespace {

GamePlayManager* Play() {
  return GamePlayManager::instance.get().get();
}

void Sound(const std::shared_ptr<AudioClip>& clip) {
  if (AudioController* a = BoxAudio()) a->PlaySingle(clip, 1);
}

int SortingOrderOf(SceneObject* o) {
  auto* r = o->GetComponent<SpriteRenderer>();
  return r ? r->sortingOrder : 0;
}

void SetSortingOrder(SceneObject* o, int order) {
  if (auto* r = o->GetComponent<SpriteRenderer>()) r->sortingOrder = order;
}

// Loose on a burst: falls with a spin and a kick.
void Loosen(Rigidbody2D* body, float kickX) {
  if (!body) return;
  // A kinematic body ignores gravity and forces, so this comes before the kick.
  body->SetIsKinematic(false);
  body->gravityScale = 2.5f;
  body->SetFreezeRotation(false);
  body->angularVelocity = Random::Range(-20.0f, 20.0f) * 35;
  body->AddForce({Random::Range(-kickX, kickX), Random::Range(3.0f, 10.0f)}, ForceMode2D::Impulse);
}

}  // namespace

bool Circle::BlueStage() const {
  // Stages ending in 5 to 9 are blue: 6 gives 6 and is blue, 11 gives 1 and is plain wood again.
  return Game2Manager::Stage() % 10 > 4;
}

void Circle::Start() {
  if (!isBoss)
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>())
      r->sprite = BlueStage() ? blueWoodSprite : woodSprite;
  if (!RandomRotation.empty()) ApplyRotation();
  if (RandomLevels.empty()) return;
  // SpawnApple and SpawnKnife both read their layout through this index, so it is chosen before
  // they run.
  currentLevelndex = Random::Range(0, static_cast<int>(RandomLevels.size()));
  Debug::Log("Current Level" + std::to_string(currentLevelndex));
  const LevelVariation& level = RandomLevels[static_cast<std::size_t>(currentLevelndex)];
  // One draw decides for the whole layout, so its apples appear together or not at all. The knives
  // are placed regardless.
  if (level.applePosibility > Random::value()) SpawnApple();
  SpawnKnife();
}

void Circle::ApplyRotation() {
  if (RandomRotation.empty()) return;
  // The index moves on before it is used, so a log with three steps runs 1, 2, 0, and a log with
  // one step repeats step 0.
  currentRoationIndex = (currentRoationIndex + 1) % static_cast<int>(RandomRotation.size());
  const RotationVariation& step = RandomRotation[static_cast<std::size_t>(currentRoationIndex)];
  // The step's z is added to the angle reached so far, so the turn continues from where the last
  // one ended.
  const float from = transform().localEulerAngles().z;
  TweenHandle turn = Tween::RotateZ(gameObject(), from + step.z, step.time);
  if (step.curve.length() > 0) turn.SetCurve(step.curve);
  // Each finished step starts the next, for as long as the log turns; Burst cancels the tweens to
  // break the chain.
  turn.SetOnComplete([this] { ApplyRotation(); });
}

void Circle::setPosInCircle(Transform* circle, Transform* obj, float angle,
                            float spaceBetweenCircleAndObject, float objAngelOffset) {
  if (!circle || !obj) return;
  // Angle 0 is the right-hand side and growing angles go clockwise. With a collider radius of 1, a
  // gap of 0.12 and angle 90, a is 180 degrees and the offset is (0, -1.12), straight below the
  // centre; an objAngelOffset of 90 then gives a rotation of 0.
  const float a = (angle + 90) * Mathf::Deg2Rad;
  auto* rim = circle->gameObject()->GetComponent<CircleCollider2D>();
  const float radius = (rim ? rim->radius : 0) + spaceBetweenCircleAndObject;
  obj->localPosition = circle->localPosition + Vector3(std::sin(a), std::cos(a), 0) * radius;
  obj->SetLocalEulerAngles({0, 0, objAngelOffset - angle});
}

void Circle::SpawnApple() {
  GamePlayManager* play = Play();
  if (!play || !play->ApplePrefab) return;
  const LevelVariation& level = RandomLevels[static_cast<std::size_t>(currentLevelndex)];
  for (float angle : level.AppleAngles) {
    SceneObject* apple = Instantiate(play->ApplePrefab.get(), gameObject());
    setPosInCircle(&transform(), &apple->transform(), angle, 0.28f, -90);
    apple->transform().localScale = {1, 1, 1};
  }
}

void Circle::SpawnKnife() {
  GamePlayManager* play = Play();
  if (!play || !play->knifePrefab) return;
  const LevelVariation& level = RandomLevels[static_cast<std::size_t>(currentLevelndex)];
  for (float angle : level.KnifeAngles) {
    Knife_hop* knife = Instantiate(play->knifePrefab.get(), gameObject());
    // Marked as already thrown and stuck, since this knife starts on the rim and does not pass
    // through OnKnifeHit.
    knife->isHitted = true;
    knife->isFire = true;
    knife->SetColliders(true);
    setPosInCircle(&transform(), &knife->transform(), angle, 0.12f, 90);
    knife->transform().localScale = {0.65f, 0.65f, 0.65f};
  }
}

void Circle::playParticle(Vector3 pos, ParticleSystem* particle) {
  if (!particle) return;
  // The argument serves as a template: each call plays its own copy, so effects can overlap.
  auto* effect = Instantiate(particle);
  effect->transform().SetPosition(pos);
  effect->Play();
  // The effect's object goes once its particles are gone.
  Destroy(effect->gameObject(), effect->main.duration + effect->main.startLifetime);
}

void Circle::OnKnifeHit(Knife_hop* k) {
  // The body is stopped before the knife becomes a child; otherwise its own velocity would carry
  // it on instead of letting it turn with the log.
  if (Rigidbody2D* body = k->Body()) {
    body->SetIsKinematic(true);
    body->velocity = {0, 0};
  }
  k->transform().SetParent(&transform());
  k->isHitted = true;
  // Added before the count is tested, so with totalKnife 5 the fifth knife compares 5 < 5 and
  // starts the burst.
  hitedKnife.emplace_back(k);
  playParticle(k->transform().position(), hitParticle.get());
  Tween::MoveLocalY(gameObject(), 0.1f, 0.05f).SetLoopPingPong(1);
  std::shared_ptr<AudioClip> sound;
  if (hitedKnifeCount() < totalKnife) {
    GamePlayManager* play = Play();
    if (play && play->circleSpawnPoint)
      playParticle(play->circleSpawnPoint->position(), splashParticle.get());
    sound = woodHitSfx;
  } else {
    RelaseAllKnife();
    sound = LasthitSfx;
  }
  Sound(sound);
  Game2Manager::SetScore(Game2Manager::score() + 1);
}

void Circle::RelaseAllKnife() {
  // Does not wait for the burst to end, so OnKnifeHit goes on to play the last sound and add the
  // point.
  StartCoroutine(Burst());
}

Sequence Circle::Burst() {
  SceneObject* self = gameObject();
  Tween::Cancel(self);
  // The boss test comes first because stage 5 also counts as a blue stage, and a boss uses the
  // plain wood splat.
  ParticleSystem* splat =
      isBoss ? WoodSplatParticle.get()
             : (BlueStage() ? BlueWoodSplatParticle.get() : WoodSplatParticle.get());
  playParticle(transform().position(), splat);
  // Only the picture is hidden; the object has to live on, as it runs this coroutine and still
  // holds the children.
  if (auto* r = self->GetComponent<SpriteRenderer>()) r->SetEnabled(false);
  co_await WaitForSeconds{0.02f};
  const int order = SortingOrderOf(self) + 1;
  // A copy of the list, so a child that leaves the log during the loop cannot upset the iteration.
  const std::vector<SceneObject*> children = self->children();
  for (SceneObject* child : children) {
    // Matches both thrown and layout knives, since both are children of the log.
    if (child->CompareTag("Knife")) {
      auto* knife = child->GetComponent<Knife_hop>();
      if (!knife) continue;
      knife->SetColliders(false);
      Loosen(knife->Body(), 10);
      SetSortingOrder(child, order);
      knife->DestroyMe();
    } else if (child->CompareTag("Apple")) {
      // An apple cut earlier has no parent any more, so the loop does not reach it. Without an
      // Apple component the body is searched for, and Loosen ignores a null result.
      auto* apple = child->GetComponent<Apple>();
      Loosen(apple ? apple->rb.get() : child->GetComponentInChildren<Rigidbody2D>(true), 6);
      if (auto* c = child->GetComponent<CircleCollider2D>()) c->SetEnabled(false);
      SetSortingOrder(child, order);
    }
  }
  if (auto* rim = self->GetComponent<CircleCollider2D>()) rim->SetEnabled(false);
  // Leaves the pieces time to fall before the next stage is requested.
  co_await WaitForSeconds{1.5f};
  if (GamePlayManager* play = Play()) play->NextLevel();
}

void Circle::destroyMeAndAllKnives() {
  // A reference can be empty if its knife is already gone.
  for (auto& knife : hitedKnife)
    if (knife) Destroy(knife->gameObject());
  hitedKnife.clear();
  Destroy(gameObject());
}

}  // namespace arcade
