/*
 * Compares whole pieces between "#" marks, so "ham" is not found in "#hamster". An empty name is
 * refused first, since the leading "#" yields an empty piece that would match it.
 */
#include "pizza/frame/unlock_list.h"

#include <string_view>

namespace pizza {

bool UnlockListHas(const std::string& list, const std::string& name) {
  if (name.empty()) return false;
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t mark = rest.find('#');
    const std::string_view piece = rest.substr(0, mark);
    if (piece == name) return true;
    if (mark == std::string_view::npos) break;
    rest.remove_prefix(mark + 1);
  }
  return false;
}

}  // namespace pizza
