#include "engine/ui/layout_element.h"

namespace gb {

GB_DEFINE_CLASS(LayoutElement) {}

}  // namespace gb
