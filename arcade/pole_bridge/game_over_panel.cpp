/*
 * Fills the game-over panel each time it is enabled and passes button clicks on to the service.
 * Sharing runs in two stages: ShareAndroid starts a coroutine that saves a screenshot, and the
 * album's onSaved event then brings the path to ScreenshotSaved, which opens the share intent. The
 * listener for that event lives from OnEnable to OnDisable.
 */
#include "arcade/pole_bridge/game_over_panel.h"

#include "arcade/frame/box_rules.h"
#include "arcade/pole_bridge/data_manager.h"
#include "engine/host/host_bridge.h"
#include "engine/host/screenshot_album.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GameOverPanel) {
  m.Method("OnClickVideo", &GameOverPanel::OnClickVideo);
  m.Method("OnClickCm", &GameOverPanel::OnClickCm);
  m.Method("OnBack", &GameOverPanel::OnBack);
  m.Method("ShareAndroid", &GameOverPanel::ShareAndroid);
  m.Method("SaveScreenshot", &GameOverPanel::SaveScreenshot);
  GB_FIELD(storePageAddress);
}

void GameOverPanel::OnEnable() {
  if (score) score->text = std::to_string(DataManager::score());
  // Read before SetHscore, so the label shows the best from before this run. With a best of 10 and
  // a score of 14, the panel shows 14 and 10, and 14 is stored afterwards.
  if (highScore) highScore->text = std::to_string(DataManager::hscore());
  DataManager::SetHscore(DataManager::score());
  if (ScoreTittle) ScoreTittle->text = DataManager::scoreTittle();
  if (BestTittle) BestTittle->text = DataManager::best();
  if (GameOver) GameOver->text = DataManager::gameOver();
  // The id is kept because a lambda can be removed only through it.
  savedListener_ =
      ScreenshotAlbum::onSaved().Add([self = Ref<GameOverPanel>(this)](const std::string& path) {
        if (self) self->ScreenshotSaved(path);
      });
}

void GameOverPanel::OnDisable() {
  // Without the removal, enabling the panel again would add a second listener and share each
  // picture twice.
  ScreenshotAlbum::onSaved().Remove(savedListener_);
  savedListener_ = 0;
}

void GameOverPanel::Start() {
  service = FindService();
  ShowVideoAndRatingButtons(Video.get(), Cm.get());
}

void GameOverPanel::OnClickVideo() {
  CallVideo(service.get(), 1);
}
void GameOverPanel::OnClickCm() {
  CallComment(service.get(), 1);
}

void GameOverPanel::OnBack() {
  SceneManager::LoadScene("Game3");
}

void GameOverPanel::ShareAndroid() {
  // Started by name, so the string must match the method's entry in the class block.
  StartCoroutine("SaveScreenshot");
}

Sequence GameOverPanel::SaveScreenshot() {
  // The picture shows the finished frame.
  co_await WaitForEndOfFrame{};
  ScreenshotAlbum::Save("GapWalker", "GapWalker");
}

// Runs for whatever picture the album reports while the panel is enabled, not just for one
// requested by ShareAndroid.
void GameOverPanel::ScreenshotSaved(const std::string& path) {
  Debug::Log("screenshot finished saving");
  Intent intent;
  intent.setAction(Intent::ACTION_SEND);
  intent.setType("image/*");
  intent.putExtra(Intent::EXTRA_SUBJECT, "GapWalker");
  intent.putExtra(Intent::EXTRA_TITLE, "GapWalker");
  intent.putExtra(Intent::EXTRA_TEXT, "Download From Play Store \n" + storePageAddress);
  intent.putExtra(Intent::EXTRA_STREAM, Intent::FileUri(path));
  // The file check goes only to the log; the share intent starts either way.
  Debug::Log(std::string("File exist : ") + (DataFolder::FileExists(path) ? "True" : "False"));
  HostActivity::StartActivity(intent);
}

}  // namespace arcade
