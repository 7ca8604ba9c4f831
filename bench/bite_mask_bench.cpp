// One bite and the end test that follows it, on the mask of a 963 x 939 meal picture (300 x 292
// mask pixels), against the same bite done by rewriting the whole mask through GetPixels,
// SetPixels and Apply and counting it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "chinese_food/dishes/shared/bite_mask.h"
#include "engine/render/texture_2d.h"

namespace wok {
namespace {

// A round bite: eaten inside, the soft edge around it, untouched outside (blue channel).
std::shared_ptr<gb::Texture2D> BiteTexture(int size) {
  auto tex = std::make_shared<gb::Texture2D>(size, size);
  float half = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      float d = dx * dx + dy * dy;
      float blue = d < 0.5f ? 0.0f : d < 0.9f ? 0.5f : 1.0f;
      tex->SetPixel(x, y, gb::Color(1, 1, blue, 1));
    }
  tex->Apply();
  return tex;
}

// A mask full of food with the bite spots spread over it, as the eater leaves it before a bite.
BiteMask Mask() {
  BiteMask m;
  m.BiteTex = BiteTexture(m.biteTexSize);
  m.MakeMask(963, 939);
  m.pixelBuffer.assign(m.pixelBuffer.size(), 255);
  m.activePixelsCount = static_cast<int>(m.pixelBuffer.size());
  m.LoadMask();
  m.pL = 0;
  m.pB = 0;
  m.pR = m.maskWidth();
  m.pT = m.maskHeight();
  return m;
}

// Bite centres walking over the mask, so that a bite does not find its spot eaten already.
struct Walk {
  int i = 0;
  void Next(const BiteMask& m, int& a, int& b) {
    a = 40 + (i * 37) % (m.maskWidth() - 80);
    b = 40 + (i * 53) % (m.maskHeight() - 80);
    ++i;
  }
};

void BM_BiteAndTest(benchmark::State& state) {
  BiteMask m = Mask();
  Walk walk;
  for (auto _ : state) {
    int a, b;
    walk.Next(m, a, b);
    m.Bite(a, b);
    int food = m.CountFood();
    benchmark::DoNotOptimize(m.LessThanTwoPercentLeft(food));
  }
}
BENCHMARK(BM_BiteAndTest)->Unit(benchmark::kMicrosecond);

// The reference: the whole mask read, bitten and written back, then counted from its pixels.
void BM_WholeMaskRewrite(benchmark::State& state) {
  BiteMask m = Mask();
  Walk walk;
  std::vector<gb::Color> bite = m.BiteTex->GetPixels();
  int w = m.maskWidth(), h = m.maskHeight(), size = m.biteTexSize;
  for (auto _ : state) {
    int a, b;
    walk.Next(m, a, b);
    std::vector<gb::Color> mask = m.texCopy->GetPixels();
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        int mx = a - m.biteHalfTexSize + x, my = b - m.biteHalfTexSize + y;
        if (mx < 0 || my < 0 || mx >= w || my >= h) continue;
        float& alpha = mask[static_cast<std::size_t>(my) * w + mx].a;
        float blue = bite[static_cast<std::size_t>(y) * size + x].b;
        if (alpha <= 0.05f) continue;
        if (blue < 0.3f)
          alpha = 0;
        else if (blue < 0.8f)
          alpha = 0.4f;
      }
    m.texCopy->SetPixels(mask);
    m.texCopy->Apply();
    int food = 0;
    for (const gb::Color& c : m.texCopy->GetPixels())
      if (c.a * 255 > m.alphaLimit) ++food;
    benchmark::DoNotOptimize(m.LessThanTwoPercentLeft(food));
  }
}
BENCHMARK(BM_WholeMaskRewrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wok

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gb::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_BiteAndTest", "BM_WholeMaskRewrite", " (at most 0.25)");
  benchmark::Shutdown();
  return 0;
}
