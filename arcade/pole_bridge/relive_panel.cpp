/*
 * Hands the panel's video and rating clicks to the service that Start finds, both with the
 * argument 1, and sends the back button to the game-over panel instead of a relive.
 */
#include "arcade/pole_bridge/relive_panel.h"

#include "arcade/frame/box_rules.h"
#include "arcade/pole_bridge/ui_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(RelivePanel) {
  m.Method("OnClickVideo", &RelivePanel::OnClickVideo);
  m.Method("OnClickCm", &RelivePanel::OnClickCm);
  m.Method("OnBack", &RelivePanel::OnBack);
}

void RelivePanel::Start() {
  service = FindService();
  ShowVideoAndRatingButtons(Video.get(), Cm.get());
}

void RelivePanel::OnClickVideo() {
  CallVideo(service.get(), 1);
}
void RelivePanel::OnClickCm() {
  CallComment(service.get(), 1);
}

void RelivePanel::OnBack() {
  ShowGameOverPanel();
}

}  // namespace arcade
