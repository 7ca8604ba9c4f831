#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/runner/live_run.h"
#include "engine/math/vector2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace gb {
class RenderTexture;
}

namespace gb::app {

// The sounds of the last second as one line ("sound: Click, Pop"): clips have no audio data, so
// the window shows what plays.
class SoundCaption {
 public:
  static constexpr double kShownSeconds = 1.0;
  // A clip began at app time `time`; a clip heard again moves to the end.
  void Heard(const std::string& clip, double time);
  // The line at app time `now`, "" when nothing was heard in the last second.
  std::string Text(double now);

 private:
  std::vector<std::pair<std::string, double>> heard_;
};

// `gamebox window`: the app of `gamebox run` in an SDL window, played by hand. The engine's
// screen is drawn scaled into the window (letterboxed when the window has another shape);
// mouse and touch fingers, the back key and focus go into the engine's input between frames.
class WindowFrontEnd {
 public:
  // Where the screen sits in a window (or drawable) of that size: the largest rectangle of the
  // screen's shape that fits, centred.
  struct View {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const View&, const View&) = default;
  };
  static View FitView(int width, int height, int screenWidth, int screenHeight);
  // A window point (origin top-left, pixel centres at +0.5) as a screen point (origin
  // bottom-left), and back.
  static Vector2 ToScreen(const View& view, Vector2 window, int screenWidth, int screenHeight);
  static Vector2 ToWindow(const View& view, Vector2 screen, int screenWidth, int screenHeight);

  // Why no window can be shown, or nothing: without DISPLAY or WAYLAND_DISPLAY there is no
  // desktop, unless SDL_VIDEODRIVER names a driver (tests use "dummy").
  static std::optional<std::string> NoDisplay(const char* display, const char* waylandDisplay,
                                              const char* videoDriver);

  // `scale`: window size against the screen; none: as large as fits the display.
  WindowFrontEnd(LiveRunConfig config, std::optional<double> scale, std::ostream& out,
                 std::ostream& err);
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Open, frames paced at 60 a second until closed, over or quit, Close. The exit status: 0, or
  // 2 when no window could be opened (one line on `err`).
  int Main();

  // SDL, the window, the app's first frame shown. False (and `error`) when SDL cannot.
  bool Open(std::string* error);
  // The waiting SDL events into the engine's input, one frame, drawn unless `show` is false
  // (the title and the sound line follow every frame).
  // False, without a frame, once the window was closed or the time is up; false after a frame
  // in which the app quit.
  bool Step(bool show = true);
  // Quit (saving), the window gone. Also done by the destructor.
  void Close();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  LiveRun& run() { return run_; }
  // Where the screen is drawn in window coordinates now.
  View view() const;
  // The sound line shown now.
  const std::string& caption() const { return captionText_; }

 private:
  void HandleEvent(const SDL_Event& event);
  void FingerDown(std::int64_t finger, Vector2 window);
  void FingerMove(std::int64_t finger, Vector2 window);
  void FingerUp(std::int64_t finger, Vector2 window);
  Vector2 ScreenPoint(Vector2 window, bool clamp) const;
  // The title and the sound line after a frame.
  void Follow();
  // The frame drawn into the window.
  void Show();
  void DrawCaption(const View& drawable);
  void TakeScreenshot();

  std::string dataDir_;  // before run_, which takes the config
  LiveRun run_;
  std::optional<double> scale_;
  std::ostream& out_;
  std::ostream& err_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool sdlStarted_ = false;
  bool open_ = false;
  bool closed_ = false;  // the person closed the window
  bool focused_ = true;
  std::string title_;

  // SDL finger (kMouseFinger for the mouse) -> engine pointer id, the smallest free one.
  std::vector<std::pair<std::int64_t, int>> fingers_;
  SoundCaption sounds_;
  std::string captionText_;
  std::unique_ptr<RenderTexture> frame_;  // the screen as the renderer draws it
};

}  // namespace gb::app
