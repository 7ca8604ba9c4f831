/*
 * Names, prints and converts the single argument passed to a method called by name. KindOf turns
 * the active alternative of the variant into an ArgKind, and ConvertArg uses it to decide whether
 * a value fits, borrowing MethodArgToString for string targets.
 */
#include "engine/core/method_arg.h"

#include <charconv>

#include "engine/core/scene_object.h"

namespace gb {

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "nothing";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Bool: return "bool";
    case ArgKind::Object: return "object";
  }
  return "?";
}

// Relies on ArgKind listing its values in the same order as the alternatives of MethodArg; change
// both together.
ArgKind KindOf(const MethodArg& a) { return static_cast<ArgKind>(a.index()); }

std::string MethodArgToString(const MethodArg& a) {
  switch (KindOf(a)) {
    case ArgKind::None: return "";
    case ArgKind::Int: return std::to_string(std::get<int>(a));
    case ArgKind::Float: {
      char buf[32];
      // Gives the shortest text that reads back as the same float. No terminator is written, so
      // r.ptr marks the end.
      auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(a));
      return std::string(buf, r.ptr);
    }
    case ArgKind::String: return std::get<std::string>(a);
    case ArgKind::Bool: return std::get<bool>(a) ? "True" : "False";
    case ArgKind::Object: {
      auto* o = std::get<Ref<SceneObject>>(a).get();
      return o ? o->name() : "null";
    }
  }
  return "";
}

// On failure the result is false and out stays untouched.
bool ConvertArg(const MethodArg& in, ArgKind to, MethodArg& out) {
  ArgKind from = KindOf(in);
  if (from == to) {
    out = in;
    return true;
  }
  if (to == ArgKind::None) {
    out = std::monostate{};
    return true;
  }
  if (from == ArgKind::Int && to == ArgKind::Float) {
    out = static_cast<float>(std::get<int>(in));
    return true;
  }
  // A missing argument is not turned into empty text; that call is refused.
  if (to == ArgKind::String && from != ArgKind::None) {
    out = MethodArgToString(in);
    return true;
  }
  return false;
}

}  // namespace gb
