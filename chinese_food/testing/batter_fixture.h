#pragma once

// Test support for the batter scenes (`BatterScene`): the scene opened the way the game opens it,
// and what a player does at the bowl: mixing with the whisk or the hand mixer until the batter is
// done, and buying the locked hand mixer with a video.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chinese_food/dishes/shared/batter_scene.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

namespace wok::testing {

// The object at `path` is there and active in the scene.
inline bool Active(const std::string& path) {
  gb::SceneObject* o = gb::SceneObject::Find(path);
  return o && o->activeInHierarchy();
}

// A tool in the bowl: each frame it works adds frame time x `unitsPerSecond` to the mixing.
struct MixingTool {
  bool handMixer;
  float unitsPerSecond;
};
inline constexpr MixingTool kWhisk{false, 0.5f};
inline constexpr MixingTool kHandMixer{true, 0.3f};
inline std::string MixingToolName(const ::testing::TestParamInfo<MixingTool>& info) {
  return info.param.handMixer ? "HandMixer" : "Whisk";
}

template <class Scene>
struct BatterFixture : ::testing::Test {
  DishTestApp d;
  Scene* ctl = nullptr;

  // Loads `scene` through the curtain, 2.1 s on.
  void OpenBatter(const std::string& scene) {
    d.Open(scene, 2.1f);
    ctl = gb::FindObjectOfType<Scene>();
    ASSERT_TRUE(ctl);
  }

  // Works `tool` in the bowl frame by frame until the batter is done (2000 frames at most).
  // Each frame the tool adds its share, and the whisk mixes only in frames its drag moved it
  // (the hand mixer keeps the flag); the poured ingredients go at unit 2. `duringFirstUnit` checks
  // the fading-in batter after a frame of the first unit, given the mixing time before it. At the
  // end five units took their time, and picture k came as unit k passed.
  void MixUntilDone(MixingTool tool, const std::function<void(float before)>& duringFirstUnit) {
    const float dt = 1.0f / 60;
    int frames = 0;
    std::vector<int> pictureAtUnit;  // the picture index when each whole unit is first reached
    int lastPhase = 1;
    while (frames < 2000 && ctl->mixingPhase != -1) {
      Mixer::bHandMixer = tool.handMixer;
      Mixer::bMixBowl = true;
      float before = ctl->mixingTime;
      d.app.Frames(1);
      ++frames;
      if (ctl->mixingPhase == 1 && before < 1) duringFirstUnit(before);
      EXPECT_NEAR(ctl->mixingTime - before, dt * tool.unitsPerSecond, 1e-5f);
      EXPECT_EQ(Mixer::bMixBowl.get(), tool.handMixer);
      if (ctl->mixingPhase != lastPhase && ctl->mixingPhase > 0) {
        for (int k = 1; k <= 4; ++k)
          if (ctl->imgDough->sprite == ctl->mixingDoughSprites[k]) pictureAtUnit.push_back(k);
        EXPECT_EQ(Active("MixIngredientdHolder"), ctl->mixingPhase < 2);
        lastPhase = ctl->mixingPhase;
      }
    }
    EXPECT_EQ(ctl->mixingPhase, -1);
    EXPECT_NEAR(frames * dt, 5 / tool.unitsPerSecond, 2 * dt);
    EXPECT_EQ(pictureAtUnit, (std::vector<int>{1, 2, 3}));
  }

  // The rack's hand mixer (found while the rack is hidden too).
  gb::SceneObject* HandMixer() const {
    return ctl->cgMixerHolder ? ctl->cgMixerHolder->gameObject()->FindChild("HandMixer") : nullptr;
  }

  // The hand mixer works: no lock trigger on it, its lock picture off.
  void ExpectHandMixerFree() const {
    gb::SceneObject* hand = HandMixer();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->GetComponent<Mixer>()->enabled());
    EXPECT_FALSE(hand->GetComponent<gb::EventTrigger>());
    gb::SceneObject* lock = hand->FindChild("Lock");
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->activeSelf());
  }

  // While mixing is allowed a tap on the locked hand mixer asks for the video once; its reward
  // keeps the unlock in `unlockedItems`[`slot`] and frees the tool, and a locked-item click after
  // that asks for nothing.
  void UnlockHandMixerWithVideo(int slot) {
    ASSERT_TRUE(d.TapOn("Canvas/MixerHolder/HandMixer"));
    EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 1);
    ctl->UnlockItem();
    d.app.Frames(1);
    EXPECT_EQ(GameData::unlockedItems[slot], 1);
    ExpectHandMixerFree();
    ctl->LockedItemClick();
    EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 1);
  }
};

}  // namespace wok::testing
