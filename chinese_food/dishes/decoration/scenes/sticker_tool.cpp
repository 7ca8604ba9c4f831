/*
 * Builds the sticker tool in code: a holder, one inactive template per picture, the gizmo with its
 * three handles, and the Stickers component that receives them all. Templates are set up in the
 * resting state that Decoration expects between drags. Layers tie the parts together, since the
 * gizmo finds stickers and handles by layer when the pointer goes down. The handles then reach the
 * gizmo through button and trigger callbacks.
 */
#include "chinese_food/dishes/decoration/scenes/sticker_tool.h"

#include <string>

#include "chinese_food/data/decoration_art.h"
#include "chinese_food/dishes/decoration/decoration.h"
#include "chinese_food/dishes/decoration/decoration_transform.h"
#include "chinese_food/dishes/decoration/stickers.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace wok::kit {

namespace {

using Shape = DecorationArt::Shape;

std::shared_ptr<gb::Sprite> Art(Shape shape, gb::Color color) {
  return DecorationArt::Picture(shape, 96, color);
}

// A round handle of the gizmo at `corner` of the box (anchors (0..1, 0..1)), on the handles'
// layer; its trigger collider is what a press on it finds.
gb::SceneObject* Handle(const std::string& name, gb::SceneObject* box, gb::Vector2 corner,
                        gb::Color color) {
  gb::SceneObject* h = gb::kit::UIRect(name, box, {0, 0}, {kHandleSide, kHandleSide});
  auto* rt = h->GetComponent<gb::RectTransform>();
  // Both anchors on the same corner with no offset keep the handle there when the box is resized.
  rt->SetAnchors(corner, corner);
  rt->SetAnchoredPosition({0, 0});
  h->AddComponent<gb::Image>()->sprite =
      DecorationArt::Picture(DecorationArt::Shape::Dot, 64, color);
  h->SetLayer(kDecorationTransformLayer);
  auto* c = h->AddComponent<gb::CircleCollider2D>();
  c->radius = kHandleSide / 2;
  c->isTrigger = true;
  return h;
}

}  // namespace

const std::vector<std::shared_ptr<gb::Sprite>>& StickerPictures() {
  // Made on the first call and shared by later ones.
  static const std::vector<std::shared_ptr<gb::Sprite>> pictures = {
      Art(Shape::Star, {0.98f, 0.78f, 0.12f, 1}),  Art(Shape::Heart, {0.9f, 0.2f, 0.35f, 1}),
      Art(Shape::Flower, {0.95f, 0.5f, 0.75f, 1}), Art(Shape::Dot, {0.25f, 0.6f, 0.95f, 1}),
      Art(Shape::Star, {0.35f, 0.8f, 0.4f, 1}),    Art(Shape::Heart, {0.6f, 0.3f, 0.85f, 1})};
  return pictures;
}

StickerTool MakeStickerTool(gb::SceneObject* owner, gb::SceneObject* parent, gb::Vector2 pos,
                            gb::Vector2 size,
                            const std::vector<std::shared_ptr<gb::Sprite>>& pictures) {
  // DecorationTransform::Select looks the layers up by these names, so they must be registered
  // before the first press.
  NameDecorationLayers();
  StickerTool tool;
  tool.holder = gb::kit::UIRect("StickersHolder", parent, pos, size);

  // Templates never wake: they stay inactive under an inactive holder.
  gb::SceneObject* templates = gb::kit::UIRect("StickerTemplates", parent, pos, size);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    gb::Image* img =
        gb::kit::Picture("Sticker" + std::to_string(i + 1), templates, {0, 0},
                         {kStickerSide, kStickerSide}, gb::Color::white(), pictures[i]);
    img->preserveAspect = true;
    gb::SceneObject* s = img->gameObject();
    s->SetLayer(kDecorationLayer);
    s->AddComponent<gb::BoxCollider2D>()->size = {kStickerSide, kStickerSide};
    s->GetComponent<gb::BoxCollider2D>()->isTrigger = true;
    auto* body = s->AddComponent<gb::Rigidbody2D>();
    // No gravity, or the sticker would fall once a drag makes the body dynamic.
    body->gravityScale = 0;
    // Physics must not spin the sticker; its turn comes from the scale handle.
    body->SetFreezeRotation(true);
    // Together with the trigger collider this matches what DeactivateDecoration restores after a
    // drag.
    body->SetIsKinematic(true);
    s->AddComponent<Decoration>();
    s->SetActive(false);
    tool.templates.push_back(s);
  }
  templates->SetActive(false);

  gb::SceneObject* g = gb::kit::UIRect("DecorationTransform", parent, pos, {10, 10});
  // DecorationTransform::Awake looks this group up on the same object, so it is added before that
  // component.
  g->AddComponent<gb::CanvasGroup>();
  // The extra 20 equals the gizmo's default offsetSizeDelta, so the box starts at the size that
  // selecting an unscaled sticker gives it.
  const float side = kStickerSide + 20;
  gb::Image* box = gb::kit::Picture("BoxImage", g, {0, 0}, {side, side}, {1, 1, 1, 0.25f});
  // The box lies over the sticker and must let pointer events through to it, or the sticker could
  // not be dragged.
  box->raycastTarget = false;
  gb::SceneObject* scale =
      Handle("ButtonScale", box->gameObject(), {1, 0}, {0.2f, 0.55f, 0.95f, 1});
  gb::SceneObject* del = Handle("ButtonDelete", box->gameObject(), {0, 1}, {0.9f, 0.2f, 0.2f, 1});
  gb::SceneObject* check = Handle("ButtonCheck", box->gameObject(), {1, 1}, {0.2f, 0.75f, 0.3f, 1});
  auto* gizmo = g->AddComponent<DecorationTransform>();
  gizmo->BoxImage = box;
  gizmo->ButtonScale = &scale->transform();
  gizmo->ButtonDelete = &del->transform();
  // Bound by name: the text must match the method names registered in the DecorationTransform
  // class definition.
  del->AddComponent<gb::Button>()->onClick.AddPersistentListener(g, "ButtonDeleteClicked");
  check->AddComponent<gb::Button>()->onClick.AddPersistentListener(g, "ButtonCheckClicked");
  auto* trigger = scale->AddComponent<gb::EventTrigger>();
  gb::EventTrigger::Entry down;
  down.eventID = gb::EventTriggerType::PointerDown;
  // The two pointer handlers are not registered by name there, so they are bound as member
  // functions.
  down.callback.AddListener(gizmo, &DecorationTransform::ButtonScale_PointerDown);
  gb::EventTrigger::Entry drag;
  drag.eventID = gb::EventTriggerType::Drag;
  drag.callback.AddListener(gizmo, &DecorationTransform::ButtonScale_PointerDrag);
  trigger->triggers.push_back(std::move(down));
  trigger->triggers.push_back(std::move(drag));

  tool.gizmo = gizmo;
  tool.stickers = owner->AddComponent<Stickers>();
  // Hands over the inactive templates in picture order, so an index into StickerPrefabs matches
  // the index into pictures if the list started empty.
  for (gb::SceneObject* t : tool.templates) tool.stickers->StickerPrefabs.push_back(t);
  tool.stickers->StickersHolder = &tool.holder->transform();
  tool.stickers->decorationTransform = gizmo;
  return tool;
}

}  // namespace wok::kit
