// The dim-sum chain: the flavours the machine gives its pieces and the steamer places they go to,
// the scoop's load, and the colours the later scenes take from `GameData`.
#include <gtest/gtest.h>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/dim_sum/cook_dim_sum_scene.h"
#include "chinese_food/dishes/dim_sum/eat_dim_sum.h"
#include "chinese_food/dishes/dim_sum/make_dim_sum_scene.h"
#include "chinese_food/dishes/dim_sum/scenes/dim_sum_props.h"
#include "chinese_food/dishes/dim_sum/scoop.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"

namespace wok {

using testing::DishTestApp;

namespace {

gb::Color Flavour(int k) {
  return PickerPages::Colors("DimSumColors")->colors.at(k);
}

// The machine scene up to the working place: the cable, a run before any flavour, bottle 2,
// two runs, bottle 3, a run; then the machine leaves and piece 3 comes to be filled.
struct Machine : ::testing::Test {
  DishTestApp d;
  MakeDimSumScene* ctl = nullptr;
  void SetUp() override {
    d.Open("DimSumMakingMachine", 1.3f);
    ctl = gb::FindObjectOfType<MakeDimSumScene>();
    ctl->NextPhase("Plug");
    d.app.Run(1.0f);
    const char* steps[] = {"MachineOn", "ds2", "MachineOn", "MachineOn", "ds3", "MachineOn"};
    for (const char* s : steps) {
      ctl->NextPhase(s);
      d.app.Run(s[0] == 'd' ? 4.6f : 3.2f);
    }
    d.app.Run(5.5f);
    ASSERT_EQ(ctl->phase, 6);
  }
};

TEST_F(Machine, EachPieceTakesTheFlavourOfItsRunAndGoesToPlaceThreeMinusItsNumber) {
  EXPECT_EQ(GameData::dimSumFlavors.get(), (std::array<int, 4>{-1, 1, 1, 2}));
  EXPECT_EQ(d.app.LogCount("1"), 1);
  EXPECT_EQ(d.app.LogCount("2"), 1);
  const gb::Color expected[] = {kit::kDimSumDough, Flavour(1), Flavour(1), Flavour(2)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ctl->dimSumPiece[i]->color, expected[i]) << i;
  // Piece 3, the last made, is at the working place; the fourth tap sends each on.
  EXPECT_EQ(ctl->dimSumPiece[3]->transform().parent(), ctl->FillDoughPos.get());
  for (int n = 3; n >= 0; --n) {
    ctl->ShapeDimSum(4);
    d.app.Run(2.6f);
    EXPECT_EQ(ctl->dimSumPiece[n]->transform().parent(), ctl->dimSumBSEndPos[3 - n].get()) << n;
  }
  EXPECT_TRUE(d.app.Logged("-1, 1, 1, 2"));
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
}

TEST_F(Machine, FoldsTakeThePiecesTapsOneAtATime) {
  Scoop* scoop = ctl->scoop.get();
  EXPECT_EQ(scoop->imgFillOnDough.get(),
            ctl->dimSumPiece[3]->gameObject()->GetChild(0)->GetComponent<gb::Image>());
  gb::SceneObject* piece = ctl->dimSumPiece[3]->gameObject();
  for (int k = 1; k <= 3; ++k) {
    ctl->ShapeDimSum(k);
    d.app.Run(1.65f);
    EXPECT_TRUE(piece->GetChild(k)->activeSelf()) << k;
    EXPECT_FALSE(piece->GetChild(k - 1)->activeSelf()) << k;
  }
  EXPECT_FALSE(ctl->dimSumPiece[3]->enabled());  // its own picture is off from the first fold
  EXPECT_EQ(d.app.LogCount("_shapePhase"), 3);
}

// Every drag event within 0.9 of the dish adds 0.05 to the load, which starts at 0.45: the
// eleventh fills the scoop. Further away, or once full, nothing is added.
struct ScoopCase {
  int events;
  bool nearTheDish;
  float load;
  bool full;
};

class ScoopLoad : public Machine, public ::testing::WithParamInterface<ScoopCase> {};

TEST_P(ScoopLoad, EveryDragEventAtTheDishAddsAndTheEleventhFills) {
  Scoop* scoop = ctl->scoop.get();
  gb::PointerEventData e;
  scoop->OnBeginDrag(e);
  ASSERT_TRUE(scoop->bDrag);
  gb::Vector3 dish = scoop->TargetPointDish->position();
  scoop->transform().SetPosition(GetParam().nearTheDish ? dish + gb::Vector3(0.85f, 0, 0)
                                                        : dish + gb::Vector3(0.95f, 0, 0));
  for (int i = 0; i < GetParam().events; ++i) scoop->OnDrag(e);
  gb::Transform& load = scoop->imgFillInScoop->transform();
  EXPECT_NEAR(load.localScale.x, GetParam().load, 1e-5f);
  EXPECT_EQ(scoop->bTakeFill, GetParam().full);
  EXPECT_EQ(scoop->imgFillInScoop->gameObject()->activeSelf(), GetParam().nearTheDish);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoopLoad,
                         ::testing::Values(ScoopCase{1, true, 0.5f, false},
                                           ScoopCase{10, true, 0.95f, false},
                                           ScoopCase{11, true, 1, true},
                                           ScoopCase{14, true, 1, true},
                                           ScoopCase{11, false, 0.45f, false}));

// The later scenes colour piece i (made i-th, in steamer place 3 - i) by its flavour, and the
// eating scene its sauce bowl and the pieces' sauce by the chosen sauce; a missing colour ends
// the eating scene's colouring there.
struct ColourCase {
  const char* name;
  std::array<int, 4> flavors;
  int sauce;
  bool bowlColoured;
  int piecesColoured;  // pieces that take their flavour in the eating scene
};

class LaterScenes : public ::testing::TestWithParam<ColourCase> {};

TEST_P(LaterScenes, ColourThePiecesByFlavourAndTheBowlBySauce) {
  const ColourCase& c = GetParam();
  DishTestApp d;
  auto pieceColour = [&](int i) {
    return c.flavors[i] >= 0 ? Flavour(c.flavors[i]) : kit::kDimSumDough;
  };
  GameData::dimSumFlavors = c.flavors;
  GameData::selectedColor = c.sauce;
  d.Open("CookDimSum", 0.2f);
  auto* cook = gb::FindObjectOfType<CookDimSumScene>();
  for (int i = 0; i < 4; ++i) {
    if (c.piecesColoured < 4 && i >= c.piecesColoured) break;
    EXPECT_EQ(cook->dimSumPieces[i]->color, pieceColour(i)) << i;
    gb::Vector2 place = kit::SteamerPlace(3 - i);
    gb::Vector3 local = cook->dimSumPieces[i]->transform().localPosition;
    EXPECT_NEAR(local.x, place.x, 1e-3f) << i;
    EXPECT_NEAR(local.y, place.y, 1e-3f) << i;
  }
  d.Open("EatDimSum", 0.2f);
  auto* eat = gb::FindObjectOfType<EatDimSum>();
  for (int i = 0; i < 4; ++i) {
    gb::Color want = i < c.piecesColoured ? pieceColour(i) : kit::kDimSumDough;
    EXPECT_EQ(eat->dimSumPieces[i]->color, want) << i;
  }
  gb::Color sauce = PickerPages::Colors("DimSumSauceColors")->colors.at(2);
  EXPECT_EQ(eat->imgSauce->color == sauce, c.bowlColoured);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(eat->dimSumSauce[i]->color == sauce, c.bowlColoured);
  EXPECT_EQ(eat->dimSumLeft, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaterScenes,
    ::testing::Values(ColourCase{"FlavoursAndSauceThree", {-1, 1, 1, 2}, 2, true, 4},
                      ColourCase{"NoSauceChosen", {0, 3, 2, 1}, -1, false, 4},
                      // Flavour 7 has no colour: the block ends there, nothing after it is set.
                      ColourCase{"AFlavourWithoutColour", {1, 7, 2, 2}, 2, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace wok
