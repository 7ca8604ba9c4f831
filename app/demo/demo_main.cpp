/*
 * Keeps a launch count, a visit count and a score, and passes requests to the host. Start loads
 * the stored score into score_, AddScore changes it and writes it back, and ShareScore sends it
 * out. The video reward goes round through the host: ShowVideo asks, and GetVideoCallback adds the
 * points.
 */
#include "app/demo/demo_main.h"

namespace gb::app {

GB_DEFINE_CLASS(DemoMain) {
  m.Method("GetValueOfVideoCallback", &DemoMain::GetValueOfVideoCallback);
  m.Method("GetVideoCallback", &DemoMain::GetVideoCallback);
  m.Method("ShowPanel", &DemoMain::ShowPanel);
  m.Method("OpenPlayground", &DemoMain::OpenPlayground);
  m.Method("ShowVideo", &DemoMain::ShowVideo);
  m.Method("AddScore", &DemoMain::AddScore);
  m.Method("ShareScore", &DemoMain::ShareScore);
}

void DemoMain::Start() {
  ++visits;
  // The default 0 makes the first launch on an empty store number 1.
  int launches = PlayerPrefs::GetInt("launches", 0) + 1;
  PlayerPrefs::SetInt("launches", launches);
  PlayerPrefs::Save();
  score_ = PlayerPrefs::GetInt("score", 0);
  Debug::Log("Launch " + std::to_string(launches) + ", visit " + std::to_string(visits.get()));
  HostActivity::Call("get_Show_Video_Button");
}

void DemoMain::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Debug::Log("Back pressed");
}

void DemoMain::OnApplicationFocus(bool hasFocus) {
  Debug::Log(hasFocus ? "Focus gained" : "Focus lost");
}

void DemoMain::GetValueOfVideoCallback(std::string value) {
  Debug::Log("Video button " + value);
}

void DemoMain::GetVideoCallback(std::string value) {
  // Only the exact text "true" earns points; another answer, even "1", is just logged.
  if (value == "true")
    AddScore(10);
  else
    Debug::Log("Video not watched");
}

void DemoMain::OpenPlayground() { SceneManager::LoadScene("Playground"); }

void DemoMain::ShowPanel() {
  panel->SetActive(true);
  Debug::Log("Panel shown");
}

void DemoMain::ShowVideo() {
  HostActivity::Call("show_Inter_Video_Ad");
}

void DemoMain::AddScore(int points) {
  score_ += points;
  PlayerPrefs::SetInt("score", score_);
  Debug::Log("Score " + std::to_string(score_));
}

void DemoMain::ShareScore() {
  HostActivity::Call("share_score", score_);
}

}  // namespace gb::app
