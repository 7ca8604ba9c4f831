// The four host bridges side by side: start-up calls, answer parsing, the video and rating
// reward tables, the request numbers and the back request.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "arcade/frame/main_menu_controller.h"
#include "arcade/hop/player.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/game_play_manager.h"
#include "arcade/knife/general_function.h"
#include "arcade/pole_bridge/home_panel_view.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "arcade/snake/player_movment.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "engine/testing/test_app.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"
#include "launcher/chinese_food/ads_manager_wok.h"
#include "launcher/chinese_food/service_wok.h"
#include "launcher/chinese_food/wok_bridge_services.h"
#include "launcher/core/global_value.h"
#include "launcher/kitchen/ads_manager_chef.h"
#include "launcher/kitchen/service_chef.h"
#include "launcher/pizza/ads_manager_crust.h"
#include "launcher/pizza/service_crust.h"
#include "launcher/testing/launcher_test_support.h"
#include "pizza/frame/game_menager_crust.h"

namespace launcher {

using namespace gb;
namespace {

using testing::HostCalls;
using testing::HostCallsSince;

// Counts what reaches the main camera besides the bridge.
class CameraProbe : public Component {
  GB_CLASS(CameraProbe, Component)
 public:
  // Counts instead of flags, so that a reward delivered twice would show as 2.
  int watchButtons = 0;
  int unlocks = 0;
  void SetWatchVideoButtons() { ++watchButtons; }
  void UnlockItem() { ++unlocks; }
};
// Registers both methods under their text names, so that calls made by name can reach the probe on
// the camera.
GB_DEFINE_CLASS(CameraProbe) {
  m.Method("SetWatchVideoButtons", &CameraProbe::SetWatchVideoButtons);
  m.Method("UnlockItem", &CameraProbe::UnlockItem);
}

// Holds what differs between the four bridge classes, so that one loop or table row can drive any
// of them without knowing its type.
struct BridgeInfo {
  const char* name;
  Component* (*add)(SceneObject*);
  // Points at the class-wide number of the video request that waits for an answer; it reads 99
  // once a "true" has been handled.
  Static<int>* videoNumber;
  Static<int>* ratingNumber;
};

// Wraps AddComponent<T> so that each bridge class yields a function of the same pointer type,
// which BridgeInfo::add can hold.
template <class T>
Component* Add(SceneObject* o) {
  return o->AddComponent<T>();
}

const BridgeInfo kWok{"Service_wok", &Add<Service_wok>, &Service_wok::order_num1,
                      &Service_wok::order_num2};
const BridgeInfo kChef{"Service_chef", &Add<Service_chef>, &Service_chef::order_num1,
                       &Service_chef::order_num2};
const BridgeInfo kCrust{"Service_crust", &Add<Service_crust>, &Service_crust::order_num1,
                        &Service_crust::order_num2};
const BridgeInfo kHop{"Service_hop", &Add<Service_hop>, &Service_hop::order_num1,
                      &Service_hop::order_num2};
// Pointers to the named constants, so the loops here and the rows of the reward tables refer to
// the same entries.
const BridgeInfo* const kBridges[] = {&kWok, &kChef, &kCrust, &kHop};

// One app run in a scene of the given name whose main camera carries the bridge (and a probe);
// `extra` adds the scene's other objects. Every scene a bridge may load is there too.
struct BridgeRun {
  // Kept as a reference, so the BridgeInfo must outlive the run; the namespace-scope constants
  // above do.
  const BridgeInfo& info;
  // Declared before app, which holds its address, so that it is destroyed after the app.
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;

  BridgeRun(const BridgeInfo& b, std::string scene, std::function<void(SceneObject*)> extra = {})
      : info(b) {
    // Index 0 makes this the scene the app starts in. The bridge data and the extra builder are
    // captured by copy, because the registry keeps the lambda after the constructor's parameters
    // are gone.
    scenes.Register(scene, 0, [b, extra] {
      SceneObject* camera = SceneObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      b.add(camera);
      camera->AddComponent<CameraProbe>();
      // Runs after the bridge and the probe are in place and receives the camera, so a builder
      // such as BoxMenu can add to the bridge's own object. Rows without a builder pass an empty
      // function, which is skipped.
      if (extra) extra(camera);
    });
    // Starts well clear of index 0, which belongs to the scene under test. A skipped name does not
    // use up a number.
    int index = 10;
    for (const char* other : {"MainUI", "MainUI2", "MainMenu", "IntroLoading", "Game3"})
      if (scene != other) scenes.Register(other, index++, [] {});
    launcher::InstallWokServices();  // the Chinese-food pop-up asks for its video through them
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  SceneObject* camera() { return app->engine().mainCameraObject(); }
  // Looks the bridge up by class name, because its C++ type is not known here.
  Component* bridge() { return camera()->GetComponent(info.name); }
  CameraProbe* probe() { return camera()->GetComponent<CameraProbe>(); }
  void Call(const char* method, const MethodArg& arg = {}) {
    // Goes through the engine's call by name, so a method missing from the class's table would
    // show up as well. The bridge is dereferenced unchecked: the current main camera must carry
    // one.
    app->engine().InvokeMethod(*bridge(), method, arg);
  }
  // The host's answer, delivered before the next frame to the main camera.
  void Answer(const char* method, const std::string& value) {
    app->host().Answer(method, value);
    app->Frames(1);
  }
  // The default of 0 makes a missing key and an empty balance look alike to the checks.
  int Coin() { return PlayerPrefs::GetInt("Coin", 0); }
};

// Runs against all four bridges. The starting calls are compared as a whole list, so an extra
// request or a changed order fails too.
TEST(HostBridge, WakeResetsTimeScaleAndAsksForTheButtons) {
  for (const BridgeInfo* b : kBridges) {
    BridgeRun run(*b, "Stage");
    EXPECT_EQ(HostCalls(run.app->host()),
              (std::vector<std::string>{"get_Show_Video_Button", "get_Show_Cm_Button"}))
        << b->name;
    // With nothing stored, the flag row in memory is still ten zeros, so code can index it from
    // the start.
    EXPECT_EQ(GlobalValue::TheRecordNumber.get(), std::vector<int>(10, 0)) << b->name;
    // A new bridge in a paused game puts the time scale back.
    Time::SetTimeScale(0);
    // The second bridge sits on an untagged object and no frame is run before the check, so the
    // reset has to come from adding the component itself.
    b->add(SceneObject::Create("Second"));
    EXPECT_EQ(Time::timeScale(), 1) << b->name;
  }
}

TEST(HostBridge, InEditorSkipsTheStartUpRequests) {
  Service_wok::InEditor = true;
  Service_hop::InEditor = true;
  // A fresh app puts the flags back, so set them in the first scene's build.
  for (const BridgeInfo* b : {&kWok, &kHop}) {
    // BridgeRun does not fit here: the flag must be set inside the scene's build, before the
    // bridge is added, because the start-up requests are made on waking.
    SceneRegistry scenes;
    scenes.Register("Stage", 0, [b] {
      Service_wok::InEditor = true;
      Service_hop::InEditor = true;
      SceneObject* camera = SceneObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      b->add(camera);
    });
    gb::testing::TestApp app(&scenes);
    app.Start();
    EXPECT_TRUE(HostCalls(app.host()).empty()) << b->name;
  }
}

// Each operation must lead to exactly one host call, written as the host method's name followed by
// the argument, if there is one.
TEST(HostBridge, OutgoingCallsNameTheHostMethod) {
  struct Case {
    const char* operation;
    MethodArg arg;
    const char* call;
  };
  const Case cases[] = {
      {"CallVideoAppeared", {}, "get_Show_Video_Button"},
      {"CallCommentAppeared", {}, "get_Show_Cm_Button"},
      {"CallVideo", 22, "show_Inter_Video_Ad 22"},
      {"CallComment", 2, "show_Cm_Dialog 2"},
      {"CallShowAds", {}, "show_Inter_Ad"},
      {"CallShowToast", std::string("材料不足"), "showToast 材料不足"},
      {"CallUIType", {}, "get_UI_Type"},
      {"OpenMoreGame", {}, "QX_MoreGame"},
      {"CallInMenu", {}, "in_Maps_Screen"},
      {"CallInGame", {}, "in_Game_Screen"},
      {"CallGetNoTest_BL", {}, "get_NoTest_BL"},
      {"CallShowAdsLevel", {}, "get_Show_Ad_Level"},
  };
  for (const BridgeInfo* b : kBridges) {
    BridgeRun run(*b, "Stage");
    for (const Case& c : cases) {
      // The count is taken just before the call, so the two start-up requests and the earlier rows
      // are left out of the comparison.
      std::size_t before = run.app->host().calls().size();
      run.Call(c.operation, c.arg);
      EXPECT_EQ(HostCallsSince(run.app->host(), before), std::vector<std::string>{c.call})
          << b->name << "." << c.operation;
    }
    // CallVideo 22 and CallComment 2 also had to leave their numbers behind. The host's answer
    // does not carry a number, so this is what later decides the reward.
    EXPECT_EQ(*b->videoNumber, 22) << b->name;
    EXPECT_EQ(*b->ratingNumber, 2) << b->name;
  }
  // Vibration: every bridge but the arcade box's.
  for (const BridgeInfo* b : {&kWok, &kChef, &kCrust}) {
    BridgeRun run(*b, "Stage");
    std::size_t before = run.app->host().calls().size();
    run.Call("CallShowPhoneShake", 3);
    EXPECT_EQ(HostCallsSince(run.app->host(), before),
              std::vector<std::string>{"show_Phone_Vibrator 3"});
  }
  // Looks in the method tables as well: the hop bridge must not offer the operation at all, rather
  // than offer one that does nothing.
  EXPECT_EQ(Service_wok::StaticClass().FindMethod("CallShowPhoneShake") != nullptr, true);
  EXPECT_EQ(Service_hop::StaticClass().FindMethod("CallShowPhoneShake"), nullptr);
}

TEST(HostBridge, IntegerAnswersParseLikeTheRuntime) {
  struct Case {
    const char* text;
    bool accepted;
    int value;
  };
  // Blanks around the number and a leading sign are accepted. Empty text, fractions, trailing
  // letters and values beyond the int range are not; 2147483647 is the largest that passes.
  const Case cases[] = {
      {"2", true, 2},
      {" 2 ", true, 2},
      {"\t2\n", true, 2},
      {"-1", true, -1},
      {"+3", true, 3},
      {"0", true, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"two", false, 0},
      {"2.0", false, 0},
      {"2x", false, 0},
      {"99999999999", false, 0},
      {"2147483647", true, 2147483647},
  };
  struct Answer {
    const char* method;
    const char* key;
  };
  // Pairs each answer method with the preference it writes. The spelling of the keys is part of
  // what is stored, so it has to match letter for letter.
  const Answer answers[] = {{"GetUIType", "uiTpyeAppear"},
                            {"GetValueOfVideoCallback", "videoAppear"},
                            {"GetValueOfCommentCallback", "commentAppear"},
                            {"GetPercentCallback", "getNoTest_BL"},
                            {"GetShowAdsLevel", "getShowAdsLevel"}};
  for (const BridgeInfo* b : kBridges) {
    BridgeRun run(*b, "Stage");
    for (const Answer& a : answers)
      for (const Case& c : cases) {
        // 77 is not among the answers, so finding it afterwards proves that a rejected text wrote
        // nothing, not even a 0.
        PlayerPrefs::SetInt(a.key, 77);
        // One app serves the whole set of rows, so an exception logged for an earlier row would
        // otherwise count for this one.
        run.app->engine().log().Clear();
        run.Answer(a.method, c.text);
        EXPECT_EQ(PlayerPrefs::GetInt(a.key), c.accepted ? c.value : 77)
            << b->name << "." << a.method << " \"" << c.text << "\"";
        // Checks both directions: a rejected text logs an exception that names class and method,
        // and an accepted one logs none.
        EXPECT_EQ(run.app->Logged(std::string("Exception in ") + b->name + "." + a.method),
                  !c.accepted)
            << b->name << "." << a.method << " \"" << c.text << "\"";
      }
  }
}

TEST(HostBridge, TrueFalseAnswersParseLikeTheRuntime) {
  struct Case {
    const char* text;
    // "false" and unreadable text both leave the request waiting, but they are different outcomes:
    // the second also raises an error.
    enum { True, False, Rejected } kind;
  };
  const Case cases[] = {
      {"true", Case::True},      {"TRUE", Case::True},     {" True ", Case::True},
      {"tRuE\n", Case::True},    {"false", Case::False},   {"FALSE ", Case::False},
      {"", Case::Rejected},      {"yes", Case::Rejected},  {"1", Case::Rejected},
      {"true!", Case::Rejected}, {"t rue", Case::Rejected}};
  for (const BridgeInfo* b : kBridges)
    for (const Case& c : cases) {
      // A fresh app for each row, because an accepted "true" pays coins and uses up the request
      // that the next row needs.
      BridgeRun run(*b, "Stage");
      run.Call("CallVideo", 1);
      run.app->engine().log().Clear();
      run.Answer("GetVideoCallback", c.text);
      std::string what = std::string(b->name) + " \"" + c.text + "\"";
      EXPECT_EQ(run.Coin(), c.kind == Case::True ? 500 : 0) << what;
      // Request 1 stays pending unless the answer was a true one; after that the number reads 99.
      EXPECT_EQ(*b->videoNumber, c.kind == Case::True ? 99 : 1) << what;
      // Coins and number are the same for "false" and for rejected text, so the log is what tells
      // the two apart.
      EXPECT_EQ(run.app->Logged(std::string("Exception in ") + b->name + ".GetVideoCallback"),
                c.kind == Case::Rejected)
          << what;
    }
}

// Scene objects of the reward cases.
void Router22(SceneObject*) {
  // This builder and the ones below ignore the camera but take it as a parameter, so that each
  // fits RewardCase::build and the All template.
  SceneObject::Create("AdsManager_wok")->AddComponent<AdsManager_wok>();
}
void WatchVideo(SceneObject*) {
  SceneObject::Create("WatchVideo")->AddComponent<wok::WatchVideoPopUp>();
}
void Router12(SceneObject*) {
  SceneObject::Create("AdsManager_chef")->AddComponent<AdsManager_chef>();
}
void Router32(SceneObject*) {
  SceneObject::Create("AdsManager_crust")->AddComponent<AdsManager_crust>();
}
void PizzaManager(SceneObject*) {
  // Sets up a manager in the middle of an unlock: a topping is waiting for its video and the
  // button to open is known. A delivered reward should record the name, clear video_unlocked and
  // take away the lock.
  auto* manager =
      SceneObject::Create("GameMenager_crust")->AddComponent<pizza::GameMenager_crust>();
  manager->currentToppingToUnlock = std::make_shared<pizza::Topping>();
  manager->currentToppingToUnlock->name = "Bacon";
  manager->currentToppingToUnlock->video_unlocked = true;
  SceneObject* button = SceneObject::Create("BaconButton");
  // A child of the button, so the checks can look it up by the path "BaconButton/Lock".
  SceneObject::Create("Lock", button);
  manager->toUnlockIfCheeseOrSeasoning = button;
}
// The hop game's run has failed: once the player has started, its relive offer opens (or,
// with `expired`, has already run out onto the game-over panel).
class HopFailure : public Component {
  GB_CLASS(HopFailure, Component)
 public:
  // Set by MakeHopPlayer after the component is added; that is early enough because Start is the
  // first to read it.
  bool expired = false;
  void Start() override {
    auto* player = GetComponent<arcade::Player>();
    // Puts the player in the state of a lost run, input off and game over set, before the offer
    // opens. The relive row later expects both to be reversed.
    player->_enableInput = false;
    player->gameOver = true;
    player->ShowRelife();
    if (expired) {
      // -1 marks an offer that is no longer counting. The panel is closed by hand and ShowGameOver
      // then opens the ranking, which is the state a late answer meets.
      player->relifeTimer = -1;
      player->RelifePanel->SetActive(false);
      player->ShowGameOver();
    }
  }
};
GB_DEFINE_CLASS(HopFailure) {}

void MakeHopPlayer(bool expired) {
  SceneObject* o = SceneObject::Create("Player");
  auto* player = o->AddComponent<arcade::Player>();
  player->RelifePanel = SceneObject::Create("RelifePanel");
  // Both panels start hidden, so a panel found open later was opened by the player's own methods.
  player->RelifePanel->SetActive(false);
  player->RankPanel = SceneObject::Create("RankPanel");
  player->RankPanel->SetActive(false);
  o->AddComponent<HopFailure>()->expired = expired;
}
void HopPlayer(SceneObject*) {
  MakeHopPlayer(false);
}
void HopPlayerOfferExpired(SceneObject*) {
  MakeHopPlayer(true);
}
arcade::GamePlayManager* MakeKnifeGame(bool offerOpen) {
  auto* play = SceneObject::Create("GamePlayManager")->AddComponent<arcade::GamePlayManager>();
  // Left active while the game-over view is hidden, so the continue row can see the offer view
  // disappear.
  play->adsShowView = SceneObject::Create("adsShowView");
  play->gameOverView = SceneObject::Create("gameOverView");
  play->gameOverView->SetActive(false);
  // A knife struck a knife: the continue offer counts down.
  if (offerOpen) play->GameOver();
  return play;
}
void KnifeGame(SceneObject*) {
  MakeKnifeGame(true);
}
// The offer has closed (the run has ended).
void KnifeGameOver(SceneObject*) {
  MakeKnifeGame(false);
}
// The walker's panels; the game-over (or relive) panel is open when `shown` names it.
void MakeWalker(const char* shown) {
  // Builds the three panels and leaves active the one whose name equals `shown`. Relive rows
  // differ in nothing but this name, so the open panel is what decides whether the reward still
  // applies.
  auto* ui = SceneObject::Create("UI Root")->AddComponent<arcade::UIManager>();
  ui->panelGameOver = SceneObject::Create("Panel - GameOver");
  ui->panelRelive = SceneObject::Create("Panel - Relive");
  ui->panelHome = SceneObject::Create("Panel - Home");
  for (const Ref<SceneObject>* panel : {&ui->panelGameOver, &ui->panelRelive, &ui->panelHome})
    (*panel)->SetActive((*panel)->name() == shown);
}
void WalkerGameOver(SceneObject*) {
  MakeWalker("Panel - GameOver");
}
void WalkerRelive(SceneObject*) {
  MakeWalker("Panel - Relive");
}
void WalkerHome(SceneObject*) {
  MakeWalker("Panel - Home");
}
// The snake's last ball is spent: once the scene has started, its relive offer opens (or, with
// `expired`, has already run out onto the game-over panel).
class SnakeFailure : public Component {
  GB_CLASS(SnakeFailure, Component)
 public:
  // Works like the hop flag: written after the component is added and read in Start.
  bool expired = false;
  void Start() override {
    auto* snake = GetComponent<arcade::PlayerMovment>();
    snake->ShowRelife();
    if (expired) {
      // Closes the offer's timer before the game-over panel opens, so that a later answer finds no
      // offer left to take.
      snake->relifeTimer = -1;
      snake->ShowGameOver();
    }
  }
};
GB_DEFINE_CLASS(SnakeFailure) {}

void MakeSnake(bool expired) {
  SceneObject* o = SceneObject::Create("PlayerManager");
  auto* snake = o->AddComponent<arcade::PlayerMovment>();
  snake->_Relife = SceneObject::Create("Relife");
  // Hidden at first, like the game-over panel below, so that finding either one open means the
  // snake opened it.
  snake->_Relife->SetActive(false);
  snake->_GameOver = SceneObject::Create("GameOver");
  snake->_GameOver->SetActive(false);
  // The list gets a single label, enough to see whether a coin reward refreshed the text.
  snake->_CoinText = {SceneObject::Create("CoinText")->AddComponent<Text>()};
  o->AddComponent<SnakeFailure>()->expired = expired;
}
void Snake(SceneObject*) {
  MakeSnake(false);
}
void SnakeOfferExpired(SceneObject*) {
  MakeSnake(true);
}
void AppleLabel(SceneObject*) {
  // The label holder for the apple counter; the row without it shows that the apples are paid even
  // when there is no label to update.
  auto* labels = SceneObject::Create("GeneralFunction")->AddComponent<arcade::GeneralFunction>();
  labels->appleLbl = SceneObject::Create("appleLbl")->AddComponent<Text>();
}
template <void (*... F)(SceneObject*)>
void All(SceneObject* camera) {
  (F(camera), ...);
}

std::string Label(const char* name) {
  SceneObject* o = SceneObject::Find(name);
  return o ? o->GetComponent<Text>()->text : "<none>";
}
bool Shown(const char* name) {
  // The checks rely on an inactive object not being found, so a panel that was closed counts as
  // not shown.
  return SceneObject::Find(name) != nullptr;
}

// One row of a reward table: the scene to build, the number to request and what must be true after
// a "true" answer.
struct RewardCase {
  const char* what;
  const BridgeInfo* bridge;
  const char* scene;
  void (*build)(SceneObject* camera);
  // 99 is the idle value; with it the loop makes no request and sends only the answer.
  int number;
  // Gets the run itself, because some checks have to advance time before the effect can be seen.
  std::function<void(BridgeRun&)> check;
};

// For numbers with no effect. The log must be free of exceptions too: an unknown number is passed
// over, not treated as an error.
void NothingHappened(BridgeRun& run) {
  EXPECT_EQ(run.Coin(), 0);
  EXPECT_EQ(GlobalValue::Apple(), 0);
  EXPECT_FALSE(run.app->Logged("REWARDED "));
  EXPECT_FALSE(run.app->Logged("Exception"));
}

void Coins500(BridgeRun& run) {
  EXPECT_EQ(run.Coin(), 500);
  EXPECT_FALSE(run.app->Logged("Exception"));
}

// Video rewards by request number, for all four bridges, with and without their targets.
TEST(HostBridge, VideoRewardTable) {
  // Rows with the same number differ in scene and in the objects present, which shows what each
  // reward depends on. Near the end some rows place another bridge's router in the scene, for
  // instance wok 12 with the kitchen router, to show that a number has meaning only to the bridge
  // that knows it.
  const RewardCase cases[] = {
      // 1: coins, every bridge.
      {"wok 1", &kWok, "Stage", nullptr, 1, Coins500},
      {"chef 1", &kChef, "Stage", nullptr, 1, Coins500},
      {"crust 1", &kCrust, "Stage", nullptr, 1, Coins500},
      {"hop 1", &kHop, "Stage", nullptr, 1, Coins500},
      {"hop 1 in the snake game refreshes its labels", &kHop, "Game4", &Snake, 1,
       [](BridgeRun& run) {
         EXPECT_EQ(run.Coin(), 500);
         EXPECT_EQ(Label("CoinText"), "金币 : 500");
       }},
      {"hop 1 elsewhere leaves the snake labels", &kHop, "Game5", &Snake, 1,
       [](BridgeRun& run) {
         EXPECT_EQ(run.Coin(), 500);
         // What the snake showed when it started, not the new balance.
         EXPECT_EQ(Label("CoinText"), "金币 : 0");
       }},
      // 22: the Chinese-food router hands the video back to the watch-video component.
      {"wok 22", &kWok, "Stage", &All<Router22, WatchVideo>, 22,
       [](BridgeRun& run) {
         EXPECT_TRUE(run.app->Logged("REWARDED "));
         EXPECT_TRUE(run.app->Logged("VIDEO IS OK"));
         // One call each on the main camera, counted by the probe: the reward came back through
         // the watch-video component exactly once.
         EXPECT_EQ(run.probe()->watchButtons, 1);
         EXPECT_EQ(run.probe()->unlocks, 1);
         EXPECT_FALSE(AdsManager_wok::bPlayVideoReward.get());
         EXPECT_TRUE(AdsManager_wok::bVideoRewardReady.get());
         EXPECT_EQ(run.Coin(), 0);
       }},
      {"wok 22 without a watch-video component", &kWok, "Stage", &Router22, 22,
       [](BridgeRun& run) {
         EXPECT_TRUE(run.app->Logged("REWARDED "));
         // The router still takes the reward and clears its flag, but without the component no
         // unlock reaches the camera.
         EXPECT_EQ(run.probe()->unlocks, 0);
         EXPECT_FALSE(AdsManager_wok::bPlayVideoReward.get());
       }},
      {"wok 22 without a router", &kWok, "Stage", nullptr, 22,
       [](BridgeRun& run) {
         NothingHappened(run);
         // The flag stays set for the next router to deliver.
         EXPECT_TRUE(AdsManager_wok::bPlayVideoReward.get());
       }},
      // 12: the kitchen router raises its event, ready again a second later.
      {"chef 12", &kChef, "Stage", &Router12, 12,
       [](BridgeRun& run) {
         EXPECT_TRUE(run.app->Logged("REWARDED "));
         EXPECT_FALSE(AdsManager_chef::videoReady.get());
         // Just over the one-second wait. Before it, videoReady must be false, so the pause itself
         // is checked as well as its end.
         run.app->Run(1.05f);
         EXPECT_TRUE(AdsManager_chef::videoReady.get());
       }},
      {"chef 12 without a router", &kChef, "Stage", nullptr, 12, NothingHappened},
      // 32: the pizza router unlocks the item that asked.
      {"crust 32 in the toppings scene", &kCrust, "CheesesAndToppings",
       &All<Router32, PizzaManager>, 32,
       [](BridgeRun& run) {
         EXPECT_TRUE(run.app->Logged("REWARDED "));
         // Nothing was stored before, so the whole text is the new entry with its leading '#'.
         EXPECT_EQ(PlayerPrefs::GetString("toppingsUnlocked"), "#Bacon");
         EXPECT_FALSE(
             pizza::GameMenager_crust::instance.get()->currentToppingToUnlock->video_unlocked);
         EXPECT_FALSE(Shown("BaconButton/Lock"));
       }},
      {"crust 32 in another scene", &kCrust, "MainScene", &All<Router32, PizzaManager>, 32,
       [](BridgeRun& run) {
         EXPECT_TRUE(run.app->Logged("REWARDED "));
         // The router ran, as the log shows, but outside the toppings scene the unlock is not
         // recorded and the lock stays.
         EXPECT_FALSE(PlayerPrefs::HasKey("toppingsUnlocked"));
         EXPECT_TRUE(Shown("BaconButton/Lock"));
       }},
      {"crust 32 without a pizza manager", &kCrust, "CheesesAndToppings", &Router32, 32,
       [](BridgeRun& run) {
         EXPECT_TRUE(run.app->Logged("REWARDED "));
         EXPECT_FALSE(run.app->Logged("Exception"));
       }},
      {"crust 32 without a router", &kCrust, "CheesesAndToppings", &PizzaManager, 32,
       [](BridgeRun& run) {
         NothingHappened(run);
         EXPECT_TRUE(Shown("BaconButton/Lock"));
       }},
      // The arcade box delivers its own rewards.
      {"hop 2 relives the hop game", &kHop, "HopHop", &HopPlayer, 2,
       [](BridgeRun& run) {
         auto* player = SceneObject::Find("Player")->GetComponent<arcade::Player>();
         EXPECT_EQ(player->relifeTimer, -1);
         EXPECT_FALSE(Shown("RelifePanel"));
         EXPECT_FALSE(Shown("RankPanel"));
         // Input is still off in the frame of the answer and comes back a moment later, so both
         // moments are checked.
         EXPECT_FALSE(player->_enableInput);
         run.app->Run(0.12f);
         EXPECT_TRUE(player->_enableInput);
         EXPECT_FALSE(player->gameOver);
       }},
      {"hop 2 outside the hop scene", &kHop, "Game4", &HopPlayer, 2,
       [](BridgeRun& run) {
         NothingHappened(run);
         EXPECT_TRUE(Shown("RelifePanel"));
         // An untouched offer still has more than 4.9 on its timer, against the -1 of one that was
         // taken or closed.
         EXPECT_GT(SceneObject::Find("Player")->GetComponent<arcade::Player>()->relifeTimer, 4.9f);
       }},
      // A late answer: the offer ran out and the game-over panel has paid.
      {"hop 2 after the hop offer ran out", &kHop, "HopHop", &HopPlayerOfferExpired, 2,
       [](BridgeRun& run) {
         auto* player = SceneObject::Find("Player")->GetComponent<arcade::Player>();
         EXPECT_TRUE(Shown("RankPanel"));
         // The same wait as in the successful relive, so a delayed return of input would have
         // shown itself by now.
         run.app->Run(0.12f);
         EXPECT_FALSE(player->_enableInput);
         EXPECT_TRUE(player->gameOver);
         EXPECT_TRUE(Shown("RankPanel"));
       }},
      {"hop 3 continues the knife game", &kHop, "Game2", &KnifeGame, 3,
       [](BridgeRun&) {
         auto* play = SceneObject::Find("GamePlayManager")->GetComponent<arcade::GamePlayManager>();
         EXPECT_TRUE(play->usedAdContinue);
         EXPECT_FALSE(arcade::Game2Manager::isGameOver.get());
         // Without logs the run starts with no knife spawned; the continue gives one back.
         EXPECT_EQ(play->totalSpawnKnife, -1);
         EXPECT_FALSE(Shown("adsShowView"));
       }},
      {"hop 3 after the knife offer closed", &kHop, "Game2", &KnifeGameOver, 3,
       [](BridgeRun&) {
         auto* play = SceneObject::Find("GamePlayManager")->GetComponent<arcade::GamePlayManager>();
         EXPECT_FALSE(play->usedAdContinue);
         // A continue would have made this -1, so 0 shows that no knife was given back.
         EXPECT_EQ(play->totalSpawnKnife, 0);
         EXPECT_FALSE(play->offerRunning);
       }},
      {"hop 3 without the knife game", &kHop, "Game2", nullptr, 3, NothingHappened},
      {"hop 4 relives the pole-bridge walker from its game-over panel", &kHop, "Game3",
       &WalkerGameOver, 4,
       [](BridgeRun& run) {
         EXPECT_TRUE(arcade::HomePanelView::isReliveClicked.get());
         EXPECT_EQ(run.app->ActiveScene(), "Game3");
       }},
      {"hop 4 from the walker's relive panel", &kHop, "Game3", &WalkerRelive, 4,
       [](BridgeRun&) { EXPECT_TRUE(arcade::HomePanelView::isReliveClicked.get()); }},
      {"hop 4 after the walker's relive was taken", &kHop, "Game3", &WalkerHome, 4,
       [](BridgeRun&) {
         // The home panel is open, so neither the relive nor the game-over panel is there to
         // accept the answer.
         EXPECT_FALSE(arcade::HomePanelView::isReliveClicked.get());
         EXPECT_TRUE(Shown("Panel - Home"));
       }},
      {"hop 4 in another game", &kHop, "Game4", &WalkerGameOver, 4,
       [](BridgeRun& run) {
         EXPECT_FALSE(arcade::HomePanelView::isReliveClicked.get());
         EXPECT_EQ(run.app->ActiveScene(), "Game4");
       }},
      {"hop 5 continues the snake", &kHop, "Game4", &Snake, 5,
       [](BridgeRun&) {
         auto* snake = SceneObject::Find("PlayerManager")->GetComponent<arcade::PlayerMovment>();
         EXPECT_EQ(snake->relifeTimer, -1);
         EXPECT_FALSE(Shown("Relife"));
         EXPECT_FALSE(Shown("GameOver"));
       }},
      // A late answer: the offer ran out and the game-over panel has paid.
      {"hop 5 after the snake offer ran out", &kHop, "Game4", &SnakeOfferExpired, 5,
       [](BridgeRun& run) {
         auto* snake = SceneObject::Find("PlayerManager")->GetComponent<arcade::PlayerMovment>();
         run.app->Run(0.12f);
         EXPECT_TRUE(Shown("GameOver"));
         // The run must stay stopped after the wait and the game-over panel must stay open, so the
         // late answer has revived nothing.
         EXPECT_FALSE(snake->_isPlay);
         EXPECT_EQ(snake->relifeTimer, -1);
       }},
      {"hop 5 without the snake", &kHop, "Game4", nullptr, 5, NothingHappened},
      {"hop 7 gives apples", &kHop, "Game2", &AppleLabel, 7,
       [](BridgeRun& run) {
         EXPECT_EQ(GlobalValue::Apple(), 100);
         EXPECT_EQ(Label("appleLbl"), "100");
         // Request 7 pays in apples alone; the coin balance is not touched.
         EXPECT_EQ(run.Coin(), 0);
       }},
      {"hop 7 without the label holder", &kHop, "Stage", nullptr, 7,
       [](BridgeRun&) { EXPECT_EQ(GlobalValue::Apple(), 100); }},
      // Numbers a bridge does not know.
      {"wok 2", &kWok, "Stage", nullptr, 2, NothingHappened},
      {"wok 12", &kWok, "Stage", &Router12, 12, NothingHappened},
      {"chef 22", &kChef, "Stage", &Router22, 22, NothingHappened},
      {"crust 12", &kCrust, "Stage", &Router12, 12, NothingHappened},
      {"hop 6", &kHop, "Stage", nullptr, 6, NothingHappened},
      {"hop 22", &kHop, "Stage", &Router22, 22, NothingHappened},
      {"wok 99", &kWok, "Stage", nullptr, 99, NothingHappened},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.what);
    BridgeRun run(*c.bridge, c.scene,
                  c.build ? std::function<void(SceneObject*)>(c.build) : nullptr);
    // Each row starts without a stored balance, whatever the scene's components wrote when they
    // started.
    PlayerPrefs::DeleteKey("Coin");
    // The Chinese-food game asks through its watch-video component, which remembers who asked.
    if (c.number == 22 && wok::WatchVideoPopUp::instance.get())
      wok::WatchVideoPopUp::instance.get()->ShowPopUpWatchVideo();
    else if (c.number != 99)
      run.Call("CallVideo", c.number);
    // Drops what start-up and the request logged, so a "REWARDED " or "Exception" found later
    // belongs to the answer.
    run.app->engine().log().Clear();
    run.Answer("GetVideoCallback", "true");
    // Holds for unknown numbers too: a "true" uses up the request even when it pays nothing. In
    // the row for 99 the number just stays as it was.
    EXPECT_EQ(*c.bridge->videoNumber, 99);
    c.check(run);
  }
}

void RatedFlagStored(BridgeRun&) {
  // The seventh of ten flags, index 6, records the rating. The next check reads the row in memory,
  // since the stored text and that row must agree.
  EXPECT_EQ(PlayerPrefs::GetString("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");
  EXPECT_EQ(GlobalValue::TheRecordNumber.get()[6], 1);
}

void Coins5000(BridgeRun& run) {
  EXPECT_EQ(run.Coin(), 5000);
  // For the three bridges that use this check, the coin rating leaves the flag row unstored. The
  // hop bridge does both, which is why its rows check the coins and the flag together.
  EXPECT_FALSE(PlayerPrefs::HasKey("TheRecordNumber"));
}

// The rating button is offered and the player has not rated: the lock shows.
void BoxMenu(SceneObject* camera) {
  // Set before the menu is added, so the menu finds the rating button already on offer when it
  // comes up.
  GlobalValue::CommentAppear = 1;
  auto* menu = camera->AddComponent<arcade::MainMenuController>();
  menu->Game3Lock = SceneObject::Create("Game3Lock");
}

// Rating rewards by request number; every handled "true" asks again for the rating button.
TEST(HostBridge, RatingRewardTable) {
  const RewardCase cases[] = {
      {"wok 1", &kWok, "Stage", nullptr, 1, Coins5000},
      {"chef 1", &kChef, "Stage", nullptr, 1, Coins5000},
      {"crust 1", &kCrust, "Stage", nullptr, 1, Coins5000},
      {"hop 1", &kHop, "Stage", nullptr, 1,
       [](BridgeRun& run) {
         EXPECT_EQ(run.Coin(), 5000);
         RatedFlagStored(run);
       }},
      {"hop 1 in the snake game", &kHop, "Game4", &Snake, 1,
       [](BridgeRun& run) {
         EXPECT_EQ(run.Coin(), 5000);
         EXPECT_EQ(Label("CoinText"), "金币 : 5000");
         RatedFlagStored(run);
       }},
      {"wok 2", &kWok, "Stage", nullptr, 2, RatedFlagStored},
      {"chef 2", &kChef, "Stage", nullptr, 2, RatedFlagStored},
      {"crust 2", &kCrust, "Stage", nullptr, 2, RatedFlagStored},
      // The box menu's lock: the menu is on the bridge's own object.
      {"hop 2 in the box menu", &kHop, "MainMenu", &BoxMenu, 2,
       [](BridgeRun& run) {
         // The lock was confirmed as showing before the answer, so its absence here is the work of
         // the reward.
         EXPECT_FALSE(Shown("Game3Lock"));
         RatedFlagStored(run);
         EXPECT_EQ(run.Coin(), 0);
       }},
      {"hop 2 without the box menu", &kHop, "Stage", nullptr, 2, RatedFlagStored},
      {"wok 3", &kWok, "Stage", nullptr, 3,
       [](BridgeRun& run) {
         EXPECT_EQ(run.Coin(), 0);
         EXPECT_FALSE(PlayerPrefs::HasKey("TheRecordNumber"));
       }},
      {"hop 99", &kHop, "Stage", nullptr, 99,
       [](BridgeRun& run) {
         EXPECT_EQ(run.Coin(), 0);
         EXPECT_FALSE(PlayerPrefs::HasKey("TheRecordNumber"));
       }},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.what);
    BridgeRun run(*c.bridge, c.scene,
                  c.build ? std::function<void(SceneObject*)>(c.build) : nullptr);
    // Makes sure that the lock is there to begin with; otherwise the later check for its absence
    // would pass without proving anything.
    if (c.build == &BoxMenu) {
      EXPECT_TRUE(Shown("Game3Lock"));
    }
    if (c.number != 99) run.Call("CallComment", c.number);
    // Waking already asked for the rating button once, so the calls are counted from here to catch
    // the second request alone.
    std::size_t before = run.app->host().calls().size();
    run.Answer("GetCmCallback", "true");
    // Rows 3 and 99 pay nothing, yet they too must end at 99 and ask for the button again.
    EXPECT_EQ(*c.bridge->ratingNumber, 99);
    EXPECT_EQ(HostCallsSince(run.app->host(), before),
              std::vector<std::string>{"get_Show_Cm_Button"});
    EXPECT_FALSE(run.app->Logged("Exception"));
    c.check(run);
  }
}

TEST(HostBridge, RequestNumbersSurviveFalseAndBadAnswersAndTakeTheLastRequest) {
  for (const BridgeInfo* b : kBridges) {
    SCOPED_TRACE(b->name);
    BridgeRun run(*b, "Stage");
    run.Call("CallVideo", 1);
    run.Answer("GetVideoCallback", "false");
    run.Answer("GetVideoCallback", "maybe");
    // Neither the refusal nor the unreadable answer has used up request 1, so the "true" that
    // follows can still pay its 500.
    EXPECT_EQ(*b->videoNumber, 1);
    EXPECT_EQ(run.Coin(), 0);
    run.Answer("GetVideoCallback", "true");
    EXPECT_EQ(run.Coin(), 500);
    EXPECT_EQ(*b->videoNumber, 99);
    // Nothing pending: a "true" changes nothing and leaves 99.
    run.Answer("GetVideoCallback", "true");
    EXPECT_EQ(run.Coin(), 500);

    // A "false" rating answer does not ask for the button again.
    run.Call("CallComment", 1);
    // Counts from after CallComment, which makes a host call of its own, so that an empty list
    // means the "false" caused none.
    std::size_t before = run.app->host().calls().size();
    run.Answer("GetCmCallback", "false");
    EXPECT_TRUE(HostCallsSince(run.app->host(), before).empty());
    EXPECT_EQ(*b->ratingNumber, 1);
  }
  // Only the last request of each kind is remembered.
  BridgeRun run(kHop, "Game2", AppleLabel);  // the knife counter lives in its scenes
  run.Call("CallVideo", 1);
  run.Call("CallVideo", 7);
  run.Answer("GetVideoCallback", "true");
  // Request 7 replaced request 1 before the answer came: the 100 apples are paid and the 500 coins
  // of the first request are not.
  EXPECT_EQ(GlobalValue::Apple(), 100);
  EXPECT_EQ(run.Coin(), 0);
}

// The numbers are class-wide: a request made in one scene is paid by the next scene's bridge.
TEST(HostBridge, ARequestIsPaidByTheBridgeOfALaterScene) {
  SceneRegistry scenes;
  for (auto [name, index] : {std::pair{"First", 0}, std::pair{"Second", 1}})
    scenes.Register(name, index, [] {
      // Both scenes get a camera with a bridge of its own, so after the load a different
      // Service_chef receives the answer.
      SceneObject* camera = SceneObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<Service_chef>();
    });
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.engine().InvokeMethod(*app.engine().mainCameraObject()->GetComponent<Service_chef>(),
                            "CallVideo", 1);
  SceneManager::LoadScene("Second");
  // Lets the load take place before the answer is sent, so that the second scene's bridge is the
  // one to handle it.
  app.Frames(1);
  app.host().Answer("GetVideoCallback", "true");
  app.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 500);
  // The new bridge's own _Coin has to match the stored balance, though the request was made by the
  // bridge before it.
  EXPECT_EQ(app.engine().mainCameraObject()->GetComponent<Service_chef>()->_Coin, 500);
}

TEST(HostBridge, CoinRewardsAddToTheStoredBalance) {
  BridgeRun run(kCrust, "Stage");
  // Stored after the bridge has woken, so the rewards must be added to the balance held now and
  // not to a copy read on waking: 120 + 500 + 5000 = 5620.
  PlayerPrefs::SetInt("Coin", 120);
  run.Call("CallVideo", 1);
  run.Answer("GetVideoCallback", "true");
  run.Call("CallComment", 1);
  run.Answer("GetCmCallback", "true");
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5620);
  EXPECT_EQ(run.camera()->GetComponent<Service_crust>()->_Coin, 5620);
}

// Mend: a balance at the top of the int range stays there instead of wrapping to a large
// negative number, in every bridge and for every kind of reward.
TEST(HostBridge, RewardsStopAtTheTopOfTheIntRange) {
  for (const BridgeInfo* b : kBridges) {
    SCOPED_TRACE(b->name);
    BridgeRun run(*b, "Stage");
    // 100 below the limit, so a reward of 500 would go 400 past it and the sum has to be cut to
    // INT_MAX.
    PlayerPrefs::SetInt("Coin", INT_MAX - 100);
    run.Call("CallVideo", 1);
    run.Answer("GetVideoCallback", "true");
    EXPECT_EQ(run.Coin(), INT_MAX);
    // Starts from the limit itself and adds both kinds of reward, 500 and 5000; neither may move
    // the balance.
    run.Call("CallVideo", 1);
    run.Answer("GetVideoCallback", "true");
    run.Call("CallComment", 1);
    run.Answer("GetCmCallback", "true");
    EXPECT_EQ(run.Coin(), INT_MAX);
    EXPECT_FALSE(run.app->Logged("Exception"));
  }
  BridgeRun run(kHop, "Game2", AppleLabel);  // the knife counter lives in its scenes
  // The apple counter has the same limit: 1 below the top plus 100 must stop at INT_MAX, and the
  // label must show that figure.
  GlobalValue::Apple = INT_MAX - 1;
  run.Call("CallVideo", 7);
  run.Answer("GetVideoCallback", "true");
  EXPECT_EQ(GlobalValue::Apple(), INT_MAX);
  EXPECT_EQ(Label("appleLbl"), std::to_string(INT_MAX));
}

// Mend: a stored flag row that does not convert, or is short, does not stop a bridge's wake.
TEST(HostBridge, ABadStoredFlagRowDoesNotStopTheWake) {
  // The first text raises a conversion error when it is read as ints. The second converts but has
  // three entries where ten are needed.
  for (const char* stored : {"x|y", "1|1|1"}) {
    for (const BridgeInfo* b : kBridges) {
      SCOPED_TRACE(std::string(b->name) + " " + stored);
      SceneRegistry scenes;
      // An empty first scene, because the bad text has to be stored in a running app before any
      // bridge wakes and reads it.
      scenes.Register("Prefs", 0, [] {});
      scenes.Register("Stage", 1, [b] {
        // Stops time before the bridge is added, so a scale of 1 afterwards shows that the wake
        // got as far as resetting it.
        Time::SetTimeScale(0);
        SceneObject* camera = SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        b->add(camera);
      });
      gb::testing::TestApp app(&scenes);
      app.Start();
      PlayerPrefs::SetString("TheRecordNumber", stored);
      SceneManager::LoadScene("Stage");
      app.Frames(1);
      EXPECT_EQ(Time::timeScale(), 1);
      EXPECT_EQ(HostCalls(app.host()),
                (std::vector<std::string>{"get_Show_Video_Button", "get_Show_Cm_Button"}));
      // Either way the row in memory ends up with ten entries, so setting index 6 later stays
      // within it.
      EXPECT_EQ(GlobalValue::TheRecordNumber->size(), 10u);
      EXPECT_TRUE(app.Logged("TheRecordNumber: stored"));
      // A rating still stores a whole row.
      app.engine().InvokeMethod(*app.engine().mainCameraObject()->GetComponent(b->name),
                                "CallComment", 2);
      app.host().Answer("GetCmCallback", "true");
      app.Frames(1);
      // Text that cannot be read is replaced by zeros as a whole, while a short row keeps its
      // three entries and is filled up with zeros. The rating then sets index 6 in both.
      EXPECT_EQ(PlayerPrefs::GetString("TheRecordNumber"),
                std::string(stored) == "x|y" ? "0|0|0|0|0|0|1|0|0|0" : "1|1|1|0|0|0|1|0|0|0");
    }
  }
}

}  // namespace
}  // namespace launcher
