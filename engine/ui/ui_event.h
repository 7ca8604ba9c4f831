#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_event_base.h"

namespace gb {

// A UI event list: persistent listeners bound in scene data (by method name), then run-time
// listeners added by code. Invoking runs a snapshot of the listeners present at the call, in
// that order, even those removed by a listener during the call. A run-time listener tied to a
// scene object or component is skipped once its owner is destroyed.
template <class... Args>
class UIEvent : public UIEventBase {
 public:
  UIEvent() = default;
  // A copy (a cloned object's event) keeps the scene-data bindings only, as run-time listeners
  // belong to the code that added them.
  UIEvent(const UIEvent& other) : UIEventBase(other) {}
  UIEvent& operator=(const UIEvent& other) {
    UIEventBase::operator=(other);
    runtime_.clear();
    return *this;
  }
  UIEvent(UIEvent&&) noexcept = default;
  UIEvent& operator=(UIEvent&&) noexcept = default;

  ListenerId AddListener(std::function<void(Args...)> fn) {
    return Push(nullptr, {}, std::move(fn), nullptr);
  }
  template <class T>
  ListenerId AddListener(T* owner, void (T::*method)(Args...)) {
    std::shared_ptr<LifeToken> life;
    if constexpr (std::is_base_of_v<Object, T>) life = owner->lifeToken();
    return Push(
        owner, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); },
        std::move(life));
  }
  void RemoveListener(ListenerId id) {
    for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
      if (it->id == id) {
        runtime_.erase(it);
        return;
      }
  }
  template <class T>
  void RemoveListener(T* owner, void (T::*method)(Args...)) {
    auto key = KeyOf(method);
    for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
      if (it->owner == owner && it->key == key) {
        runtime_.erase(it);
        return;
      }
  }
  // Run-time listeners only: scene-data bindings stay.
  void RemoveAllListeners() { runtime_.clear(); }
  int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

  void Invoke(Args... args) const {
    auto persistent = persistent_;
    auto runtime = runtime_;
    MethodArg eventArg = ToArg(args...);
    for (auto& p : persistent) InvokePersistent(p, eventArg);
    for (auto& r : runtime) {
      if (r.tied && (!r.life || !r.life->target)) continue;
      r.fn(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    const void* owner;
    std::string key;
    std::function<void(Args...)> fn;
    std::shared_ptr<LifeToken> life;
    bool tied;
  };
  template <class M>
  static std::string KeyOf(M method) {
    std::string k(sizeof(M), '\0');
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }
  ListenerId Push(const void* owner, std::string key, std::function<void(Args...)> fn,
                  std::shared_ptr<LifeToken> life) {
    bool tied = static_cast<bool>(life);
    runtime_.push_back(
        Listener{++nextId_, owner, std::move(key), std::move(fn), std::move(life), tied});
    return nextId_;
  }
  static MethodArg ToArg() { return {}; }
  template <class A>
  static MethodArg ToArg(const A& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string>)
      return MethodArg{a};
    else
      return {};
  }
  template <class A, class B, class... R>
  static MethodArg ToArg(const A&, const B&, const R&...) {
    return {};
  }

  std::vector<Listener> runtime_;
  ListenerId nextId_ = 0;
};

}  // namespace gb
