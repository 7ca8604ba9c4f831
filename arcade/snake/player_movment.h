#pragma once

#include <memory>
#include <vector>

#include "arcade/frame/box_rules.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace arcade {

// The snake game's controller on "PlayerManager" of "Game4": the run (steering, growth, spent
// balls, the speed ramp), the coins, the skin shop, the relive offer and the game-over screen.
class PlayerMovment : public gb::Component {
  GB_CLASS(PlayerMovment, gb::Component)
 public:
  // The balls, head first.
  std::vector<gb::Ref<gb::Transform>> BodyPart;
  float mindistance = 0.25f;
  int beginsize = 0;
  float speed = 1;
  // One body ball; its sphere collider's radius is the follow threshold.
  gb::Ref<gb::SceneObject> bodayprefab;
  float dis = 0;
  gb::Ref<gb::Transform> curBodyPart;
  gb::Ref<gb::Transform> PrevBodypart;
  // The ball count, carried by the head.
  gb::Ref<gb::SceneObject> _Text;
  bool _isPlay = false;
  bool _isStart = false;
  gb::Ref<gb::SceneObject> _StartMainMenu;
  gb::Ref<gb::SceneObject> _Relife;
  gb::Ref<gb::SceneObject> _GameOver;
  gb::Ref<gb::Text> _ScoreText;
  gb::Ref<gb::Text> _ScoreTextOnOver;
  gb::Ref<gb::Text> _HighScoreTextOver;
  // Balls spent in this run.
  int _Score = 0;
  // The speed ramp, 0 to 40.
  float _TimeCountSpeed = 0;
  gb::Ref<gb::SceneObject> Canvas;
  gb::Ref<gb::SceneObject> MainMenu;
  // The box's bridge on "Main Camera".
  gb::Ref<gb::Component> service;
  bool _Touch = false;
  // Balls still to add from a pick-up.
  int _increseCount = 0;
  float _TimeCount = 0;
  gb::Vector3 offset;
  gb::Ref<gb::SceneObject> _TempHead;
  gb::Ref<gb::SceneObject> _Camera;
  gb::Ref<gb::SceneObject> _Effect;
  gb::Ref<gb::Text> _GetCoin;
  std::vector<std::shared_ptr<gb::Sprite>> _HeadTexture;
  std::vector<std::shared_ptr<gb::Sprite>> _TailTexture;
  std::vector<std::shared_ptr<gb::Sprite>> _BodyTexture;
  std::shared_ptr<gb::Sprite> _SelectedHeadSprite;
  std::shared_ptr<gb::Sprite> _SelectedBodySprtie;
  std::shared_ptr<gb::Sprite> _SelectedTailSprtie;
  gb::Ref<gb::Image> _StartMenuHeadImage;
  std::vector<gb::Ref<gb::Image>> _StartMenuBodyImage;
  gb::Ref<gb::Image> _StartMenuTailImage;
  std::vector<int> _PriceOnShop;
  // 1 = owned; stored as "_UnlockSave".
  std::vector<int> _UnlockItem;
  std::vector<gb::Ref<gb::SceneObject>> _BuyBtm;
  std::vector<gb::Ref<gb::SceneObject>> _SelectedBtm;
  int _SelectedID = 0;
  gb::Ref<gb::SceneObject> Shop;
  int _BuyId = 0;
  gb::Ref<gb::SceneObject> _BuyPanel;
  // The balance as last read or changed here.
  int _Coin = 0;
  gb::Ref<gb::SceneObject> ShopVideoBtn;
  std::vector<gb::Ref<gb::Text>> _CoinText;
  gb::Ref<gb::Button> RelifeBtn;
  // Element 0 the coin picture, 1 the video picture.
  std::vector<std::shared_ptr<gb::Sprite>> relifeBtnSprite;
  gb::Ref<gb::Text> showRelifeCoin;
  gb::Ref<gb::Text> showRelifeScore;
  gb::Ref<gb::Text> showRelifeHighScore;
  gb::Ref<gb::Text> timeOutText;
  // Seconds left on the relive offer; -1 = no offer counting.
  float relifeTimer = -1;
  gb::Ref<gb::Image> adTimerImage;
  gb::Ref<gb::Button> VideoBtn;
  gb::Ref<gb::Button> CommentBtn;
  gb::Ref<gb::Text> RankText;
  BeyondPeriods periods;
  float RankPercent = 0;

  // The skins the stored array is fitted to.
  static constexpr int kSkins = 6;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // The run.
  void _StartGame();
  void _Continue();
  void Move();
  void AddBodyPart();
  void AddBodyPartByInt(int i);
  void _RemoveFirstIndex();
  void CheckPlayerSprite();
  void _OnMouseDown();
  void _MouseUp();
  void _OnMouseDrag();
  void _Move();
  void _PlaythisSound(int i);

  // Coins, skins, relive and game over.
  void _LoadData();
  void _UpdateCoin();
  void _SelectedPicture(int _i);
  void OpenShop();
  void ExitShop();
  void _BuyThis(int i);
  void _ConfirmBuy();
  void ShowRelife();
  gb::Sequence showCountDown();
  void SpendCoinOrWatchAdToContinue();
  void ShowGameOver();
  void ShowBeyond();
  void Back();
  void BackToMap();

  // The head ball (null when the snake has none).
  gb::Transform* Head() const;
  // The camera follower of "Main Camera".
  static class CameraMove* Follower();
  // The controller of "PlayerManager", for the blocks.
  static PlayerMovment* Find();

 private:
  // The count text onto `head`, 1.8 ahead of it.
  void CarryText(gb::Transform* head);
  // What a start and a relive share: the camera and the text on the head, the panels hidden,
  // the head shown (`fresh`: its own mesh hidden for its skin) and the run going from the slow
  // phase.
  void RunOnHead(bool fresh);
};

}  // namespace arcade
