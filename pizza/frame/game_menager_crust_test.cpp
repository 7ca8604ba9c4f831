/*
 * Tests the pizza manager inside a small running app: the order check, the cap on equal names, the
 * unlock lists, the video rewards, the painted sprite and the starting values. The fixture
 * registers its scenes and loads "Splash", which builds the manager around items the fixture also
 * holds, so a test can change a lock and read it back directly. Several tests run a table of cases
 * on one manager, and so must restore locks, stored lists and the badge before each case.
 */
#include "pizza/frame/game_menager_crust.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"
#include "engine/testing/test_app.h"
#include "pizza/frame/unlock_list.h"

namespace pizza {

using namespace gb;
namespace {

// Here true means that the item still needs a video, so the topping starts closed.
std::shared_ptr<Topping> Locked(const char* name) {
  auto t = std::make_shared<Topping>();
  t->name = name;
  t->video_unlocked = true;
  return t;
}

// The items are shared pointers placed in both the fixture and the manager's catalogues. When the
// manager opens an item, the test sees it through its own pointer without searching the catalogue.
struct PizzaManager : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  std::shared_ptr<Topping> bacon = Locked("Bacon"), olive = Locked("Olive");
  std::shared_ptr<Cheese> cheddar = std::make_shared<Cheese>();
  std::shared_ptr<Seasoning> chili = std::make_shared<Seasoning>();

  void SetUp() override {
    cheddar->name = "Cheddar";
    cheddar->video_unlocked = true;
    chili->name = "Chili";
    chili->video_locked = true;
    // These scenes build nothing. They exist because unlock decides by the name of the active
    // scene.
    for (const char* name : {"MainScene", "CheesesAndToppings", "BakeAndSeasonings"})
      scenes.Register(name, scenes.count(), [] {});
    scenes.Register("Splash", 10, [this] {
      auto* m = SceneObject::Create("GameMenager_crust")->AddComponent<GameMenager_crust>();
      m->toppings = std::make_shared<Toppings>(Toppings{{{"meat", {bacon}}, {"veg", {olive}}}});
      m->cheeses = std::make_shared<Cheeses>(Cheeses{{cheddar}});
      m->seasonings = std::make_shared<Seasonings>(Seasonings{{chili}});
      m->counterForInterstitial = 1;
      // The picker button stands in for one in the item scenes.
      SceneObject* button = SceneObject::Create("Button");
      // The lock must be the button's first child, since that is the one unlock hides.
      SceneObject::Create("Lock", button);
      // The button has to outlast the scene changes made by Open, or the tests could not look up
      // its lock afterwards.
      DontDestroyOnLoad(button);
      m->toUnlockIfCheeseOrSeasoning = button;
    });
    StartApp();
  }
  // Loading "Splash" creates the manager, and the frame that follows lets the load take effect
  // before a test uses it.
  void StartApp() {
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
    SceneManager::LoadScene("Splash");
    app->Frames(1);
  }
  // Tests ask for the manager through the static instance on each use, the same way the game
  // reaches it.
  GameMenager_crust* manager() { return GameMenager_crust::instance.get().get(); }
  // The frame after the load request makes the new scene active before unlock reads its name.
  void Open(const char* scene) {
    SceneManager::LoadScene(scene);
    app->Frames(1);
  }
  // The log lines written since `from`.
  std::vector<std::string> LinesSince(std::size_t from) {
    // With `from` equal to the current line count the result is empty, which is how a case expects
    // no logging at all.
    std::vector<std::string> out;
    const auto& lines = app->engine().log().lines();
    for (std::size_t i = from; i < lines.size(); ++i) out.push_back(lines[i].text);
    return out;
  }
};

// Only the names are filled in, because the order check and the cap compare list items by name
// alone.
template <class Item>
std::vector<Item> Named(std::vector<const char*> names) {
  std::vector<Item> out;
  for (const char* n : names) {
    Item item;
    item.name = n;
    out.push_back(item);
  }
  return out;
}

// A Classic heart pizza with sauce, baked low, with the given lists.
Pizza Made(std::vector<const char*> toppings, std::vector<const char*> cheeses,
           std::vector<const char*> seasonings) {
  // Every field that the order check reads is set, so a case can alter one of them and know that
  // the rest agree.
  Pizza p;
  p.dough.name = "Classic";
  p.shape = Shapes::心形;
  p.bakedOption = BakedOption::小火;
  p.putSauceOnPizza = true;
  p.toppings = Named<Topping>(std::move(toppings));
  p.cheeses = Named<Cheese>(std::move(cheeses));
  p.seasoning = Named<Seasoning>(std::move(seasonings));
  return p;
}

TEST_F(PizzaManager, TheOrderCheckTestsEachCriterionInTurnAndLogsEachStep) {
  using Lines = std::vector<std::string>;
  const Pizza order = Made({"Olive"}, {"Mozzarella"}, {"Oregano"});
  struct Case {
    const char* what;
    Pizza ordered;
    Pizza made;
    bool same;
    Lines lines;
  };
  // The pizza is taken by value, so each change works on a copy and the shared `order` stays as it
  // was for the other rows.
  auto with = [](Pizza p, auto change) {
    change(p);
    return p;
  };
  // Each row fails at one criterion at most, and its expected lines end there, which proves both
  // the order of the checks and that later ones do not run. In the row with three olives the pass
  // line is expected three times and the mushroom adds none. Changing "Classic" to "classic" shows
  // that dough names are case-sensitive.
  const Case cases[] = {
      {"everything as ordered",
       order,
       order,
       true,
       {"Valja testo", "Dobar okvir", "valja toping", "valja sir", "valja seasoning",
        "valja sauce"}},
      {"one olive ordered, three olives and a mushroom made",
       order,
       Made({"Olive", "Mushroom", "Olive", "Olive"}, {"Mozzarella"}, {"Oregano"}),
       true,
       {"Valja testo", "Dobar okvir", "valja toping", "valja toping", "valja toping", "valja sir",
        "valja seasoning", "valja sauce"}},
      {"baked otherwise: no line",
       order,
       with(order, [](Pizza& p) { p.bakedOption = BakedOption::大火; }),
       false,
       {}},
      {"an unbaked order is met only unbaked",
       with(order, [](Pizza& p) { p.bakedOption = {}; }),
       order,
       false,
       {}},
      {"unbaked against unbaked",
       with(order, [](Pizza& p) { p.bakedOption = {}; }),
       with(order, [](Pizza& p) { p.bakedOption = {}; }),
       true,
       {"Valja testo", "Dobar okvir", "valja toping", "valja sir", "valja seasoning",
        "valja sauce"}},
      {"another dough",
       order,
       with(order, [](Pizza& p) { p.dough.name = "classic"; }),
       false,
       {"Ne valja testo"}},
      {"another shape",
       order,
       with(order, [](Pizza& p) { p.shape = Shapes::星形; }),
       false,
       {"Valja testo", "Ne valja okvir tj oblik"}},
      {"an ordered topping missing",
       order,
       Made({"Mushroom"}, {"Mozzarella"}, {"Oregano"}),
       false,
       {"Valja testo", "Dobar okvir", "Ne valja topping 1"}},
      {"a topping on a pizza ordered without",
       Made({}, {"Mozzarella"}, {"Oregano"}),
       order,
       false,
       {"Valja testo", "Dobar okvir", "Ne valja topping 2"}},
      {"an ordered cheese missing",
       order,
       Made({"Olive"}, {}, {"Oregano"}),
       false,
       {"Valja testo", "Dobar okvir", "valja toping", "Ne valja cheeses 1"}},
      {"cheese ordered none",
       Made({"Olive"}, {}, {"Oregano"}),
       order,
       false,
       {"Valja testo", "Dobar okvir", "valja toping", "Ne valja cheeses 2"}},
      {"an ordered seasoning missing",
       order,
       Made({"Olive"}, {"Mozzarella"}, {}),
       false,
       {"Valja testo", "Dobar okvir", "valja toping", "valja sir", "Ne valja seasoning 1"}},
      {"seasoning on a pizza ordered without",
       Made({"Olive"}, {"Mozzarella"}, {}),
       order,
       false,
       {"Valja testo", "Dobar okvir", "valja toping", "valja sir", "Ne valja seasoning 2"}},
      {"unpainted against an order with sauce",
       order,
       with(order, [](Pizza& p) { p.putSauceOnPizza = false; }),
       false,
       {"Valja testo", "Dobar okvir", "valja toping", "valja sir", "valja seasoning",
        "Ne valja sauce"}},
      {"painted against an order without sauce",
       with(order, [](Pizza& p) { p.putSauceOnPizza = false; }),
       order,
       false,
       {"Valja testo", "Dobar okvir", "valja toping", "valja sir", "valja seasoning",
        "Ne valja sauce"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order and the pizza are both replaced for each row, so nothing carries over from the one
    // before.
    manager()->orderedPizza = std::make_shared<Pizza>(c.ordered);
    manager()->pizza = c.made;
    // The log grows through the whole loop, so its length is noted just before the call and only
    // later lines are compared.
    const std::size_t from = app->engine().log().lines().size();
    EXPECT_EQ(manager()->CheckIfPizzaIsSameAsOrdered(), c.same);
    EXPECT_EQ(LinesSince(from), c.lines);
  }
  // `check` writes the result after the lines.
  manager()->orderedPizza = std::make_shared<Pizza>(order);
  manager()->pizza = order;
  manager()->check();
  // Only the last line is compared, because the criterion lines of the check come before the
  // result.
  EXPECT_EQ(app->engine().log().lines().back().text, "True");
}

TEST_F(PizzaManager, TheTwentyFirstOfANameIsRefusedPerList) {
  struct Case {
    const char* list;
    std::function<void(int n, const char* name)> fill;
    std::function<bool(const char* name)> capped;
  };
  // The manager stays the same through the loop, so this reference remains valid while each fill
  // replaces a whole list on it.
  Pizza& p = manager()->pizza;
  const Case cases[] = {
      {"toppings",
       [&p](int n, const char* name) {
         // The parentheses choose the vector constructor that makes n copies of the name.
         p.toppings = Named<Topping>(std::vector<const char*>(n, name));
       },
       [this](const char* name) { return manager()->checkIfMaxNumberOfTopping(name); }},
      {"cheeses",
       [&p](int n, const char* name) {
         p.cheeses = Named<Cheese>(std::vector<const char*>(n, name));
       },
       [this](const char* name) { return manager()->checkIfMaxNumberOfCheese(name); }},
      {"seasonings",
       [&p](int n, const char* name) {
         p.seasoning = Named<Seasoning>(std::vector<const char*>(n, name));
       },
       [this](const char* name) { return manager()->checkIfMaxNumberOfSeasoning(name); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // These two fills sit on either side of the limit of 20, so a cap that is off by one in either
    // direction fails here.
    c.fill(19, "A");
    EXPECT_FALSE(c.capped("A"));  // the 20th still goes on
    c.fill(20, "A");
    EXPECT_TRUE(c.capped("A"));  // the 21st does not
    // A full list of "A" must not stop another name, and "a" counts as another name because the
    // comparison is case-sensitive.
    EXPECT_FALSE(c.capped("B"));
    EXPECT_FALSE(c.capped("a"));
  }
}

// A stored list is split at "#", and a name has to equal a whole piece. "#RedChili" therefore does
// not open Chili, although it contains that text.
TEST(UnlockList, ANameCountsOnlyAsAWholePiece) {
  struct Case {
    const char* list;
    const char* name;
    bool has;
  };
  // The rows also cover untidy lists: a missing first "#" and doubled marks do no harm, while an
  // empty name matches nothing, even where "#Chili##" leaves empty pieces.
  for (Case c : {Case{"#Chili", "Chili", true}, Case{"#RedChili", "Chili", false},
                 Case{"#Chili#Bacon", "Bacon", true}, Case{"#BlackOlives", "Olive", false},
                 Case{"", "", false}, Case{"#Chili##", "", false}, Case{"#Chili", "", false},
                 Case{"Chili", "Chili", true}, Case{"#Chil", "Chili", false},
                 Case{"##Chili#", "Chili", true}}) {
    // The message prints both strings, since the loop sets no trace to tell which row failed.
    EXPECT_EQ(UnlockListHas(c.list, c.name), c.has) << "'" << c.list << "' '" << c.name << "'";
  }
}

TEST_F(PizzaManager, AtEntryTheStoredListsOpenTheirItemsOnlyWhileVideosAreOffered) {
  struct Case {
    const char* what;
    int videoAppear;  // -1: absent
    const char* toppings;
    const char* seasonings;
    bool baconLocked, oliveLocked, cheddarLocked, chiliLocked;
  };
  // In the third row "#Bacon" opens Bacon and "#Chili" opens Chili, while Olive and Cheddar stay
  // locked because no list names them. In the first row only Olive is stored, yet all four open,
  // as offers are off.
  const Case cases[] = {
      {"no offer: everything opens", 0, "#Olive", "", false, false, false, false},
      {"no answer yet reads 0", -1, "", "", false, false, false, false},
      {"offers: whole names open", 1, "#Bacon", "#Chili", false, true, true, false},
      {"a longer name opens nothing", 1, "#BlackOlives", "#RedChili", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the store removes the values of the previous row, which matters most for the row
    // that expects "videoAppear" to be absent.
    PlayerPrefs::DeleteAll();
    if (c.videoAppear >= 0) PlayerPrefs::SetInt("videoAppear", c.videoAppear);
    PlayerPrefs::SetString("toppingsUnlocked", c.toppings);
    PlayerPrefs::SetString("seasoningsUnlocked", c.seasonings);
    // Entry only ever clears locks, so items opened by an earlier row have to be closed again by
    // hand.
    bacon->video_unlocked = olive->video_unlocked = cheddar->video_unlocked = true;
    chili->video_locked = true;
    // A value other than 0 is needed here, or the check after the call could not tell a reset from
    // an untouched counter.
    manager()->counterForInterstitial = 1;
    const std::size_t from = app->engine().log().lines().size();
    manager()->InitPlayerPrefsAndUnlockItems();
    EXPECT_EQ(manager()->counterForInterstitial, 0);
    EXPECT_EQ(bacon->video_unlocked, c.baconLocked);
    EXPECT_EQ(olive->video_unlocked, c.oliveLocked);
    EXPECT_EQ(cheddar->video_unlocked, c.cheddarLocked);
    EXPECT_EQ(chili->video_locked, c.chiliLocked);
    // The topping list is logged only while offers are on.
    const std::vector<std::string> lines = LinesSince(from);
    // The first row stores "#Olive" but expects no line, because the offer is off.
    const std::vector<std::string> expected =
        c.videoAppear == 1 ? std::vector<std::string>{std::string("AAAA: ") + c.toppings}
                           : std::vector<std::string>{};
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(PizzaManager, AVideoOpensOnlyThePendingItemThatFitsTheScene) {
  struct Case {
    const char* scene;
    UnlockType type;
    const char* key;  // the list written, or null: nothing at all
    const char* stored;
  };
  // The first three rows pair each type with its own scene. The others break that pairing or use a
  // scene with no unlocks, and must leave the store, the locks and the badge alone.
  const Case cases[] = {
      {"CheesesAndToppings", UnlockType::topping, "toppingsUnlocked", "#Bacon"},
      {"CheesesAndToppings", UnlockType::cheese, "cheesesUnlocked", "#Cheddar"},
      {"BakeAndSeasonings", UnlockType::seasoning, "seasoningsUnlocked", "#Chili"},
      // A reward that arrives after the player moved on opens nothing.
      {"CheesesAndToppings", UnlockType::seasoning, nullptr, nullptr},
      {"BakeAndSeasonings", UnlockType::topping, nullptr, nullptr},
      {"BakeAndSeasonings", UnlockType::cheese, nullptr, nullptr},
      {"MainScene", UnlockType::topping, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(static_cast<int>(c.type)));
    PlayerPrefs::DeleteAll();
    bacon->video_unlocked = cheddar->video_unlocked = true;
    chili->video_locked = true;
    // An earlier row may have hidden the badge. It is reached through its parent because Find does
    // not return an inactive object, which the checks below rely on.
    SceneObject::Find("Button")->GetChild(0)->SetActive(true);
    Open(c.scene);
    manager()->type = c.type;
    // All three items are pending in every row, so only the scene and the type can decide which
    // one opens.
    manager()->currentToppingToUnlock = bacon;
    manager()->currentCheeseToUnlock = cheddar;
    manager()->currentSeasoningToUnlock = chili;
    manager()->unlock();
    // The chain names the first open item it meets, and an empty text means that all three are
    // still locked.
    const std::string opened = !bacon->video_unlocked     ? "#Bacon"
                               : !cheddar->video_unlocked ? "#Cheddar"
                               : !chili->video_locked     ? "#Chili"
                                                          : "";
    if (c.key) {
      EXPECT_EQ(PlayerPrefs::GetString(c.key), c.stored);
      EXPECT_EQ(opened, c.stored);
      // A null result means the badge was hidden, not destroyed: the next row turns the same child
      // on again.
      EXPECT_EQ(SceneObject::Find("Button/Lock"), nullptr);
    } else {
      // Checking for the key is stricter than reading it, since a stored empty list would also
      // count as a write.
      for (const char* key : {"toppingsUnlocked", "cheesesUnlocked", "seasoningsUnlocked"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
      EXPECT_EQ(opened, "");
      EXPECT_NE(SceneObject::Find("Button/Lock"), nullptr);
    }
  }
}

// Scene and type fit here, so the null item alone must stop the unlock before it writes a list or
// hides the badge.
TEST_F(PizzaManager, AnUnlockWithoutItsItemOpensNothing) {
  Open("BakeAndSeasonings");
  manager()->type = UnlockType::seasoning;
  manager()->currentSeasoningToUnlock = nullptr;
  manager()->unlock();
  EXPECT_FALSE(PlayerPrefs::HasKey("seasoningsUnlocked"));
  EXPECT_NE(SceneObject::Find("Button/Lock"), nullptr);
}

// The type is not set because a new manager starts with `topping`, which suits this scene.
TEST_F(PizzaManager, UnlocksAppendEveryTimeAndReachTheDiskAtOnce) {
  Open("CheesesAndToppings");
  manager()->currentToppingToUnlock = bacon;
  manager()->unlock();
  // The second call finds Bacon already open and still appends it, giving "#Bacon#Bacon".
  manager()->unlock();
  EXPECT_EQ(PlayerPrefs::GetString("toppingsUnlocked"), "#Bacon#Bacon");
  // A crash before any other save keeps the watched-for unlock.
  app->Kill();
  // The restarted app has not loaded "Splash", so there is no use of the manager from here on;
  // only the stored list is read.
  app->Start();
  EXPECT_EQ(PlayerPrefs::GetString("toppingsUnlocked"), "#Bacon#Bacon");
}

TEST_F(PizzaManager, ThePaintedPictureBecomesAWholeSprite) {
  // No texture has been set yet, so the call must leave the sprite null instead of making an empty
  // one.
  manager()->CreateSpriteFromPaintTexture(10, 10);
  EXPECT_EQ(manager()->sprite, nullptr);
  manager()->textura = PlaceholderArt::Solid(64, 32, Color::red());
  // The sizes 3 and 4 differ from the 64 by 32 texture on purpose: the sprite must take its size
  // from the texture and ignore the arguments.
  manager()->CreateSpriteFromPaintTexture(3, 4);
  ASSERT_NE(manager()->sprite, nullptr);
  EXPECT_EQ(manager()->sprite->texture(), manager()->textura);
  EXPECT_EQ(manager()->sprite->rect().width, 64);
  EXPECT_EQ(manager()->sprite->rect().height, 32);
  EXPECT_EQ(manager()->sprite->normalizedPivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(manager()->sprite->pixelsPerUnit(), 100);
}

TEST_F(PizzaManager, ANewManagerStartsFromItsInitialValues) {
  GameMenager_crust* m = manager();
  EXPECT_EQ(m->lastOneIndexOfChars, -1);
  EXPECT_EQ(m->type, UnlockType::topping);
  // The order starts as an empty pizza rather than null, so its fields can be read before any
  // order is taken.
  ASSERT_NE(m->orderedPizza, nullptr);
  EXPECT_EQ(m->orderedPizza->dough.name, "");
  for (bool flag : {m->TutorialEnabledOnDoughScene, m->TutorialEnabledOnMakeSauceScene,
                    m->TutorialEnabledOnPaintScene, m->TutorialEnabledOnCheeseAndToppingsScene,
                    m->TutorialEnabledOnBakingScene})
    EXPECT_TRUE(flag);
  // A second manager destroys itself.
  SceneObject::Create("GameMenager_crust")->AddComponent<GameMenager_crust>();
  // The extra manager is counted only after a frame, which gives its destruction time to take
  // effect.
  app->Frames(1);
  EXPECT_EQ(FindObjectsOfType<GameMenager_crust>().size(), 1u);
  // The count alone would also pass if the newcomer had replaced the first manager, so the pointer
  // is compared too.
  EXPECT_EQ(manager(), m);
}

}  // namespace
}  // namespace pizza
