#include "arcade/hop/player.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Player) {
  m.Method("Relife", &Player::Relife);
  m.Method("RelifeCanIput", &Player::RelifeCanIput);
}

void Player::Relife() {
  if (RankPanel) RankPanel->SetActive(false);
  if (TotalScoreText) TotalScoreText->gameObject()->SetActive(true);
  if (stageList.size() > 1) {
    SceneObject* from = stageList[stageList.size() - 2].get();
    if (from) {
      Vector3 p = from->transform().position();
      transform().SetPosition(Vector3(p.x, 0, p.z));
    }
  } else if (Stage) {
    transform().SetPosition(Stage->transform().position());
  }
  transform().SetLocalEulerAngles(Vector3(0, 0, 0));
  Invoke("RelifeCanIput", 0.1f);
}

void Player::RelifeCanIput() {
  _enableInput = true;
  gameOver = false;
}

}  // namespace arcade
