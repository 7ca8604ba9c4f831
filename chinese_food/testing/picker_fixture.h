#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace wok {
class ScrollMenu;
}  // namespace wok

namespace wok::testing {

// A picker on a camera canvas at the bottom of the screen: a 600-unit scroll view over a
// strip of six 200-unit item holders (image with its button, then the lock badge), the two
// arrows, the watch-video pop-up and the host bridge with the reward router of the video road.
class PickerFixture {
 public:
  PickerFixture() = delete;

  struct Options {
    std::vector<std::string> pages{"Fillings", "Sauces", "DoughColors"};
    bool dragItems = false;  // ScrollMenuDragItem on the holders (dropped on "DropTarget")
    bool videoRoad = true;
  };
  // Builds into the scene being built; returns the picker.
  static ScrollMenu* Build(const Options& options);
  static constexpr int kButtons = 6;
};

}  // namespace wok::testing
