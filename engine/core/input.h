#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  Backspace,
  Mouse0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};
// "Escape", "Space", "Return", "Backspace", "A" ... "Z" (any case); null for another name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
const char* KeyCodeName(KeyCode key);
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

// Input of the current frame, fed by the harness between frames and latched at the start of
// each frame: at most one press or release per pointer a frame, so a tap spans two frames.
class InputState {
 public:
  // Harness side (screen pixels, origin bottom-left).
  void PointerDown(Vector2 screen, int pointerId = 0);
  void PointerMove(Vector2 screen, int pointerId = 0);
  void PointerUp(Vector2 screen, int pointerId = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void Focus(bool hasFocus);
  // Mouse-style input (one pointer, no touches) or touch-style (each pointer a touch).
  bool simulateTouches = true;
  bool multiTouchEnabled = true;

  // Engine side.
  void BeginFrame();
  bool HasPending() const { return !queue_.empty(); }

  // Polled state of this frame.
  struct Pointer {
    int id = 0;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 position;
    Vector2 delta;
    bool moved = false;
  };
  const std::vector<Pointer>& pointers() const { return pointers_; }
  const Pointer* primary() const;  // first touch, else the mouse
  bool GetKey(KeyCode k) const;
  bool GetKeyDown(KeyCode k) const;
  bool GetKeyUp(KeyCode k) const;
  const std::vector<bool>& focusChanges() const { return focusChanges_; }
  bool hasFocus() const { return hasFocus_; }
  Vector2 lastPosition() const { return lastPosition_; }

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Focus };
  struct Event {
    Kind kind;
    int id;
    Vector2 pos;
    KeyCode key;
    bool flag;
  };
  Pointer* FindPointer(int id);
  std::deque<Event> queue_;
  std::vector<Pointer> pointers_;
  std::vector<KeyCode> held_, downs_, ups_;
  std::vector<bool> focusChanges_;
  bool hasFocus_ = true;
  Vector2 lastPosition_;
};

// Game code's polled input.
struct Input {
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Whether the pointer with that id (any pointer for an id below 0) is down this frame.
  static bool IsPointerDown(int pointerId);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace gb
