#include "chinese_food/testing/finger.h"

#include "chinese_food/testing/tools_fixture.h"

using namespace gb;

void Finger::Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::current()->Frame(dt_);
}

void Finger::DownScreen(Vector2 screen) {
  at_ = screen;
  Engine::current()->input().PointerDown(screen);
  Frames(1);
}

void Finger::Down(Vector3 world) {
  DownScreen(ToolsFixture::ScreenOf(world));
}

void Finger::MoveScreen(Vector2 screen, int steps) {
  Vector2 from = at_;
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    at_ = Vector2(from.x + (screen.x - from.x) * t, from.y + (screen.y - from.y) * t);
    Engine::current()->input().PointerMove(at_);
    Frames(1);
  }
}

void Finger::MoveTo(Vector3 world, int steps) {
  MoveScreen(ToolsFixture::ScreenOf(world), steps);
}

void Finger::Up() {
  Engine::current()->input().PointerUp(at_);
  Frames(1);
}

void Finger::Drag(Vector3 from, Vector3 to, int steps) {
  Down(from);
  MoveTo(to, steps);
  Up();
}

void Finger::Tap(Vector3 world) {
  Down(world);
  Up();
}
