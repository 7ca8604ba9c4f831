/*
 * Counts placed blocks and the perfect-drop streak, and turns them into sounds, rings and camera
 * moves. The Assign and Wrong methods only set counters, targets and flags, apart from playing the
 * sounds; Update then spends them over the following frames, spawning rings one by one and easing
 * the camera's height and size. Each camera motion works as a pair of target and current value and
 * rests while the two are equal. ResetCameraRaiseValue makes them equal from the camera's present
 * state, so the camera has to be in place before it is called.
 */
#include "arcade/stack/placed_block_score.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/stack/block.h"
#include "arcade/stack/game5_manager.h"
#include "arcade/stack/pile_container.h"
#include "arcade/stack/score_handler.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(PlacedBlockScore) {
  m.Method("AssignPlacePoint", &PlacedBlockScore::AssignPlacePoint);
  m.Method("WrongPlacement", &PlacedBlockScore::WrongPlacement);
  m.Method("SetFullView", &PlacedBlockScore::SetFullView);
  m.Method("ResetCameraRaiseValue", &PlacedBlockScore::ResetCameraRaiseValue);
  m.Method("EnableRaisment", &PlacedBlockScore::EnableRaisment);
  GB_FIELD(placedBlocks);
  GB_FIELD(perfectPlacement);
  GB_FIELD(perfectDropMaxPoint);
  GB_FIELD(spawnablePerfectPlacements);
  GB_FIELD(minPlacePoint);
  GB_FIELD(targetIncrement);
  GB_FIELD(incrementOrtographicSize);
  GB_FIELD(raiseOffset);
  GB_FIELD(targetRaiseValue);
  GB_FIELD(currentRaiseValue);
  GB_FIELD(raiseCam);
  GB_FIELD(debugRaiseCamera);
  GB_FIELD(debugSetFullView);
  GB_FIELD(debugSpawnPerfectPlacements);
  GB_FIELD(spawnTimerValue);
  GB_FIELD(spawnTimer);
  GB_FIELD(minDropSoundPitch);
  GB_FIELD(maxDropSoundPitch);
  GB_FIELD(pitchIncrement);
  GB_FIELD(pitchValue);
}

void PlacedBlockScore::Start() {
  pitchValue = minDropSoundPitch;
  if (pileContainer) raiseOffset = pileContainer->yOffset;
  ResetCameraRaiseValue();
  // A full timer lets the first ring come without a wait; after that SpawnRing is spaced by
  // spawnTimerValue.
  spawnTimer = spawnTimerValue;
  if (SceneObject* o = SceneObject::Find("AudioController"))
    audioController = o->GetComponent<AudioController>();
}

void PlacedBlockScore::Update() {
  if (debugSpawnPerfectPlacements) {
    if (spawnTimer < spawnTimerValue) {
      spawnTimer += Time::deltaTime();
    } else {
      spawnTimer = 0;
      SpawnRing();
    }
  }
  if (raiseCam) EnableRaisment();
  if (camera && targetIncrement != 0 && incrementOrtographicSize != targetIncrement) {
    // Covers a fraction of the remaining gap each frame, about 1/60 at 60 frames a second, so the
    // widening starts fast and slows down.
    incrementOrtographicSize =
        Mathf::Lerp(incrementOrtographicSize, targetIncrement, Time::deltaTime());
    camera->orthographicSize = incrementOrtographicSize;
  }
  if (debugRaiseCamera) {
    EnableRaisment();
    debugRaiseCamera = false;
  }
  if (debugSetFullView) {
    SetFullView();
    debugSetFullView = false;
  }
}

void PlacedBlockScore::SpawnRing() {
  SceneObject* ring = Instantiate(Resources::Load("PerfectPlacementEffect"));
  if (ring && curBlock && pileContainer) {
    const Vector3 p = curBlock->transform().position();
    // The block's underside: its centre less half a layer, 0.125 for a yOffset of 0.25.
    ring->transform().SetPosition(Vector3(p.x, p.y - pileContainer->yOffset / 2, p.z));
    ring->transform().SetRotation(Quaternion::identity());
    ring->transform().localScale = curBlock->transform().localScale;
  }
  // Counted down even when no ring could be made, so the burst always ends.
  spawnablePerfectPlacements -= 1;
  if (spawnablePerfectPlacements <= 0) debugSpawnPerfectPlacements = false;
}

void PlacedBlockScore::AssignPlacePoint() {
  if (gameManager && gameManager->scoreHandler) gameManager->scoreHandler->increaseScore();
  placedBlocks += 1;
  // With minPlacePoint 3 the first two blocks leave the camera still. From the third on, each adds
  // one layer to the target, so five blocks at 0.25 raise it by 0.75.
  if (placedBlocks >= minPlacePoint) {
    raiseCam = true;
    targetRaiseValue += raiseOffset;
  }
}

void PlacedBlockScore::AssignPerfectPlacementPoint(Block* currentBlock) {
  curBlock = currentBlock;
  debugSpawnPerfectPlacements = true;
  perfectPlacement += 1;
  if (audioController && audioController->dropSound) {
    // Played before the pitch is raised, so a streak starts at the minimum: 0.8, 0.9, 1.0 and so
    // on, held at 1.2.
    audioController->dropSound->pitch = pitchValue;
    audioController->dropSound->Play();
  }
  pitchValue = Mathf::Clamp(pitchValue + pitchIncrement, minDropSoundPitch, maxDropSoundPitch);
  // The streak's length is the number of rings, at most 5; a new perfect drop overwrites what is
  // left of the last burst.
  spawnablePerfectPlacements = Mathf::Clamp(perfectPlacement, 1, 5);
  if (perfectPlacement >= perfectDropMaxPoint && currentBlock) currentBlock->TriggerIncrement();
}

void PlacedBlockScore::WrongPlacement() {
  perfectPlacement = 0;
  pitchValue = minDropSoundPitch;
  if (audioController && audioController->wrongDropSound) audioController->wrongDropSound->Play();
}

void PlacedBlockScore::SetFullView() {
  if (!camera) return;
  incrementOrtographicSize = camera->orthographicSize;
  // Widens from the present size by 0.1 for each placed block: size 4 after 20 blocks goes to 6.
  targetIncrement = incrementOrtographicSize + 0.1f * static_cast<float>(placedBlocks);
}

void PlacedBlockScore::ResetCameraRaiseValue() {
  if (cameraTransform) targetRaiseValue = currentRaiseValue = cameraTransform->position().y;
  if (camera) targetIncrement = incrementOrtographicSize = camera->orthographicSize;
}

void PlacedBlockScore::EnableRaisment() {
  if (!cameraTransform) return;
  if (targetRaiseValue != currentRaiseValue) {
    Vector3 p = cameraTransform->position();
    // Starts from the camera's real height and covers 3 * deltaTime of the gap, 5% a frame at 60
    // frames a second. A target raised in the meantime is simply followed.
    currentRaiseValue = Mathf::Lerp(p.y, targetRaiseValue, 3 * Time::deltaTime());
    p.y = currentRaiseValue;
    cameraTransform->SetPosition(p);
  } else {
    raiseCam = false;
  }
}

void PlacedBlockScore::SpecialResize(Block* currentBlock) {
  if (currentBlock) currentBlock->TriggerIncrement();
}

}  // namespace arcade
