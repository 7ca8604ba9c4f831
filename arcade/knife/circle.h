#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"

namespace arcade {

class Knife_hop;

// One step of a log's turning: `z` degrees added over `time` seconds, eased by `curve`.
struct RotationVariation {
  float time = 1;
  float z = 0;
  gb::AnimationCurve curve;
};

// A layout of apples and pre-placed knives around a log's rim (degrees).
struct LevelVariation {
  float applePosibility = 0.5f;
  std::vector<float> AppleAngles;
  std::vector<float> KnifeAngles;
};

class Circle;

// A boss log and the name the stage label shows for it.
struct Bosses {
  std::string Bossname;
  gb::Ref<Circle> BossPrefab;
};

// The wooden log of a stage: it turns through its rotation steps, holds the knives that stick
// in it and bursts when enough have stuck.
class Circle : public gb::Component {
  GB_CLASS(Circle, gb::Component)
 public:
  int totalKnife = 5;
  std::vector<RotationVariation> RandomRotation;
  std::vector<LevelVariation> RandomLevels;
  gb::Ref<gb::ParticleSystem> hitParticle;
  gb::Ref<gb::ParticleSystem> splashParticle;
  bool isBoss = false;
  std::shared_ptr<gb::Sprite> woodSprite;
  std::shared_ptr<gb::Sprite> blueWoodSprite;
  gb::Ref<gb::ParticleSystem> WoodSplatParticle;
  gb::Ref<gb::ParticleSystem> BlueWoodSplatParticle;
  bool isRandomClockWise = false;
  std::vector<gb::Ref<Knife_hop>> hitedKnife;
  std::shared_ptr<gb::AudioClip> woodHitSfx;
  std::shared_ptr<gb::AudioClip> LasthitSfx;
  int currentRoationIndex = 0;
  int currentLevelndex = 0;
  float valueZ = 0;

  void Start() override;

  void OnKnifeHit(Knife_hop* k);
  void destroyMeAndAllKnives();
  // Puts `obj` (a child of the log) on the rim at `angle` degrees, `spaceBetweenCircleAndObject`
  // outside the collider's radius, turned by `objAngelOffset` - angle.
  void setPosInCircle(gb::Transform* circle, gb::Transform* obj, float angle,
                      float spaceBetweenCircleAndObject, float objAngelOffset);
  void playParticle(gb::Vector3 pos, gb::ParticleSystem* particle);
  void ApplyRotation();
  void SpawnApple();
  void SpawnKnife();
  void RelaseAllKnife();

  // The burst: everything on the log falls away, then the next stage.
  gb::Sequence Burst();
  int hitedKnifeCount() const { return static_cast<int>(hitedKnife.size()); }

 private:
  bool BlueStage() const;
};

}  // namespace arcade
