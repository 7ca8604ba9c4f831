#include "engine/core/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gb {
namespace {

// What the game polls in one frame, for the pointer 0 and the Escape key.
std::string Polled(const InputState& in) {
  std::string s;
  const InputState::Pointer* p = in.primary();
  if (p && p->pressedThisFrame) s += "press ";
  if (p && p->releasedThisFrame) s += "release ";
  if (in.GetKeyDown(KeyCode::Escape)) s += "key-down ";
  if (in.GetKeyUp(KeyCode::Escape)) s += "key-up ";
  if (in.GetKey(KeyCode::Escape)) s += "key-held ";
  return s;
}

// Everything queued between two frames is spread so that each frame sees at most one
// transition per pointer and per key.
TEST(InputLatch, OneTransitionPerPointerAndKeyAFrame) {
  struct Case {
    const char* name;
    std::function<void(InputState&)> queue;
    std::vector<std::string> frames;
  };
  std::vector<Case> cases = {
      {"tap",
       [](InputState& in) {
         in.PointerDown({10, 10});
         in.PointerUp({10, 10});
       },
       {"press ", "release ", ""}},
      {"key press and release",
       [](InputState& in) {
         in.KeyDown(KeyCode::Escape);
         in.KeyUp(KeyCode::Escape);
       },
       {"key-down key-held ", "key-up ", ""}},
      {"two key presses",
       [](InputState& in) {
         in.KeyDown(KeyCode::Escape);
         in.KeyUp(KeyCode::Escape);
         in.KeyDown(KeyCode::Escape);
       },
       {"key-down key-held ", "key-up ", "key-down key-held ", "key-held "}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    InputState in;
    tc.queue(in);
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < tc.frames.size(); ++i) {
      in.BeginFrame();
      seen.push_back(Polled(in));
    }
    EXPECT_EQ(seen, tc.frames);
  }
}

}  // namespace
}  // namespace gb
