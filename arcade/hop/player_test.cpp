// The block-hopping game in the real "HopHop" scene: presses, landings, scores, the ground
// colour, the relive offer and the game-over panel.
#include "arcade/hop/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "arcade/frame/audio_controller.h"
#include "arcade/hop/stage_texture.h"
#include "arcade/testing/hop_scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "launcher/core/global_value.h"
#include "launcher/core/player_prefs_extend.h"

namespace arcade {
namespace {

using namespace gb;
using launcher::GlobalValue;
using launcher::PlayerPrefsExtend;

struct HopPlay : arcade::testing::HopScene {
  std::vector<std::string> sounds;  // one-shots and plays, by clip
  void SetUp() override {
    app.Start();
    app.engine().trace().Subscribe([this](const TraceEvent& e) {
      if (e.kind == TraceKind::Audio && (e.name == "one-shot" || e.name == "play"))
        sounds.push_back(e.value);
    });
    SceneManager::LoadScene("MainMenu");  // the box's audio controller
    app.Frames(2);
    Enter();  // heard from its start
  }
  int Heard(const std::string& clip) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
  }
  std::vector<std::string> HostCalls(const std::string& method) {
    std::vector<std::string> out;
    for (const HostCall& c : app.host().calls())
      if (c.method == method) {
        if (auto* i = std::get_if<int>(&c.arg))
          out.push_back(std::to_string(*i));
        else if (auto* t = std::get_if<std::string>(&c.arg))
          out.push_back(*t);
        else
          out.push_back("");
      }
    return out;
  }
  Vector3 Target() { return player()->_targetStage->transform().position(); }
  float TargetHalfWidth() { return player()->_targetStage->transform().localScale.x / 2; }
  // A jump whose landing lies `beyond` past the target's centre, along the direction.
  void JumpTo(float beyond) {
    Player* p = player();
    const Vector3 from = p->transform().position();
    const Vector3 to = Target() + p->_direction * beyond;
    const float d = Vector3::Dot(to - from, p->_direction);
    // Measured in this scene: a jump travels 2.985 units a second of hold.
    Hold(std::max<long long>(1, std::lround(d / 2.985f * 60)));
  }
  // A landing on the target within `fromCentre`, the figure standing again after it.
  void LandOnTarget(float fromCentre = 0) {
    const int before = player()->_score;
    JumpTo(fromCentre);
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(player()->gameOver);
    ASSERT_GT(player()->_score, before);
  }
  // A hop past the target onto the ground: the failure sequence starts.
  void Fall() {
    JumpTo(TargetHalfWidth() + 0.6f);
    ASSERT_TRUE(RunUntil([this] { return player()->gameOver; }, 900));
  }
};

TEST_F(HopPlay, TheRunStartsOnTheFirstBlockWithAPaintedTargetAhead) {
  Player* p = player();
  EXPECT_EQ(PlayerPrefs::GetInt("status", 0), 1);
  EXPECT_EQ(p->_currentStage.get(), p->Stage.get());
  ASSERT_EQ(p->stageList.size(), 1u);
  EXPECT_EQ(p->stageList[0].get(), p->_targetStage.get());
  const Vector3 gap = Target() - p->Stage->transform().position();
  EXPECT_EQ(gap.y, 0);
  EXPECT_EQ(gap.z, 0);  // the first direction is +x
  EXPECT_GE(gap.x, 1.1f);
  EXPECT_LE(gap.x, 5);
  const Vector3 scale = p->_targetStage->transform().localScale;
  EXPECT_EQ(scale.x, scale.z);
  EXPECT_GE(scale.x, 0.5f);
  EXPECT_LE(scale.x, 1);
  EXPECT_EQ(scale.y, 0.5f);
  EXPECT_TRUE(Shown(p->TotalScoreText));
  EXPECT_EQ(p->TotalScoreText->text, "0");
  EXPECT_EQ(p->relifeTimer, -1);
  EXPECT_FALSE(Shown(p->RelifePanel));
  EXPECT_FALSE(Shown(p->RankPanel));
  EXPECT_EQ(Heard("StartClip"), 1);

  // Faces: six sub-meshes of the cube's runs, one set drawn for the left, top and front slots.
  for (SceneObject* block : {p->Stage.get(), p->_targetStage.get()}) {
    auto* faces = block->GetComponent<StageTexture>();
    auto* renderer = block->GetComponent<MeshRenderer>();
    std::shared_ptr<Mesh> mesh = block->GetComponent<MeshFilter>()->mesh();
    ASSERT_EQ(mesh->subMeshCount(), 6);
    const std::vector<int> cube = Mesh::Cube()->triangles();
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(mesh->GetTriangles(k),
                std::vector<int>(cube.begin() + 6 * k, cube.begin() + 6 * k + 6));
    ASSERT_EQ(renderer->sharedMaterials.size(), 6u);
    ASSERT_EQ(faces->Up.size(), 20u);
    auto set =
        std::find(faces->Up.begin(), faces->Up.end(), renderer->sharedMaterials[1]->mainTexture()) -
        faces->Up.begin();
    ASSERT_LT(set, 20);
    EXPECT_EQ(renderer->sharedMaterials[0]->mainTexture(), faces->Left[set]);
    EXPECT_EQ(renderer->sharedMaterials[4]->mainTexture(), faces->Front[set]);
    for (int empty : {2, 3, 5}) EXPECT_EQ(renderer->sharedMaterials[empty]->mainTexture(), nullptr);
  }
}

TEST(StageTextureRange, GetRangeArrayTakesBothEndsAndStaysInsideTheSource) {
  const std::vector<int> source{10, 11, 12, 13, 14, 15, 16};
  struct Case {
    int from, to;
    std::vector<int> expected;
  } cases[] = {{0, 5, {10, 11, 12, 13, 14, 15}},
               {6, 6, {16}},
               {2, 3, {12, 13}},
               {5, 9, {15, 16}},
               {-2, 0, {10}},
               {4, 3, {}}};
  for (const Case& c : cases)
    EXPECT_EQ(StageTexture::GetRangeArray(source, c.from, c.to), c.expected)
        << c.from << ".." << c.to;
}

// A press charges (block down, figure squashed, the charge sound), a release jumps with the
// hold's strength and flips the figure once.
TEST_F(HopPlay, ChargingSquashesUntilTheLimitWhileTheStrengthKeepsGrowing) {
  Player* p = player();
  Transform& block = p->Stage->transform();
  app.gestures().Down({540, 1200});
  EXPECT_TRUE(Shown(p->Particle));
  app.gestures().Still(59);  // one second held
  EXPECT_NEAR(block.localScale.y, 0.5f - 0.06f, 2e-3f);
  EXPECT_NEAR(block.localPosition.y, -0.25f - 0.06f, 2e-3f);
  EXPECT_NEAR(p->Body->localScale.x, 0.2f + 0.01f, 2e-4f);
  EXPECT_NEAR(p->Body->localScale.y, 0.2f - 0.01f, 2e-4f);
  EXPECT_NEAR(p->Head->localPosition.y, 0.55f - 0.01f, 2e-4f);
  // The figure rides the sinking block without leaving it.
  EXPECT_TRUE(p->_enableInput);
  EXPECT_EQ(Time::timeScale(), 1);
  app.gestures().Still(180);  // four seconds in all
  EXPECT_LT(block.localScale.y, 0.35f);
  EXPECT_GT(block.localScale.y, 0.349f);
  // The rising charge clip while the charge is within its length (1.5 s), then the top note.
  EXPECT_EQ(Heard("ClickBoxClip0"), 1);
  EXPECT_GE(Heard("ClickBoxClip1"), 8);
  app.gestures().Up({540, 1200});
  EXPECT_FALSE(Shown(p->Particle));
  EXPECT_FALSE(p->_enableInput);
  // Impulse (0, 6, 0) + 4 s x 2.5 along +x on a body of mass 1.
  EXPECT_NEAR(p->_rigidbody->velocity.x, 10, 0.05f);
  app.Frames(5);
  EXPECT_EQ(Time::timeScale(), 1.8f);  // airborne
  app.Run(0.3f);
  EXPECT_EQ(block.localScale.y, 0.5f);
  EXPECT_EQ(block.localPosition.y, -0.25f);
  EXPECT_EQ(p->Body->localScale, Vector3(0.2f, 0.2f, 0.2f));
  EXPECT_EQ(p->Head->localPosition.y, 0.55f);
  // The flip: upside down in the air (1.2 s of game time at 1.8).
  EXPECT_TRUE(RunUntil([p] { return p->transform().up().y < -0.99f; }, 40));
}

TEST_F(HopPlay, ALandingOnTheNextBlockScoresSpawnsTheOneAfterAndMovesTheCamera) {
  Player* p = player();
  SceneObject* first = p->_targetStage.get();
  const Color ground = p->groundMaterial->color;
  LandOnTarget(0.2f * TargetHalfWidth() + 0.1f);
  EXPECT_EQ(p->_currentStage.get(), first);
  EXPECT_EQ(p->_score, 1);
  EXPECT_EQ(p->_lastReward, 1);
  EXPECT_EQ(p->TotalScoreText->text, "1");
  EXPECT_EQ(p->SingleScoreText->text, "+1");
  EXPECT_EQ(Heard("ComboClip0"), 1);
  ASSERT_EQ(p->stageList.size(), 2u);
  EXPECT_EQ(p->stageList[1].get(), p->_targetStage.get());
  // The next block lies along the new direction, the figure's right axis turned to it.
  const Vector3 gap = Target() - first->transform().position();
  EXPECT_NEAR((gap - p->_direction * gap.magnitude()).magnitude(), 0, 1e-4f);
  EXPECT_NEAR((p->transform().right() - p->_direction).magnitude(), 0, 1e-4f);
  EXPECT_NEAR(p->groundMaterial->color.r, ground.r + 3 / 255.0f, 1e-6f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(p->_rigidbody->freezeRotation());
  // The camera glides to the pair's midpoint plus its offset in a second.
  app.Run(1.05f);
  const Vector3 mid = (first->transform().position() + Target()) / 2;
  EXPECT_NEAR(
      (Camera::main()->transform().position() - mid - p->_cameraRelativePosition).magnitude(), 0,
      1e-4f);
  // The figure stands: it neither rolls nor slides off.
  const Vector3 standing = p->transform().position();
  app.Run(1);
  EXPECT_NEAR((p->transform().position() - standing).magnitude(), 0, 1e-3f);
}

struct FailCase {
  const char* name;
  float beyond;  // landing point past the target's centre, in half widths of the target
  float extra;   // and in units
  bool ground;   // the ground ends it (else the block's edge)
};

// A jump back onto its own block scores nothing; the ground, a block's edge or a jump past the
// block end the run.
TEST_F(HopPlay, LandingCases) {
  Player* p = player();
  app.gestures().Tap({540, 1200});  // a release one frame after the press
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(p->gameOver);
  EXPECT_EQ(p->_score, 0);
  EXPECT_EQ(p->_currentStage.get(), p->Stage.get());
  EXPECT_EQ(p->stageList.size(), 1u);
  EXPECT_EQ(Time::timeScale(), 1);

  const FailCase cases[] = {
      {"short, onto the ground", -1, -0.6f, true},
      {"onto the near edge", -1, -0.12f, false},
      {"onto the far edge", 1, 0.17f, false},
      {"past the block", 1, 0.6f, true},
  };
  for (const FailCase& c : cases) {
    Enter();
    p = player();
    JumpTo(c.beyond * TargetHalfWidth() + c.extra);
    ASSERT_TRUE(RunUntil([p] { return p->gameOver; }, 900)) << c.name;
    // Where it failed: down on the ground, or up on the block's edge.
    EXPECT_EQ(p->transform().position().y < -0.25f, c.ground) << c.name;
    EXPECT_EQ(p->_score, 0) << c.name;
    EXPECT_FALSE(p->_enableInput) << c.name;
    EXPECT_EQ(Heard("FailClip"), 1) << c.name;
    sounds.clear();
  }
}

TEST_F(HopPlay, TheSideOfABlockEndsTheRun) {
  Player* p = player();
  // Thrown flat at the target's side, below its top.
  const Vector3 target = Target();
  p->transform().SetPosition(target - Vector3(TargetHalfWidth() + 0.5f, 0.3f, 0));
  p->_rigidbody->velocity = Vector3(3, 0, 0);
  ASSERT_TRUE(RunUntil([p] { return p->gameOver; }, 60));
  EXPECT_EQ(p->_score, 0);
}

TEST_F(HopPlay, CentreLandingsDoubleTheRewardAndAnOrdinaryOneEndsTheStreak) {
  Player* p = player();
  const int rewards[] = {2, 4, 8};
  const char* clips[] = {"ComboClip1", "ComboClip2", "ComboClip4"};
  int score = 0;
  for (int i = 0; i < 3; ++i) {
    sounds.clear();
    LandOnTarget(0);
    score += rewards[i];
    EXPECT_EQ(p->_lastReward, rewards[i]);
    EXPECT_EQ(p->_score, score);
    EXPECT_EQ(p->SingleScoreText->text, "+" + std::to_string(rewards[i]));
    EXPECT_EQ(Heard(clips[i]), 1) << i;
    // The effect at the landing point, on the ground plane.
    SceneObject* effect = SceneObject::Find("PerfectEffect(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position().y, 0);
    app.Run(1.1f);
  }
  sounds.clear();
  LandOnTarget(0.5f * TargetHalfWidth() + 0.1f);
  EXPECT_EQ(p->_lastReward, 1);
  EXPECT_EQ(p->_score, score + 1);
  EXPECT_EQ(Heard("ComboClip0"), 1);
}

// The floating "+N" rises from above the figure and fades out in a second.
TEST_F(HopPlay, TheLandingScoreFloatsUpAndFades) {
  Player* p = player();
  LandOnTarget(0.3f * TargetHalfWidth() + 0.1f);
  Text* single = p->SingleScoreText.get();
  app.Run(0.5f);
  const Vector3 figure = Camera::main()->WorldToScreenPoint(p->transform().position());
  const float t = Time::time() - p->_scoreAnimationStartTime;
  EXPECT_NEAR(single->color.a, 1 - t, 1e-4f);
  // The text is placed in Update, before this frame's camera move: a frame's glide apart.
  EXPECT_NEAR(single->transform().position().y, figure.y + 200 + 400 * t, 8)
      << figure.x << " " << figure.y << " text " << single->transform().position().x;
  app.Run(0.6f);
  EXPECT_FALSE(p->_isUpdateScoreAnimation);
  EXPECT_EQ(single->color.a, 0);
}

TEST_F(HopPlay, TheStreakStopsDoublingAtTwoToTheThirtyAndTheScoreSaturates) {
  Player* p = player();
  p->_lastReward = Player::kMaxReward;
  p->_score = INT_MAX - 5;
  const Vector3 centre = p->_currentStage->transform().position();
  ContactPoint contact;
  contact.point = Vector3(centre.x + 0.05f, 0, centre.z);
  p->AddScore({contact});
  EXPECT_EQ(p->_lastReward, Player::kMaxReward);
  EXPECT_EQ(p->_score, INT_MAX);
  EXPECT_EQ(p->SingleScoreText->text, "+1073741824");
  EXPECT_EQ(Heard("ComboClip4"), 1);  // beyond the clips: the last one
  PlayerPrefs::SetInt("Coin", 100);
  p->ShowGameOver();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), INT_MAX);
  EXPECT_EQ(p->AwardText->text, "获得2147483647金币");
}

// The red channel walks 3/255 a landing up to 1, then down to 0 and back.
TEST_F(HopPlay, TheGroundsRedChannelTurnsAtOneAndAtZero) {
  Player* p = player();
  struct Step {
    float red;
    int status;
    float after;
    int statusAfter;
  } steps[] = {{0.5f, 1, 0.5f + 3 / 255.0f, 1},
               {0.995f, 1, 1, 2},
               {1, 2, 1 - 3 / 255.0f, 2},
               {0.005f, 2, 0, 1},
               {0, 1, 3 / 255.0f, 1}};
  for (const Step& s : steps) {
    p->groundMaterial->color = Color(s.red, 0.7f, 0.8f, 0.5f);
    Player::SetStatus(s.status);
    p->ChangeGround();
    EXPECT_NEAR(p->groundMaterial->color.r, s.after, 1e-6f) << s.red;
    EXPECT_EQ(p->groundMaterial->color.g, 0.7f);
    EXPECT_EQ(p->groundMaterial->color.a, 1);
    EXPECT_EQ(Player::Status(), s.statusAfter) << s.red;
  }
  // The drawn ground carries the material.
  SceneObject* ground = SceneObject::Find("Ground");
  EXPECT_EQ(ground->GetComponent<MeshRenderer>()->sharedMaterials[0], p->groundMaterial);
}

TEST_F(HopPlay, TheFirstFailureOffersTheReliveUntilItsTimerRunsOutThenTheScoreIsPaidOnce) {
  Player* p = player();
  PlayerPrefs::SetInt("Coin", 40);
  LandOnTarget(0.5f * TargetHalfWidth() + 0.1f);
  PlayerPrefs::SetInt("Coin", 70);  // coins credited during the run
  Fall();
  app.Run(1.9f);
  EXPECT_FALSE(Shown(p->RelifePanel));
  app.Run(0.15f);
  ASSERT_TRUE(Shown(p->RelifePanel));
  EXPECT_FALSE(Shown(p->TotalScoreText));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(p->gameReliveCoin->text, "70");
  EXPECT_EQ(GlobalValue::TheRecordNumber.get()[1], 1);
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("TheRecordNumber", 0, 10)[1], 1);
  EXPECT_EQ(Heard("timeSfx"), 1);
  // The timer text counts 5 ... 0, the fill empties by 0.01 a step.
  std::vector<std::string> shown;
  for (int i = 0; i < 400 && p->relifeTimer != -1; ++i) {
    if (shown.empty() || shown.back() != p->timeOutText->text)
      shown.push_back(p->timeOutText->text);
    app.Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_FALSE(Shown(p->RelifePanel));
  ASSERT_TRUE(Shown(p->RankPanel));
  EXPECT_EQ(HostCalls("show_Inter_Ad").size(), 1u);
  EXPECT_EQ(p->RankScore->GetComponent<Text>()->text, "1");
  EXPECT_EQ(p->AwardText->text, "获得1金币");
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 71);
  EXPECT_EQ(p->TotalRankScore->GetComponent<Text>()->text, "历史最高得分: 0");
  EXPECT_EQ(PlayerPrefs::GetInt("TheBestScore", 0), 1);
  EXPECT_EQ(p->RankText->text, "超越了全国0.7% 的玩家");
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("TheRecordNumber", 0, 10)[1], 0);
  // The fill (101 waits of 0.036 s) outlasts the 5 s timer a little; its tick then stops.
  EXPECT_GT(p->adTimerImage->fillAmount, 0);
  app.Run(0.1f);
  EXPECT_LE(p->adTimerImage->fillAmount, 0);
  // Opened again, the panel pays nothing more.
  p->ShowGameOver();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 71);
  EXPECT_EQ(p->TotalRankScore->GetComponent<Text>()->text, "历史最高得分: 1");
  // Restart: a new run, the award to be paid again.
  ASSERT_TRUE(app.Tap("RestartButton"));
  app.Frames(2);
  EXPECT_EQ(app.ActiveScene(), "HopHop");
  EXPECT_FALSE(player()->getedAward);
  EXPECT_EQ(player()->_score, 0);
}

TEST_F(HopPlay, ACoinReliveUsesTheBalanceAtTheTapAndTheNextFailureEndsTheRun) {
  PlayerPrefs::SetInt("Coin", 150);
  Enter();
  Player* p = player();
  Fall();
  app.Run(2.1f);
  ASSERT_TRUE(Shown(p->RelifePanel));
  ASSERT_TRUE(app.Tap("RelifeButton"));
  EXPECT_EQ(HostCalls("showToast"), (std::vector<std::string>{"金币不足!"}));
  EXPECT_TRUE(Shown(p->RelifePanel));
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 150);
  PlayerPrefs::SetInt("Coin", 260);  // a video for coins came in meanwhile
  ASSERT_TRUE(app.Tap("RelifeButton"));
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 60);
  EXPECT_FALSE(Shown(p->RelifePanel));
  EXPECT_EQ(p->relifeTimer, -1);
  EXPECT_TRUE(Shown(p->TotalScoreText));
  // No block reached: back at the first block.
  EXPECT_EQ(p->transform().position(), p->Stage->transform().position());
  EXPECT_FALSE(p->_enableInput);
  app.Run(0.12f);
  EXPECT_TRUE(p->_enableInput);
  EXPECT_FALSE(p->gameOver);
  ASSERT_TRUE(Settle());
  // It stands again and plays on; the next failure goes straight to the game-over panel.
  LandOnTarget(0.5f * TargetHalfWidth() + 0.1f);
  Fall();
  app.Run(2.1f);
  EXPECT_FALSE(Shown(p->RelifePanel));
  EXPECT_TRUE(Shown(p->RankPanel));
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 61);
  ASSERT_TRUE(app.Tap("BackStartButton"));
  app.Frames(2);
  EXPECT_EQ(app.ActiveScene(), "StartHop");
}

// A relive flag left by a run that was closed with its offer open does not cost this run its
// relive: the scene clears and stores it.
TEST_F(HopPlay, AReliveFlagLeftByAClosedAppIsClearedWhenTheSceneStarts) {
  std::vector<int> row(10, 0);
  row[1] = 1;
  row[6] = 1;
  PlayerPrefsExtend::SetIntArray("TheRecordNumber", row);
  Enter();
  row[1] = 0;
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("TheRecordNumber", 0, 10), row);
  Fall();
  app.Run(2.1f);
  EXPECT_TRUE(Shown(player()->RelifePanel));
}

TEST_F(HopPlay, VideoAndRatingButtonsFollowTheHostsOffers) {
  for (int video : {0, 1})
    for (int rating : {0, 1}) {
      GlobalValue::VideoAppear = video;
      GlobalValue::CommentAppear = rating;
      Enter();
      EXPECT_EQ(player()->VideoBtn->gameObject()->activeSelf(), video == 1);
      EXPECT_EQ(player()->CommentBtn->gameObject()->activeSelf(), rating == 1);
    }
  // With videos offered the relive button asks for video 2 and shows the video picture.
  Player* p = player();
  Fall();
  app.Run(2.1f);
  EXPECT_EQ(p->RelifeButton->GetComponent<Image>()->sprite, p->relifeBtnSprite[1]);
  ASSERT_TRUE(app.Tap("RelifeButton"));
  EXPECT_EQ(HostCalls("show_Inter_Video_Ad"), (std::vector<std::string>{"2"}));
  EXPECT_TRUE(Shown(p->RelifePanel));
}

TEST_F(HopPlay, SetPlayerInCenterOnlyLogsWhereTheJumpWouldLand) {
  Player* p = player();
  const Vector3 before = p->transform().position();
  p->SetPlayerInCenter(1);
  EXPECT_TRUE(app.Logged("targetPosition == ("));
  EXPECT_EQ(p->transform().position(), before);
  EXPECT_TRUE(p->_enableInput);
}

}  // namespace
}  // namespace arcade
