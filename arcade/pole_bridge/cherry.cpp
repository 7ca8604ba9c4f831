/*
 * Handles the pickup of a cherry by the "Player" collider: it plays a sound, sets a flag on
 * GameManager and hides the cherry. The apples are paid later, when GameManager::MoveDone reads
 * the flag.
 */
#include "arcade/pole_bridge/cherry.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/pole_bridge/game_manager.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "engine/physics2d/physics2d.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Cherry) {}

void Cherry::Start() {
  if (SceneObject* o = SceneObject::Find("Manager/GameManager"))
    gameManager = o->GetComponent<GameManager>();
}

void Cherry::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("Player")) return;
  if (AudioController* audio = BoxAudio()) audio->PlayCollectionSound();
  UIManager* ui = UIManager::instance.get().get();
  // In the tutorial the flag stays unset, so the pickup earns no apples.
  if (!(ui && ui->isTutorial) && gameManager) gameManager->isCheeyCollected = true;
  gameObject()->SetActive(false);
}

}  // namespace arcade
