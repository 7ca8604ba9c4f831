/*
 * Turns world points into screen points and plays them as touch gestures; `app` must be set before
 * the first one. The last screen point is kept between calls, so a move starts, and a release
 * happens, where the finger was left.
 */
#include "chinese_food/testing/finger.h"

#include "chinese_food/testing/tools_fixture.h"

namespace wok::testing {

void Finger::DownScreen(gb::Vector2 screen) {
  at_ = screen;
  app->gestures().Down(screen);
}

void Finger::Down(gb::Vector3 world) {
  DownScreen(ToolsFixture::ScreenOf(world));
}

void Finger::MoveScreen(gb::Vector2 screen, int steps) {
  at_ = app->gestures().MoveAlong(at_, screen, steps);
}

void Finger::MoveTo(gb::Vector3 world, int steps) {
  MoveScreen(ToolsFixture::ScreenOf(world), steps);
}

void Finger::Up() {
  app->gestures().Up(at_);
}

void Finger::Drag(gb::Vector3 from, gb::Vector3 to, int steps) {
  Down(from);
  MoveTo(to, steps);
  Up();
}

void Finger::Tap(gb::Vector3 world) {
  Down(world);
  Up();
}

}  // namespace wok::testing
