/*
 * Builds the object trees that dish scenes share, setting up components in code and linking them
 * by pointer and by method name. `MakeDishScreen` comes first: its `DishScreen` holds the canvas,
 * menus and camera that `TutorialHand` and `EatingScreen` then add to. The larger builders are put
 * together from the small ones, `Prop` for pictures, `Marker` for points and `States` for
 * animators, and leave their results in the controller's fields or in a returned struct. The state
 * kept between calls is the sprite cache behind `Prop`, `CircleArt` and `BoxArt`.
 */
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"

#include <cmath>
#include <map>
#include <tuple>

#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/dishes/shared/dish_scene.h"
#include "chinese_food/dishes/shared/eating_stage.h"
#include "chinese_food/frame/animation_events_wok.h"
#include "chinese_food/frame/capture_image.h"
#include "chinese_food/frame/custom_button.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_timer.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace wok::kit {

namespace {

using ArtKey = std::tuple<bool, int, int, uint32_t>;

// Packs a colour into one cache key, red in the top byte and alpha in the lowest: opaque red gives
// 0xFF0000FF. The channels are cut to 8 bits first, so two float colours that round to the same
// bytes share a sprite.
uint32_t Pack(gb::Color c) {
  gb::Color32 b = c;
  // The casts come before the shifts because a byte promotes to a signed int, and 255 shifted by
  // 24 would run into its sign bit.
  return static_cast<uint32_t>(b.r) << 24 | static_cast<uint32_t>(b.g) << 16 |
         static_cast<uint32_t>(b.b) << 8 | b.a;
}

// Looks the picture up by shape, texel size and packed colour, and draws it on a miss. The map
// holds its sprites until the process ends and hands the same object to every caller, so a change
// made to a returned sprite shows wherever it is used. There is no lock, so calls must come from
// one thread at a time.
std::shared_ptr<gb::Sprite> Art(bool round, int w, int h, gb::Color color) {
  static std::map<ArtKey, std::shared_ptr<gb::Sprite>> cache;
  ArtKey key{round, w, h, Pack(color)};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // A box's corner radius is a fifth of its shorter side: 160 x 75 gives 15 texels. A circle with
  // unequal sides becomes an ellipse.
  auto s = round ? gb::PlaceholderArt::CircleSprite(w, h, color)
                 : gb::PlaceholderArt::RoundedBoxSprite(w, h, std::min(w, h) * 0.2f, color);
  cache[key] = s;
  return s;
}

// One texel covers four canvas units, rounded down, with a floor of 4 so that tiny props still get
// a drawable picture: 110 units give 27 texels, 10 units give 4 instead of 2.
int ArtSize(float canvasUnits) {
  return std::max(4, static_cast<int>(canvasUnits / 4));
}

// With no scale keys the clip has no scale track and merely lasts `length` seconds; the tapped
// strip items use that for their "Idle" state.
std::shared_ptr<gb::AnimationClip> Clip(const std::string& name, float length, bool loop,
                                        std::vector<std::pair<float, gb::Vector3>> scale) {
  gb::AnimationClipBuilder b(name, length);
  b.Loop(loop);
  if (!scale.empty()) b.Scale(std::move(scale));
  return b.Build();
}

}  // namespace

std::shared_ptr<gb::Sprite> CircleArt(int width, int height, gb::Color color) {
  return Art(true, width, height, color);
}

std::shared_ptr<gb::Sprite> BoxArt(int width, int height, gb::Color color) {
  return Art(false, width, height, color);
}

// The colour is baked into the sprite and the image's own tint stays white. A caller that needs to
// recolour a prop later passes white here and sets the image's `color` itself, as `MakeDipTable`
// and `EatPiece` do.
gb::Image* Prop(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos, gb::Vector2 size,
                gb::Color color, bool round) {
  return gb::kit::Picture(name, parent, pos, size, gb::Color::white(),
                          Art(round, ArtSize(size.x), ArtSize(size.y), color));
}

gb::SceneObject* Marker(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos) {
  return gb::kit::UIRect(name, parent, pos, {10, 10});
}

// Adds a new `Animator` on each call, so call it once per object. The order of `states` matters,
// since the first is where the object starts; code that plays a state must use exactly the name
// given here.
gb::Animator* States(
    gb::SceneObject* o,
    const std::vector<std::pair<std::string, std::shared_ptr<gb::AnimationClip>>>& states) {
  gb::AnimatorControllerBuilder b(o->name());
  for (const auto& [name, clip] : states) b.State(name, clip);
  auto* a = o->AddComponent<gb::Animator>();
  a->controller = b.Build();
  return a;
}

// `on` only leaves the component as it was created. When it is false, two switches are cleared,
// the action's own `bEnabled` and the component's enabled flag, so whoever opens the action has to
// set both again.
ItemAction* Tappable(gb::SceneObject* o, itemActionType kind, bool on,
                     const std::string& gamePhaseState) {
  auto* a = o->AddComponent<ItemAction>();
  a->actionType = kind;
  a->bClickForAction = true;
  a->gamePhaseState = gamePhaseState;
  if (!on) {
    a->bEnabled = false;
    a->SetEnabled(false);
  }
  return a;
}

// The targets are kept as bare transform pointers, so they must be non-null and outlive the item.
// The test point is a child of `o` and therefore travels with the drag. `animator` is not set
// here; a caller with drop motions assigns it afterwards, as `EatPiece` does.
DragItem* Draggable(gb::SceneObject* o, const std::string& type, int itemNo,
                    std::vector<gb::SceneObject*> targets, gb::Vector2 testPoint) {
  auto* d = o->AddComponent<DragItem>();
  d->animationType = type;
  d->ItemNo = itemNo;
  for (gb::SceneObject* t : targets) d->TargetPoint.push_back(&t->transform());
  d->TestPoint = &Marker("TestPoint", o, testPoint)->transform();
  return d;
}

// A single burst of 40 particles at time 0. Each lives one second, so the effect is over within
// its 1.5 second duration and does not repeat.
gb::ParticleSystem* Particles(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos) {
  auto* ps = gb::kit::UIRect(name, parent, pos, {10, 10})->AddComponent<gb::ParticleSystem>();
  ps->playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = 1.5f;
  ps->main.startLifetime = 1;
  ps->emission.bursts = {{0, 40}};
  return ps;
}

// `controller` must already sit on an object with a `Camera`, because that object becomes the
// screen's camera and the receiver of the button clicks.
DishScreen MakeDishScreen(DishScene* controller, gb::Color background) {
  DishScreen s;
  KeptObjects();
  s.camera = controller->gameObject();
  s.frame = CanvasFrame(s.camera, background, s.camera->GetComponent<gb::Camera>());
  gb::SceneObject* canvas = s.frame.canvas;
  s.kitchen = gb::kit::StretchedRect("Kitchen", canvas);
  // Sibling order is drawing order: the props go in at index 1, above the frame's first child, and
  // the drag holder at 2, so that a dragged item passes over the props yet stays under the menus.
  s.kitchen->SetSiblingIndex(1);
  s.holder = gb::kit::StretchedRect("ActiveItemHolder", canvas);
  s.holder->SetSiblingIndex(2);

  // Clicks reach the controller through the method name given as text, so renaming the handler
  // means changing the string here too.
  RoundedButton("ButtonHome", s.frame.menus, {-400, 840}, {220, 140}, kRed, "Home", s.camera,
                "ButtonHomeClicked");
  s.next = RoundedButton("ButtonNext", s.frame.menus, {400, 840}, {220, 140}, kGold, "Next",
                         s.camera, "ButtonNextClicked")
               ->gameObject();
  // The sole state is an endless one-second pulse, growing to 1.08 and back, so Next beats
  // whenever it is active.
  auto* nextAnim = States(
      s.next, {{"Shown", Clip("Shown", 1, true,
                              {{0, {1, 1, 1}}, {0.5f, {1.08f, 1.08f, 1}}, {1, {1, 1, 1}}})}});
  gb::ParticleSystem* ps = Particles("LevelCompletedParticles", s.frame.menus, {0, 200});
  // The whole object is switched off, so it has to be activated before the effect can be played.
  ps->gameObject()->SetActive(false);

  controller->PopupAreYouSure = &s.frame.areYouSure->transform();
  controller->animButtonNext = nextAnim;
  controller->psLevelCompleted = ps;
  return s;
}

namespace {

// The two still states hold a single scale key instead of none: "default" writes scale 1, which
// brings the hand back to full size after "pointerDown" has shrunk it to 0.85. "pointerTap"
// presses twice a second.
std::shared_ptr<gb::AnimatorController> HandController() {
  return gb::AnimatorControllerBuilder("TutorialHand")
      .State("default", gb::AnimationClipBuilder("default", 1).Loop().Scale({{0, {1, 1, 1}}}))
      .State("pointerDown",
             gb::AnimationClipBuilder("pointerDown", 1).Loop().Scale({{0, {0.85f, 0.85f, 1}}}))
      .State("pointerTap",
             gb::AnimationClipBuilder("pointerTap", 0.5f)
                 .Loop()
                 .Scale({{0, {1, 1, 1}}, {0.25f, {0.8f, 0.8f, 1}}, {0.5f, {1, 1, 1}}}))
      .Build();
}

// Both fades take 0.2 seconds and drive the `alpha` of the `CanvasGroup` on the same object, which
// fades the hand along with its holder.
std::shared_ptr<gb::AnimatorController> HolderController() {
  return gb::AnimatorControllerBuilder("TutorialHolder")
      .State("HideTutorial",
             gb::AnimationClipBuilder("HideTutorial", 0.2f).Float("alpha", {{0, 1}, {0.2f, 0}}))
      .State("ShowTutorial",
             gb::AnimationClipBuilder("ShowTutorial", 0.2f).Float("alpha", {{0, 0}, {0.2f, 1}}))
      .Build();
}

}  // namespace

Tutorial* TutorialHand(const DishScreen& screen,
                       const std::vector<std::pair<gb::Vector2, gb::Vector2>>& points) {
  gb::SceneObject* canvas = screen.frame.canvas;
  gb::SceneObject* holder = gb::kit::StretchedRect("TutorialHolder", canvas);
  // Above the scene's menus, below the pop-ups and the click blocker.
  holder->SetSiblingIndex(screen.frame.menus->GetSiblingIndex() + 1);
  auto* group = holder->AddComponent<gb::CanvasGroup>();
  group->alpha = 0;
  // The holder is stretched over the whole canvas, so it must let taps through to the scene below;
  // the hand's image gives up raycasts for the same reason.
  group->blocksRaycasts = false;
  auto* holderAnim = holder->AddComponent<gb::Animator>();
  holderAnim->controller = HolderController();
  auto* tut = holder->AddComponent<Tutorial>();
  tut->animTutorialHolder = holderAnim;
  // With no hints the hand rests at the canvas centre and both point lists stay empty.
  gb::Vector2 first = points.empty() ? gb::Vector2{0, 0} : points[0].first;
  gb::SceneObject* hand = gb::kit::UIRect("Hand", holder, first, {140, 140});
  auto* img = hand->AddComponent<gb::Image>();
  img->sprite = CircleArt(48, 48, {1, 1, 1, 0.9f});
  img->raycastTarget = false;
  auto* handAnim = hand->AddComponent<gb::Animator>();
  handAnim->controller = HandController();
  tut->animTutorial = handAnim;
  // Start and end points are pushed in pairs, so the two lists keep equal length and index i means
  // the same hint in both. The markers share the hand's parent, which puts them in the same
  // coordinates as the hand.
  for (std::size_t i = 0; i < points.size(); ++i) {
    tut->tutStartPos.push_back(
        &Marker("StartPos" + std::to_string(i), holder, points[i].first)->transform());
    tut->tutEndPos.push_back(
        &Marker("EndPos" + std::to_string(i), holder, points[i].second)->transform());
  }
  return tut;
}

// Builds strip, body, viewport and content inside one another, then fills the content with
// numbered slots. An empty `dragType` makes buttons out of the pictures; otherwise each slot holds
// a separate item that can be pulled out.
Strip MakeStrip(gb::SceneObject* parent, gb::Vector2 pos, const std::string& itemName, int items,
                const std::string& picture, std::vector<std::shared_ptr<ScrollMenuGroup>> pages,
                const std::string& dragType, std::vector<gb::SceneObject*> targets) {
  const float cell = 190, gap = 12, height = 240;
  Strip s;
  gb::SceneObject* strip = gb::kit::UIRect("ScrollMenu", parent, pos, {1060, height + 20});
  s.menu = strip->AddComponent<ScrollMenu>();
  s.menu->menus = std::move(pages);
  // The moving part is this child. The strip object stays in place with the `ScrollMenu`, so the
  // slide's positions are offsets from the strip's own place and {0, 0, 0} is fully shown.
  gb::SceneObject* body = Prop("Body", strip, {0, 0}, {1060, height + 20}, kDark)->gameObject();
  // The strip slides in from the nearer edge of the screen and back out to it.
  const gb::Vector3 away(0, pos.y > 0 ? 600.0f : -600.0f, 0);
  // One helper serves both directions with its ends swapped. A strip at exactly y 0 counts as the
  // lower half and leaves downwards.
  auto slide = [](const char* name, gb::Vector3 from, gb::Vector3 to) {
    return gb::AnimationClipBuilder(name, 0.3f).Position({{0, from}, {0.3f, to}}).Build();
  };
  s.menu->animMenu = States(body, {{"ShowMenu", slide("ShowMenu", away, {0, 0, 0})},
                                   {"HideMenu", slide("HideMenu", {0, 0, 0}, away)}});
  gb::SceneObject* view = gb::kit::UIRect("Viewport", body, {0, 0}, {1040, height});
  view->AddComponent<gb::Image>()->color = {1, 1, 1, 0.15f};
  view->AddComponent<gb::RectMask2D>();
  auto* scroll = view->AddComponent<gb::ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = gb::ScrollRect::MovementType::Clamped;
  s.content = gb::SceneObject::Create("Content", view);
  auto* contentRt = s.content->AddComponent<gb::RectTransform>();
  // Anchor and pivot are both at the left middle, so position 0 shows item 1 at the left edge and
  // the content grows to the right.
  contentRt->SetAnchors({0, 0.5f}, {0, 0.5f});
  contentRt->SetPivot({0, 0.5f});
  // A leading gap plus one cell and gap per item. Five items take 12 + 5 * 202 = 1022 units and
  // fit the 1040 wide view; six take 1224 and scroll. Keep this in step with the grid's spacing
  // and padding below.
  contentRt->SetSizeDelta({gap + items * (cell + gap), height});
  contentRt->SetAnchoredPosition({0, 0});
  auto* grid = s.content->AddComponent<gb::GridLayoutGroup>();
  grid->cellSize = {cell, cell};
  grid->spacing = {gap, 0};
  grid->padding.left = static_cast<int>(gap);
  // Centres the row vertically: (240 - 190) / 2 = 25 units above it.
  grid->padding.top = static_cast<int>((height - cell) / 2);
  grid->constraint = gb::GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  scroll->content = contentRt;
  s.menu->scrollRect = scroll;
  s.menu->content = contentRt;

  for (int i = 0; i < items; ++i) {
    const std::string n = std::to_string(i + 1);
    // The grid places the slots, so the position given here does not matter.
    gb::SceneObject* holder = gb::kit::UIRect(itemName + n, s.content, {0, 0}, {cell, cell});
    // A pulled item leaves its slot (the holder); a tapped one stays in it.
    gb::SceneObject* item = holder;
    if (!dragType.empty()) item = gb::kit::UIRect("Item", holder, {0, 0}, {cell, cell});
    gb::SceneObject* plate =
        Prop("imgPlate", item, {0, 0}, {cell - 10, cell - 10}, {0.95f, 0.93f, 0.88f, 1}, true)
            ->gameObject();
    gb::Image* img =
        gb::kit::Picture(picture, plate, {0, 0}, {cell - 50, cell - 50}, gb::Color::white());
    // The list counts from 0 while names and button numbers count from 1: item 1 has its picture
    // at index 0.
    s.menu->btnImage.push_back(img);
    gb::Image* lock = Prop("Lock", plate, {55, 55}, {70, 70}, kDark);
    lock->raycastTarget = false;
    gb::kit::Label("Text", lock->gameObject(), {0, 0}, {70, 70}, "▶", 40)->color = kGold;
    if (dragType.empty()) {
      auto* b = img->gameObject()->AddComponent<CustomButton>();
      b->targetGraphic = img;
      // The listener is found by text: method "MenuButtonClick" of the "ScrollMenu" on the strip
      // object, called with the item's number from 1.
      b->onClick.AddPersistentListener(strip, "MenuButtonClick", i + 1, "ScrollMenu");
      States(img->gameObject(), {{"Idle", Clip("Idle", 1, true, {})}});
      img->gameObject()->AddComponent<gb::LayoutElement>()->ignoreLayout = true;
    } else {
      // The plate takes the pointer so that an item can be grabbed anywhere on its disc, not just
      // on the smaller picture.
      plate->GetComponent<gb::Image>()->raycastTarget = true;
      auto* drag = item->AddComponent<ScrollMenuDragItem>();
      drag->buttonNo = i + 1;
      drag->scrollMenu = s.menu;
      drag->scrollRect = scroll;
      drag->animationType = dragType;
      drag->bTestOnlyOnEndDrag = true;
      for (gb::SceneObject* t : targets) drag->TargetPoint.push_back(&t->transform());
      // The drop is measured 40 units below the item's centre, not at the centre itself.
      drag->TestPoint = &Marker("TestPoint", item, {0, -40})->transform();
      // The pour: tipped over the target, then upright again.
      auto pour = [](const char* name) {
        // Tips to 120 degrees in half a second, holds until second 3 and is upright at 3.5. The
        // bottle and jar states share this motion under different names.
        return gb::AnimationClipBuilder(name, 3.5f)
            .RotationZ({{0, 0}, {0.5f, 120}, {3, 120}, {3.5f, 0}})
            .Build();
      };
      // A filling: a little dip where it is put down.
      auto dip = gb::AnimationClipBuilder("SelectFill", 1)
                     .Scale({{0, {1, 1, 1}}, {0.5f, {0.85f, 0.85f, 1}}, {1, {1, 1, 1}}})
                     .Build();
      // Every pulled item gets all five states whatever `dragType` is. "Idle" comes first so that
      // the item starts at rest.
      drag->animator = States(item, {{"Idle", nullptr},
                                     {"flavorBottle", pour("flavorBottle")},
                                     {"flavorBottle2", pour("flavorBottle2")},
                                     {"SelectFill", dip},
                                     {"selectFlavorJar", pour("selectFlavorJar")}});
    }
    // The slot is listed, not the item that gets pulled, so the entry stays in the strip during a
    // drag. In a drag strip the item is its child "Item".
    s.items.push_back(holder);
  }
  return s;
}

namespace {

// A cycle driven by `bShow`. The two slides leave only when their clip has played out, so a flip
// of `bShow` in mid-slide is answered once the slide ends, at most 0.4 seconds later. The resting
// states keep writing their single position, which pins the holder there.
std::shared_ptr<gb::AnimatorController> SlideController(gb::Vector3 in, gb::Vector3 out) {
  auto at = [](const char* name, gb::Vector3 p) {
    return gb::AnimationClipBuilder(name, 1).Loop().Position({{0, p}}).Build();
  };
  auto slide = [](const char* name, gb::Vector3 from, gb::Vector3 to) {
    return gb::AnimationClipBuilder(name, 0.4f).Position({{0, from}, {0.4f, to}}).Build();
  };
  return gb::AnimatorControllerBuilder("TimerAndReplayHolder")
      .Bool("bShow")
      .State("Hidden", at("Hidden", out))
      .State("SlideIn", slide("SlideIn", out, in))
      .State("Shown", at("Shown", in))
      .State("SlideOut", slide("SlideOut", in, out))
      .Transition("Hidden", "SlideIn")
      .If("bShow")
      .Transition("SlideIn", "Shown")
      .ExitTime(1)
      .Transition("Shown", "SlideOut")
      .IfNot("bShow")
      .Transition("SlideOut", "Hidden")
      .ExitTime(1)
      .Build();
}

}  // namespace

// Adds the stage's objects under the screen's menus and stores them in the stage's fields.
// `stage->row()` is read along the way, so the stage must be able to answer it before this call.
void EatingScreen(EatingStage* stage, const DishScreen& screen) {
  gb::SceneObject* menus = screen.frame.menus;
  gb::SceneObject* cam = screen.camera;
  auto* timer = cam->AddComponent<GameTimer>();
  timer->digits = DigitSprites();
  stage->gameTimer = timer;

  // The canvas is 1920 units high, so its top edge is at 960. At 1150 the 200 high holder spans
  // 1050 to 1250, wholly off screen; at 800 it spans 700 to 900.
  const gb::Vector3 in(0, 800, 0), out(0, 1150, 0);
  // Placed at `out` from the start to agree with the controller's first state, "Hidden".
  gb::SceneObject* slide =
      gb::kit::UIRect("TimerAndReplayHolder", menus, {out.x, out.y}, {420, 200});
  auto* slideAnim = slide->AddComponent<gb::Animator>();
  slideAnim->controller = SlideController(in, out);
  stage->animTimerAndReplayHolder = slideAnim;
  gb::SceneObject* clock = Prop("Timer", slide, {0, 0}, {300, 180}, kCream)->gameObject();
  stage->animTimer = States(
      clock, {{"Idle", nullptr},
              {"10sec", gb::AnimationClipBuilder("10sec", 0.5f)
                            .Loop()
                            .Scale({{0, {1, 1, 1}}, {0.25f, {1.12f, 1.12f, 1}}, {0.5f, {1, 1, 1}}})
                            .Build()}});
  timer->digit1 = gb::kit::UIRect("Digit1", clock, {-55, 0}, {90, 150})->AddComponent<gb::Image>();
  timer->digit2 = gb::kit::UIRect("Digit2", clock, {55, 0}, {90, 150})->AddComponent<gb::Image>();
  // Replay lies at the same spot as the clock and, created later, over it. Both are children of
  // the sliding holder, so one slide carries either of them.
  gb::SceneObject* replay = RoundedButton("ButtonReplay", slide, {0, 0}, {300, 150}, kRed, "Replay",
                                          cam, "ButtonReplayClicked")
                                ->gameObject();
  stage->ButtonReplay = replay;

  gb::SceneObject* end = gb::kit::UIRect("EndMenu", menus, {0, 420}, {640, 300});
  stage->animEndMenu =
      States(end, {{"Show", Clip("Show", 0.4f, false, {{0, {0.3f, 0.3f, 1}}, {0.4f, {1, 1, 1}}})}});
  auto* message = gb::kit::UIRect("EndMessage", end, {0, 0}, {640, 300})->AddComponent<gb::Image>();
  message->raycastTarget = false;
  stage->imageEndMessage = message;
  // The stage picks from these by index, so their order matters. At 160 x 75 they are a quarter of
  // the 640 x 300 message, the same ratio `ArtSize` uses.
  stage->endMessagesSprtes = {BoxArt(160, 75, {0.45f, 0.5f, 0.6f, 1}), BoxArt(160, 75, kGold),
                              BoxArt(160, 75, {0.4f, 0.75f, 0.35f, 1})};

  gb::SceneObject* popUp = Prop("PopupTapToEat", menus, {0, -20}, {760, 420}, kCream)->gameObject();
  // "hide" shrinks the pop-up to nothing and "defHidden" holds it at scale 0, so it can be out of
  // sight while its object stays active.
  stage->PopupTapToEat =
      States(popUp, {{"show", Clip("show", 0.3f, false, {{0, {0.5f, 0.5f, 1}}, {0.3f, {1, 1, 1}}})},
                     {"defHidden", Clip("defHidden", 1, true, {{0, {0, 0, 1}}})},
                     {"hide", Clip("hide", 0.2f, false, {{0, {1, 1, 1}}, {0.2f, {0, 0, 1}}})}});
  gb::kit::Label("Title", popUp, {0, 110}, {700, 120}, "Time to eat!", 64)->color = kRed;
  gb::SceneObject* buttonHolder = gb::kit::UIRect("ButtonTapToEat", popUp, {0, -80}, {420, 150});
  RoundedButton("Button", buttonHolder, {0, 0}, {420, 150}, kRed, "Tap to eat", cam,
                "ButtonTapToEatClicked");
  stage->ButtonTapToEat = buttonHolder;

  stage->PopUpPause = screen.frame.pause;
  if (stage->row().pausePopUp && screen.frame.pause) {
    // The stage closes its pause pop-up itself and lifts the pause a second later.
    gb::SceneObject* body = screen.frame.pause->FindChild("AnimationHolder/Body");
    // Removed at once, not at the end of the frame, because the new button takes the same name and
    // a lookup by name could otherwise still find the old one.
    if (gb::SceneObject* old = body->FindChild("ButtonContinue")) gb::DestroyImmediate(old);
    RoundedButton("ButtonContinue", body, {0, -250}, {420, 150}, kRed, "Continue", cam,
                  "ButtonUnpauseGameClicked");
  }
}

// Draws the mask by distance from the centre. For size 100, blue is 0 within 30 texels, 128 from
// 30 up to 42, and 255 beyond; the ring ends short of the border, so the texture's rim stays at
// 255.
std::shared_ptr<gb::Texture2D> RoundBite(int size) {
  auto tex = std::make_shared<gb::Texture2D>(size, size, gb::TextureFormat::RGBA32, false);
  std::vector<gb::Color32> px(static_cast<std::size_t>(size) * size);
  float c = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The half texel measures from the middle of each texel, which keeps the bite symmetric for
      // even and odd sizes.
      float r = std::hypot(x + 0.5f - c, y + 0.5f - c);
      uint8_t blue = r < size * 0.3f ? 0 : r < size * 0.42f ? 128 : 255;
      px[static_cast<std::size_t>(y) * size + x] = gb::Color32(255, 255, blue, 255);
    }
  tex->SetPixels32(px);
  // `SetPixels32` fills only the copy in memory; `Apply` sends it to the graphics card.
  tex->Apply();
  return tex;
}

DipTable MakeDipTable(gb::SceneObject* parent, gb::Color sauceColor) {
  DipTable t;
  gb::SceneObject* face =
      Prop("Face", parent, {0, 560}, {460, 300}, {0.99f, 0.85f, 0.7f, 1}, true)->gameObject();
  Prop("Mouth", face, {0, -40}, {240, 110}, {0.75f, 0.15f, 0.2f, 1}, true);
  // The marker is a child of `parent`, not of the face, yet falls on the middle of the mouth: 560
  // - 40 = 520. Move the face and this must move with it.
  t.mouth = Marker("EatPos", parent, {0, 520});
  t.bowl = Prop("SauceBowl", parent, {0, -680}, {380, 240}, {0.97f, 0.97f, 0.95f, 1}, true)
               ->gameObject();
  t.sauce = Prop("Sauce", t.bowl, {0, 10}, {300, 170}, gb::Color::white(), true);
  // White art tinted by the image, so the sauce can change colour at run time without a new
  // sprite.
  t.sauce->color = sauceColor;
  return t;
}

// `sauceLayer` is purely an output and whatever it held is overwritten. The bowl is the one drag
// target set here, and the test point is the piece's centre.
gb::Image* EatPiece(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                    gb::Vector2 size, gb::Color color, bool round, const DipTable& table,
                    gb::Image*& sauceLayer) {
  gb::Image* piece = Prop(name, parent, pos, size, gb::Color::white(), round);
  piece->color = color;
  // The sauce covers the lower part of the piece: on one of 200 x 100 it is 160 x 35, centred 20
  // below the middle, spanning -37.5 to -2.5.
  sauceLayer = Prop("Sauce", piece->gameObject(), {0, -size.y * 0.2f},
                    {size.x * 0.8f, size.y * 0.35f}, gb::Color::white(), true);
  DragItem* d = Draggable(piece->gameObject(), "eatDimSum", 1, {table.bowl});
  d->animator =
      States(piece->gameObject(),
             {{"Idle", nullptr},
              {"sauce", Clip("sauce", 0.6f, false,
                             {{0, {1, 1, 1}}, {0.3f, {1.1f, 0.85f, 1}}, {0.6f, {1, 1, 1}}})}});
  return piece;
}

gb::SceneObject* CaptureLayer(gb::SceneObject* mainCamera) {
  // Replaces the main camera's whole mask with every layer except 8, so an earlier restriction on
  // it is lost.
  mainCamera->GetComponent<gb::Camera>()->cullingMask = ~(1 << kCaptureLayer);
  gb::SceneObject* cam2 = gb::SceneObject::Create("CaptureCamera");
  cam2->transform().SetPosition({0, 0, -10});
  auto* camera2 = cam2->AddComponent<gb::Camera>();
  camera2->cullingMask = 1 << kCaptureLayer;
  // Clears to zero alpha, which leaves the picture transparent wherever the dish does not cover
  // it.
  camera2->backgroundColor = {1, 1, 1, 0};
  camera2->depth = -1;
  cam2->SetActive(false);
  gb::SceneObject* layer = gb::SceneObject::Create("CaptureCanvas");
  layer->SetLayer(kCaptureLayer);
  layer->AddComponent<gb::RectTransform>();
  auto* canvas2 = layer->AddComponent<gb::Canvas>();
  canvas2->renderMode = gb::RenderMode::ScreenSpaceCamera;
  canvas2->worldCamera = camera2;
  // With the camera at z -10, a plane distance of 10 puts the canvas at z 0.
  canvas2->planeDistance = 10;
  layer->AddComponent<gb::CanvasScaler>();
  gb::SceneObject* frame = gb::kit::UIRect("SC_ImageRect", layer, {0, 0},
                                           {CaptureImage::kMealWidth, CaptureImage::kMealHeight});
  layer->SetActive(false);
  // Sits on the main camera because its own camera and canvas are inactive until a picture is
  // taken.
  auto* capture = mainCamera->AddComponent<CaptureImage>();
  capture->camera2 = camera2;
  capture->canvas2 = canvas2;
  capture->SC_ImageRect = frame->GetComponent<gb::RectTransform>();
  return frame;
}

// The fill is inset by 8 units on each side, so both dimensions must exceed 16: a 400 x 60 bar
// gets a 384 x 44 fill. It starts empty.
ProgressBar* Bar(gb::SceneObject* parent, gb::Vector2 pos, gb::Vector2 size) {
  gb::SceneObject* bar = Prop("ProgressBar", parent, pos, size, kDark)->gameObject();
  gb::Image* fill = Prop("Fill", bar, {0, 0}, {size.x - 16, size.y - 16}, kGold);
  fill->type = gb::Image::Type::Filled;
  fill->fillMethod = gb::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  auto* pb = bar->AddComponent<ProgressBar>();
  pb->ProgressBarFill = fill;
  return pb;
}

ItemAction* Stove(gb::SceneObject* parent, gb::Vector2 pos) {
  gb::SceneObject* stove =
      Prop("Stove", parent, pos, {760, 150}, {0.25f, 0.25f, 0.28f, 1})->gameObject();
  gb::SceneObject* button = gb::kit::UIRect("ButtonStove", stove, {300, 0}, {110, 110});
  Prop("Off", button, {0, 0}, {110, 110}, {0.55f, 0.55f, 0.58f, 1}, true);
  // Same size and place as "Off" and drawn over it, so toggling this one object is enough to show
  // either look.
  gb::Image* on = Prop("On", button, {0, 0}, {110, 110}, {0.98f, 0.45f, 0.1f, 1}, true);
  on->gameObject()->SetActive(false);
  // The action goes on the button, not the stove body, and starts switched off until the scene
  // opens it.
  return Tappable(button, itemActionType::StoveOn, false);
}

}  // namespace wok::kit
