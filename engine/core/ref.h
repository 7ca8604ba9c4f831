#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/clone_context.h"
#include "engine/core/object.h"

namespace gb {

// Weak handle to a scene object or component. Reads as empty once the target is destroyed.
// Going through an empty handle raises NullReference (never undefined behaviour).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit, so a pointer can be stored where a handle is held
    if (target) token_ = static_cast<const Object*>(target)->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // Copying inside a clone pass remaps handles that point into the cloned subtree.
  Ref(const Ref& other) : token_(other.token_) { Remap(); }
  Ref& operator=(const Ref& other) {
    token_ = other.token_;
    Remap();
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;
  Ref& operator=(T* target) { return *this = Ref(target); }
  Ref& operator=(std::nullptr_t) {
    token_.reset();
    return *this;
  }

  T* get() const {
    if (!token_ || !token_->target) return nullptr;
    return static_cast<T*>(token_->target);
  }
  T* operator->() const {
    T* p = get();
    if (!p) throw NullReference("The object you are trying to access has been destroyed or was never set");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT: reads like the engine's object references

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  void Remap() {
    if (!token_) return;
    if (auto* ctx = CloneContext::current()) {
      if (auto mapped = ctx->Lookup(token_.get())) token_ = std::move(mapped);
    }
  }
  std::shared_ptr<LifeToken> token_;
};

// Checked access for raw pointers obtained from lookups: raises NullReference when missing.
template <class T>
T* Checked(T* p, const char* what = "object") {
  if (!p) throw NullReference(std::string("Missing ") + what);
  return p;
}

}  // namespace gb
