#include "engine/render/render_texture.h"

#include <algorithm>
#include <mutex>

namespace gb {

namespace {
struct PoolEntry {
  std::shared_ptr<RenderTexture> texture;
  bool inUse;
};
// Temporaries of the current app run (emptied when a fresh app starts).
Static<std::vector<PoolEntry>> pool;
constexpr int kMaxFree = 8;

// The pixel memory of large targets that went away, for the next ones: each app run makes its
// own screen-sized buffer, and fresh memory of that size is slow to fault in.
constexpr std::size_t kSparePixels = std::size_t{1} << 20;
constexpr std::size_t kMaxSpares = 2;
struct Spares {
  std::mutex mutex;
  std::vector<std::vector<Color32>> list;
};
Spares& SharedSpares() {
  static Spares* spares = new Spares;  // never destroyed: targets may go away at exit
  return *spares;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(width, height), depth(depth) {
  std::size_t n = static_cast<std::size_t>(this->width()) * this->height();
  if (n >= kSparePixels) {
    Spares& spares = SharedSpares();
    std::lock_guard<std::mutex> lock(spares.mutex);
    for (auto it = spares.list.begin(); it != spares.list.end(); ++it) {
      if (it->capacity() < n) continue;
      pixels_ = std::move(*it);
      spares.list.erase(it);
      break;
    }
  }
  pixels_.assign(n, Color32{});
}

RenderTexture::~RenderTexture() {
  if (pixels_.capacity() < kSparePixels) return;
  Spares& spares = SharedSpares();
  std::lock_guard<std::mutex> lock(spares.mutex);
  if (spares.list.size() < kMaxSpares) spares.list.push_back(std::move(pixels_));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
  for (auto& e : pool.get()) {
    if (!e.inUse && e.texture->width() == width && e.texture->height() == height) {
      e.inUse = true;
      e.texture->depth = depth;
      return e.texture;
    }
  }
  auto t = std::make_shared<RenderTexture>(width, height, depth);
  t->name = "TempBuffer";
  pool->push_back({t, true});
  return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  auto& list = pool.get();
  for (auto& e : list)
    if (e.texture == texture) e.inUse = false;
  // Keep a few free ones for reuse; drop the oldest beyond that.
  int freeCount = 0;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (!it->inUse) ++freeCount;
  for (auto it = list.begin(); it != list.end() && freeCount > kMaxFree;) {
    if (!it->inUse) {
      it = list.erase(it);
      --freeCount;
    } else {
      ++it;
    }
  }
}

int RenderTexture::pooledCount() {
  return static_cast<int>(
      std::count_if(pool->begin(), pool->end(), [](const PoolEntry& e) { return !e.inUse; }));
}

Color32 RenderTexture::GetPixel32(int x, int y) const {
  if (pixels_.empty()) return {};
  x = std::clamp(x, 0, width() - 1);
  y = std::clamp(y, 0, height() - 1);
  return pixels_[static_cast<std::size_t>(y) * width() + x];
}

void RenderTexture::Clear(Color color) {
  std::fill(pixels_.begin(), pixels_.end(), static_cast<Color32>(color));
  Updated();
}

}  // namespace gb
