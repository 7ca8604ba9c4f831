/*
 * Builds the shared widgets of the accuracy scenes in code: invisible input areas wired to a
 * manager by method name, the arrow bar, the mix dial and the dressing holder of a help pop-up.
 * The bar and the dial size their coloured zones from QualityManager's tolerances, so a change
 * there redraws both. Each then gets its goal component, which is handed references to the parts
 * it works with.
 */
#include "kitchen/scenes/accuracy_scene_kit.h"

#include <cmath>
#include <vector>

#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/mini_games/goal_circle.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/mini_games/quality_manager.h"

namespace kitchen::kit {

using namespace gb;
namespace {

// The area lies below the toast and the bar, over everything the games show down there.
constexpr Vector2 kZonePos{0, -400};
constexpr Vector2 kZoneSize{1080, 1100};

// Decoration only: raycasts are switched off so that a picture can't catch a press meant for
// something behind it.
Image* Art(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size, Color color,
           std::shared_ptr<Sprite> sprite = nullptr) {
  Image* i = gb::kit::Picture(name, parent, pos, size, color, std::move(sprite));
  i->raycastTarget = false;
  return i;
}

// A wedge of ±`degrees` around "up", as a polygon sprite filling its square.
std::shared_ptr<Sprite> Wedge(float degrees, Color color) {
  // A fan: the centre first, then 13 arc points from +degrees to -degrees. Sine gives x and cosine
  // y, so angle 0 is straight up; for 90 degrees the arc runs from (1, 0.5) over (0.5, 1) to (0,
  // 0.5).
  std::vector<Vector2> corners = {{0.5f, 0.5f}};
  const int steps = 12;
  for (int i = 0; i <= steps; ++i) {
    float a = (degrees - 2 * degrees * static_cast<float>(i) / steps) * 3.14159265f / 180;
    corners.push_back({0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
  }
  return PlaceholderArt::PolygonSprite(128, 128, corners, color);
}

}  // namespace

SceneObject* TapZone(const Frame& f, SceneObject* manager, const std::string& method) {
  return gb::kit::MakeButton("TapZone", f.canvas, kZonePos, kZoneSize, {1, 1, 1, 0}, manager,
                             method)
      ->gameObject();
}

SceneObject* PressZone(const Frame& f, SceneObject* manager, const std::string& press,
                       const std::string& release) {
  SceneObject* zone = gb::kit::UIRect("TapZone", f.canvas, kZonePos, kZoneSize);
  // The image gives presses something to hit, and its alpha of 0 keeps it out of sight.
  zone->AddComponent<Image>()->color = {1, 1, 1, 0};
  auto* trigger = zone->AddComponent<EventTrigger>();
  // Press and release need an entry each, since an entry carries a single event type. Both are
  // filled before being moved into the trigger, and neither is used afterwards.
  EventTrigger::Entry down;
  down.eventID = EventTriggerType::PointerDown;
  down.callback.AddPersistentListener(manager, press);
  EventTrigger::Entry up;
  up.eventID = EventTriggerType::PointerUp;
  up.callback.AddPersistentListener(manager, release);
  trigger->triggers.push_back(std::move(down));
  trigger->triggers.push_back(std::move(up));
  return zone;
}

SceneObject* ProgressBar(const Frame& f, Vector2 pos) {
  const float w = 900;
  SceneObject* bar = gb::kit::UIRect("ProgressBar", f.canvas, pos, {w, 180});
  SceneObject* track = Panel("Track", bar, {0, 0}, {w, 70}, kInk)->gameObject();
  track->GetComponent<Image>()->raycastTarget = false;
  // The zone's bands: OK, Good, Great and Perfect, each as wide as its tolerance on both sides.
  const struct {
    const char* name;
    float tolerance;
    Color color;
  } bands[] = {{"Zone", QualityManager::OKTolerance, {0.75f, 0.88f, 0.55f, 1}},
               {"Good", QualityManager::GoodTolerance, {0.55f, 0.8f, 0.4f, 1}},
               {"Great", QualityManager::GreatTolerance, {0.35f, 0.7f, 0.3f, 1}},
               {"Perfect", QualityManager::PerfectTolerance, {0.98f, 0.78f, 0.15f, 1}}};
  // The first band becomes the zone and the parent of the others, so moving it carries all four
  // along. A tolerance of 0.1 would give a band 2 x 0.1 x 900 = 180 wide, 90 to each side of the
  // goal. The zone's parent, the track, is centred on the bar, so x means the same for the zone,
  // the borders and the arrow.
  SceneObject* zone = nullptr;
  for (const auto& b : bands) {
    SceneObject* parent = zone ? zone : track;
    SceneObject* band =
        Art(b.name, parent, {0, 0}, {2 * b.tolerance * w, 56}, b.color)->gameObject();
    if (!zone) zone = band;
  }
  SceneObject* left = Art("LeftBorder", bar, {-w / 2, 0}, {10, 90}, kInk)->gameObject();
  SceneObject* right = Art("RightBorder", bar, {w / 2, 0}, {10, 90}, kInk)->gameObject();
  // An empty rect that starts on the left border and moves needle and tip as one.
  SceneObject* arrow = gb::kit::UIRect("Arrow", bar, {-w / 2, 0}, {60, 180});
  Art("Needle", arrow, {0, 0}, {12, 110}, kRed);
  // The triangle points down at the track. It spans y 50 to 94 and so overlaps the needle, which
  // ends at 55.
  Art("Tip", arrow, {0, 72}, {56, 44}, {1, 1, 1, 1},
      PlaceholderArt::PolygonSprite(32, 24, {{0, 1}, {1, 1}, {0.5f, 0}}, kRed));
  auto* goal = bar->AddComponent<GoalProgressBar>();
  goal->arrow = Ref<SceneObject>(arrow);
  goal->leftBorder = Ref<SceneObject>(left);
  goal->rightBorder = Ref<SceneObject>(right);
  goal->zone = Ref<SceneObject>(zone);
  return bar;
}

SceneObject* MixDial(const Frame& f, Vector2 pos, float size) {
  SceneObject* dial = gb::kit::UIRect("MixDial", f.canvas, pos, {size, size});
  Art("Face", dial, {0, 0}, {size, size}, {1, 1, 1, 1},
      PlaceholderArt::CircleSprite(128, 128, {0.98f, 0.95f, 0.88f, 1}));
  Art("Rim", dial, {0, 0}, {size, size}, {1, 1, 1, 1},
      PlaceholderArt::SpriteOf(PlaceholderArt::Ring(128, 128, 4, kInk)));
  // The zone's wedges: OK, Great and Perfect (the angle tolerances are 360 x the bar's).
  SceneObject* zone = gb::kit::UIRect("Zone", dial, {0, 0}, {size, size});
  Art("OK", zone, {0, 0}, {size * 0.94f, size * 0.94f}, {1, 1, 1, 1},
      Wedge(360 * QualityManager::OKTolerance, {0.75f, 0.88f, 0.55f, 1}));
  Art("Great", zone, {0, 0}, {size * 0.94f, size * 0.94f}, {1, 1, 1, 1},
      Wedge(360 * QualityManager::GreatTolerance, {0.35f, 0.7f, 0.3f, 1}));
  Art("Perfect", zone, {0, 0}, {size * 0.94f, size * 0.94f}, {1, 1, 1, 1},
      Wedge(360 * QualityManager::PerfectTolerance, {0.98f, 0.78f, 0.15f, 1}));
  // The knob's rect shares the dial's centre, and the pointer reaches from that centre outwards:
  // at size 500 it is 220 long and placed 110 up. Turning the knob therefore swings it like a
  // clock hand.
  SceneObject* knob = gb::kit::UIRect("Knob", dial, {0, 0}, {size, size});
  Art("Pointer", knob, {0, size * 0.22f}, {22, size * 0.44f}, kRed);
  Art("Hub", knob, {0, 0}, {size * 0.16f, size * 0.16f}, {1, 1, 1, 1},
      PlaceholderArt::CircleSprite(32, 32, kInk));
  auto* circle = dial->AddComponent<GoalCircle>();
  circle->zone = Ref<SceneObject>(zone);
  circle->knob = Ref<SceneObject>(knob);
  return dial;
}

void HelpDressingHolder(const Frame& f, const std::string& popUp) {
  SceneObject* body = f.canvas->FindChild(popUp + "/AnimationHolder/Body");
  // A pop-up that isn't on the canvas yet is skipped without a message, so it has to be built
  // before this call.
  if (!body) return;
  if (SceneObject* text = body->FindChild("TextHelp")) {
    auto* rect = text->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, 220});
    rect->SetSizeDelta({800, 200});
  }
  SceneObject* content = gb::kit::UIRect("ContentHolder", body, {0, -60}, {800, 360});
  SceneObject* background =
      Panel("Background", content, {0, 0}, {560, 340}, {0.93f, 0.88f, 0.78f, 1})->gameObject();
  SceneObject* holder = gb::kit::UIRect("VersionPrefabHolder", background, {0, 0}, {560, 340});
  // The scale applies to whatever is put under the holder, so a dressing copy keeps its own layout
  // and shows at 60%.
  holder->transform().localScale = {0.6f, 0.6f, 1};
}

}  // namespace kitchen::kit
