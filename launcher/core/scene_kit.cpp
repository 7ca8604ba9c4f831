/*
 * Builds the common objects of a scene in code and returns a pointer to what the caller is likely
 * to configure next. The UI builders stack: UIObject makes the placed rectangle, Picture adds an
 * image to it and MakeButton adds a button to that picture, while Label puts text on a UIObject of
 * its own. Nothing is remembered between calls.
 */
#include "launcher/core/scene_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace launcher {

using namespace gb;

SceneObject* SceneKit::MainCamera() {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition(Vector3(0, 0, -10));
  camera->AddComponent<Camera>();
  return camera;
}

SceneObject* SceneKit::ScreenCanvas(const std::string& name) {
  SceneObject* canvas = SceneObject::Create(name);
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  return canvas;
}

SceneObject* SceneKit::UIObject(const std::string& name, SceneObject* parent, Vector2 pos,
                                Vector2 size) {
  SceneObject* o = SceneObject::Create(name, parent);
  // The rect transform has to exist before size and position can be set, and Picture and Label
  // rely on it being there when they add their component.
  auto* rect = o->AddComponent<RectTransform>();
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(pos);
  return o;
}

Image* SceneKit::Picture(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                         Color color) {
  SceneObject* o = UIObject(name, parent, pos, size);
  auto* image = o->AddComponent<Image>();
  // The sprite is plain white whatever the picture, so the shade comes from image->color and can
  // be changed later without new art.
  image->sprite = PlaceholderArt::SolidSprite(8, 8, Color::white());
  image->color = color;
  return image;
}

Button* SceneKit::MakeButton(const std::string& name, SceneObject* parent, Vector2 pos,
                             Vector2 size, Color color, SceneObject* target,
                             const std::string& method) {
  Image* image = Picture(name, parent, pos, size, color);
  auto* button = image->gameObject()->AddComponent<Button>();
  // The listener is bound by method name, so renaming that method breaks the button without a
  // compile error. A null target leaves a button with no listener.
  if (target) button->onClick.AddPersistentListener(target, method);
  return button;
}

Text* SceneKit::Label(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                      const std::string& text, int fontSize) {
  SceneObject* o = UIObject(name, parent, pos, size);
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  // Keeps the text out of pointer hits, so a label laid over a button does not take its click.
  label->raycastTarget = false;
  return label;
}

AudioSource* SceneKit::Sound(SceneObject* parent, const std::string& name, float length,
                             bool loop) {
  SceneObject* o = SceneObject::Create(name, parent);
  auto* source = o->AddComponent<AudioSource>();
  source->clip = AudioClip::Create(name, length);
  source->loop = loop;
  // Building a scene must stay silent; the code that holds the source decides when to play it.
  source->playOnAwake = false;
  return source;
}

}  // namespace launcher
