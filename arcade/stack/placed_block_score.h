#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace arcade {

class AudioController;
class Block;
class Game5Manager;
class PileContainer;

// The run's placed blocks and perfect-drop streak: drop sounds and their pitch, the rings of a
// perfect drop, and the camera that rises with the pile and widens at the end of a run.
class PlacedBlockScore : public gb::Component {
  GB_CLASS(PlacedBlockScore, gb::Component)
 public:
  gb::Ref<Game5Manager> gameManager;
  gb::Ref<PileContainer> pileContainer;
  gb::Ref<gb::Camera> camera;
  int placedBlocks = 0;
  int perfectPlacement = 0;
  int perfectDropMaxPoint = 3;
  int spawnablePerfectPlacements = 0;
  int minPlacePoint = 3;
  float targetIncrement = 0;
  float incrementOrtographicSize = 0;
  gb::Ref<gb::Transform> cameraTransform;
  float raiseOffset = 0;
  float targetRaiseValue = 0;
  float currentRaiseValue = 0;
  bool raiseCam = false;
  bool debugRaiseCamera = false;
  bool debugSetFullView = false;
  bool debugSpawnPerfectPlacements = false;
  float spawnTimerValue = 0.11f;
  float spawnTimer = 0;
  gb::Ref<Block> curBlock;
  gb::Ref<AudioController> audioController;
  float minDropSoundPitch = 0.8f;
  float maxDropSoundPitch = 1.2f;
  float pitchIncrement = 0.1f;
  float pitchValue = 0.8f;

  void Start() override;
  void Update() override;

  void AssignPlacePoint();
  void AssignPerfectPlacementPoint(Block* currentBlock);
  void WrongPlacement();
  void SetFullView();
  void ResetCameraRaiseValue();
  void EnableRaisment();
  void SpecialResize(Block* currentBlock);

 private:
  void SpawnRing();
};

}  // namespace arcade
