/*
 * Brings UI layout up to date and turns pointer input into calls on event handlers and collider
 * callbacks. ProcessInput drives it: layout first, then the collider callbacks, then for each
 * pointer a raycast followed by press, move and drag handling. Each pointer's state lives in
 * pointers_ between steps, which is how a release finds the object that was pressed. UI raycasts
 * walk the same bottom-to-top list that CollectGraphics builds, from its end, and colliders are
 * asked when no graphic is hit.
 */
#include "engine/ui/internal/event_system_module.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/internal/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_camera.h"

namespace gb {

namespace {
constexpr float kDoubleClickTime = 0.3f;

// Collider callbacks of the primary pointer, to every enabled component of the object.
template <class F>
void SendMouse(SceneObject* o, const char* what, F f) {
  // Null, dead and inactive objects are accepted and get nothing, so callers pass their references
  // on unchecked.
  if (!o || !o->alive() || !o->activeInHierarchy()) return;
  Engine* e = Engine::current();
  // The receivers are collected before the first call because a callback may add, remove or
  // disable components. Each one is checked again just before its turn.
  std::vector<Ref<Component>> targets;
  for (int i = 0; i < o->componentCount(); ++i)
    if (Component* c = o->GetComponentAt(i); c && c->alive() && c->enabled()) targets.push_back(c);
  for (auto& r : targets) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    e->Guard(c, what, [&] { f(c); });
  }
}

}  // namespace

EventSystemModule* EventSystemModule::Get() {
  Engine* e = Engine::current();
  return e ? e->GetModule<EventSystemModule>() : nullptr;
}

// Falls back to 10 pixels while there is no current event system.
int EventSystemModule::pixelDragThreshold() const {
  if (EventSystem* es = EventSystem::current()) return es->pixelDragThreshold;
  return 10;
}

bool EventSystemModule::Enabled() const {
  // No event system in the loaded scenes, or an enabled one on an active object.
  Engine* e = Engine::current();
  bool any = false;
  for (Component* c : e->IndexedComponents(EventSystem::StaticClass(), true)) {
    // An event system outside the loaded scenes neither switches pointer events on nor off.
    if (!e->InLoadedScene(c)) continue;
    if (c->isActiveAndEnabled()) return true;
    any = true;
  }
  // Reached when no active system was found: true if there was none at all, false if those present
  // are disabled or inactive.
  return !any;
}

// ---------------------------------------------------------------- layout and graphics

void EventSystemModule::ResolveLayout() {
  Engine* e = Engine::current();
  if (!e) return;
  // The root canvases follow the screen: a change of their size marks what it moves.
  std::vector<Component*> canvases = e->IndexedComponents(Canvas::StaticClass(), false);
  for (Component* c : canvases)
    if (c->alive() && e->InLoadedScene(c)) static_cast<Canvas*>(c)->UpdateRootTransform();
  // Layout groups place their children (a change marks them), outer groups first.
  for (Component* c : e->IndexedInOrder(GridLayoutGroup::StaticClass(), false,
                                        [](Component* g) { return g->enabled(); }))
    if (c->alive()) static_cast<GridLayoutGroup*>(c)->SetLayout();
  std::vector<Ref<RectTransform>> changed;
  // The list is emptied before the loop because the loop itself puts rects back into it. Those
  // wait for the next call.
  changed.swap(changedRects_);
  for (const Ref<RectTransform>& r : changed) {
    RectTransform* rt = r.get();
    // An entry whose flag is already clear has nothing left to resolve.
    if (!rt || !rt->alive() || !rt->changed_) continue;
    if (!rt->gameObject()->activeInHierarchy()) {
      rt->changed_ = false;  // marked again when it is activated
    } else if (!e->InLoadedScene(rt)) {
      changedRects_.push_back(rt);  // placed once its scene is loaded
    } else {
      rt->ResolveSubtree();
    }
  }
}

// Returns enabled graphics with the canvas that sorts them, the bottom one first. Each canvas that
// sorts on its own is walked separately, and nested ones that do not are covered by the walk of
// the canvas above them.
std::vector<EventSystemModule::DrawEntry> EventSystemModule::CollectGraphics() {
  std::vector<DrawEntry> out;
  Engine* e = Engine::current();
  if (!e) return out;
  std::vector<Canvas*> canvases;
  for (Canvas* c : e->FindObjectsOfType<Canvas>()) {  // the component index, not a walk
    if (!c->enabled() || !c->sortsOnItsOwn()) continue;
    bool hidden = false;
    // A disabled canvas anywhere above hides this one too, even though it sorts on its own.
    for (SceneObject* p = c->gameObject()->parent(); p && !hidden; p = p->parent())
      if (Canvas* pc = p->GetComponent<Canvas>(); pc && !pc->enabled()) hidden = true;
    if (!hidden) canvases.push_back(c);
  }
  // Bottom first: camera and world canvases under overlay ones, then by sorting order; equal
  // orders keep the hierarchy order (later on top).
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    bool oa = a->isOverlay(), ob = b->isOverlay();
    if (oa != ob) return !oa;
    return a->sortingOrder < b->sortingOrder;
  });
  std::vector<SceneObject*> stack;
  for (Canvas* canvas : canvases) {
    stack.clear();
    stack.push_back(canvas->gameObject());
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->alive() || !o->activeInHierarchy()) continue;
      // One look at the object's components: its first canvas and its graphics.
      Canvas* nested = nullptr;
      // Graphics are appended before it is known whether a nested canvas excludes them, since the
      // canvas may come later among the components. The old length allows taking them back.
      std::size_t before = out.size();
      o->ForEachComponent<Component>([&](Component* c) {
        if (!nested) nested = ComponentCast<Canvas>(c);
        if (auto* g = ComponentCast<Graphic>(c); g && g->enabled()) out.push_back({g, canvas});
      });
      if (o != canvas->gameObject() && nested && (!nested->enabled() || nested->overrideSorting)) {
        out.resize(before);  // drawn with its own sorting, or not at all
        // Skips the children as well. A nested canvas with its own sorting gets its turn in the
        // outer loop if it qualified there.
        continue;
      }
      const auto& ch = o->children();
      // Pushed in reverse so that the first child is popped first. Parents thus come before their
      // children and earlier siblings before later ones, each with its whole subtree.
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
  }
  return out;
}

// Walks the draw list from the top, and the first graphic that accepts the point wins. Graphics
// below it are not asked.
bool EventSystemModule::RaycastUI(Vector2 screen, RaycastResult& out) {
  auto graphics = CollectGraphics();
  HitTestPoses::Scope keepPoses(hitTestPoses_);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    Camera* cam = it->sortingCanvas->eventCamera();
    if (!g->Raycast(screen, cam)) continue;
    out.Clear();
    out.gameObject = g->gameObject();
    out.isUI = true;
    out.screenPosition = screen;
    out.eventCamera = it->sortingCanvas->rootCanvas()->worldCamera;
    // A canvas that is tested without a camera reports none, even if its root canvas has one set.
    if (!cam) out.eventCamera = nullptr;
    Vector3 world;
    if (RectTransform* rt = g->rectTransform())
      RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screen, cam, world);
    out.worldPosition = world;
    out.worldNormal = g->transform().rotation() * Vector3::back();
    return true;
  }
  return false;
}

bool EventSystemModule::RaycastColliders(Vector2 screen, RaycastResult& out) const {
  out.Clear();
  // A raycaster that has been set replaces the physics queries altogether: its miss is final, and
  // a hit without a valid result counts as a miss.
  if (colliderRaycaster_) return colliderRaycaster_(screen, out) && out.isValid();
  Camera* cam = Camera::main();
  if (!cam) return false;
  RaycastResult flat, solid;
  bool hit2D = RaycastColliders2D(*cam, screen, flat);
  bool hit3D = RaycastColliders3D(*cam, screen, solid);
  // The nearer hit wins, and equal distances go to the 2D one: 3D at 5 and 2D at 5 give the 2D
  // collider.
  if (hit3D && (!hit2D || solid.distance < flat.distance))
    out = solid;
  else if (hit2D)
    out = flat;
  return hit2D || hit3D;
}

bool EventSystemModule::RaycastColliders3D(Camera& camera, Vector2 screen, RaycastResult& out) {
  Camera* cam = &camera;
  Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  RaycastHit hit;
  // The ray reaches as far as the camera's clip depth and meets layers that are in both the
  // default raycast mask and the culling mask.
  if (!Physics::Raycast(ray, hit, cam->farClipPlane - cam->nearClipPlane,
                        Physics::DefaultRaycastLayers & cam->cullingMask))
    return false;
  out.gameObject = hit.collider->gameObject();
  out.worldPosition = hit.point;
  out.worldNormal = hit.normal;
  out.screenPosition = screen;
  out.distance = hit.distance;
  out.eventCamera = cam;
  return true;
}

bool EventSystemModule::RaycastColliders2D(Camera& camera, Vector2 screen, RaycastResult& out) {
  Camera* cam = &camera;
  Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  // An orthographic camera needs no intersection: the x and y of the ray's origin are used as they
  // are.
  Vector3 p = ray.origin;
  if (!cam->orthographic) {
    // 2D colliders are taken to lie in the plane z = 0.
    if (std::fabs(ray.direction.z) < 1e-6f) return false;
    // Distance along the ray to z = 0: from z = -10 with direction z 0.5, t is 20. A negative t
    // means the plane lies behind the camera.
    float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return false;
    p = ray.GetPoint(t);
  }
  auto hits =
      Physics2D::OverlapPointAll({p.x, p.y}, Physics2D::DefaultRaycastLayers & cam->cullingMask);
  if (hits.empty()) return false;
  Collider2D* c = hits.front();
  out.gameObject = c->gameObject();
  // The overlap is tested in the plane z = 0, but the reported point takes the collider's own z.
  // The distance below therefore ranks the hit against 3D ones by the object's real depth.
  out.worldPosition = Vector3(p.x, p.y, c->transform().position().z);
  out.worldNormal = Vector3::back();
  out.screenPosition = screen;
  out.distance = (out.worldPosition - ray.origin).magnitude();
  out.eventCamera = cam;
  return true;
}

// UI wins over colliders whatever their distance. On a miss the result is cleared, so nothing from
// an earlier step remains in it.
bool EventSystemModule::Raycast(Vector2 screen, RaycastResult& out) {
  if (RaycastUI(screen, out)) return true;
  if (RaycastColliders(screen, out)) return true;
  out.Clear();
  return false;
}

// ---------------------------------------------------------------- pointers

void EventSystemModule::ProcessInput() {
  Engine* e = Engine::current();
  if (!e) return;
  // Layout has to come first, as the raycasts below test the rectangles it places.
  ResolveLayout();
  // Runs before the check for an event system, so collider callbacks arrive even while pointer
  // events are switched off.
  ProcessMouseMessages();

  // Pointers released last frame are gone now.
  for (int id : released_) pointers_.erase(id);
  released_.clear();
  if (!Enabled()) {
    // The pointers are dropped without exit or up calls.
    pointers_.clear();
    return;
  }

  const InputState& in = e->input();
  std::vector<const InputState::Pointer*> list;
  // Several pointers are followed only with both settings on; otherwise the primary one alone is
  // handled.
  if (in.simulateTouches && in.multiTouchEnabled) {
    for (auto& p : in.pointers()) list.push_back(&p);
  } else if (auto* p = in.primary()) {
    list.push_back(p);
  }
  std::set<int> seen;
  for (const InputState::Pointer* p : list) {
    // Without simulated touches the pointer is filed under -1, the id that IsPointerOverGameObject
    // gives a fallback.
    int id = in.simulateTouches ? p->id : -1;
    seen.insert(id);
    // A known id keeps its entry, and with it the pressed, dragged and hovered objects of earlier
    // steps.
    auto [it, fresh] = pointers_.try_emplace(id);
    PointerEventData& data = it->second;
    if (fresh) data.pointerId = id;
    data.Reset();
    data.button = PointerEventData::InputButton::Left;
    data.position = p->position;
    data.delta = p->delta;
    Raycast(p->position, data.pointerCurrentRaycast);
    ProcessPointer(data, p->pressedThisFrame, p->releasedThisFrame);
    // A released pointer keeps its data (for IsPointerOverGameObject) until the next step.
    if (p->releasedThisFrame) released_.insert(id);
  }
  // Pointers that vanished without a release (multi-touch switched off): leave what they hover.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (seen.count(it->first) || released_.count(it->first)) {
      ++it;
      continue;
    }
    HandlePointerExitAndEnter(it->second, nullptr);
    it = pointers_.erase(it);
  }
}

// On release, ProcessPress has already ended the drag and left the hovered objects. Running the
// move step after that would enter the object under the pointer again.
void EventSystemModule::ProcessPointer(PointerEventData& data, bool pressed, bool released) {
  ProcessPress(data, pressed, released);
  if (!released) {
    ProcessMove(data);
    ProcessDrag(data);
  }
}

// Press and release are separate checks in this order, so a tap that begins and ends within one
// step still gets down, up and click.
void EventSystemModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    // Places the press where the pointer was before this step's movement: at (105, 50) with delta
    // (5, 0) the press counts from (100, 50).
    data.pressPosition = data.position - data.delta;
    data.delta = {};
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A press elsewhere clears the selection; a selectable selects itself on its down event.
    SceneObject* selectable = nullptr;
    for (SceneObject* o = over; o && !selectable; o = o->parent())
      if (o->GetComponent<Selectable>()) selectable = o;
    // Pressing inside the object that is already selected keeps the selection.
    if (selected_.get() != selectable) selected_ = nullptr;
    // Enter calls come before the down call, so a pressed object has been entered first, also for
    // a finger that was not hovering.
    if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);

    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, data, &IPointerDownHandler::OnPointerDown);
    // If nothing handles the down event, the nearest click handler counts as pressed. An object
    // that handles clicks alone could not be clicked otherwise.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = static_cast<float>(Engine::current()->time().realtime);
    if (newPressed && newPressed == data.lastPress.get() && now - data.clickTime < kDoubleClickTime)
      ++data.clickCount;
    else
      data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    // The drag target is fixed at the press and keeps receiving the drag when the pointer moves
    // off it.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (SceneObject* drag = data.pointerDrag.get())
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
  if (released) {
    // The up call goes to the object that was pressed, wherever the pointer is now.
    if (SceneObject* press = data.pointerPress.get())
      ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again because the up handler may have destroyed the object.
    SceneObject* press = data.pointerPress.get();
    // A click needs the release to lead to the same handler as the press, with no drag in between.
    // Otherwise a running drag is dropped on whatever lies under the pointer, before the dragged
    // object gets its end call.
    if (press && press == clickHandler && data.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(press, data,
                                                   &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // A press that never passed the drag threshold gets no end call, as it had no begin call.
    if (SceneObject* drag = data.pointerDrag.get(); drag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger hovers nothing.
    HandlePointerExitAndEnter(data, nullptr);
  }
}

void EventSystemModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystemModule::ProcessDrag(PointerEventData& data) {
  SceneObject* drag = data.pointerDrag.get();
  // A pointer that rests sends no drag calls, even in the middle of a drag.
  if (!data.IsPointerMoving() || !drag) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold());
    // Compares squares to save the root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag.
    bool start = !data.useDragThreshold ||
                 (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (start) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
      // A press that became a drag is no click, also on an object that handles both.
      data.eligibleForClick = false;
    }
  }
  if (!data.dragging) return;
  // When a drag moves something other than the pressed object, such as a list behind a button, the
  // pressed object gets its up call now. Clearing the reference keeps it from getting another one,
  // or a click, at the release.
  if (SceneObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again, since the begin or up handlers above may have destroyed the dragged object.
  if (SceneObject* d = data.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(d, data, &IDragHandler::OnDrag);
}

// Moves the hover from the old object to the new one; null leaves everything. data.hovered holds
// the entered object and its ancestors, whether or not they have handlers.
void EventSystemModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  // Drop hovered objects that died.
  data.hovered.erase(std::remove_if(data.hovered.begin(), data.hovered.end(),
                                    [](const Ref<SceneObject>& r) { return !r; }),
                     data.hovered.end());
  // Also taken when the entered object has died: its surviving ancestors get their exit here and
  // are entered afresh below.
  if (!newEnter || !data.pointerEnter) {
    // Loops over a copy, so handlers that change the list do not disturb the iteration.
    auto hovered = data.hovered;
    for (auto& h : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data,
                                                  &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == newEnter) return;
  // The deepest common ancestor stays hovered.
  SceneObject* common = nullptr;
  // Climbing from the old object makes the first match the deepest. Moving from one button to its
  // sibling in a panel finds the panel, which then gets neither exit nor enter.
  for (SceneObject* a = data.pointerEnter.get(); a && !common; a = a->parent())
    for (SceneObject* b = newEnter; b; b = b->parent())
      if (a == b) {
        common = a;
        break;
      }
  for (SceneObject* t = data.pointerEnter.get(); t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
    data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), Ref<SceneObject>(t)),
                       data.hovered.end());
  }
  // Changed between the two loops: exit handlers still see the old object here, enter handlers
  // already see the new one.
  data.pointerEnter = newEnter;
  // Enters from the new object upwards and stops below the common ancestor, or goes up to the root
  // if there is none.
  for (SceneObject* t = newEnter; t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(t);
  }
}

// Works from collider hits alone, so a graphic in front does not block these callbacks.
void EventSystemModule::ProcessMouseMessages() {
  Engine* e = Engine::current();
  const InputState::Pointer* p = e->input().primary();
  SceneObject* hit = nullptr;
  RaycastResult r;
  if (p && RaycastColliders(p->position, r)) hit = r.gameObject.get();
  // Without a pointer the hit is null, so the object last under it still gets its exit before the
  // return below.
  if (hit != mouseOver_.get()) {
    SendMouse(mouseOver_.get(), "OnMouseExit", [](Component* c) { c->OnMouseExit(); });
    SendMouse(hit, "OnMouseEnter", [](Component* c) { c->OnMouseEnter(); });
    mouseOver_ = hit;
  }
  if (!p) return;
  if (p->pressedThisFrame) {
    // Remembered until the release: drag and up calls go to this object even after the pointer has
    // left it.
    mouseDown_ = hit;
    SendMouse(hit, "OnMouseDown", [](Component* c) { c->OnMouseDown(); });
  } else if (p->down) {
    SendMouse(mouseDown_.get(), "OnMouseDrag", [](Component* c) { c->OnMouseDrag(); });
  }
  if (p->releasedThisFrame) {
    SceneObject* down = mouseDown_.get();
    SendMouse(down, "OnMouseUp", [](Component* c) { c->OnMouseUp(); });
    // Needs the release over the same object as the press; dragging off it and letting go sends
    // OnMouseUp alone.
    if (down && down == hit)
      SendMouse(down, "OnMouseUpAsButton", [](Component* c) { c->OnMouseUpAsButton(); });
    mouseDown_ = nullptr;
  }
}

// ---------------------------------------------------------------- queries

void EventSystemModule::OnSceneLoaded() {
  pointers_.clear();
  released_.clear();
  mouseDown_ = nullptr;
  mouseOver_ = nullptr;
}

// The result points into pointers_, so it must not be kept beyond the step: entries are erased
// after a release and on scene load.
const PointerEventData* EventSystemModule::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystemModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  // With simulated touches no entry has the id -1, so the primary pointer answers for it, or
  // failing that the first one known.
  if (!data && pointerId == -1) {
    Engine* e = Engine::current();
    if (const InputState::Pointer* p = e ? e->input().primary() : nullptr)
      data = GetPointerData(p->id);
    if (!data && !pointers_.empty()) data = &pointers_.begin()->second;
  }
  // Answers from the raycast of the last processed step. A hit on a collider does not count.
  return data && data->pointerCurrentRaycast.isValid() && data->pointerCurrentRaycast.isUI;
}

// Looks at raw images alone; other graphics give null.
const Texture* EventSystemModule::ShownTexture(SceneObject& object) {
  auto* raw = object.GetComponent<RawImage>();
  return raw ? raw->texture.get() : nullptr;
}

bool EventSystemModule::ScreenPointOf(SceneObject& object, Vector2& out) {
  RectTransform* rt = object.GetComponent<RectTransform>();
  if (!rt) return false;
  Canvas* canvas = object.GetComponentInParent<Canvas>();
  if (!canvas) return false;
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of a rotated
  // rectangle too.
  Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  out = RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), centre);
  return true;
}

}  // namespace gb
