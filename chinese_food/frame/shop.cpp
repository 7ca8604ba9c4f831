/*
 * Counts star, coin and value texts towards a new total in random steps while the coins sound
 * plays. A call stores the amount in fields, restarts the sound and starts one of three
 * coroutines, which write, wait a twentieth of a second and draw the next step. Callers set
 * StarsToAddStart before a star animation, because it is not a parameter. Awake keeps one instance
 * across scene loads.
 */
#include "chinese_food/frame/shop.h"

#include <cmath>
#include <cstdlib>

#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "engine/ui/text.h"

namespace wok {

GB_DEFINE_CLASS(Shop) {
  GB_FIELD(StarsToAdd);
  GB_FIELD(StarsToAddStart);
  GB_FIELD(StartVal);
  GB_FIELD(ValToAdd);
}

namespace {

struct Bounds {
  int low, high;
};

// A zero bound would let a small total never be reached: every zero bound counts as 1.
Bounds StepBounds(int total, float lowFactor, float highFactor) {
  // A total of 30 with factors 0.175 and 0.22 gives 5.25 and 6.6, so steps of 5 to 6.
  Bounds b{static_cast<int>(std::floor(total * lowFactor)),
           static_cast<int>(std::floor(total * highFactor))};
  if (b.low == 0) b.low = 1;
  if (b.high == 0) b.high = 1;
  // Negative totals arrive reversed: -30 floors to -6 and -7, and the draw needs the smaller bound
  // first.
  if (b.low > b.high) std::swap(b.low, b.high);
  return b;
}

// A whole number between the bounds, both included.
int DrawStep(Bounds b) {
  return gb::Random::Range(b.low, b.high + 1);
}

// Tells whether the next step s would reach or pass the total; the counter then writes the exact
// total instead of overshooting. Absolute values make this work for negative totals, and a total
// of 0 is done at once.
bool Done(int p, int s, int total) {
  return std::abs(p) + std::abs(s) >= std::abs(total);
}

// "12/50" keeps the part after the first "/"; other texts become the value alone.
std::string CounterText(const std::string& old, int value) {
  std::size_t slash = old.find('/');
  if (slash == std::string::npos) return std::to_string(value);
  std::size_t next = old.find('/', slash + 1);
  return std::to_string(value) + "/" +
         old.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
}

}  // namespace

void Shop::Awake() {
  if (Instance.get() && Instance.get() != this) {
    gb::Destroy(gameObject());
  } else {
    Instance = this;
    gb::DontDestroyOnLoad(gameObject());
  }
  // Stands outside the branch, so a duplicate Shop runs it too.
  GameData::Init();
}

void Shop::RestartCoinsSound() {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) {
    // Play_Sound leaves a playing source alone, so without this stop a second animation would not
    // restart the sound.
    s->Stop_Sound(s->Coins);
    s->Play_Sound(s->Coins);
  }
}

void Shop::AnimiranjeDodavanjaZvezdica(int value, gb::Text* txtStars, std::string message) {
  RestartCoinsSound();
  StarsToAdd = value;
  if (txtStars)
    StartCoroutine(SingleTextCounter(txtStars, message));
  else
    StartCoroutine(AllTextsCounter());
}

void Shop::AnimiranjeDodavanjaVrednosti(int value, int val, std::string message) {
  RestartCoinsSound();
  StartVal = value;
  ValToAdd = val;
  if (!txtFields.empty()) StartCoroutine(ValueCounter(message));
}

gb::Sequence Shop::SingleTextCounter(gb::Ref<gb::Text> txtStars, std::string message) {
  const int total = StarsToAdd;
  const Bounds b = StepBounds(total, 0.175f, 0.19f);
  // With s at 0 the first pass shows the start value before any wait.
  int p = 0, s = 0;
  while (!Done(p, s, total)) {
    p += s;
    if (txtStars) txtStars->text = message + std::to_string(StarsToAddStart + p);
    co_await gb::WaitForSeconds{0.05f};
    s = DrawStep(b);
  }
  p = total;
  if (txtStars) txtStars->text = message + std::to_string(StarsToAddStart + p);
}

gb::Sequence Shop::AllTextsCounter() {
  const int total = StarsToAdd;
  const Bounds b = StepBounds(total, 0.175f, 0.22f);
  int p = 0, s = 0;
  while (true) {
    bool done = Done(p, s, total);
    p = done ? total : p + s;
    for (auto& t : txtDispalyStars)
      if (t && !t->text.empty()) t->text = CounterText(t->text, StarsToAddStart + p);
    if (done) co_return;
    co_await gb::WaitForSeconds{0.05f};
    s = DrawStep(b);
  }
}

gb::Sequence Shop::ValueCounter(std::string message) {
  const int total = ValToAdd;
  const Bounds b = StepBounds(total, 0.175f, 0.22f);
  int p = 0, s = 0;
  while (true) {
    bool done = Done(p, s, total);
    p = done ? total : p + s;
    for (auto& t : txtFields)
      if (t) t->text = message + std::to_string(StartVal + p);
    if (done) co_return;
    co_await gb::WaitForSeconds{0.05f};
    s = DrawStep(b);
  }
}

}  // namespace wok
