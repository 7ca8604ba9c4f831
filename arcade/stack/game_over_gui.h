#pragma once

#include "arcade/frame/box_rules.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace arcade {

class Game5Manager;

// The game-over screen: the score, the best before the run, the coin award (once per game
// over), the beat text, and the retry, back, video and rating buttons.
class GameOverGUI : public gb::Component {
  GB_CLASS(GameOverGUI, gb::Component)
 public:
  gb::Ref<gb::Component> service;  // the box's host bridge, "Service_hop"
  gb::Ref<Game5Manager> gameManager;
  gb::Ref<gb::SceneObject> RankScore;
  gb::Ref<gb::SceneObject> TotalRankScore;
  gb::Ref<gb::Text> AwardText;
  bool getedAward = false;
  gb::Ref<gb::Button> VideoBtn;
  gb::Ref<gb::Button> CommentBtn;
  gb::Ref<gb::Text> RankText;
  BeyondPeriods periods;  // periodBasedScore, periodUpLimit, scoredPeriod
  float RankPercent = 0;

  void OnEnable() override;
  void Start() override;

  void OnRetryButtonClick();
  void OnBackButtonClick();
  void ShowBeyond();
};

}  // namespace arcade
