#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace launcher {

// App-wide values that every game reads, each kept in the preferences store under its own key.
// The class has class-wide members only; the values read like properties:
//   if (GlobalValue::VideoAppear == 1) ...;  GlobalValue::Apple += 100;
//   GlobalValue::UITpyeAppear();
class GlobalValue : public gb::Component {
  GB_CLASS(GlobalValue, gb::Component)
 public:
  // An int value backed by the store (read and write go through the two functions).
  template <int (*Read)(), void (*Write)(int)>
  struct IntValue {
    operator int() const { return Read(); }  // NOLINT: reads like a property
    int operator()() const { return Read(); }
    const IntValue& operator=(int v) const {
      Write(v);
      return *this;
    }
    // Balances such as the apples stop at the ends of the int range instead of wrapping.
    const IntValue& operator+=(int v) const {
      Write(gb::SaturatingAdd(Read(), v));
      return *this;
    }
    const IntValue& operator-=(int v) const {
      Write(gb::SaturatingSubtract(Read(), v));
      return *this;
    }
  };
  template <bool (*Read)(), void (*Write)(bool)>
  struct BoolValue {
    operator bool() const { return Read(); }  // NOLINT: reads like a property
    bool operator()() const { return Read(); }
    const BoolValue& operator=(bool v) const {
      Write(v);
      return *this;
    }
  };

  // Keys.
  static inline const std::string appleKey = "apple";
  static inline const std::string sevenDayValueKey = "sevenDayValue";
  static inline const std::string videoAppearKey = "videoAppear";
  static inline const std::string uiTpyeAppearKey = "uiTpyeAppear";
  static inline const std::string commentAppearKey = "commentAppear";
  static inline const std::string getNoTest_BLKey = "getNoTest_BL";
  static inline const std::string getShowAdsLevelKey = "getShowAdsLevel";

  static int ReadVideoAppear();
  static void WriteVideoAppear(int v);
  static int ReadCommentAppear();
  static void WriteCommentAppear(int v);
  static int ReadUITpyeAppear();
  static void WriteUITpyeAppear(int v);
  static int ReadGetNoTest_BL();
  static void WriteGetNoTest_BL(int v);
  static int ReadGetShowAdsLevel();
  static void WriteGetShowAdsLevel(int v);
  static int ReadApple();
  static void WriteApple(int v);
  // Called after each write of Apple; the arcade box sets it to show the new balance.
  static inline void (*appleWritten)() = nullptr;
  static int ReadSevenDayValue();
  static void WriteSevenDayValue(int v);
  static bool ReadAllSoundPlay();
  static void WriteAllSoundPlay(bool v);

  // 1 = the host offers rewarded videos.
  static constexpr IntValue<&ReadVideoAppear, &WriteVideoAppear> VideoAppear{};
  // 1 = the host offers the rating dialog.
  static constexpr IntValue<&ReadCommentAppear, &WriteCommentAppear> CommentAppear{};
  // Launcher layout: 1 = "MainUI", 2 = "MainUI2".
  static constexpr IntValue<&ReadUITpyeAppear, &WriteUITpyeAppear> UITpyeAppear{};
  static constexpr IntValue<&ReadGetNoTest_BL, &WriteGetNoTest_BL> GetNoTest_BL{};
  static constexpr IntValue<&ReadGetShowAdsLevel, &WriteGetShowAdsLevel> GetShowAdsLevel{};
  // The arcade box's apple balance.
  static constexpr IntValue<&ReadApple, &WriteApple> Apple{};
  static constexpr IntValue<&ReadSevenDayValue, &WriteSevenDayValue> SevenDayValue{};
  // The arcade box's music switch.
  static constexpr BoolValue<&ReadAllSoundPlay, &WriteAllSoundPlay> AllSoundPlay{};

  // Ten flags shared by the bridges and the arcade box (slot 6: the player has rated). Empty
  // until a holder loads it.
  static inline gb::Static<std::vector<int>> TheRecordNumber;
  // Loads `TheRecordNumber` from the store for a holder that wakes. A stored row that does not
  // convert reads as ten zeros, and one of another length is padded or cut to ten, each with a
  // log line, so that the holder's wake goes on.
  static void LoadTheRecordNumber();
  // Sets one slot and stores the whole row (loading it first when no holder did).
  static void SetTheRecordNumberSlot(int slot, int value);

  static inline gb::Static<gb::DateTime> LastChoujiangTime;
  static inline gb::Static<gb::DateTime> LastAutoOpenChoujiangTime;
  static void ReadLastChoujiangTime();
  static void RefreshLastChoujiangTime();
  static void ReadLastAutoOpenChoujiangTime();
  static void RefreshLastAutoOpenChoujiangTime();

  // Local date text "yyyy/MM/dd HH:mm:ss" and its parse (false when the text is no such date).
  static std::string DateText(gb::DateTime t);
  static bool ParseDate(const std::string& text, gb::DateTime& out);
};

}  // namespace launcher
