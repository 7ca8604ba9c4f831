/*
 * Keeps one process-wide list of drawing callbacks, sorted as they are added, and calls them in
 * turn for a camera or the screen.
 */
#include "engine/render/render_pass_registry.h"

#include <algorithm>

namespace gb {

namespace {
struct Entry {
  int id;
  int order;
  RenderPassRegistry::Pass pass;
};
std::vector<Entry>& entries() {
  static std::vector<Entry> list;  // kept sorted by order, then insertion
  return list;
}
int nextId = 0;
}  // namespace

int RenderPassRegistry::Add(int order, Pass pass) {
  auto& list = entries();
  // upper_bound lands after equal orders: a new 5 in 1, 5, 9 goes just before the 9.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const Entry& e) { return o < e.order; });
  int id = ++nextId;
  list.insert(at, Entry{id, order, std::move(pass)});
  return id;
}

void RenderPassRegistry::Remove(int id) {
  std::erase_if(entries(), [id](const Entry& e) { return e.id == id; });
}

void RenderPassRegistry::Run(Camera* camera, Painter& painter) {
  // A snapshot: a pass may add or remove passes.
  std::vector<Entry> snapshot = entries();
  // A pass removed during this loop is still called; one added waits for the next Run.
  for (auto& e : snapshot)
    if (e.pass) e.pass(camera, painter);
}

int RenderPassRegistry::count() {
  return static_cast<int>(entries().size());
}

}  // namespace gb
