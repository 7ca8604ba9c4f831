/*
 * Checks the pizza record's texts and the two catalogue lookups. The text tests compare whole
 * strings, so blanks and line breaks count as much as words. The lookup tests run small catalogues
 * through their edge cases: empty, a single entry, and indexes outside the list.
 */
#include "pizza/data/pizza.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/test_app.h"
#include "pizza/data/characters.h"
#include "pizza/data/orders_combinations.h"

namespace pizza {
namespace {

TEST(PizzaRecord, AValueReadsAsItsMemberNameOrItsDigits) {
  EXPECT_EQ(EnumText(Shapes::圆形), "圆形");
  // Made from a number to pin the numeric value of the member as well as its text.
  EXPECT_EQ(EnumText(Shapes{2}), "星形");
  EXPECT_EQ(EnumText(Shapes::心形), "心形");
  EXPECT_EQ(EnumText(Shapes::菱形), "菱形");
  EXPECT_EQ(EnumText(Shapes{0}), "0");
  EXPECT_EQ(EnumText(BakedOption::小火), "小火");
  EXPECT_EQ(EnumText(BakedOption::大火), "大火");
  EXPECT_EQ(EnumText(BakedOption{0}), "0");
  // A value beyond the last member prints its digits too, not just 0.
  EXPECT_EQ(EnumText(BakedOption{7}), "7");
  // A new pizza: no dough name, no shape, unpainted, unbaked.
  const Pizza p;
  EXPECT_EQ(p.dough.name, "");
  EXPECT_EQ(EnumText(p.shape), "0");
  EXPECT_FALSE(p.putSauceOnPizza);
  EXPECT_EQ(EnumText(p.bakedOption), "0");
}

TEST(PizzaRecord, TheRecipeHasSixLinesEachEndingInABlankAndABreak) {
  Pizza full;
  full.dough.name = "Classic";
  full.shape = Shapes::心形;
  full.toppings = {ItemNamed<Topping>("Salami"), ItemNamed<Topping>("Olive")};
  full.cheeses = {ItemNamed<Cheese>("Mozzarella")};
  full.bakedOption = BakedOption::小火;
  full.seasoning = {ItemNamed<Seasoning>("Oregano"), ItemNamed<Seasoning>("Chili")};
  // Toppings, cheeses, seasoning and baking stay at their defaults, so their lines show an empty
  // list or "0".
  Pizza bare;
  bare.dough.name = "Wholemeal";
  bare.shape = Shapes::圆形;
  Pizza one = bare;
  one.toppings = {ItemNamed<Topping>("Olive")};
  struct Case {
    const char* what;
    const Pizza* pizza;
    const char* text;
  };
  const Case cases[] = {
      {"every list", &full,
       "1.面团 : Classic   \n2.形状 : 心形 \n3.肉馅 : Salami, Olive \n4.芝士 : Mozzarella \n"
       "5.烘烤 : 小火 \n6.调味料 : Oregano, Chili \n"},
      {"empty lists and no baking", &bare,
       "1.面团 : Wholemeal   \n2.形状 : 圆形 \n3.肉馅 :  \n4.芝士 :  \n5.烘烤 : 0 \n6.调味料 :  "
       "\n"},
      {"one topping, no separator", &one,
       "1.面团 : Wholemeal   \n2.形状 : 圆形 \n3.肉馅 : Olive \n4.芝士 :  \n5.烘烤 : 0 \n"
       "6.调味料 :  \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecipeText(*c.pizza), c.text) << c.what;
}

TEST(PizzaCatalogues, TheRandomOrderNeverDrawsTheLastOfSeveral) {
  gb::testing::TestApp app;  // the per-call generators are seeded from the app's generator
  app.Start();
  struct Case {
    int orders;
    std::set<int> drawn;
  };
  for (const Case& c : {Case{1, {0}}, Case{2, {0}}, Case{3, {0, 1}}}) {
    OrdersCombinations catalogue;
    for (int i = 0; i < c.orders; ++i) catalogue.orders.push_back(std::make_shared<Pizza>());
    // Collects the indexes drawn; comparing the whole set catches both an entry that must not
    // appear and one that never does.
    std::set<int> seen;
    // With at most two candidates, 200 draws make missing one of them practically impossible.
    for (int draw = 0; draw < 200; ++draw) {
      std::shared_ptr<Pizza> p = catalogue.returnRandomPizza();
      // The pizzas are all blank and alike, so only pointer identity tells which entry was drawn.
      for (int i = 0; i < c.orders; ++i)
        if (catalogue.orders[static_cast<std::size_t>(i)] == p) seen.insert(i);  // the entry itself
    }
    EXPECT_EQ(seen, c.drawn) << c.orders << " orders";
  }
  EXPECT_EQ(OrdersCombinations{}.returnRandomPizza(), nullptr);
}

TEST(PizzaCatalogues, TheNextCustomerWrapsToTheFirst) {
  Characters four;
  // Blank templates are enough, since only the length of the list matters.
  four.chars.resize(4);
  struct Case {
    int i, next;
  };
  // -1 steps to the first figure, so it can stand for "none yet"; 3 is the last of four and wraps,
  // and 9, already past the end, also returns to 0.
  for (Case c : {Case{-1, 0}, Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 0}, Case{9, 0}})
    EXPECT_EQ(four.returnNext(c.i), c.next) << c.i;
}

}  // namespace
}  // namespace pizza
