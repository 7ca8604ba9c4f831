/*
 * Keeps the score and stage of the current run in memory and passes the stored values straight
 * through PlayerPrefs, so those need no loading step. A change of score or stage goes through
 * RefreshLabels to the play controller, which reads both values back. The gift time is saved as
 * text in file-time ticks and parsed again on each query. The view's size is derived from the main
 * camera and the screen's pixel ratio.
 */
#include "arcade/knife/game2_manager.h"

#include <charconv>

#include "arcade/knife/game_play_manager.h"
#include "engine/render/camera.h"

namespace arcade {

using namespace gb;

namespace {
// 1601-01-01 to 1970-01-01 in 100 ns ticks.
constexpr std::int64_t kFileTimeAt1970 = 116444736000000000LL;

// The new value must be stored before this runs, because UpdateLable reads it back. Without a play
// controller nothing happens.
void RefreshLabels() {
  if (GamePlayManager* play = GamePlayManager::instance.get().get()) play->UpdateLable();
}
}  // namespace

int Game2Manager::score() {
  return score_;
}
void Game2Manager::SetScore(int v) {
  score_ = v;
  RefreshLabels();
}
int Game2Manager::Stage() {
  return stage_;
}
void Game2Manager::SetStage(int v) {
  stage_ = v;
  RefreshLabels();
}

int Game2Manager::HighScore() {
  return PlayerPrefs::GetInt("Player's HighScore", 0);
}
void Game2Manager::SetHighScore(int v) {
  PlayerPrefs::SetInt("Player's HighScore", v);
}
int Game2Manager::SelectedKnifeIndex() {
  return PlayerPrefs::GetInt("SelectedKnifeIndex", 0);
}
void Game2Manager::SetSelectedKnifeIndex(int v) {
  PlayerPrefs::SetInt("SelectedKnifeIndex", v);
}
int Game2Manager::Apple() {
  return PlayerPrefs::GetInt("Player's Apple", 0);
}
void Game2Manager::SetApple(int v) {
  PlayerPrefs::SetInt("Player's Apple", v);
}

// A microsecond is ten ticks: one second after 1970 gives 10000000 + 116444736000000000 =
// 116444736010000000.
std::int64_t Game2Manager::ToFileTime(DateTime t) {
  return t.unixMicros() * 10 + kFileTimeAt1970;
}
DateTime Game2Manager::FromFileTime(std::int64_t ticks) {
  return DateTime::FromUnixMicros((ticks - kFileTimeAt1970) / 10);
}

DateTime Game2Manager::NextGiftTime() {
  if (!PlayerPrefs::HasKey("LastBonusTime")) return DateTime::Now();
  const std::string text = PlayerPrefs::GetString("LastBonusTime");
  std::int64_t ticks = 0;
  // The whole text must be one number: "12x" stops at the x and empty text sets ec, so both read
  // as absent.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // A stored time that is no file time would stop the gift clock for good: read it as absent.
  if (ec != std::errc() || end != text.data() + text.size() || ticks < 0) {
    Debug::Log("LastBonusTime is not a time: '" + LogExcerpt(text) + "'; the gift is available");
    return DateTime::Now();
  }
  return FromFileTime(ticks);
}

void Game2Manager::SetNextGiftTime(DateTime t) {
  PlayerPrefs::SetString("LastBonusTime", std::to_string(ToFileTime(t)));
}

// An absent time reads as a now taken just before the one subtracted here, so the gift counts as
// due.
double Game2Manager::RemendingTimeSpanForGift() {
  return NextGiftTime().SecondsSince(DateTime::Now());
}

bool Game2Manager::GiftAvalible() {
  return RemendingTimeSpanForGift() <= 0;
}

bool Game2Manager::Sound() {
  return PlayerPrefs::GetInt("GameSound", 1) == 1;
}
void Game2Manager::SetSound(bool on) {
  PlayerPrefs::SetInt("GameSound", on ? 1 : 0);
}
bool Game2Manager::Vibration() {
  return PlayerPrefs::GetInt("GameVibration", 1) == 1;
}
void Game2Manager::SetVibration(bool on) {
  PlayerPrefs::SetInt("GameVibration", on ? 1 : 0);
}

float Game2Manager::ScreenHeight() {
  Camera* camera = Camera::main();
  return camera ? camera->orthographicSize * 2 : 0;
}
// With an orthographic size of 5 on a 1080 x 1920 screen this is 10 / 1920 * 1080 = 5.625 world
// units.
float Game2Manager::ScreenWidth() {
  if (!Camera::main() || Screen::height() == 0) return 0;
  return ScreenHeight() / static_cast<float>(Screen::height()) *
         static_cast<float>(Screen::width());
}

}  // namespace arcade
