#pragma once

#include "engine/core/component.h"

namespace gb {

// Settings a layout group reads from one of its children. With ignoreLayout set (while the
// component is enabled and its object active) the layout groups leave the child out: it keeps
// its own place and size, and takes no cell.
class LayoutElement : public Component {
  GB_CLASS(LayoutElement, Component)
 public:
  bool ignoreLayout = false;
};

}  // namespace gb
