#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/method_arg.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace gb {

class Component;
class Scene;
class Engine;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The component as a T, or null (component.h): a class-info test for classes declared with
// GB_CLASS, a dynamic_cast for anything else (e.g. an event-handler interface).
template <class T, class C>
T* ComponentCast(C* component);

// A named node of a scene: active flag, tag, layer, transform, children and components.
class SceneObject final : public Object {
 public:
  // Creates an object in the scene being built, or else in the active scene.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  // Active objects only. A name, or a path "A/B/C" matched against the end of an object's path
  // ("/A/B" anchors it at a root).
  static SceneObject* Find(std::string_view nameOrPath);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  SceneObject* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* GetChild(int index) const;  // null when out of range
  SceneObject* FindChild(std::string_view path) const;  // relative path, inactive too
  const std::vector<SceneObject*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const SceneObject* other) const;  // true for itself too
  std::string GetPath() const;                      // "Canvas/PopUps/PopUpMessage"
  Scene* scene() const { return scene_; }

  // Components.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && IsLive(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && IsLive(c.get())) out.push_back(t);
    return out;
  }
  // The same without the vector, for walks over many objects.
  template <class T, class F>
  void ForEachComponent(F f) const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && IsLive(c.get())) f(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // By registered class name (or a base class name).
  Component* GetComponent(std::string_view className) const;
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const;

  // Named messages: synchronous, to every component of this object that has the method.
  // Inactive objects receive nothing. Returns whether some component received it.
  bool SendMessage(std::string_view method, const MethodArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  bool SendMessage(std::string_view method, SendMessageOptions options) {
    return SendMessage(method, MethodArg{}, options);
  }
  // The same for a method of several parameters (each receiver converts them as it takes them).
  bool SendMessageArgs(std::string_view method, const MethodArgs& args,
                       SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // This object, then each parent.
  bool SendMessageUpwards(std::string_view method, const MethodArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // This object and every active descendant.
  bool BroadcastMessage(std::string_view method, const MethodArg& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  explicit SceneObject(std::string name);
  struct CloneTag {};
  SceneObject(const SceneObject& original, CloneTag);
  static bool IsLive(const Component* c);
  void Attach(std::unique_ptr<Component> c);
  bool DeliverMessage(std::string_view method, const MethodArg& arg);
  bool DeliverMessage(std::string_view method, const MethodArgs* args, const MethodArg& arg);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set once the object is placed in a scene
  bool destroyed_ = false;
  Transform transform_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;  // owned by the engine's object store
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  std::size_t storeIndex_ = 0;
  std::size_t rootIndex_ = 0;  // in the scene's roots, while a root
};

}  // namespace gb
