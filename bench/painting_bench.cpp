// Painting: the fills against OpenCV's flood fill on the same pictures, whole stroke frames on the
// sample paint screen against one 4 MiB copy, undo and redo against the same drawing called
// directly, and the pizza copy's sauce strokes and snapshot undo against the cooking copy's on the
// same picture. Every ratio is measured in this run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/internal/engine.h"
#include "engine/engine.h"
#include "engine/render/texture_2d.h"
#include "painting/bitmap_brushes_tools.h"
#include "painting/canvas_core.h"
#include "painting/daub_canvas.h"
#include "painting/daub_canvas_wok.h"
#include "painting/flood_fill_tools.h"
#include "painting/paint_demo_controller_wok.h"
#include "painting/paint_undo_manager.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/scenes/painting_scenes.h"
#include "painting/vector_brushes_tools.h"

#if GAMEBOX_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace DaubCanvas {
namespace {

constexpr int kSide = 1024;

// A canvas on no object, for the fills.
struct FillCanvas : CanvasCore {
  FillCanvas() {
    texWidth = texHeight = kSide;
    paintColor = {0, 0, 255, 255};
  }
};

void Put(std::vector<uint8_t>& p, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  std::size_t i = (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * kSide) * 4;
  p[i] = r;
  p[i + 1] = g;
  p[i + 2] = b;
  p[i + 3] = 255;
}

// White with a black ring of radii 392..400 around the centre.
std::vector<uint8_t> Ring() {
  std::vector<uint8_t> p(static_cast<std::size_t>(kSide) * kSide * 4, 255);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      double d = std::hypot(x - 511.5, y - 511.5);
      if (d >= 392 && d <= 400) Put(p, x, y, 0, 0, 0);
    }
  }
  return p;
}

// Walls every 16 rows, open at alternate ends: one path winding through the whole picture.
std::vector<uint8_t> Serpentine() {
  std::vector<uint8_t> p(static_cast<std::size_t>(kSide) * kSide * 4, 255);
  for (int row = 1; row * 16 < kSide; ++row) {
    int y = row * 16;
    bool gapRight = row % 2 == 1;
    for (int x = 0; x < kSide; ++x) {
      bool gap = gapRight ? x >= kSide - 16 : x < 16;
      if (!gap) Put(p, x, y, 0, 0, 0);
    }
  }
  return p;
}

// The ring with every channel moved by a seeded -40 .. 40.
std::vector<uint8_t> NoisyRing() {
  std::vector<uint8_t> p = Ring();
  std::mt19937 rng(16);
  std::uniform_int_distribution<int> noise(-40, 40);
  for (std::size_t i = 0; i < p.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      p[i + c] = static_cast<uint8_t>(std::clamp(p[i + c] + noise(rng), 0, 255));
  return p;
}

const std::vector<uint8_t>& Picture(int which) {
  static const std::vector<uint8_t> pictures[3] = {Ring(), Serpentine(), NoisyRing()};
  return pictures[which];
}

void BM_FloodFill(benchmark::State& state) {
  FillCanvas c;
  const std::vector<uint8_t>& picture = Picture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    c.pixels = picture;
    state.ResumeTiming();
    FloodFillTools::FloodFill(10, 10, c);
  }
}
BENCHMARK(BM_FloodFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FloodFillWithTreshold(benchmark::State& state) {
  FillCanvas c;
  c.paintThreshold = 128;
  for (auto _ : state) {
    state.PauseTiming();
    c.pixels = Picture(2);
    state.ResumeTiming();
    FloodFillTools::FloodFillWithTreshold(10, 10, c);  // its fresh visited array included
  }
}
BENCHMARK(BM_FloodFillWithTreshold)->Unit(benchmark::kMillisecond);

void BM_LockAreaFillWithThresholdMaskOnly(benchmark::State& state) {
  FillCanvas c;
  c.paintThreshold = 128;
  c.pixels = Picture(0);
  c.maskPixels = Picture(2);
  for (auto _ : state) FloodFillTools::LockAreaFillWithThresholdMaskOnly(10, 10, c);
}
BENCHMARK(BM_LockAreaFillWithThresholdMaskOnly)->Unit(benchmark::kMillisecond);

#if GAMEBOX_HAVE_OPENCV
// The same picture as three channels, filled from the same seed, 4-connected.
cv::Mat ThreeChannels(const std::vector<uint8_t>& rgba) {
  cv::Mat m(kSide, kSide, CV_8UC3);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const uint8_t* s =
          &rgba[(static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * kSide) * 4];
      m.at<cv::Vec3b>(y, x) = cv::Vec3b(s[0], s[1], s[2]);
    }
  return m;
}

void BM_CvFloodFill(benchmark::State& state) {
  const cv::Mat source = ThreeChannels(Picture(static_cast<int>(state.range(0))));
  cv::Mat image;
  for (auto _ : state) {
    state.PauseTiming();
    source.copyTo(image);
    state.ResumeTiming();
    cv::floodFill(image, cv::Point(10, 10), cv::Scalar(0, 0, 255), nullptr, cv::Scalar(),
                  cv::Scalar(), 4);
  }
}
BENCHMARK(BM_CvFloodFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CvFloodFillFixedRange(benchmark::State& state) {
  const cv::Mat source = ThreeChannels(Picture(2));
  cv::Mat image;
  for (auto _ : state) {
    state.PauseTiming();
    source.copyTo(image);
    state.ResumeTiming();
    cv::floodFill(image, cv::Point(10, 10), cv::Scalar(0, 0, 255), nullptr,
                  cv::Scalar(128, 128, 128), cv::Scalar(128, 128, 128),
                  4 | cv::FLOODFILL_FIXED_RANGE);
  }
}
BENCHMARK(BM_CvFloodFillFixedRange)->Unit(benchmark::kMillisecond);

void BM_CvFloodFillMaskOnly(benchmark::State& state) {
  cv::Mat image = ThreeChannels(Picture(2));
  cv::Mat mask(kSide + 2, kSide + 2, CV_8UC1);
  for (auto _ : state) {
    state.PauseTiming();
    mask.setTo(0);
    state.ResumeTiming();
    cv::floodFill(image, mask, cv::Point(10, 10), cv::Scalar(), nullptr, cv::Scalar(128, 128, 128),
                  cv::Scalar(128, 128, 128),
                  4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (1 << 8));
  }
}
BENCHMARK(BM_CvFloodFillMaskOnly)->Unit(benchmark::kMillisecond);
#endif

// The sample paint screen in an engine of its own.
struct DemoEngine {
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::Engine> engine;
  DaubCanvas_wok* canvas = nullptr;
  PaintUndoManager_wok* undo = nullptr;
  PaintDemoController_wok* demo = nullptr;
  DemoEngine() {
    scenes.Register("PaintDemo_wok", 0, &BuildPaintDemoWok);
    gb::EngineConfig cfg;
    cfg.scenes = &scenes;
    engine = std::make_unique<gb::Engine>(cfg);
    engine->StartApp();
    Frame();
    Frame();
    canvas = engine->Find("PaintCanvas")->GetComponent<DaubCanvas_wok>();
    undo = engine->Find("PaintCanvas")->GetComponent<PaintUndoManager_wok>();
    demo = engine->Find("PaintDemo")->GetComponent<PaintDemoController_wok>();
    gb::Debug::SetLogEnabled(false);
  }
  void Frame() { engine->Frame(1.0f / 60); }
  static gb::Vector2 Screen(float x, float y) {
    return {kDemoCanvasLeft + x + 0.5f, kDemoCanvasBottom + y + 0.5f};
  }
  void Down(float x, float y) {
    engine->input().PointerDown(Screen(x, y));
    Frame();
  }
  void Move(float x, float y) {
    engine->input().PointerMove(Screen(x, y));
    Frame();
  }
  void Up(float x, float y) {
    engine->input().PointerUp(Screen(x, y));
    Frame();
  }
  void Stroke(std::initializer_list<gb::Vector2> texels) {
    auto p = texels.begin();
    Down(p->x, p->y);
    for (++p; p != texels.end(); ++p) Move(p->x, p->y);
    Up((texels.end() - 1)->x, (texels.end() - 1)->y);
  }
};

std::map<std::string, std::vector<double>> p99Milliseconds;

// One finger held down and moved 40 texels a frame back and forth across the picture: each
// frame stamps, joins the two positions and uploads the picture.
void StrokeFrames(benchmark::State& state, DemoEngine& d, const char* name) {
  std::vector<double> frames;
  int x = 100, dir = 40;
  d.Down(static_cast<float>(x), 500);
  for (auto _ : state) {
    x += dir;
    if (x > 920 || x < 100) {
      dir = -dir;
      x += 2 * dir;
    }
    d.engine->input().PointerMove(DemoEngine::Screen(static_cast<float>(x), 500));
    auto t0 = std::chrono::steady_clock::now();
    d.Frame();
    auto t1 = std::chrono::steady_clock::now();
    double s = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(s);
    frames.push_back(s * 1000);
  }
  d.Up(static_cast<float>(x), 500);
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    double p99 = frames[static_cast<std::size_t>(0.99 * (frames.size() - 1))];
    state.counters["p99_ms"] = p99;
    p99Milliseconds[name].push_back(p99);
  }
}

// A 64 x 64 brush of soft alpha, blended by its alpha, inside a lock area.
void BM_StrokeFrameAlphaBrushInLockArea(benchmark::State& state) {
  DemoEngine d;
  auto brush = std::make_shared<gb::Texture2D>(64, 64);
  std::vector<gb::Color32> texels(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      double r = std::hypot(x - 31.5, y - 31.5) / 32;
      texels[x + y * 64] = {255, 255, 255, static_cast<uint8_t>(r < 1 ? 255 * (1 - r) : 0)};
    }
  brush->SetPixels32(texels);
  brush->Apply();
  d.canvas->drawMode = DrawMode::CustomBrush;
  d.canvas->SetBitmapBrush(brush, BrushProperties::Default, true, true, gb::Color::blue(), false,
                           true, nullptr);
  d.canvas->useLockArea = true;
  StrokeFrames(state, d, "BM_StrokeFrameAlphaBrushInLockArea");
}
BENCHMARK(BM_StrokeFrameAlphaBrushInLockArea)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Pattern discs of radius 16.
void BM_StrokeFramePatternDiscs(benchmark::State& state) {
  DemoEngine d;
  auto pattern = std::make_shared<gb::Texture2D>(64, 64);
  pattern->SetPixels32(std::vector<gb::Color32>(64 * 64, {255, 128, 0, 255}));
  pattern->Apply();
  d.canvas->SetVectorBrush(VectorBrush::Circle, 16, 16, gb::Color::gray(), pattern, false, true,
                           false, false);
  StrokeFrames(state, d, "BM_StrokeFramePatternDiscs");
}
BENCHMARK(BM_StrokeFramePatternDiscs)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same frames with drawing switched off: what the engine's frame costs without the painting.
void BM_StrokeFrameNotPainting(benchmark::State& state) {
  DemoEngine d;
  d.canvas->drawEnabled = false;
  StrokeFrames(state, d, "BM_StrokeFrameNotPainting");
}
BENCHMARK(BM_StrokeFrameNotPainting)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Copy4MiB(benchmark::State& state) {
  std::vector<uint8_t> a(4u << 20, 1), b(4u << 20, 2);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Copy4MiB)->Unit(benchmark::kMicrosecond);

// A history of 100 steps: bitmap strokes, vector strokes, fills and lines in turn.
struct History : DemoEngine {
  History() {
    for (int k = 0; k < 25; ++k) {
      float y = 40.0f + 36.0f * static_cast<float>(k);
      demo->SetUpBitmapBrushType1();
      Stroke({{100, y}, {110, y}, {120, y}, {130, y}});
      demo->SetUpVectorBrushType();
      Stroke({{300, y}, {310, y}, {320, y}});
      demo->SetUppFlooodFillBrush();
      canvas->paintColor = k % 2 ? gb::Color32(0, 0, 255, 255) : gb::Color32(0, 200, 0, 255);
      Stroke({{500, 500}});
      demo->DrawLine2();
      Stroke({{700, y}, {720, y}, {740, y}, {760, y}});
    }
  }
};

// What the replay of one step draws, called straight on the tools.
void DrawDirectly(CanvasCore& c, const UStep& s) {
  s.SetPropertiesFromStep(c);
  auto each = [&s](auto draw) {
    for (gb::Vector2 t : s.drawCoordinates) draw(static_cast<int>(t.x), static_cast<int>(t.y));
  };
  switch (s.type) {
    case BitmapStroke:
      c.ReadCurrentCustomBrush();
      each([&c](int x, int y) { BitmapBrushesTools::DrawCustomBrush2(x, y, c); });
      break;
    case VectorStroke:
      each([&c](int x, int y) { VectorBrushesTools::DrawRectangle(x, y, c); });
      break;
    case FloodFillStep:
      each([&c](int x, int y) { FloodFillTools::FloodFill(x, y, c); });
      break;
    case LineStroke: {
      const std::vector<gb::Vector2>& p = s.drawCoordinates;
      if (p.empty()) break;
      VectorBrushesTools::DrawCircle(static_cast<int>(p[0].x), static_cast<int>(p[0].y), c);
      for (std::size_t i = 1; i < p.size(); ++i) {
        BitmapBrushesTools::DrawLineBrush(p[i - 1], p[i], 2 * c.brushSize, false, {}, c);
        VectorBrushesTools::DrawCircle(static_cast<int>(p[i].x), static_cast<int>(p[i].y), c);
      }
      break;
    }
    default:
      break;
  }
}

void BM_UndoOf100Steps(benchmark::State& state) {
  History h;
  for (auto _ : state) {
    h.undo->UndoLastStep();
    state.PauseTiming();
    h.undo->RedoLastStep();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoOf100Steps)->Unit(benchmark::kMillisecond);

void BM_Undo100StepsDirectly(benchmark::State& state) {
  History h;
  CanvasCore& c = *h.canvas;
  for (auto _ : state) {
    c.CopyUndoPixels(c.pixels);
    for (int i = 0; i + 1 < h.undo->stepCount(); ++i) DrawDirectly(c, *h.undo->steps->at(i));
    c.UploadPixels();
  }
}
BENCHMARK(BM_Undo100StepsDirectly)->Unit(benchmark::kMillisecond);

void BM_RedoOfTheLastStep(benchmark::State& state) {
  History h;
  for (auto _ : state) {
    state.PauseTiming();
    h.undo->UndoLastStep();
    state.ResumeTiming();
    h.undo->RedoLastStep();
  }
}
BENCHMARK(BM_RedoOfTheLastStep)->Unit(benchmark::kMicrosecond);

// After the same undo as above: the redone step drawn straight, and one upload.
void BM_RedoDirectly(benchmark::State& state) {
  History h;
  CanvasCore& c = *h.canvas;
  for (auto _ : state) {
    state.PauseTiming();
    h.undo->UndoLastStep();
    std::shared_ptr<UStep> last = h.undo->redoSteps->back();
    h.undo->redoSteps->pop_back();
    h.undo->steps->push_back(last);
    state.ResumeTiming();
    DrawDirectly(c, *last);
    c.UploadPixels();
  }
}
BENCHMARK(BM_RedoDirectly)->Unit(benchmark::kMicrosecond);

// The sauce picture: the pizza step paints a 256 x 256 shape picture shown 720 x 720 on the
// screen, with the sauce brush (pattern discs of radius 16). `Canvas` and `Undo` are the pizza
// copy or the cooking copy; everything else is the same. The data folder holds the pizza copy's
// snapshots.
template <class Canvas, class Undo>
struct SauceEngine {
  static constexpr int kPicture = 256;
  static constexpr float kLeft = 180, kBottom = 600, kShown = 720;
  gb::SceneRegistry scenes;
  std::filesystem::path dataDir;
  std::unique_ptr<gb::Engine> engine;
  Canvas* canvas = nullptr;
  Undo* undo = nullptr;

  SauceEngine() {
    scenes.Register("Sauce", 0, [] {
      ScreenCamera();
      gb::SceneObject* o = CanvasObject("CanvasMachine", kLeft, kBottom, kShown, "Canvas");
      o->AddComponent<Canvas>()->paintLayerMask = ~0;
      o->AddComponent<Undo>();
    });
    dataDir = std::filesystem::temp_directory_path() /
              ("gamebox_sauce_bench_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dataDir);
    gb::EngineConfig cfg;
    cfg.scenes = &scenes;
    cfg.dataDir = dataDir.string();
    engine = std::make_unique<gb::Engine>(cfg);
    engine->StartApp();
    Frame();
    gb::Debug::SetLogEnabled(false);
    canvas = engine->Find("CanvasMachine")->GetComponent<Canvas>();
    undo = engine->Find("CanvasMachine")->GetComponent<Undo>();
    auto picture = std::make_shared<gb::Texture2D>(kPicture, kPicture);
    picture->SetPixels32(std::vector<gb::Color32>(kPicture * kPicture, {255, 255, 255, 255}));
    picture->Apply();
    // The set-up of the sauce step: picture, initialisation, picture again, then the brush.
    canvas->SetDrawingTexture(picture);
    canvas->InitializeEverything();
    canvas->SetDrawingTexture(picture);
    auto pattern = std::make_shared<gb::Texture2D>(32, 32);
    pattern->SetPixels32(std::vector<gb::Color32>(32 * 32, {200, 40, 25, 255}));
    pattern->Apply();
    canvas->SetVectorBrush(VectorBrush::Circle, 16, 16, gb::Color::gray(), pattern, false, false,
                           false, false);
    canvas->customBrushWidth = canvas->customBrushHeight = 32;
    canvas->drawEnabled = true;
    Frame();
  }
  ~SauceEngine() {
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
  void Frame() { engine->Frame(1.0f / 60); }
  static gb::Vector2 Screen(float x, float y) {
    const float scale = kShown / kPicture;
    return {kLeft + (x + 0.5f) * scale, kBottom + (y + 0.5f) * scale};
  }
  // Stroke k: a finger down on the left, eight moves of 24 texels to the right (each one joined
  // to the last), up: ten frames.
  void Stroke(int k) {
    const float y = 20.0f + 9.0f * static_cast<float>(k % 24);
    float x = 30;
    engine->input().PointerDown(Screen(x, y));
    Frame();
    for (int m = 0; m < 8; ++m) {
      x += 24;
      engine->input().PointerMove(Screen(x, y));
      Frame();
    }
    engine->input().PointerUp(Screen(x, y));
    Frame();
  }
};

using SauceOnPizzaCopy = SauceEngine<::DaubCanvas::DaubCanvas, PaintUndoManager>;
using SauceOnCookingCopy = SauceEngine<DaubCanvas_wok, PaintUndoManager_wok>;

// A finger held on the sauce picture and moved 24 texels a frame back and forth along a row:
// each frame joins the two positions with the brush and uploads the picture. Timed frame by
// frame.
template <class Sauce>
void SauceStrokeFrames(benchmark::State& state) {
  Sauce sauce;
  float x = 30, dir = 24;
  sauce.engine->input().PointerDown(Sauce::Screen(x, 128));
  sauce.Frame();
  for (auto _ : state) {
    x += dir;
    if (x > 226 || x < 30) {
      dir = -dir;
      x += 2 * dir;
    }
    sauce.engine->input().PointerMove(Sauce::Screen(x, 128));
    auto t0 = std::chrono::steady_clock::now();
    sauce.Frame();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  sauce.engine->input().PointerUp(Sauce::Screen(x, 128));
  sauce.Frame();
}
void BM_SauceStrokeFramePizzaCopy(benchmark::State& state) {
  SauceStrokeFrames<SauceOnPizzaCopy>(state);
}
void BM_SauceStrokeFrameCookingCopy(benchmark::State& state) {
  SauceStrokeFrames<SauceOnCookingCopy>(state);
}
BENCHMARK(BM_SauceStrokeFramePizzaCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SauceStrokeFrameCookingCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Whole strokes of ten frames, the committing one included: there the pizza copy signals the
// sauce and writes a snapshot of the picture every tenth stroke. The history is cleared, untimed,
// every 99 strokes, so that the snapshot files stay few.
template <class Sauce>
void SauceStrokes(benchmark::State& state) {
  Sauce sauce;
  int k = 0;
  for (auto _ : state) {
    sauce.Stroke(k++);
    if (sauce.undo->stepCount() >= 99) {
      state.PauseTiming();
      sauce.undo->ClearSteps();
      state.ResumeTiming();
    }
  }
}
void BM_SauceWholeStrokePizzaCopy(benchmark::State& state) {
  SauceStrokes<SauceOnPizzaCopy>(state);
}
void BM_SauceWholeStrokeCookingCopy(benchmark::State& state) {
  SauceStrokes<SauceOnCookingCopy>(state);
}
BENCHMARK(BM_SauceWholeStrokePizzaCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SauceWholeStrokeCookingCopy)->Unit(benchmark::kMicrosecond);

// Undo after 99 strokes (the pizza copy starts from its ninth snapshot and draws eight strokes
// again, the cooking copy draws 98); the step is redone, untimed, between two undos.
template <class Sauce>
void SauceUndo(benchmark::State& state) {
  Sauce sauce;
  for (int k = 0; k < 99; ++k) sauce.Stroke(k);
  if (sauce.undo->stepCount() != 99) {
    state.SkipWithError("the strokes did not all become steps");
    return;
  }
  for (auto _ : state) {
    sauce.undo->UndoLastStep();
    state.PauseTiming();
    sauce.undo->RedoLastStep();
    state.ResumeTiming();
  }
}
void BM_SauceUndoAfter99PizzaCopy(benchmark::State& state) {
  SauceUndo<SauceOnPizzaCopy>(state);
}
void BM_SauceUndoAfter99CookingCopy(benchmark::State& state) {
  SauceUndo<SauceOnCookingCopy>(state);
}
BENCHMARK(BM_SauceUndoAfter99PizzaCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SauceUndoAfter99CookingCopy)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration for the ratios: the median of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      std::string name = run.benchmark_name();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        name = name.substr(0, name.size() - std::string("_median").size());
      }
      nanoseconds[name] = run.GetAdjustedRealTime() *
                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
};

// The median of the p99s of a benchmark's repetitions.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace
}  // namespace DaubCanvas

int main(int argc, char** argv) {
  // Three repetitions unless asked otherwise: the ratios take the medians, steadier on a busy
  // machine.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=3";
  bool given = false;
  for (int i = 1; i < argc; ++i)
    given = given || std::string(argv[i]).starts_with("--benchmark_repetitions");
  if (!given) args.push_back(repetitions.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  DaubCanvas::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ns = reporter.nanoseconds;
  auto ratio = [&ns](const std::string& ours, const std::string& reference, const char* limit) {
    double a = ns[ours], b = ns[reference];
    if (a > 0 && b > 0)
      std::printf("%s / %s = %.3f (at most %s)\n", ours.c_str(), reference.c_str(), a / b, limit);
  };
#if GAMEBOX_HAVE_OPENCV
  ratio("BM_FloodFill/0", "BM_CvFloodFill/0", "1.0; the ring");
  ratio("BM_FloodFill/1", "BM_CvFloodFill/1", "1.0; the serpentine");
  ratio("BM_FloodFillWithTreshold", "BM_CvFloodFillFixedRange", "1.0");
  ratio("BM_LockAreaFillWithThresholdMaskOnly", "BM_CvFloodFillMaskOnly", "1.0");
#else
  std::printf(
      "the fills' reference (OpenCV's cv::floodFill, Debian libopencv-imgproc-dev) is "
      "missing: no fill ratios\n");
#endif
  for (const auto& [name, runs] : DaubCanvas::p99Milliseconds)
    std::printf(
        "%s: p99 %.3f ms%s; one 4 MiB copy %.3f ms\n", name.c_str(), DaubCanvas::Median(runs),
        name == "BM_StrokeFrameNotPainting" ? "" : " (at most 1 ms)", ns["BM_Copy4MiB"] / 1e6);
  ratio("BM_UndoOf100Steps", "BM_Undo100StepsDirectly", "1.2");
  ratio("BM_RedoOfTheLastStep", "BM_RedoDirectly", "1.2");
  ratio("BM_SauceStrokeFramePizzaCopy/manual_time", "BM_SauceStrokeFrameCookingCopy/manual_time",
        "1.1");
  double whole = ns["BM_SauceWholeStrokeCookingCopy"];
  if (whole > 0)
    std::printf(
        "BM_SauceWholeStrokePizzaCopy / BM_SauceWholeStrokeCookingCopy = %.3f (no limit: a "
        "snapshot every tenth stroke)\n",
        ns["BM_SauceWholeStrokePizzaCopy"] / whole);
  ratio("BM_SauceUndoAfter99PizzaCopy", "BM_SauceUndoAfter99CookingCopy", "0.2, i.e. 5x faster");
  benchmark::Shutdown();
  return 0;
}
