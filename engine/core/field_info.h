#pragma once

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/static_value.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

class Component;

// What a registered field reads as. Ints cover every integer type and enums, floats float and
// double, lists the int arrays and vectors (and a Color32 its four bytes, "255,0,0,255"); a date
// reads as its "yyyy-MM-dd HH:mm:ss" text and a list of texts as its items joined with ",".
enum class FieldKind { Int, Float, Bool, String, Vector2, Vector3, IntList };
using FieldValue =
    std::variant<long long, double, bool, std::string, Vector2, Vector3, std::vector<long long>>;

const char* FieldKindName(FieldKind k);
// "12", "0.5", "true", "\"text\"", "1,2", "1,2,3", "1,0,1".
std::string FieldValueText(const FieldValue& v);

// One value in a class's table that tools (the scenario runner's `expect field`) read by name.
struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool isStatic = false;  // class-wide: read without a component
  // `component` is null for class-wide values.
  std::function<FieldValue(const Component* component)> read;
};

namespace detail {

template <class T>
struct IsStatic : std::false_type {};
template <class T>
struct IsStatic<Static<T>> : std::true_type {};

template <class T>
struct IsTextList : std::false_type {};
template <class A>
struct IsTextList<std::vector<std::string, A>> : std::true_type {};

template <class T>
struct IsIntList : std::false_type {};
template <class T, class A>
struct IsIntList<std::vector<T, A>>
    : std::bool_constant<(std::is_integral_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>> {};
template <class T, std::size_t N>
struct IsIntList<std::array<T, N>>
    : std::bool_constant<(std::is_integral_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>> {};

// The kind a C++ value reads as: Static<T> reads as T, a property-like value (callable with
// nothing, such as GlobalValue::Apple) as what the call returns.
template <class V>
constexpr FieldKind FieldKindOf() {
  using D = std::remove_cvref_t<V>;
  if constexpr (IsStatic<D>::value)
    return FieldKindOf<decltype(std::declval<const D&>().get())>();
  else if constexpr (std::is_same_v<D, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
    return FieldKind::Int;
  else if constexpr (std::is_floating_point_v<D>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, DateTime> ||
                     IsTextList<D>::value)
    return FieldKind::String;
  else if constexpr (std::is_same_v<D, Vector2>)
    return FieldKind::Vector2;
  else if constexpr (std::is_same_v<D, Vector3>)
    return FieldKind::Vector3;
  else if constexpr (IsIntList<D>::value || std::is_same_v<D, Color32>)
    return FieldKind::IntList;
  else if constexpr (std::is_invocable_v<const D&>)
    return FieldKindOf<std::invoke_result_t<const D&>>();
  else
    static_assert(sizeof(V) == 0,
                  "a registered field is an integer, enum, float, double, bool, std::string, "
                  "DateTime, Vector2, Vector3, a list of ints or texts, a Color32, a Static<> of "
                  "one, or a "
                  "property-like value");
}

template <class V>
FieldValue ReadField(const V& v) {
  using D = std::remove_cvref_t<V>;
  if constexpr (IsStatic<D>::value)
    return ReadField(v.get());
  else if constexpr (std::is_same_v<D, bool>)
    return v;
  else if constexpr (std::is_enum_v<D>)
    return static_cast<long long>(v);
  else if constexpr (std::is_integral_v<D>)
    return static_cast<long long>(v);
  else if constexpr (std::is_floating_point_v<D>)
    return static_cast<double>(v);
  else if constexpr (std::is_same_v<D, std::string>)
    return v;
  else if constexpr (std::is_same_v<D, DateTime>)
    return v.ToString("yyyy-MM-dd HH:mm:ss");
  else if constexpr (IsTextList<D>::value) {
    std::string joined;
    for (std::size_t i = 0; i < v.size(); ++i) joined += (i ? "," : "") + v[i];
    return joined;
  } else if constexpr (std::is_same_v<D, Vector2> || std::is_same_v<D, Vector3>)
    return FieldValue(v);
  else if constexpr (std::is_same_v<D, Color32>)
    return std::vector<long long>{v.r, v.g, v.b, v.a};
  else if constexpr (IsIntList<D>::value) {
    std::vector<long long> out;
    for (const auto& e : v) out.push_back(static_cast<long long>(e));
    return out;
  } else {
    return ReadField(v());
  }
}

}  // namespace detail

}  // namespace gb
