// "SliceFood": the phase ingredient's slice template goes under "Canvas/PrefabHolder"; a stroke
// on "SliceArea" (from one end of the marked line to the other) cuts it. The template takes no
// taps, so every press lands on the area; the stroke is drawn above the template.
#include "kitchen/scenes/kitchen_scenes.h"

#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_line_renderer.h"
#include "kitchen/mini_games/mini_game_slice_manager.h"
#include "kitchen/mini_games/slice_line.h"
#include "kitchen/mini_games/tutorial_slice.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

namespace kitchen {

using namespace gb;

void BuildSliceFood() {
  kit::Frame f = kit::BeginPhaseScene("沿着线切", {0.9f, 0.9f, 0.95f, 1});
  kit::Panel("Board", f.canvas, {0, -100}, {1000, 1000}, kit::kWood);
  SceneObject* manager = SceneObject::Create("MiniGameManager");
  manager->AddComponent<MiniGameSliceManager>();

  SceneObject* area = gb::kit::UIRect("SliceArea", f.canvas, {0, -100}, {1000, 1000});
  area->AddComponent<Image>()->color = {1, 1, 1, 0};
  auto* trigger = area->AddComponent<EventTrigger>();
  EventTrigger::Entry down;
  down.eventID = EventTriggerType::PointerDown;
  down.callback.AddPersistentListener(manager, "MouseDown");
  EventTrigger::Entry up;
  up.eventID = EventTriggerType::PointerUp;
  up.callback.AddPersistentListener(manager, "MouseUp");
  trigger->triggers.push_back(std::move(down));
  trigger->triggers.push_back(std::move(up));
  auto* slice = area->AddComponent<SliceLine>();

  gb::kit::UIRect("PrefabHolder", f.canvas, {0, -100}, {1000, 1000});
  SceneObject* stroke = gb::kit::UIRect("Stroke", f.canvas, {0, 0}, {0, 0});
  auto* line = stroke->AddComponent<UILineRenderer>();
  line->points = {{0, 0}, {0, 0}};
  line->lineThickness = 10;
  line->color = {1, 1, 1, 0.9f};
  line->raycastTarget = false;
  slice->lineRenderer = Ref<UILineRenderer>(line);

  SceneObject::Create("Help")->AddComponent<TutorialSlice>();
  kit::EndPhaseScene(f, "PopUpTutorialSliceFood", "沿着虚线划一刀,\n从一端划到另一端。");
}

}  // namespace kitchen
