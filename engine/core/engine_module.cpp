/*
 * Collects module factories as they register and returns a sorted copy; modules of equal order
 * keep their registration order.
 */
#include "engine/core/engine_module.h"

#include <algorithm>

namespace gb {

namespace {
// Built on first use, so registration during static initialization finds a constructed list.
std::vector<EngineModuleRegistry::Entry>& entries() {
  static std::vector<EngineModuleRegistry::Entry> list;
  return list;
}
}  // namespace

void EngineModuleRegistry::Register(int order, Factory make) { entries().push_back({order, make}); }

std::vector<EngineModuleRegistry::Entry> EngineModuleRegistry::All() {
  auto all = entries();
  std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.order < b.order; });
  return all;
}

}  // namespace gb
