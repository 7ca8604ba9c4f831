#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace wok {

class DragItem;

// One row of the snap scripts: which animation types it takes, whether it needs the item's
// animator, the script that runs after the common start, and where the item ends.
struct DragSnapRow {
  int number;
  std::vector<std::string> types;  // empty: matched by `matches`
  bool (*matches)(const std::string& type);
  bool needsAnimator;
  gb::Sequence (*script)(DragItem* item, gb::Transform* target);
  const char* itemEnds;
};

// Maps a drag item's animationType to its snap script. Rows are tried in order; a row that
// needs the animator does not match an item without one.
class DragSnapTable {
 public:
  DragSnapTable() = delete;

  static const std::vector<DragSnapRow>& Rows();
  // Null when no row matches (the item then only gets the common start).
  static const DragSnapRow* Find(const std::string& animationType, bool hasAnimator);
  // The two types that skip the common start.
  static bool SkipsCommonStart(const std::string& animationType);
};

}  // namespace wok
