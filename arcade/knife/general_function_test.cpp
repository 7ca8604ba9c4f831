#include "arcade/knife/general_function.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "engine/ui/text.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;

TEST(GeneralFunction, AppleShowsInTheKnifeLabelOnlyWhileItsHolderExists) {
  SceneRegistry scenes;
  scenes.Register("Empty", 0, [] {});
  scenes.Register("Knife", 1, [] {
    auto* labels = SceneObject::Create("GeneralFunction")->AddComponent<GeneralFunction>();
    labels->appleLbl = SceneObject::Create("appleLbl")->AddComponent<Text>();
  });
  gb::testing::TestApp app(&scenes);
  app.Start();
  GlobalValue::Apple = 5;  // no holder: only stored
  EXPECT_EQ(PlayerPrefs::GetInt("apple"), 5);
  SceneManager::LoadScene("Knife");
  app.Frames(1);
  auto* label = SceneObject::Find("appleLbl")->GetComponent<Text>();
  GlobalValue::Apple += 100;
  EXPECT_EQ(PlayerPrefs::GetInt("apple"), 105);
  EXPECT_EQ(label->text, "105");
}

}  // namespace
}  // namespace arcade
