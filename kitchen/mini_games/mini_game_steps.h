#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"
#include "kitchen/mini_games/quality_manager.h"

// The steps every mini-game manager of a dish run takes, from its scene's start to the
// transition out of it. The managers share no base class; they call these.
namespace kitchen::mini_game {

// What a manager takes when its scene starts: "Canvas" (with the scene's MenuManager), the toast
// reset, the dish in creation and its current phase (null when no run is under way).
struct PhaseStart {
  gb::SceneObject* canvas = nullptr;
  Dish* dish = nullptr;
  const DishCreationPhase* phase = nullptr;
};
PhaseStart BeginPhase();

// Starts the countdown and makes `handler` the only listener of its class-wide time-out.
void StartCountdown(float timeLimit, std::function<void()> handler);

// The time-left scoring of a finished task: the toast told to stay, the countdown stopped, the
// rule applied, the record appended and its badge shown. Returns the quality.
Quality ScoreTimeLeft(float timeLimit, const std::string& label);

// The accuracy scoring of a stopped marker `deviation` away from its goal: the record appended
// and its badge shown for `toastTime` seconds. Returns the quality.
Quality ScoreAccuracy(float deviation, const std::string& label, float toastTime = 3);

// The sound service's effect channel (nothing without the service or the clip).
void PlayEffect(const std::shared_ptr<gb::AudioClip>& clip);
void StopEffect();

// The scene of the current phase (or "EndGameScreen" when none is left), through the transition.
void LoadCurrentPhase(gb::Ref<gb::SceneObject> canvas);
// The success path's end: the phase index advanced and, through the transition of the Canvas's
// MenuManager, the next phase's scene (or "EndGameScreen" after the last phase).
void LoadNextPhase(gb::Ref<gb::SceneObject> canvas);
// The same after `wait` seconds owned by `host`.
void SucceedAfter(gb::Component* host, float wait, gb::Ref<gb::SceneObject> canvas);
// The failure path: the Failed badge shown and kept, the run marked failed, and after `wait`
// seconds owned by `host` the transition to "EndGameScreen" (the index stays).
void FailAfter(gb::Component* host, float wait, gb::Ref<gb::SceneObject> canvas);
// After `wait` seconds owned by `host`: the run marked failed and the transition to
// "EndGameScreen" (the accuracy games mark the run only when they leave).
void FailedRunAfter(gb::Component* host, float wait, gb::Ref<gb::SceneObject> canvas);
void LoadSceneThroughTransition(gb::SceneObject* canvas, const std::string& sceneName);

// The pointer's world position through the main camera (z 0 when `flatten`).
gb::Vector3 PointerWorldPosition(gb::Vector2 screen, bool flatten = true);

// First-run help of a phase scene, when its object wakes: with `key` stored, nothing is shown
// and false is returned; otherwise `show` runs and the key is stored as "WK" (whether or not the
// player reads the help) and true is returned.
bool WakeFirstRunHelp(const std::string& key, const std::function<void()>& show);
// Opens the help pop-up "Canvas/`popUp`" after `delay` seconds owned by the Canvas's MenuManager;
// its exit button "Canvas/`exitButton`" (when named) then also resumes the countdown with one
// second more.
// With `holdCountdown` the countdown is held 0.05 s after the call (owned by `help`).
void OpenHelpPopUp(gb::Component* help, gb::SceneObject* canvas, const std::string& popUp,
                   const std::string& exitButton, float delay, bool holdCountdown);

// A copy of `prefab` under "Canvas/`holderPath`" of a help pop-up, with every canvas inside the
// copy removed so that it draws as part of the pop-up. Returns the copy (null without holder).
gb::SceneObject* CopyIntoHelp(gb::SceneObject* canvas, const std::string& holderPath,
                              const ObjectTemplate& prefab);

}  // namespace kitchen::mini_game
