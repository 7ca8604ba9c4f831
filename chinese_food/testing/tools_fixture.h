#pragma once

#include <string>

#include "engine/engine.h"

namespace wok::testing {

class ToolsRecorder;

// Building blocks of the tool fixture scenes: an orthographic main camera (5 units half
// height, 10 units in front of the z = 0 plane) with the recording controller, the drag
// holders, target points and touchable boxes in the z = 0 plane.
class ToolsFixture {
 public:
  ToolsFixture() = delete;

  static gb::SceneObject* MainCamera();
  static gb::SceneObject* Holder(const std::string& name = "ActiveItemHolder");
  static gb::SceneObject* Point(const std::string& name, gb::SceneObject* parent, gb::Vector3 pos);
  // A sprite with a box collider, so that the finger can touch it.
  static gb::SceneObject* Box(const std::string& name, gb::SceneObject* parent, gb::Vector3 pos,
                              gb::Vector2 size, gb::Color color);
  static gb::Vector2 ScreenOf(gb::Vector3 world);
  static ToolsRecorder* Recorder();
};

}  // namespace wok::testing
