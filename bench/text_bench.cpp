// Drawing a paragraph of mixed Chinese and Latin text: the first time, when every glyph is
// rasterised, against drawing it again from the font's glyph cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "bench/ratio_reporter.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/utf8.h"

namespace gb {
namespace {

// 200 code points.
const char* const kParagraph =
    "今天的厨房很忙：Chef Li made 12 bowls of noodles, 两盘饺子和一锅汤。"
    "The pizza oven is hot, 顾客们排着队等待。Tap the wok to stir, "
    "然后把菜装盘送给客人。Every dish earns coins; 材料不足的时候要去商店买。"
    "超越了全国0% 的玩家! Keep cooking. 明天见，see you soon, 朋友们";

// An app showing the paragraph in one text on an overlay canvas, drawn by the UI pass.
struct TextApp : BenchApp {
  Text* text = nullptr;
  RenderTexture target{1080, 1920};
  TextApp() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    SceneObject* label = SceneObject::Create("Paragraph", canvas);
    label->AddComponent<RectTransform>()->SetSizeDelta({1000, 600});
    text = label->AddComponent<Text>();
    text->fontSize = 36;
    text->color = Color(0.2f, 0.2f, 0.2f, 1);
    text->text = kParagraph;
    engine->Frame(1.0f / 60);
  }
  // What the text itself does when it is drawn: its lines, its glyphs and its mesh.
  void Prepare() {
    VertexHelper vh;
    text->OnPopulateMesh(vh);
    benchmark::DoNotOptimize(text->mainTexture());
  }
  // The whole draw: the above, then the pixels filled by the UI pass.
  void Draw() {
    Painter painter(target);
    UIRenderer::Draw(nullptr, painter);
  }
  // The same glyphs in another string, so that the text is laid out and drawn anew.
  void Touch() {
    text->text = text->text == kParagraph ? std::string(kParagraph) + " " : kParagraph;
  }
};

// Every glyph rasterised: the font's cache is emptied first.
void BM_TextFirstDraw(benchmark::State& state) {
  TextApp app;
  for (auto _ : state) {
    FontLibrary::Default().ClearCache();
    app.Touch();
    app.Prepare();
  }
}
BENCHMARK(BM_TextFirstDraw)->Unit(benchmark::kMicrosecond);

// The next frame of the unchanged text.
void BM_TextDrawnAgain(benchmark::State& state) {
  TextApp app;
  app.Prepare();
  for (auto _ : state) app.Prepare();
}
BENCHMARK(BM_TextDrawnAgain)->Unit(benchmark::kMicrosecond);

// A changed string of the same glyphs: laid out and drawn again, nothing rasterised.
void BM_TextRelaidFromCachedGlyphs(benchmark::State& state) {
  TextApp app;
  app.Prepare();
  for (auto _ : state) {
    app.Touch();
    app.Prepare();
  }
}
BENCHMARK(BM_TextRelaidFromCachedGlyphs)->Unit(benchmark::kMicrosecond);

// The first draw and the next frame with the pixels filled too: the same fill both times.
void BM_TextFrameFirstDraw(benchmark::State& state) {
  TextApp app;
  for (auto _ : state) {
    FontLibrary::Default().ClearCache();
    app.Touch();
    app.Draw();
  }
}
BENCHMARK(BM_TextFrameFirstDraw)->Unit(benchmark::kMicrosecond);

void BM_TextFrameDrawnAgain(benchmark::State& state) {
  TextApp app;
  app.Draw();
  for (auto _ : state) app.Draw();
}
BENCHMARK(BM_TextFrameDrawnAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (gb::DecodeUtf8(gb::kParagraph).size() != 200) {
    std::fprintf(stderr, "the paragraph must be 200 code points\n");
    return 1;
  }
  gb::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_TextDrawnAgain", "BM_TextFirstDraw", " (at most 0.1)");
  reporter.PrintRatio("BM_TextRelaidFromCachedGlyphs", "BM_TextFirstDraw", " (at most 0.1)");
  reporter.PrintRatio("BM_TextFrameDrawnAgain", "BM_TextFrameFirstDraw",
                      " (the pixel fill is the same in both)");
  benchmark::Shutdown();
  return 0;
}
