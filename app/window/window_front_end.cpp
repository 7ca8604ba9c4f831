/*
 * Plays the app in an SDL window: Main opens it, paces Step against the performance counter and
 * closes it. Step hands the waiting SDL events to the engine's input, runs one frame, then
 * refreshes the title and sound line and draws if asked. FitView places the screen for drawing as
 * well as for pointer mapping, the first in drawable pixels and the second in window coordinates.
 * The trace listener fills sounds_ as events arrive, and Follow turns that into the caption. Step
 * does nothing until Open has succeeded, and Close undoes whatever part of Open was reached.
 */
#include "app/window/window_front_end.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <ostream>

#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/bitmap_font.h"

namespace gb::app {

namespace {

// The mouse is a finger of its own, apart from SDL's touch fingers.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();
constexpr double kFramesPerSecond = 60;
// Game frames run between two shown frames at most, when drawing is slow.
constexpr long long kMostFramesPerShow = 4;
// A window fitted to the display leaves room for its title bar.
constexpr double kDisplayShare = 0.92;

}  // namespace

// ---------------------------------------------------------------- sound caption

void SoundCaption::Heard(const std::string& clip, double time) {
  // Keeps one entry per clip, so a quickly repeated clip is listed once.
  std::erase_if(heard_, [&](const auto& h) { return h.first == clip; });
  heard_.emplace_back(clip, time);
}

std::string SoundCaption::Text(double now) {
  // Old entries are dropped on reading. An age of exactly kShownSeconds is too old: a clip heard
  // at 0.5 is gone at 1.5.
  std::erase_if(heard_, [&](const auto& h) { return now - h.second >= kShownSeconds; });
  if (heard_.empty()) return "";
  std::string text = "sound:";
  for (size_t i = 0; i < heard_.size(); ++i) text += (i ? ", " : " ") + heard_[i].first;
  return text;
}

// ---------------------------------------------------------------- geometry

WindowFrontEnd::View WindowFrontEnd::FitView(int width, int height, int screenWidth,
                                             int screenHeight) {
  View v;
  // The empty view returned here is what ToScreen tests for before it divides by the view's size.
  if (width <= 0 || height <= 0 || screenWidth <= 0 || screenHeight <= 0) return v;
  // The products below are taken in 64 bits, so large sizes do not overflow an int.
  const std::int64_t w = width, h = height, sw = screenWidth, sh = screenHeight;
  // Compares w/sw with h/sh without dividing; the smaller ratio limits the fit. A 431 x 768 window
  // and a 1080 x 1920 screen give 827520 against 829440, so the full width is used.
  if (w * sh <= h * sw) {
    v.w = width;
    // Half the divisor is added to round to the nearest pixel: (827520 + 540) / 1080 gives 766,
    // and the two spare rows put y at 1.
    v.h = static_cast<int>((w * sh + sw / 2) / sw);
  } else {
    v.h = height;
    v.w = static_cast<int>((h * sw + sh / 2) / sh);
  }
  v.x = (width - v.w) / 2;
  v.y = (height - v.h) / 2;
  return v;
}

Vector2 WindowFrontEnd::ToScreen(const View& view, Vector2 window, int screenWidth,
                                 int screenHeight) {
  if (view.w <= 0 || view.h <= 0) return {};
  // A point on the bars gives a result outside the screen, which FingerDown relies on. With a 270
  // x 480 view at x = 165, window point (300, 120) becomes (540, 1440) on a 1080 x 1920 screen.
  float x = (window.x - view.x) * screenWidth / view.w;
  float y = screenHeight - (window.y - view.y) * screenHeight / view.h;
  return {x, y};
}

Vector2 WindowFrontEnd::ToWindow(const View& view, Vector2 screen, int screenWidth,
                                 int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  float x = view.x + screen.x * view.w / screenWidth;
  float y = view.y + (screenHeight - screen.y) * view.h / screenHeight;
  return {x, y};
}

std::optional<std::string> WindowFrontEnd::NoDisplay(const char* display,
                                                     const char* waylandDisplay,
                                                     const char* videoDriver) {
  // An empty value counts as unset, like null.
  auto set = [](const char* v) { return v && *v; };
  if (set(display) || set(waylandDisplay) || set(videoDriver)) return std::nullopt;
  return "no display (DISPLAY and WAYLAND_DISPLAY are unset): 'window' needs a desktop; "
         "'run' plays without one";
}

// ---------------------------------------------------------------- the window

WindowFrontEnd::WindowFrontEnd(LiveRunConfig config, std::optional<double> scale, std::ostream& out,
                               std::ostream& err)
    : dataDir_(config.dataDir),
      run_(
          [&] {
            // The listener has to be in the config before the config is moved into run_. It
            // captures this, so the object must stay at the address where it was built.
            config.listener = [this](const TraceEvent& e) {
              if (e.kind == TraceKind::Audio && (e.name == "play" || e.name == "one-shot"))
                sounds_.Heard(e.value, e.time);
            };
            return std::move(config);
          }(),
          out),
      scale_(scale),
      out_(out),
      err_(err) {}

WindowFrontEnd::~WindowFrontEnd() {
  // Finishes an open run while sounds_, which the trace listener writes to, still exists: members
  // go in reverse order, sounds_ before run_.
  Close();
}

bool WindowFrontEnd::Open(std::string* error) {
  if (open_) return true;
  auto fail = [&](const std::string& what) {
    // SDL's message is read before Close, whose own SDL calls could replace it.
    if (error) *error = what + ": " + SDL_GetError();
    Close();
    return false;
  };
  // SDL reads this hint when a texture is created, so it must be set before SDL_CreateTexture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  sdlStarted_ = true;

  // The window first, so that a desktop that refuses one leaves the store untouched.
  const EngineConfig screen;
  screenWidth_ = screen.screenWidth;
  screenHeight_ = screen.screenHeight;
  // Stays in force when no scale was given and the display's bounds cannot be read.
  double scale = 0.5;
  if (scale_) {
    scale = *scale_;
  } else if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // The tighter ratio wins. With 1920 x 1080 usable and a 1080 x 1920 screen, that is 1080 *
    // 0.92 / 1920 = 0.5175 rather than 1.78, for a window of 559 x 994.
    scale = std::min(static_cast<double>(usable.w) / screenWidth_,
                     usable.h * kDisplayShare / screenHeight_);
  }
  int width = std::max(1, static_cast<int>(std::lround(screenWidth_ * scale)));
  int height = std::max(1, static_cast<int>(std::lround(screenHeight_ * scale)));
  window_ = SDL_CreateWindow("gamebox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  // Software drawing is the fallback when SDL's own choice of renderer fails.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return fail("cannot draw into the window");
  // Engine pixels are R, G, B, A bytes.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                               screenWidth_, screenHeight_);
  if (!texture_) return fail("cannot make the screen texture");
  frame_ = std::make_unique<RenderTexture>(screenWidth_, screenHeight_);

  // open_ is set only now, so a failure above makes Close release SDL without finishing a run that
  // was not started.
  run_.Start();
  open_ = true;
  // If the run is already over after Start, Open still succeeds and the next Step returns false.
  if (run_.running()) {
    Follow();
    Show();
  }
  return true;
}

bool WindowFrontEnd::Step(bool show) {
  if (!open_ || closed_ || !run_.running()) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  // A close event handled just above skips the frame altogether.
  bool going = !closed_ && run_.Step();
  out_.flush();  // the trace as it happens, also into a pipe
  if (!going) return false;
  Follow();
  if (show) Show();
  return true;
}

void WindowFrontEnd::Close() {
  // Clearing open_ keeps a second Close, such as the destructor's after Main, from finishing the
  // run twice.
  if (open_) run_.Finish();
  open_ = false;
  frame_.reset();
  // Released in the reverse order of creation: the texture depends on the renderer, and the
  // renderer on the window.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

int WindowFrontEnd::Main() {
  std::string error;
  if (!Open(&error)) {
    err_ << "gamebox: " << error << "\n";
    return 2;
  }
  // Game frames of 1/60 s keep pace with the clock. When drawing a frame takes longer than
  // that, frames are shown less often (the game's frames are the same either way); after a
  // stall the game slows down rather than jumping ahead.
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto clock = [&] { return SDL_GetPerformanceCounter() / frequency; };
  double start = clock();
  long long done = 1;  // Open ran the first frame
  for (bool going = true; going;) {
    // The + 1 counts the frame due at time 0. At 55 ms with 2 frames done, 3 + 1 - 2 = 2 are due.
    long long due = static_cast<long long>((clock() - start) * kFramesPerSecond) + 1 - done;
    if (due < 1) {
      // The next frame is due at done / 60 s: with 3 done after 40 ms, the wait is (3 - 2.4) / 60
      // s = 10 ms. The clock is read afresh and may have passed that moment, so a negative wait is
      // raised to 0 before the unsigned cast.
      double wait = (done - (clock() - start) * kFramesPerSecond) / kFramesPerSecond;
      SDL_Delay(static_cast<Uint32>(std::max(0.0, wait) * 1000));
      continue;
    }
    if (due > kMostFramesPerShow) {
      // Moving the start forward writes off the surplus, so it is not owed again: with 10 frames
      // due, start moves by 6/60 = 0.1 s and 4 frames run.
      start += (due - kMostFramesPerShow) / kFramesPerSecond;
      due = kMostFramesPerShow;
    }
    // Only the last frame of a batch is drawn, but each Step takes in the waiting events.
    for (long long k = 0; k < due && going; ++k, ++done) going = Step(k == due - 1);
  }
  Close();
  return 0;
}

WindowFrontEnd::View WindowFrontEnd::view() const {
  // Without a window the size stays 0 x 0 and the view comes out empty.
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return FitView(w, h, screenWidth_, screenHeight_);
}

// ---------------------------------------------------------------- input

void WindowFrontEnd::HandleEvent(const SDL_Event& e) {
  InputState& input = run_.engine().input();
  // SDL gives mouse positions as whole pixels; the half moves the point to the pixel's centre.
  auto pixel = [](int x, int y) { return Vector2{x + 0.5f, y + 0.5f}; };
  // SDL gives touch positions as fractions of the window, so they are scaled by its current size.
  auto windowPoint = [&](float nx, float ny) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Vector2{nx * w, ny * h};
  };
  auto backKey = [](SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE; };
  switch (e.type) {
    case SDL_QUIT:
      // Only a mark: Step still handles the events left in the queue, then returns false.
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        closed_ = true;
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Only a change is passed on. focused_ starts true, so a focus gained on opening does not
        // reach the game.
        if (gained != focused_) input.Focus(gained);
        focused_ = gained;
      }
      break;
    // SDL also reports touches as mouse events; those come through the finger events.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        FingerDown(kMouseFinger, pixel(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        FingerMove(kMouseFinger, pixel(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        FingerUp(kMouseFinger, pixel(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
      FingerDown(e.tfinger.fingerId, windowPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      FingerMove(e.tfinger.fingerId, windowPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      FingerUp(e.tfinger.fingerId, windowPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats; without this, one long press would step back or take a
      // screenshot many times.
      if (e.key.repeat) break;
      if (backKey(e.key.keysym.sym)) {
        input.KeyDown(KeyCode::Escape);
        // A phone's host hears the back key too and asks the game's bridge to step back.
        run_.host().Answer("GameExit", "");
      }
      if (e.key.keysym.sym == SDLK_F12) TakeScreenshot();
      break;
    case SDL_KEYUP:
      if (backKey(e.key.keysym.sym)) input.KeyUp(KeyCode::Escape);
      break;
    default:
      break;
  }
}

Vector2 WindowFrontEnd::ScreenPoint(Vector2 window, bool clamp) const {
  // The view is worked out from the window's present size, so a resize during a drag needs no
  // other update.
  Vector2 p = ToScreen(view(), window, screenWidth_, screenHeight_);
  if (clamp) {
    // A finger that slides onto the bars is held at the screen's edge.
    p.x = std::clamp(p.x, 0.0f, static_cast<float>(screenWidth_));
    p.y = std::clamp(p.y, 0.0f, static_cast<float>(screenHeight_));
  }
  return p;
}

void WindowFrontEnd::FingerDown(std::int64_t finger, Vector2 window) {
  auto known = [&](std::int64_t f) {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& p) { return p.first == f; });
  };
  // A repeated press of a finger already down keeps its first id and sends no second PointerDown.
  if (known(finger)) return;
  // A press beside the screen (on the bars of a wider window) touches nothing.
  Vector2 p = ScreenPoint(window, false);
  // Points exactly on the edge still count. A refused press is not recorded, so its later moves
  // and release match no entry and do nothing.
  if (p.x < 0 || p.y < 0 || p.x > screenWidth_ || p.y > screenHeight_) return;
  // Searches upwards for an unused id: while 0 and 2 are held, the next finger gets 1.
  int id = 0;
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
    ++id;
  fingers_.emplace_back(finger, id);
  run_.engine().input().PointerDown(p, id);
}

void WindowFrontEnd::FingerMove(std::int64_t finger, Vector2 window) {
  // Mouse motion with no button held finds no entry here and is dropped.
  for (const auto& [f, id] : fingers_) {
    if (f == finger) run_.engine().input().PointerMove(ScreenPoint(window, true), id);
  }
}

void WindowFrontEnd::FingerUp(std::int64_t finger, Vector2 window) {
  for (auto it = fingers_.begin(); it != fingers_.end(); ++it) {
    if (it->first != finger) continue;
    // The point is clamped, so a release over the bars still ends the press in the engine.
    run_.engine().input().PointerUp(ScreenPoint(window, true), it->second);
    // Frees the id for the next finger. The return has to follow, because erase invalidates the
    // iterator.
    fingers_.erase(it);
    return;
  }
}

// ---------------------------------------------------------------- output

void WindowFrontEnd::Show() {
  SoftwareRenderer::RenderScreen(*frame_);
  // The last argument is the length of a row in bytes, at four bytes a pixel.
  SDL_UpdateTexture(texture_, nullptr, frame_->pixels(), screenWidth_ * 4);
  int w = 0, h = 0;
  // On a high-DPI display the drawable can have more pixels than the window, so view() would not
  // do here.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  View v = FitView(w, h, screenWidth_, screenHeight_);
  // The clear also blackens the bars, which the copy below leaves uncovered.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect target{v.x, v.y, v.w, v.h};
  // Engine rows run bottom to top.
  SDL_RenderCopyEx(renderer_, texture_, nullptr, &target, 0, nullptr, SDL_FLIP_VERTICAL);
  if (!captionText_.empty()) DrawCaption(v);
  SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::Follow() {
  // Asked for after each frame that leaves the run going, so a caption also disappears when no new
  // sound arrives.
  captionText_ = sounds_.Text(run_.now());
  SceneInfo scene = run_.engine().activeScene();
  std::string title = scene.IsValid() ? "gamebox - " + scene.name : "gamebox";
  // The window's title is set only when it changes, not 60 times a second.
  if (title != title_) {
    title_ = title;
    SDL_SetWindowTitle(window_, title_.c_str());
  }
}

// The caption's sizes all follow from cell: a view 480 high gives the minimum of 2 pixels, one
// 1920 high gives 5.
void WindowFrontEnd::DrawCaption(const View& v) {
  // Drawn in window pixels, so that it stays legible however small the window is.
  const int cell = std::max(2, v.h / 384);
  const int pad = 2 * cell;
  const int band = BitmapFont::kGlyphRows * cell + 2 * pad;
  const int advance = BitmapFont::kCellColumns * cell;
  std::u32string text = BitmapFont::DecodeUtf8(captionText_);
  // A view narrower than its padding would give a negative count, which as size_t would be huge;
  // max makes it 0.
  size_t fits = static_cast<size_t>(std::max(0, (v.w - 2 * pad) / advance));
  // The dots take three places: with room for 20, a line of 25 characters shows 17 and the dots.
  // With room for 3 or fewer, only the dots remain.
  if (text.size() > fits) text = text.substr(0, fits > 3 ? fits - 3 : 0) + U"...";

  // Without blending the band's alpha of 170 would be ignored and the picture beneath it hidden.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 170);
  // Placed against the bottom of the view, not of the window, so it lies on the game's picture.
  SDL_Rect back{v.x, v.y + v.h - band, v.w, band};
  SDL_RenderFillRect(renderer_, &back);
  // The lit cells are gathered first so that one SDL call fills them all.
  std::vector<SDL_Rect> lit;
  for (size_t i = 0; i < text.size(); ++i) {
    for (int row = 0; row < BitmapFont::kGlyphRows; ++row) {
      for (int col = 0; col < BitmapFont::kGlyphColumns; ++col) {
        if (!BitmapFont::IsLit(text[i], col, row)) continue;
        lit.push_back({v.x + pad + static_cast<int>(i) * advance + col * cell,
                       back.y + pad + row * cell, cell, cell});
      }
    }
  }
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
  if (!lit.empty()) SDL_RenderFillRects(renderer_, lit.data(), static_cast<int>(lit.size()));
}

void WindowFrontEnd::TakeScreenshot() {
  namespace fs = std::filesystem;
  std::string path;
  // Takes the first unused number, so earlier screenshots are kept.
  for (int n = 1;; ++n) {
    path = (fs::path(dataDir_) / ("screenshot-" + std::to_string(n) + ".png")).string();
    std::error_code ec;
    // If the check itself fails, exists returns false instead of throwing; the loop ends and any
    // trouble with the path is left to Screenshot.
    if (!fs::exists(path, ec)) break;
  }
  std::string error;
  // A failure is reported and the game plays on.
  if (!run_.Screenshot(path, &error))
    err_ << "gamebox: screenshot " << path << ": " << error << "\n";
}

}  // namespace gb::app
