#include "app/window/window_front_end.h"

#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/runner/program.h"
#include "app/scene_list.h"
#include "engine/core/internal/engine.h"
#include "engine/testing/test_app.h"

namespace gb::app {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 1080;
constexpr int kH = 1920;

// Sets (or, with null, removes) an environment variable for one test.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WindowView, FitsThePortraitScreenAndMapsPointsBothWays) {
  struct Case {
    int w, h;
    WindowFrontEnd::View view;
  };
  const Case cases[] = {
      {270, 480, {0, 0, 270, 480}},    // the screen's shape
      {600, 480, {165, 0, 270, 480}},  // wider: bars left and right
      {270, 600, {0, 60, 270, 480}},   // taller: bars above and below
      {1080, 1920, {0, 0, 1080, 1920}}, {433, 768, {0, 0, 432, 768}},  // rounded to whole pixels
      {431, 768, {0, 1, 431, 766}},
  };
  for (const Case& c : cases) {
    WindowFrontEnd::View v = WindowFrontEnd::FitView(c.w, c.h, kW, kH);
    EXPECT_EQ(v, c.view) << c.w << " x " << c.h;
    // The view's corners are the screen's (window y down, screen y up).
    Vector2 topLeft = WindowFrontEnd::ToScreen(v, Vector2(v.x, v.y), kW, kH);
    Vector2 bottomRight = WindowFrontEnd::ToScreen(v, Vector2(v.x + v.w, v.y + v.h), kW, kH);
    EXPECT_EQ(topLeft, Vector2(0, kH));
    EXPECT_EQ(bottomRight, Vector2(kW, 0));
    Vector2 middle = WindowFrontEnd::ToWindow(v, Vector2(kW / 2, kH / 2), kW, kH);
    EXPECT_EQ(middle, Vector2(v.x + v.w / 2.0f, v.y + v.h / 2.0f));
  }
}

TEST(WindowView, NeedsADisplayUnlessADriverIsNamed) {
  EXPECT_TRUE(WindowFrontEnd::NoDisplay(nullptr, nullptr, nullptr));
  EXPECT_TRUE(WindowFrontEnd::NoDisplay("", "", ""));
  EXPECT_FALSE(WindowFrontEnd::NoDisplay(":0", nullptr, nullptr));
  EXPECT_FALSE(WindowFrontEnd::NoDisplay("", "wayland-0", nullptr));
  EXPECT_FALSE(WindowFrontEnd::NoDisplay(nullptr, nullptr, "dummy"));
}

TEST(WindowView, WithoutADisplayTheProgramSaysSoInOneLineAndExitsWithTwo) {
  EnvVar display("DISPLAY", nullptr);
  EnvVar wayland("WAYLAND_DISPLAY", nullptr);
  EnvVar driver("SDL_VIDEODRIVER", nullptr);
  std::string dir = gb::testing::MakeTempDir("gamebox-window");
  std::ostringstream out, err;
  EXPECT_EQ(Program(out, err).Main({"window", "--data-dir", dir + "/store"}), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "gamebox: no display (DISPLAY and WAYLAND_DISPLAY are unset): 'window' needs a "
            "desktop; 'run' plays without one\n");
  EXPECT_FALSE(fs::exists(dir + "/store"));  // nothing was started
  fs::remove_all(dir);
}

TEST(SoundCaption, ShowsEachClipForOneSecondLatestLast) {
  SoundCaption c;
  c.Heard("Click", 0.0);
  c.Heard("Pop", 0.5);
  EXPECT_EQ(c.Text(0.4), "sound: Click, Pop");
  c.Heard("Click", 0.6);  // heard again: later, and last
  EXPECT_EQ(c.Text(0.7), "sound: Pop, Click");
  EXPECT_EQ(c.Text(1.5), "sound: Click");
  EXPECT_EQ(c.Text(1.6), "");
}

// The window with SDL's dummy video driver: SDL events pushed as a person's input.
class HeadlessWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = gb::testing::MakeTempDir("gamebox-window");
    config_.dataDir = dir_;
    config_.scenes = &scenes_;
  }
  void TearDown() override {
    window_.reset();
    fs::remove_all(dir_);
  }

  void Open(std::optional<double> seconds = std::nullopt) {
    config_.seconds = seconds;
    window_.emplace(config_, 0.25, out_, err_);
    std::string error;
    ASSERT_TRUE(window_->Open(&error)) << error;
  }
  Engine& engine() { return window_->run().engine(); }
  std::string Scene() { return engine().activeScene().name; }
  std::string Title() { return SDL_GetWindowTitle(window_->window()); }
  bool Traced(const std::string& line) { return Count(line) > 0; }
  int Count(const std::string& line) {
    std::string trace = out_.str();
    int n = 0;
    for (size_t at = trace.find(line + "\n"); at != std::string::npos;
         at = trace.find(line + "\n", at + 1))
      ++n;
    return n;
  }
  // Frames until the scene is active (at most `seconds` of them). Frames are drawn only where
  // a test looks at the pixels: a drawn frame is slow in a sanitizer build.
  bool StepUntilScene(const std::string& name, double seconds) {
    for (int i = 0; i < seconds * 60 && Scene() != name; ++i)
      if (!window_->Step(false)) return false;
    return Scene() == name;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(window_->Step(false));
  }
  // Where the object appears in the window.
  Vector2 WindowPointOf(const std::string& object) {
    SceneObject* o = engine().Find(object);
    Vector2 screen;
    EXPECT_TRUE(o && engine().ScreenPointOf(*o, screen)) << object;
    return WindowFrontEnd::ToWindow(window_->view(), screen, kW, kH);
  }
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window_->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    Push(e);
  }
  void Finger(Uint32 type, SDL_FingerID finger, Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = at.x / 270.0f;
    e.tfinger.y = at.y / 480.0f;
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window_->window());
    e.key.keysym.sym = key;
    Push(e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_->window());
    e.window.event = what;
    Push(e);
  }
  // The colour of a window pixel as last drawn.
  SDL_Color Pixel(int x, int y) {
    SDL_Rect r{x, y, 1, 1};
    Uint8 px[4] = {};
    EXPECT_EQ(SDL_RenderReadPixels(window_->renderer(), &r, SDL_PIXELFORMAT_RGBA32, px, 4), 0)
        << SDL_GetError();
    return {px[0], px[1], px[2], px[3]};
  }

  EnvVar driver_{"SDL_VIDEODRIVER", "dummy"};
  std::string dir_;
  SceneRegistry scenes_ = [] {
    SceneRegistry r;
    RegisterGameScenes(r);
    return r;
  }();
  LiveRunConfig config_;
  std::ostringstream out_, err_;
  std::optional<WindowFrontEnd> window_;
};

TEST_F(HeadlessWindow, AClickEntersAGameTheBackKeyLeavesItAndClosingQuitsSaving) {
  Open();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window(), &w, &h);
  EXPECT_EQ(w, 270);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(Title(), "gamebox - Loading");
  ASSERT_TRUE(StepUntilScene("MainUI", 2.2));
  EXPECT_EQ(Title(), "gamebox - MainUI");

  // A left click on the Chinese-food entry, through the event system as a tap.
  Vector2 entry = WindowPointOf("Game3");
  Mouse(SDL_MOUSEBUTTONDOWN, entry);
  Steps(1);
  Mouse(SDL_MOUSEBUTTONUP, entry);
  ASSERT_TRUE(StepUntilScene("Splash_wok", 0.1)) << out_.str();
  ASSERT_TRUE(StepUntilScene("HomeScene_wok", 3.5)) << out_.str();
  EXPECT_EQ(Title(), "gamebox - HomeScene_wok");
  EXPECT_TRUE(Traced("] audio play \"gameplayMusic\" on SoundManager_wok/gameplayMusic"));
  // The music is shown at the bottom for a second: white letters on a dark band.
  ASSERT_TRUE(window_->Step());
  EXPECT_EQ(window_->caption(), "sound: gameplayMusic");
  int white = 0;
  for (int y = 456; y < 480; ++y) {
    for (int x = 0; x < 40; ++x) {
      SDL_Color c = Pixel(x, y);
      white += c.r == 255 && c.g == 255 && c.b == 255;
    }
  }
  EXPECT_GT(white, 20);
  EXPECT_LT(Pixel(269, 479).r, 128);
  Steps(60);
  ASSERT_TRUE(window_->Step());
  EXPECT_EQ(window_->caption(), "");
  EXPECT_GT(Pixel(269, 479).r, 200);  // the game's light background again

  // Escape and Backspace are the back key: the game's back-key manager hears it (after its
  // 1.7 s lock) and the host asks the bridge to step back, out to the launcher.
  Steps(45);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Steps(2);
  EXPECT_EQ(Count("] log Back pressed!"), 1) << out_.str();
  EXPECT_EQ(Count("] answer GameExit \"\" -> Main Camera"), 1);
  EXPECT_EQ(Scene(), "MainUI2");  // the layout answer "2" came at 2.5 s
  // In the launcher the bridge asks the host to leave the app.
  Steps(130);
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  Steps(1);
  Key(SDL_KEYUP, SDLK_BACKSPACE);
  Steps(1);
  EXPECT_EQ(Count("] log Back pressed!"), 2) << out_.str();
  EXPECT_TRUE(Traced("] host gameExit"));

  // Focus: only changes reach the game.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Steps(1);
  EXPECT_TRUE(engine().input().focusChanges().empty());
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Steps(1);
  EXPECT_EQ(engine().input().focusChanges(), std::vector<bool>{false});
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Steps(1);
  EXPECT_EQ(engine().input().focusChanges(), std::vector<bool>{true});

  // F12: a picture of the screen in the data folder.
  Key(SDL_KEYDOWN, SDLK_F12);
  Steps(1);
  std::string shot = (fs::path(dir_) / "screenshot-1.png").string();
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_TRUE(Traced("] screenshot " + shot)) << out_.str();

  // Closing the window quits, saving.
  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(window_->Step());
  EXPECT_FALSE(Traced("] saved"));
  window_->Close();
  EXPECT_TRUE(Traced("] saved")) << out_.str();
  EXPECT_EQ(err_.str(), "");
}

TEST_F(HeadlessWindow, TouchesAreFingersTheBackKeyLeavesAGameAndTheTimeLimitEndsTheRun) {
  Open(4.0);
  ASSERT_TRUE(StepUntilScene("MainUI", 2.2));
  // Two fingers at once: the first on the pizza entry, the second beside it.
  Vector2 entry = WindowPointOf("Game1");
  Finger(SDL_FINGERDOWN, 7001, entry);
  Finger(SDL_FINGERDOWN, 7002, Vector2(20, 20));
  Steps(1);
  ASSERT_EQ(engine().input().pointers().size(), 2u);
  EXPECT_EQ(engine().input().pointers()[0].id, 0);
  EXPECT_EQ(engine().input().pointers()[1].id, 1);
  Vector2 screen = WindowFrontEnd::ToScreen(window_->view(), Vector2(20, 20), kW, kH);
  EXPECT_EQ(engine().input().pointers()[1].position, screen);
  Finger(SDL_FINGERMOTION, 7002, Vector2(40, 20));
  Finger(SDL_FINGERUP, 7002, Vector2(40, 20));
  Finger(SDL_FINGERUP, 7001, entry);
  ASSERT_TRUE(StepUntilScene("Splash", 0.1)) << out_.str();
  // The mouse events SDL makes of touches are not a third finger.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  Push(e);
  Steps(1);
  EXPECT_TRUE(engine().input().pointers().empty());

  // The pizza game has no back-key handler of its own: the host's exit request takes it back.
  ASSERT_TRUE(StepUntilScene("MainScene", 0.6));
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Steps(1);
  Key(SDL_KEYUP, SDLK_ESCAPE);
  EXPECT_TRUE(Traced("] answer GameExit \"\" -> Main Camera")) << out_.str();
  // The layout answer "2" came at 2.5 s.
  ASSERT_TRUE(StepUntilScene("MainUI2", 0.1)) << out_.str();

  // 4 s of frames in all, then the run ends by itself and quits, saving.
  while (window_->Step(false)) {
  }
  EXPECT_EQ(engine().time().frameCount, 240);
  window_->Close();
  EXPECT_TRUE(Traced("[   4.000] saved")) << out_.str();
}

}  // namespace
}  // namespace gb::app
