/*
 * Queues pointer, key and focus events and turns them, frame by frame, into state that game code
 * can poll. The event methods only append to the queue; BeginFrame clears the last frame's flags,
 * then applies events in order until one would hide a press or release, and leaves the rest for a
 * later frame. The Input functions read the current engine's InputState and answer false, zero or
 * a default value without an engine. The first pointer in the list plays the part of the mouse.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <iterator>

#include "engine/core/internal/engine.h"

namespace gb {

void InputState::PointerDown(Vector2 p, int id) { queue_.push_back({Kind::Down, id, p, KeyCode::None, false}); }
void InputState::PointerMove(Vector2 p, int id) { queue_.push_back({Kind::Move, id, p, KeyCode::None, false}); }
void InputState::PointerUp(Vector2 p, int id) { queue_.push_back({Kind::Up, id, p, KeyCode::None, false}); }
void InputState::KeyDown(KeyCode k) { queue_.push_back({Kind::KeyDown, 0, {}, k, false}); }
void InputState::KeyUp(KeyCode k) { queue_.push_back({Kind::KeyUp, 0, {}, k, false}); }
void InputState::Focus(bool f) { queue_.push_back({Kind::Focus, 0, {}, KeyCode::None, f}); }

namespace {
// Indexed by the KeyCode value, so the order must follow the enum.
constexpr const char* kKeyNames[] = {
    "None", "Escape", "Space", "Return", "Backspace", "Mouse0", "A", "B", "C", "D", "E",
    "F",    "G",      "H",     "I",      "J",         "K",      "L", "M", "N", "O", "P",
    "Q",    "R",      "S",     "T",      "U",         "V",      "W", "X", "Y", "Z"};
// Ignores case for ASCII letters only, so "escape" matches "Escape"; other bytes must be equal.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  // None and the mouse button are no keys a player presses.
  for (int i = static_cast<int>(KeyCode::Escape); i < static_cast<int>(std::size(kKeyNames)); ++i) {
    if (i == static_cast<int>(KeyCode::Mouse0)) continue;
    if (SameLetters(name, kKeyNames[i])) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

const char* KeyCodeName(KeyCode key) {
  // A negative value would turn into a huge index here, so one comparison covers both ends.
  auto i = static_cast<std::size_t>(key);
  return i < std::size(kKeyNames) ? kKeyNames[i] : "?";
}

// The result points into pointers_, so use it before the list changes.
InputState::Pointer* InputState::FindPointer(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

// Call before the frame's polling. A released pointer stays listed for the frame of its release,
// so that GetMouseButtonUp and TouchPhase::Ended can report it, and is dropped by the next call.
void InputState::BeginFrame() {
  // Drop pointers released last frame; clear per-frame flags.
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                 [](const Pointer& p) { return !p.down; }),
                  pointers_.end());
  for (auto& p : pointers_) {
    p.pressedThisFrame = p.releasedThisFrame = p.moved = false;
    p.delta = {};
  }
  // held_ is not cleared: a key stays held across frames until its KeyUp.
  downs_.clear();
  ups_.clear();
  focusChanges_.clear();

  // Take events until one would be a second press/release of the same pointer this frame.
  std::vector<int> transitioned;
  while (!queue_.empty()) {
    Event e = queue_.front();
    bool isTransition = e.kind == Kind::Down || e.kind == Kind::Up;
    // A quick tap queued as Down then Up takes two frames: this one applies the Down and stops at
    // the Up. Stopping, not skipping, also holds back the events behind it, so their order is
    // kept.
    if (isTransition && std::find(transitioned.begin(), transitioned.end(), e.id) != transitioned.end())
      break;
    if (e.kind == Kind::Move) {
      // A move after this frame's release belongs to the next frame.
      if (auto* p = FindPointer(e.id); p && p->releasedThisFrame) break;
    }
    queue_.pop_front();
    switch (e.kind) {
      case Kind::Down: {
        transitioned.push_back(e.id);
        Pointer* p = FindPointer(e.id);
        // New pointers go to the end, so those already listed keep their index and the primary
        // pointer does not change.
        if (!p) {
          Pointer fresh;
          fresh.id = e.id;
          pointers_.push_back(fresh);
          p = &pointers_.back();
        }
        p->down = true;
        p->pressedThisFrame = true;
        p->delta = {};
        p->position = e.pos;
        lastPosition_ = e.pos;
        break;
      }
      case Kind::Move: {
        // A move of a pointer that is not pressed changes only lastPosition_, which mousePosition
        // reports while no pointer is listed.
        if (Pointer* p = FindPointer(e.id)) {
          // Several moves in a frame add up: from x 0 to 3 and then to 5 gives 3 + 2 = 5. The
          // moved flag stays set even if the pointer returns and the sum is zero.
          p->delta = p->delta + (e.pos - p->position);
          p->moved = p->moved || !(e.pos == p->position);
          p->position = e.pos;
        }
        lastPosition_ = e.pos;
        break;
      }
      case Kind::Up: {
        transitioned.push_back(e.id);
        if (Pointer* p = FindPointer(e.id)) {
          // A release at a new place counts as a last movement, so its distance is not lost.
          if (!(e.pos == p->position)) {
            p->delta = p->delta + (e.pos - p->position);
            p->moved = true;
          }
          p->position = e.pos;
          p->down = false;
          p->releasedThisFrame = true;
        }
        lastPosition_ = e.pos;
        break;
      }
      case Kind::KeyDown:
        downs_.push_back(e.key);
        // A repeated KeyDown must not list the key twice in held_.
        if (std::find(held_.begin(), held_.end(), e.key) == held_.end()) held_.push_back(e.key);
        break;
      case Kind::KeyUp:
        ups_.push_back(e.key);
        held_.erase(std::remove(held_.begin(), held_.end(), e.key), held_.end());
        break;
      case Kind::Focus:
        // Every change in the frame is recorded, while hasFocus_ ends up with the last one.
        focusChanges_.push_back(e.flag);
        hasFocus_ = e.flag;
        break;
    }
  }
}

const InputState::Pointer* InputState::primary() const {
  return pointers_.empty() ? nullptr : &pointers_.front();
}

bool InputState::GetKey(KeyCode k) const {
  // A key pressed and released within one frame has already left held_; looking in downs_ as well
  // makes it read as held for that frame.
  return std::find(held_.begin(), held_.end(), k) != held_.end() ||
         std::find(downs_.begin(), downs_.end(), k) != downs_.end();
}
bool InputState::GetKeyDown(KeyCode k) const {
  return std::find(downs_.begin(), downs_.end(), k) != downs_.end();
}
bool InputState::GetKeyUp(KeyCode k) const {
  return std::find(ups_.begin(), ups_.end(), k) != ups_.end();
}

namespace {
InputState* State() {
  auto* e = Engine::current();
  return e ? &e->input() : nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
  auto* s = State();
  // Pointers only stand in for button 0; other buttons read as not pressed.
  if (!s || button != 0) return false;
  auto* p = s->primary();
  return p && p->pressedThisFrame;
}
bool Input::GetMouseButton(int button) {
  auto* s = State();
  if (!s || button != 0) return false;
  auto* p = s->primary();
  return p && p->down;
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = State();
  if (!s || button != 0) return false;
  auto* p = s->primary();
  return p && p->releasedThisFrame;
}
Vector3 Input::mousePosition() {
  auto* s = State();
  if (!s) return {};
  auto* p = s->primary();
  Vector2 v = p ? p->position : s->lastPosition();
  return Vector3{v.x, v.y, 0};
}
int Input::touchCount() {
  auto* s = State();
  if (!s || !s->simulateTouches) return 0;
  // Includes pointers released this frame, so their Ended phase can be read.
  int n = static_cast<int>(s->pointers().size());
  return s->multiTouchEnabled ? n : std::min(n, 1);
}
Touch Input::GetTouch(int index) {
  auto* s = State();
  Touch t;
  // touchCount already accounts for simulateTouches and multiTouchEnabled, so an index it excludes
  // gets a default Touch.
  if (!s || index < 0 || index >= touchCount()) return t;
  const auto& p = s->pointers()[index];
  t.fingerId = p.id;
  t.position = p.position;
  t.deltaPosition = p.delta;
  // The order decides: a touch that is pressed and moved in the same frame reads as Began, with
  // its movement still in deltaPosition.
  if (p.pressedThisFrame) t.phase = TouchPhase::Began;
  else if (p.releasedThisFrame) t.phase = TouchPhase::Ended;
  else if (p.moved) t.phase = TouchPhase::Moved;
  else t.phase = TouchPhase::Stationary;
  return t;
}
bool Input::GetKeyDown(KeyCode k) {
  auto* s = State();
  return s && s->GetKeyDown(k);
}
bool Input::GetKey(KeyCode k) {
  auto* s = State();
  return s && s->GetKey(k);
}
bool Input::GetKeyUp(KeyCode k) {
  auto* s = State();
  return s && s->GetKeyUp(k);
}
// A negative id asks about any pointer. One released this frame is still listed but no longer
// down, so it does not count.
bool Input::IsPointerDown(int pointerId) {
  auto* s = State();
  if (!s) return false;
  for (const auto& p : s->pointers())
    if ((pointerId < 0 || p.id == pointerId) && p.down) return true;
  return false;
}
bool Input::multiTouchEnabled() {
  auto* s = State();
  return s && s->multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
  if (auto* s = State()) s->multiTouchEnabled = enabled;
}

}  // namespace gb
