/*
 * Keeps the state of a run over two pillars that take turns. When the move-done event arrives,
 * MoveDone flips isPilarOne, clears the cherries of the pillar just left, switches the landing
 * marks and pays for a collected cherry. GenrateCherry uses the same flag to choose the pillar for
 * the next cherry, and SetRandomEnvironment picks the scenery.
 */
#include "arcade/pole_bridge/game_manager.h"

#include "arcade/pole_bridge/delegate_manager.h"
#include "arcade/pole_bridge/in_game_view.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

GB_DEFINE_CLASS(GameManager) {
  m.Method("GenrateCherry", &GameManager::GenrateCherry);
  m.Method("MoveDone", &GameManager::MoveDone);
  m.Method("SetRandomEnvironment", &GameManager::SetRandomEnvironment);
  GB_FIELD(lastStandXPosition);
  GB_FIELD(isGameOver);
  GB_FIELD(stopMovement);
  GB_FIELD(currentEnvironment);
  GB_FIELD(previousEnvironment);
  GB_FIELD(isPilarOne);
  GB_FIELD(isCheeyCollected);
  GB_FIELD(isCherryGenerated);
}

namespace {
// Without a UIManager the game counts as not being in the tutorial.
bool Tutorial() {
  UIManager* ui = UIManager::instance.get().get();
  return ui && ui->isTutorial;
}

void DestroyCherries(const Ref<Transform>& pillar) {
  if (!pillar) return;
  // Loops over a copy, because SetParent changes the pillar's own child list during the loop.
  for (SceneObject* child : std::vector<SceneObject*>(pillar->gameObject()->children()))
    if (child->CompareTag("Cherry")) {
      // Detached first, so the pillar is rid of the cherry whenever the destruction itself takes
      // effect.
      child->SetParent(nullptr);
      Destroy(child);
    }
}

void Show(const Ref<SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void GameManager::Awake() {
  Screen::SetSleepTimeout(Screen::NeverSleep);
}

void GameManager::OnEnable() {
  DelegateManager::onMoveDone->Add(this, &GameManager::MoveDone);
}

void GameManager::OnDisable() {
  // The event is static, so a subscription left behind would still be there after this object's
  // scene.
  DelegateManager::onMoveDone->Remove(this, &GameManager::MoveDone);
}

void GameManager::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) SceneManager::LoadScene("MainMenu");
}

void GameManager::ShowMarks(bool pillarOne, bool pillarTwo) {
  Show(pilarOneMidpoint, pillarOne);
  Show(pilarOneOtherpointL, pillarOne);
  Show(pilarOneOtherpointR, pillarOne);
  Show(pilarTwoMidPoint, pillarTwo);
  Show(pilarTwoOtherpointL, pillarTwo);
  Show(pilarTwoOtherpointR, pillarTwo);
}

void GameManager::MoveDone() {
  if (isPilarOne) {
    isPilarOne = false;
    // GenrateCherry hangs cherries under pillars[0] while isPilarOne is true, so this is the
    // pillar to clear when that turn ends.
    if (!pillars.empty()) DestroyCherries(pillars[0]);
    ShowMarks(false, true);
  } else {
    isPilarOne = true;
    if (pillars.size() > 1) DestroyCherries(pillars[1]);
    ShowMarks(true, false);
  }
  if (isCheeyCollected) {
    // Cleared along with the payment, so one pickup pays its 2 apples once, not on every later
    // move.
    isCheeyCollected = false;
    GlobalValue::Apple += 2;
    InGameView* view = InGameView::instance.get().get();
    if (view && view->apple) view->apple->text = std::to_string(GlobalValue::Apple());
  }
}

void GameManager::GenrateCherry(float value) {
  const bool tutorial = Tutorial();
  // The draw gives 0 to 3, and 2 or 3 means no cherry, so about half of the tutorial calls hang
  // none.
  if (tutorial && Random::Range(0, 4) > 1) {
    isCherryGenerated = false;
    return;
  }
  isCherryGenerated = true;
  const Ref<Transform>& start = isPilarOne ? pilar2StartCheryPos : pilar1StartCheryPos;
  float offset = 0.7f;
  // The tutorial keeps the fixed 0.7. Otherwise a gap of 8 draws from 0.4 to 0.6, and a gap of
  // exactly 6 still draws from 0.2 to 0.4.
  if (!tutorial) offset = value > 6 ? Random::Range(0.4f, 0.6f) : Random::Range(0.2f, 0.4f);
  const std::size_t pillar = isPilarOne ? 0 : 1;
  if (!cherry || !start || !pilar1StartCheryPos || pillars.size() <= pillar || !pillars[pillar])
    return;
  SceneObject* c = Instantiate(cherry.get(), pillars[pillar]->gameObject());
  const Vector3 mark = pilar1StartCheryPos->localPosition;
  // Only x comes from the chosen start mark: a mark at 2.0 with offset 0.5 puts the cherry at 1.5.
  // Height and depth come from the first pillar's mark in both cases, which is why that mark is
  // required above.
  c->transform().localPosition = Vector3(start->localPosition.x - offset, mark.y - 0.1f, mark.z);
  c->SetActive(true);
}

void GameManager::SetRandomEnvironment() {
  const int n = static_cast<int>(environments.size());
  // With fewer than two there is no other index to draw.
  int index = 0;
  if (n >= 2) {
    // Draws again until the index differs from previousEnvironment, which is only read here. With
    // three environments and a previous index of 1, the result is 0 or 2.
    do {
      index = Random::Range(0, n);
    } while (index == previousEnvironment);
  }
  currentEnvironment = index;
  for (int i = 0; i < n; ++i)
    if (environments[static_cast<std::size_t>(i)])
      environments[static_cast<std::size_t>(i)]->SetActive(i == index);
}

}  // namespace arcade
