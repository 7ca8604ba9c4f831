#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"

namespace kitchen {

// The quality of one scored action. The value is also a one-based slot: the toast and each
// result row show their child number value - 1.
enum class Quality { Failed = 1, OK = 2, Good = 3, Great = 4, Perfect = 5 };

struct QualityOfPhase {
  Quality quality = Quality::Failed;
  // The label of the mini-game kind that scored it; shown on the result screen, used to merge.
  std::string phaseName;
};

// The record of the current dish run and the scoring scheme; every member is class-wide.
class QualityManager : public gb::Component {
  GB_CLASS(QualityManager, gb::Component)
 public:
  static constexpr float PerfectTolerance = 0.05f;
  static constexpr float GreatTolerance = 0.12f;
  static constexpr float GoodTolerance = 0.18f;
  static constexpr float OKTolerance = 0.24f;
  // In the order the actions were scored; cleared by the restaurant's start and by Make.
  static inline gb::Static<std::vector<QualityOfPhase>> qualities;

  // The mean quality of every record over 5; 0 without records.
  static float FinalQuality();
  // Merges runs of equal labels in place: a running pairwise mean, where a later Failed wins.
  static void NormalizeQualities();
  static void Append(Quality quality, const std::string& phaseName);
};

// The time-left rule: ceil(remaining / timeLimit x 5) in single precision, held to 1 ... 5.
Quality TimeLeftRule(float remaining, float timeLimit);
// The accuracy rule on a distance d, each tolerance inclusive.
Quality AccuracyRule(float d);
// finalQuality x 100 rounded to the nearest whole percent, halves to even.
int PercentOf(float finalQuality);
// 0 to 3 stars for a percent, the highest goal tested first.
int StarsFor(int percent, const StarGoals& goals);

}  // namespace kitchen
