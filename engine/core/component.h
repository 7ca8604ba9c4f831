#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/method_arg.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"

namespace gb {

class Collider2D;
class Collision2D;
class Collider;
class Collision;

// Base of every behaviour. The engine calls the lifecycle hooks; game code overrides them.
// A disabled component gets no Update and no pointer events, but its sequences go on.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  using GbClassType = Component;
  static const ClassInfo& StaticClass();
  virtual const ClassInfo& GetClass() const { return StaticClass(); }
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

  SceneObject* gameObject() const { return object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }
  bool CompareTag(std::string_view t) const { return object_->CompareTag(t); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Around a change of the object's parent (sent to the components of the object that moves).
  virtual void OnBeforeTransformParentChanged() {}
  virtual void OnTransformParentChanged() {}
  // Physics callbacks; they reach a component even while it is disabled.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D* /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D* /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D* /*collision*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(Collision* /*collision*/) {}
  virtual void OnCollisionStay(Collision* /*collision*/) {}
  virtual void OnCollisionExit(Collision* /*collision*/) {}
  // Pointer on this object's collider (through the main camera).
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  // Component lookups on this object.
  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return object_->GetComponents<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return object_->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
  }

  // Timed step sequences. The first segment runs at once, inside the call. An inactive object
  // cannot start one (logged). Sequences die with their object (destroy or deactivate).
  SequenceHandle StartCoroutine(Sequence sequence);
  // By the name of a sequence method in the class's table, so that it can be stopped by name.
  SequenceHandle StartCoroutine(std::string_view methodName, const MethodArg& arg = {});
  void StopCoroutine(std::string_view methodName);
  void StopCoroutine(SequenceHandle handle);
  void StopAllCoroutines();

  // Delayed calls of named methods, in game time. They go on while the object is inactive and
  // end when it is destroyed.
  void Invoke(std::string_view methodName, float delay);
  void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view methodName) const;

  bool SendMessage(std::string_view method, const MethodArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) {
    return object_->SendMessage(method, arg, options);
  }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class SequenceScheduler;
  friend class ComponentIndex;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool pendingStart_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool indexed_ = false;        // in the component index's lists of every component
  bool indexedActive_ = false;  // ... and of those on active objects
  std::size_t liveIndex_ = 0;
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  uint32_t hookSlot_[3] = {kNoSlot, kNoSlot, kNoSlot};  // in the engine's lists by frame hook
  std::vector<uint64_t> sequences_;                     // running sequence ids
};

namespace detail {
// Whether T keeps the base class's empty hook. A name that T overloads or hides cannot be told
// apart: such a hook counts as overridden.
template <class T, class = void>
inline constexpr bool kKeepsFixedUpdate = false;
template <class T>
inline constexpr bool kKeepsFixedUpdate<
    T, std::enable_if_t<std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>>> = true;
template <class T, class = void>
inline constexpr bool kKeepsUpdate = false;
template <class T>
inline constexpr bool
    kKeepsUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>> =
        true;
template <class T, class = void>
inline constexpr bool kKeepsLateUpdate = false;
template <class T>
inline constexpr bool kKeepsLateUpdate<
    T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>> = true;

template <class T>
constexpr uint8_t FrameHooksOf() {
  return (kKeepsFixedUpdate<T> ? 0 : kHookFixedUpdate) | (kKeepsUpdate<T> ? 0 : kHookUpdate) |
         (kKeepsLateUpdate<T> ? 0 : kHookLateUpdate);
}

// T names its own class info (GB_CLASS in T itself, not only in a base).
template <class T, class = void>
inline constexpr bool kOwnClassInfo = false;
template <class T>
inline constexpr bool kOwnClassInfo<T, std::void_t<typename T::GbClassType>> =
    std::is_same_v<typename T::GbClassType, std::remove_cv_t<T>>;
}  // namespace detail

template <class T, class C>
T* ComponentCast(C* component) {
  static_assert(std::is_base_of_v<Component, std::remove_cv_t<C>>);
  if (!component) return nullptr;
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else if constexpr (detail::kOwnClassInfo<T>) {
    // A class without a GB_CLASS of its own answers with its nearest declared base, which is T
    // or below T exactly when the class derives from T.
    bool isT = component->GetClass().IsA(std::remove_cv_t<T>::StaticClass());
    return isT ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace gb
