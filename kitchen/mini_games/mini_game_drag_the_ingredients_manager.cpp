/*
 * Runs the ingredient game from the countdown to its success or failure. Awake publishes Instance,
 * through which placed items reach IngredientDragged. Start builds the dressing, counts its
 * ingredients and starts the countdown, and the last placement leads to MiniGameDone for scoring.
 */
#include "kitchen/mini_games/mini_game_drag_the_ingredients_manager.h"

#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(MiniGameDragTheIngredientsManager) {
  m.Method("IngredientDragged", &MiniGameDragTheIngredientsManager::IngredientDragged);
  m.Method("MiniGameDone", &MiniGameDragTheIngredientsManager::MiniGameDone);
  m.Method("MiniGameFailed", &MiniGameDragTheIngredientsManager::MiniGameFailed);
  GB_FIELD(ingredientsToDrag);
}

void MiniGameDragTheIngredientsManager::Awake() {
  Instance = Ref<MiniGameDragTheIngredientsManager>(this);
}

void MiniGameDragTheIngredientsManager::Start() {
  mini_game::PhaseStart s = mini_game::BeginPhase();
  canvas = Ref<SceneObject>(s.canvas);
  inCreation = s.dish;
  // Without a phase there is neither a dressing nor a countdown.
  if (!s.phase) return;
  timeLimit_ = s.phase->timeLimit;
  SceneObject* holder = s.canvas ? s.canvas->FindChild("VersionPrefabHolder") : nullptr;
  if (holder && !s.phase->gameVersionPrefab.empty())
    prefab = Ref<SceneObject>(s.phase->gameVersionPrefab.Instantiate(holder));
  // Looks at direct children only: FlourStart and EggsStart directly under the prefab give 2.
  if (prefab)
    for (SceneObject* child : prefab->children())
      if (child->name().find("Start") != std::string::npos) ++ingredientsToDrag;
  Ref<MiniGameDragTheIngredientsManager> self(this);
  // The callback checks self because the manager may be gone when the time runs out.
  mini_game::StartCountdown(timeLimit_, [self] {
    if (self) self->MiniGameFailed();
  });
}

void MiniGameDragTheIngredientsManager::IngredientDragged() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance())
    sound->Play_DragIngredientCompletedSound();
  --ingredientsToDrag;
  // Not an equality: a dressing with no counted child goes from 0 to -1 on its first placement and
  // still ends.
  if (ingredientsToDrag <= 0) MiniGameDone();
}

void MiniGameDragTheIngredientsManager::MiniGameDone() {
  // A last placement after the time ran out scores Failed and ends like the time-out.
  if (mini_game::ScoreTimeLeft(timeLimit_, kLabel) == Quality::Failed)
    MiniGameFailed();
  else
    mini_game::SucceedAfter(this, 3.8f, canvas);
}

void MiniGameDragTheIngredientsManager::MiniGameFailed() {
  mini_game::FailAfter(this, 3.8f, canvas);
}

}  // namespace kitchen
