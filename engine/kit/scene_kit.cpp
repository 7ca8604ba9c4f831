/*
 * Builds common scene objects in code: camera, canvas, UI elements and sounds. The UI builders
 * stack: UIRect makes the placed object, Picture and Label add a graphic to it, and MakeButton
 * adds a button to a Picture. Several return the added component rather than the object, so
 * callers can go on setting it up and reach the object through gameObject().
 */
#include "engine/kit/scene_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace gb::kit {

SceneObject* MainCamera() {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  // Moved back along z, off the plane z = 0. The camera has no parent, so this is also its local
  // position.
  camera->transform().SetPosition(Vector3(0, 0, -10));
  camera->AddComponent<Camera>();
  return camera;
}

SceneObject* ScreenCanvas(const std::string& name) {
  SceneObject* canvas = SceneObject::Create(name);
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  return canvas;
}

SceneObject* UIRect(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size) {
  SceneObject* o = SceneObject::Create(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  // Size and position are set on the rect after the object has its parent.
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  return o;
}

SceneObject* StretchedRect(const std::string& name, SceneObject* parent) {
  SceneObject* o = SceneObject::Create(name, parent);
  // Takes no position or size, unlike UIRect, because the rect is stretched instead.
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

Image* Picture(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size, Color color,
               std::shared_ptr<Sprite> sprite) {
  auto* image = UIRect(name, parent, pos, size)->AddComponent<Image>();
  // The sprite pointer arrives by value and is moved on, so the caller's own pointer is untouched.
  image->sprite = std::move(sprite);
  image->color = color;
  return image;
}

Text* Label(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
            const std::string& text, int fontSize) {
  auto* label = UIRect(name, parent, pos, size)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  // Keeps the text from being a pointer target, so a label laid over a button does not take its
  // clicks.
  label->raycastTarget = false;
  return label;
}

Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                   Color color, SceneObject* target, const std::string& method, MethodArg arg,
                   std::shared_ptr<Sprite> sprite) {
  Image* image = Picture(name, parent, pos, size, color, std::move(sprite));
  auto* button = image->gameObject()->AddComponent<Button>();
  // Image and button sit on the same object, and the button uses that image as its graphic.
  button->targetGraphic = image;
  // The method is given by name, so the compiler cannot catch a misspelling. With a null target no
  // listener is added, and method and arg go unused.
  if (target) button->onClick.AddPersistentListener(target, method, std::move(arg));
  return button;
}

AudioSource* Sound(const std::string& name, SceneObject* parent, float length, bool loop) {
  SceneObject* o = SceneObject::Create(name, parent);
  auto* source = o->AddComponent<AudioSource>();
  // The clip is created from a name and a length and shares its name with the object.
  source->clip = AudioClip::Create(name, length);
  source->loop = loop;
  // Stays silent when the scene starts; code has to play it.
  source->playOnAwake = false;
  return source;
}

}  // namespace gb::kit
