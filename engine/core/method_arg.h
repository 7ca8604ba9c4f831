#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace gb {

class SceneObject;

// The one argument a named method can take: nothing, an int, a float, a string, a bool or a
// scene object.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool, Ref<SceneObject>>;
// The arguments of a named method of several parameters.
using MethodArgs = std::vector<MethodArg>;

enum class ArgKind { None, Int, Float, String, Bool, Object };

const char* ArgKindName(ArgKind k);
ArgKind KindOf(const MethodArg& a);
std::string MethodArgToString(const MethodArg& a);

// Converts an argument to the kind a method takes. Ints widen to floats and any value turns
// into its text for string methods; everything else does not convert.
bool ConvertArg(const MethodArg& in, ArgKind to, MethodArg& out);

}  // namespace gb
