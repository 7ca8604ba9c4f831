#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/method_arg.h"
#include "engine/core/sequence.h"

namespace gb {

class Component;
class SceneObject;

// One entry of a class's table of named methods: what messages, delayed calls, animation
// events, button bindings and host answers reach.
struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  bool isSequence = false;
  // Plain methods: call it. Sequences: build the coroutine (the caller starts it).
  std::function<void(Component&, const MethodArg&)> invoke;
  std::function<Sequence(Component&, const MethodArg&)> makeSequence;
};

class ClassInfo {
 public:
  ClassInfo(std::string name, const ClassInfo* base) : name_(std::move(name)), base_(base) {}
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  const std::string& name() const { return name_; }
  const ClassInfo* base() const { return base_; }
  // Own methods first, then the base classes'.
  const MethodInfo* FindMethod(std::string_view name) const;
  bool IsA(const ClassInfo& other) const;
  // This class or one of its bases has that name.
  bool IsA(std::string_view className) const;
  void AddMethod(MethodInfo m);
  std::vector<std::string> MethodNames() const;

 private:
  std::string name_;
  const ClassInfo* base_;
  std::vector<MethodInfo> methods_;
  std::unordered_map<std::string, std::size_t> index_;
};

// The component classes met so far, by name (for tools such as the scenario runner). A class
// joins on first use: when its info is first asked for, which making one of its components does.
class ClassRegistry {
 public:
  static void Register(const ClassInfo& info);
  // Null when no class of that name has been used in this process.
  static const ClassInfo* Find(std::string_view name);
  static std::vector<const ClassInfo*> All();
};

namespace detail {
template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, SceneObject*>) return ArgKind::Object;
  else static_assert(sizeof(A) == 0, "named methods take int, float, std::string, bool or SceneObject*");
}
template <class A>
decltype(auto) ArgValue(const MethodArg& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, SceneObject*>) return std::get<Ref<SceneObject>>(a).get();
  else return std::get<D>(a);
}
}  // namespace detail

// Fills a class's method table: `m.Method("CallVideo", &Service_wok::CallVideo);`
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class R>
  void Method(std::string name, R (T::*fn)()) {
    MethodInfo m;
    m.name = std::move(name);
    if constexpr (std::is_same_v<R, Sequence>) {
      m.isSequence = true;
      m.makeSequence = [fn](Component& c, const MethodArg&) { return (static_cast<T&>(c).*fn)(); };
    } else {
      m.invoke = [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); };
    }
    info_.AddMethod(std::move(m));
  }
  template <class R, class A>
  void Method(std::string name, R (T::*fn)(A)) {
    MethodInfo m;
    m.name = std::move(name);
    m.arg = detail::ArgKindOf<A>();
    if constexpr (std::is_same_v<R, Sequence>) {
      static_assert(!std::is_reference_v<A>, "sequence parameters are taken by value");
      m.isSequence = true;
      m.makeSequence = [fn](Component& c, const MethodArg& a) {
        return (static_cast<T&>(c).*fn)(detail::ArgValue<A>(a));
      };
    } else {
      m.invoke = [fn](Component& c, const MethodArg& a) {
        (static_cast<T&>(c).*fn)(detail::ArgValue<A>(a));
      };
    }
    info_.AddMethod(std::move(m));
  }
  // Class-wide functions bound like methods (e.g. a button bound to a static operation).
  template <class R>
  void Method(std::string name, R (*fn)()) {
    MethodInfo m;
    m.name = std::move(name);
    m.invoke = [fn](Component&, const MethodArg&) { fn(); };
    info_.AddMethod(std::move(m));
  }
  template <class R, class A>
  void Method(std::string name, R (*fn)(A)) {
    MethodInfo m;
    m.name = std::move(name);
    m.arg = detail::ArgKindOf<A>();
    m.invoke = [fn](Component&, const MethodArg& a) { fn(detail::ArgValue<A>(a)); };
    info_.AddMethod(std::move(m));
  }

 private:
  ClassInfo& info_;
};

}  // namespace gb

// In the class body: `GB_CLASS(Service_wok, gb::Component)`.
#define GB_CLASS(Type, Base)                                                        \
 public:                                                                            \
  using Super = Base;                                                               \
  static const ::gb::ClassInfo& StaticClass();                                      \
  const ::gb::ClassInfo& GetClass() const override { return StaticClass(); }       \
  std::unique_ptr<::gb::Component> CloneComponent() const override {               \
    if constexpr (std::is_copy_constructible_v<Type>) return std::make_unique<Type>(*this); \
    else return nullptr;                                                            \
  }                                                                                 \
                                                                                    \
 private:

// In the .cpp, inside the class's namespace, followed by the method table body:
//   GB_DEFINE_CLASS(Service_wok) { m.Method("CallVideo", &Service_wok::CallVideo); }
#define GB_DEFINE_CLASS(Type)                                      \
  static void gb_methods_##Type(::gb::ClassBuilder<Type>& m);      \
  const ::gb::ClassInfo& Type::StaticClass() {                     \
    static ::gb::ClassInfo* info = [] {                            \
      auto* i = new ::gb::ClassInfo(#Type, &Super::StaticClass()); \
      ::gb::ClassBuilder<Type> b(*i);                              \
      gb_methods_##Type(b);                                        \
      ::gb::ClassRegistry::Register(*i);                           \
      return i;                                                    \
    }();                                                           \
    return *info;                                                  \
  }                                                                \
  static void gb_methods_##Type([[maybe_unused]] ::gb::ClassBuilder<Type>& m)
