#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/field_info.h"
#include "engine/core/method_arg.h"
#include "engine/core/sequence.h"

namespace gb {

class Component;
class SceneObject;

// One entry of a class's table of named methods: what messages, delayed calls, animation
// events, button bindings and host answers reach.
struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;  // the parameter of a method with at most one
  std::vector<ArgKind> params;  // every parameter, in order
  bool isSequence = false;
  // Plain methods of at most one parameter: call it. Sequences: build the coroutine (the caller
  // starts it).
  std::function<void(Component&, const MethodArg&)> invoke;
  std::function<Sequence(Component&, const MethodArg&)> makeSequence;
  // Methods of several parameters: call it with exactly `params.size()` converted arguments.
  std::function<void(Component&, const MethodArgs&)> invokeArgs;

  // What it takes: "nothing", "int", "int, float, string".
  std::string Signature() const;
};

// The per-frame hooks a class overrides, so that the frame calls only the components that have
// them.
enum FrameHooks : uint8_t {
  kHookFixedUpdate = 1,
  kHookUpdate = 2,
  kHookLateUpdate = 4,
  kAllFrameHooks = 7,
};

class ClassInfo {
 public:
  ClassInfo(std::string name, const ClassInfo* base);
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  const std::string& name() const { return name_; }
  const ClassInfo* base() const { return base_; }
  // Own methods first, then the base classes'.
  const MethodInfo* FindMethod(std::string_view name) const;
  // One look-up into the ancestry, so that type tests cost no walk and no string compare.
  bool IsA(const ClassInfo& other) const {
    return other.depth_ < ancestry_.size() && ancestry_[other.depth_] == &other;
  }
  // This class or one of its bases has that name.
  bool IsA(std::string_view className) const;
  void AddMethod(MethodInfo m);
  std::vector<std::string> MethodNames() const;

  // Registered values, own first, then the base classes'.
  const FieldInfo* FindField(std::string_view name) const;
  void AddField(FieldInfo f);
  std::vector<std::string> FieldNames() const;  // own and the bases'
  // A table of class-wide values only (GB_DEFINE_STATICS): no components of it exist.
  bool staticsOnly = false;

  // The C++ type that declared this class (GB_DEFINE_CLASS) and the frame hooks it overrides.
  // A component of a type derived without a class of its own answers with this info but is of
  // another type: the engine then takes it to have every hook.
  void SetDeclaredType(const std::type_info& type, uint8_t frameHooks) {
    declaredType_ = &type;
    frameHooks_ = frameHooks;
  }
  const std::type_info* declaredType() const { return declaredType_; }
  uint8_t frameHooks() const { return frameHooks_; }

 private:
  friend class ComponentIndex;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::string name_;
  const ClassInfo* base_;
  std::size_t depth_;                       // 0 for Component
  std::vector<const ClassInfo*> ancestry_;  // from Component down to this class
  std::vector<MethodInfo> methods_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
  std::vector<FieldInfo> fields_;
  const std::type_info* declaredType_ = nullptr;
  uint8_t frameHooks_ = kAllFrameHooks;
  // The engine's component index (engine/core/internal/component_index.h): this class's slot,
  // and the slots of the indexed classes among its ancestry as of an index version.
  mutable int indexSlot_ = -1;
  mutable unsigned indexVersion_ = 0;
  mutable std::vector<int> indexedAncestors_;
};

// The component classes by name (for tools such as the scenario runner). A class joins when the
// program starts (every class defined with GB_DEFINE_CLASS or GB_DEFINE_STATICS in a linked
// object file), or at the latest when its info is first asked for.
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
constexpr std::size_t kMaxMethodParams = 4;
template <class... A>
std::vector<ArgKind> ArgKindsOf() {
  return {ArgKindOf<A>()...};
}
}  // namespace detail

// Fills a class's method table: `m.Method("CallVideo", &Service_wok::CallVideo);`
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  using Class = T;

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
    m.params = {m.arg};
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
    m.params = {m.arg};
    m.invoke = [fn](Component&, const MethodArg& a) { fn(detail::ArgValue<A>(a)); };
    info_.AddMethod(std::move(m));
  }
  // Several parameters (up to four) of the kinds above; sequences take at most one.
  template <class R, class A1, class A2, class... A>
  void Method(std::string name, R (T::*fn)(A1, A2, A...)) {
    static_assert(!std::is_same_v<R, Sequence>, "sequences take at most one parameter");
    static_assert(sizeof...(A) + 2 <= detail::kMaxMethodParams, "at most four parameters");
    MethodInfo m;
    m.name = std::move(name);
    m.params = detail::ArgKindsOf<A1, A2, A...>();
    m.invokeArgs = [fn](Component& c, const MethodArgs& args) {
      using Params = std::tuple<A1, A2, A...>;
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        (static_cast<T&>(c).*fn)(detail::ArgValue<std::tuple_element_t<I, Params>>(args[I])...);
      }
      (std::index_sequence_for<A1, A2, A...>{});
    };
    info_.AddMethod(std::move(m));
  }
  template <class R, class A1, class A2, class... A>
  void Method(std::string name, R (*fn)(A1, A2, A...)) {
    static_assert(sizeof...(A) + 2 <= detail::kMaxMethodParams, "at most four parameters");
    MethodInfo m;
    m.name = std::move(name);
    m.params = detail::ArgKindsOf<A1, A2, A...>();
    m.invokeArgs = [fn](Component&, const MethodArgs& args) {
      using Params = std::tuple<A1, A2, A...>;
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        fn(detail::ArgValue<std::tuple_element_t<I, Params>>(args[I])...);
      }
      (std::index_sequence_for<A1, A2, A...>{});
    };
    info_.AddMethod(std::move(m));
  }

  // A registered value, by its own name (use GB_FIELD(name)): a data member, a class-wide
  // member (plain, Static<> or property-like), read as its FieldKind.
  template <class V, class U>
  void Field(std::string name, V U::*member) {
    static_assert(std::is_base_of_v<U, T>, "a member of this class or a base");
    FieldInfo f;
    f.name = std::move(name);
    f.kind = detail::FieldKindOf<V>();
    f.read = [member](const Component* c) {
      return detail::ReadField(static_cast<const T*>(c)->*member);
    };
    info_.AddField(std::move(f));
  }
  template <class V>
  void Field(std::string name, V* classWide) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = detail::FieldKindOf<V>();
    f.isStatic = true;
    f.read = [classWide](const Component*) { return detail::ReadField(*classWide); };
    info_.AddField(std::move(f));
  }

 private:
  ClassInfo& info_;
};

}  // namespace gb

// In the class body: `GB_CLASS(Service_wok, gb::Component)`.
#define GB_CLASS(Type, Base)                                                        \
 public:                                                                            \
  using Super = Base;                                                               \
  using GbClassType = Type;                                                         \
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
// The table lists the named methods and the registered values, one line each:
//   GB_DEFINE_CLASS(GameTimer) {
//     m.Method("StartTimer", &GameTimer::StartTimer);
//     GB_FIELD(TimeLeft);
//   }
#define GB_DEFINE_CLASS(Type)                                                            \
  static void gb_methods_##Type(::gb::ClassBuilder<Type>& m);                            \
  static_assert(std::is_base_of_v<Type::Super, Type>,                                    \
                "GB_CLASS names a base that " #Type " lacks");                           \
  const ::gb::ClassInfo& Type::StaticClass() {                                           \
    static ::gb::ClassInfo* info = [] {                                                  \
      auto* i = new ::gb::ClassInfo(#Type, &Super::StaticClass());                       \
      i->SetDeclaredType(typeid(Type), ::gb::detail::FrameHooksOf<Type>());              \
      ::gb::ClassBuilder<Type> b(*i);                                                    \
      gb_methods_##Type(b);                                                              \
      ::gb::ClassRegistry::Register(*i);                                                 \
      return i;                                                                          \
    }();                                                                                 \
    return *info;                                                                        \
  }                                                                                      \
  [[maybe_unused]] static const bool gb_registered_##Type = (Type::StaticClass(), true); \
  static void gb_methods_##Type([[maybe_unused]] ::gb::ClassBuilder<Type>& m)

// For a class that is no component but holds class-wide values (e.g. GameData), in its .cpp
// inside its namespace: `GB_DEFINE_STATICS(GameData) { GB_FIELD(miniGame); }`.
#define GB_DEFINE_STATICS(Type)                                              \
  static void gb_statics_##Type(::gb::ClassBuilder<Type>& m);                \
  [[maybe_unused]] static const ::gb::ClassInfo* gb_registered_##Type = [] { \
    auto* i = new ::gb::ClassInfo(#Type, nullptr);                           \
    i->staticsOnly = true;                                                   \
    ::gb::ClassBuilder<Type> b(*i);                                          \
    gb_statics_##Type(b);                                                    \
    ::gb::ClassRegistry::Register(*i);                                       \
    return i;                                                                \
  }();                                                                       \
  static void gb_statics_##Type([[maybe_unused]] ::gb::ClassBuilder<Type>& m)

// One registered value in a GB_DEFINE_CLASS / GB_DEFINE_STATICS table, under its own name.
#define GB_FIELD(name) m.Field(#name, &std::remove_reference_t<decltype(m)>::Class::name)
