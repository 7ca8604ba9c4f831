/*
 * Builds the recipe text the player reads from a pizza record, joining item names and turning enum
 * values into words.
 */
#include "pizza/data/pizza.h"

namespace pizza {

std::string EnumText(Shapes shape) {
  switch (shape) {
    case Shapes::圆形:
      return "圆形";
    case Shapes::星形:
      return "星形";
    case Shapes::心形:
      return "心形";
    case Shapes::菱形:
      return "菱形";
  }
  // Reached by values without a member, such as the 0 of a new pizza.
  return std::to_string(static_cast<int>(shape));
}

std::string EnumText(BakedOption option) {
  switch (option) {
    case BakedOption::小火:
      return "小火";
    case BakedOption::大火:
      return "大火";
  }
  return std::to_string(static_cast<int>(option));
}

namespace {
template <class Item>
std::string Names(const std::vector<Item>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Written before every entry but the first, so an empty list gives empty text.
    if (i > 0) out += ", ";
    out += items[i].name;
  }
  return out;
}
}  // namespace

std::string RecipeText(const Pizza& p) {
  // The dough line ends in three blanks, the others in one.
  return "1.面团 : " + p.dough.name + "  " + " \n" + "2.形状 : " + EnumText(p.shape) + " \n" +
         "3.肉馅 : " + Names(p.toppings) + " \n" + "4.芝士 : " + Names(p.cheeses) + " \n" +
         "5.烘烤 : " + EnumText(p.bakedOption) + " \n" + "6.调味料 : " + Names(p.seasoning) + " \n";
}

}  // namespace pizza
