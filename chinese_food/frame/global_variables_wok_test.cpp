/*
 * Checks the pause flags with their events, and the press counters behind the adverts. The pause
 * cases are a table of steps played in order, after which the final state and the complete list of
 * raised events are compared. The counter tests call the static method directly and read the
 * counters after each press, so no component has to be created.
 */
#include "chinese_food/frame/global_variables_wok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_app.h"

namespace wok {

namespace {

using PS = GlobalVariables_wok::PauseSource;

// One call in a case: PauseGame when `pause` is true, otherwise UnpauseGame.
struct Step {
  bool pause;
  PS source;
};
struct PauseCase {
  const char* name;
  std::vector<Step> steps;
  bool pausedAfter;
  // The events in the order they were raised; an empty list means none may fire.
  std::vector<std::string> events;
};

class PauseSources : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseSources, FlagsAndEvents) {
  gb::testing::TestApp app(nullptr);
  app.Start();
  std::vector<std::string> events;
  // The three handlers write to one list, so the comparison catches a wrong order or a repeated
  // event as well as a missing one.
  GlobalVariables_wok::OnPauseGame->Add([&] { events.push_back("pause"); });
  GlobalVariables_wok::OnUIContinueGame->Add([&] { events.push_back("ui-continue"); });
  GlobalVariables_wok::OnFLContinueGame->Add([&] { events.push_back("fl-continue"); });
  for (const Step& s : GetParam().steps) {
    if (s.pause)
      GlobalVariables_wok::PauseGame(s.source);
    else
      GlobalVariables_wok::UnpauseGame(s.source);
  }
  EXPECT_EQ(GlobalVariables_wok::bPauseGame.get(), GetParam().pausedAfter);
  EXPECT_EQ(events, GetParam().events);
}

// Pausing UI twice and ending it once leaves the game running, because a source is a flag and not
// a count. When both sources pause, only the last one to end raises a continue event, and it is
// that source's own. The cast values 7, 2 and -1 are outside the enum, as a number from a scene
// binding could be.
INSTANTIATE_TEST_SUITE_P(
    Table, PauseSources,
    ::testing::Values(
        PauseCase{"UiTwiceThenOnce",
                  {{true, PS::UI}, {true, PS::UI}, {false, PS::UI}},
                  false,
                  {"pause", "ui-continue"}},
        PauseCase{"BothSourcesUiEndsFirst",
                  {{true, PS::UI}, {true, PS::FakeLoading}, {false, PS::UI}},
                  true,
                  {"pause"}},
        PauseCase{
            "BothSourcesThenFakeLoadingEnds",
            {{true, PS::UI}, {true, PS::FakeLoading}, {false, PS::UI}, {false, PS::FakeLoading}},
            false,
            {"pause", "fl-continue"}},
        PauseCase{"UnknownSourceChangesNoFlag",
                  {{true, static_cast<PS>(7)}, {false, static_cast<PS>(7)}},
                  false,
                  {}},
        // Nothing could lift a pause of a source that sets no flag.
        PauseCase{"UnknownSourcePausesNothing", {{true, static_cast<PS>(2)}}, false, {}},
        PauseCase{"UnknownSourceLeavesAPauseAlone",
                  {{true, PS::UI}, {true, static_cast<PS>(-1)}, {false, PS::UI}},
                  false,
                  {"pause", "ui-continue"}},
        PauseCase{"UnpauseWithoutPauseStillRaisesTheContinueEvent",
                  {{false, PS::UI}},
                  false,
                  {"ui-continue"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PauseSources, SourceFlagsFollowTheirSource) {
  gb::testing::TestApp app(nullptr);
  app.Start();
  // FakeLoading pauses alone first, so a mix-up of the two flags would show before UI joins in.
  GlobalVariables_wok::PauseGame(PS::FakeLoading);
  EXPECT_TRUE(GlobalVariables_wok::bPauseFakeLoading.get());
  EXPECT_FALSE(GlobalVariables_wok::bPauseUI.get());
  GlobalVariables_wok::PauseGame(PS::UI);
  EXPECT_TRUE(GlobalVariables_wok::bPauseUI.get());
  // Clearing the subscribers leaves the flags alone.
  GlobalVariables_wok::ClearAllPauseEvents();
  EXPECT_TRUE(GlobalVariables_wok::bPauseGame.get());
  EXPECT_TRUE(GlobalVariables_wok::OnPauseGame->empty());
}

TEST(Interstitials, EverySecondPressOfAnIdCountsAndOtherIdsOnlyLog) {
  gb::testing::TestApp app(nullptr);
  app.Start();
  // After each call: the "home" counter and the "next" counter (a request resets to 0).
  struct Call {
    const char* id;
    int home, next;
  };
  // The presses are interleaved to show that the counters are independent: the third call brings
  // "home" back to 0 while "next" stays at 1. "Home" and the empty text match neither ID and move
  // no counter.
  const Call calls[] = {{"home", 1, 0}, {"next", 1, 1}, {"home", 0, 1},
                        {"Home", 0, 1}, {"home", 1, 1}, {"next", 1, 0},
                        {"", 1, 0},     {"home", 0, 0}, {"home", 1, 0}};
  for (const Call& c : calls) {
    GlobalVariables_wok::ShowHomeNextInterstitial(c.id);
    EXPECT_EQ(GlobalVariables_wok::homeFireCounter.get(), c.home) << c.id;
    EXPECT_EQ(GlobalVariables_wok::nextFireCounter.get(), c.next) << c.id;
  }
  // The two lines come from "Home", since the match is case-sensitive, and from the empty ID.
  EXPECT_EQ(app.LogCount("Wrong interstitial ID!"), 2);
}

TEST(Interstitials, CountersStartAtZeroWithEveryApp) {
  gb::testing::TestApp app(nullptr);
  app.Start();
  GlobalVariables_wok::ShowHomeNextInterstitial("home");
  // The press before this left the counter at 1, so the 0 read afterwards shows that the restart
  // put the static back to its initial value.
  app.Restart();
  EXPECT_EQ(GlobalVariables_wok::homeFireCounter.get(), 0);
}

}  // namespace

}  // namespace wok
