/*
 * Turns field kinds and values into readable text. FieldValueText visits the variant with an
 * overload for each alternative, and numbers go through Number, so they read back exactly.
 */
#include "engine/core/field_info.h"

#include <charconv>

#include "engine/core/parse.h"

namespace gb {

const char* FieldKindName(FieldKind k) {
  switch (k) {
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Bool:
      return "bool";
    case FieldKind::String:
      return "text";
    case FieldKind::Vector2:
      return "vector2";
    case FieldKind::Vector3:
      return "vector3";
    case FieldKind::IntList:
      return "int list";
  }
  return "?";
}

namespace {
// Shortest text that reads back to the same double.
std::string Number(double v) {
  char buf[64];
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
  // the error code needs no check.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
// Floats are not widened to double: 0.1f would then print as 0.10000000149011612.
std::string Number(float v) { return FloatToString(v); }
}  // namespace

std::string FieldValueText(const FieldValue& v) {
  struct {
    std::string operator()(long long i) const { return std::to_string(i); }
    std::string operator()(double d) const { return Number(d); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const {
      std::string out = "\"";
      for (char c : s) {
        // Quotes and backslashes get a backslash, and a line break becomes \n, so the value stays
        // on one line.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
          out += "\\n";
          continue;
        }
        out += c;
      }
      return out + "\"";
    }
    std::string operator()(const Vector2& p) const { return Number(p.x) + "," + Number(p.y); }
    std::string operator()(const Vector3& p) const {
      return Number(p.x) + "," + Number(p.y) + "," + Number(p.z);
    }
    std::string operator()(const std::vector<long long>& l) const {
      std::string out;
      // The separator depends on what is already written: 1, 0, 1 gives "1,0,1" with no comma at
      // either end.
      for (long long i : l) out += (out.empty() ? "" : ",") + std::to_string(i);
      return out.empty() ? "(empty)" : out;
    }
  } text;
  return std::visit(text, v);
}

}  // namespace gb
