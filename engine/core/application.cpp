/*
 * Forwards app, screen and quality settings to the current Engine: getters read its config, input
 * or members, and setters write there. With no current engine, getters return fixed fallbacks and
 * setters do nothing. The vertical sync count stands apart, kept in this code and not in the
 * engine.
 */
#include "engine/core/application.h"

#include "engine/core/static_value.h"

#include "engine/core/internal/engine.h"
#include "engine/core/screen.h"

namespace gb {

namespace {
void Record(const char* what, const std::string& value) {
  if (Engine* e = Engine::current())
    e->trace().Emit({TraceKind::App, e->time().realtime, what, value, ""});
}
}  // namespace

void Application::Quit() {
  // Recorded first, so the trace entry comes before anything the engine does to stop.
  Record("quit", "");
  if (Engine* e = Engine::current()) e->RequestQuit();
}
void Application::OpenURL(const std::string& url) {
  Record("open-url", url);
}
std::string Application::identifier() {
  Engine* e = Engine::current();
  return e ? e->config().appIdentifier : std::string();
}
std::string Application::persistentDataPath() {
  Engine* e = Engine::current();
  return e ? e->config().dataDir : std::string();
}
bool Application::isFocused() {
  Engine* e = Engine::current();
  return e && e->input().hasFocus();
}
int Application::targetFrameRate() {
  Engine* e = Engine::current();
  return e ? e->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
  if (Engine* e = Engine::current()) e->targetFrameRate = fps;
}
namespace {
Static<int>& VSync() {
  static Static<int> count{1};
  return count;
}
}  // namespace
int QualitySettings::vSyncCount() {
  return VSync();
}
void QualitySettings::SetVSyncCount(int count) {
  VSync() = count;
}

void Application::Vibrate() {
  Record("vibrate", "");
}

int Screen::width() {
  Engine* e = Engine::current();
  // Without an engine the screen reads as 1080 by 1920, so layout code still gets a nonzero
  // portrait size.
  return e ? e->screenWidth() : 1080;
}
int Screen::height() {
  Engine* e = Engine::current();
  return e ? e->screenHeight() : 1920;
}
void Screen::SetResolution(int w, int h) {
  if (Engine* e = Engine::current()) e->SetScreenSize(w, h);
}
int Screen::sleepTimeout() {
  Engine* e = Engine::current();
  return e ? e->sleepTimeout : 0;
}
void Screen::SetSleepTimeout(int value) {
  Engine* e = Engine::current();
  if (!e) return;
  e->sleepTimeout = value;
  // Other values are stored without a trace entry.
  if (value == NeverSleep) Record("never-sleep", "");
}

}  // namespace gb
