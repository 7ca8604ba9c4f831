#pragma once

#include "kitchen/data/dish_data.h"

namespace kitchen {

// The game's bundled data asset, made on first use in each app run (so a fresh app starts from
// the asset's own values, as a new process does). Scenarios and tests count on its contents:
//
//   ingredients (pack price / pack size / starting stock): Flour 25/10/10, Eggs 7/1/4,
//     Milk 12/4/4, Tomato 30/5/2, Cheese 40/5/0
//   appliances: Oven 120, Blender 90
//   menus: "Breakfast" (always open): Pancakes, Bread; "Lunch" (3 stars in Breakfast): Salad;
//     "Dinner" (3 stars in Lunch): Flatbread
//
//   dish       needs                              earnings   goals     phases (scene, seconds)
//   Pancakes   Flour 3, Eggs 1                    10/20/40   50/70/90  DragTheIngredients 10,
//                                                                      KneadTheDough 10
//   Bread      Flour 2, Cheese 1; Oven            5/10/20    50/70/90  KneadTheDough 8,
//                                                                      SliceFood 10 (Flour)
//   Salad      Tomato 2, Cheese 1                 15/30/50   50/70/90  SliceFood 12 (Tomato),
//                                                                      DragTheIngredients 10
//   Flatbread  Flour 2, Milk 1, Cheese 2; Oven    20/40/70   60/75/90  DragTheIngredients 8,
//                                                                      KneadTheDough 8,
//                                                                      SliceFood 10 (Flour)
//
// The templates it names ("PancakesDressing", "SaladDressing", "FlatbreadDressing",
// "TomatoSlice", "FlourSlice") are registered by the scene list.
Data& KitchenData();

// Looks a record up by name in KitchenData(); null when there is none.
Dish* FindDish(const std::string& name);
Ingredient* FindIngredient(const std::string& name);
Appliance* FindAppliance(const std::string& name);
FoodMenu* FindMenu(const std::string& name);

}  // namespace kitchen
