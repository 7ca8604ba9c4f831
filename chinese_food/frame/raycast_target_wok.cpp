#include "chinese_food/frame/raycast_target_wok.h"

GB_DEFINE_CLASS(RaycastTarget_wok) {}
