/*
 * Turns single actions into the score of a dish run. TimeLeftRule and AccuracyRule grade an
 * action, and Append stores the grade with its label in the class-wide list. NormalizeQualities
 * then folds neighbouring records, and FinalQuality averages what the list holds for PercentOf and
 * StarsFor. Folding before averaging changes the score, since a folded run weighs as one record.
 */
#include "kitchen/mini_games/quality_manager.h"

#include <cmath>

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(QualityManager) {
  GB_FIELD(PerfectTolerance);
  GB_FIELD(GreatTolerance);
  GB_FIELD(GoodTolerance);
  GB_FIELD(OKTolerance);
}

float QualityManager::FinalQuality() {
  const auto& records = qualities.get();
  // A screen opened without records (loaded directly) scores 0, not the 0 / 0 of a mean.
  if (records.empty()) return 0;
  float sum = 0;
  for (const QualityOfPhase& q : records) sum += static_cast<float>(static_cast<int>(q.quality));
  // Failed counts as 1, so a run of nothing but failures gives 0.2, not 0.
  return sum / static_cast<float>(records.size()) / 5.0f;
}

void QualityManager::NormalizeQualities() {
  auto& records = qualities.get();
  std::vector<std::size_t> merged;
  // An index of size() means there is no anchor yet, so the first record becomes one.
  std::size_t anchor = records.size();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (anchor < records.size() && records[i].phaseName == records[anchor].phaseName) {
      Quality& q = records[anchor].quality;
      // A plain mean would lift Perfect then Failed to (5 + 1) / 2 = 3.
      if (records[i].quality == Quality::Failed)
        q = Quality::Failed;
      else
        q = static_cast<Quality>((static_cast<int>(q) + static_cast<int>(records[i].quality)) / 2);
      merged.push_back(i);
    } else {
      anchor = i;
    }
  }
  // Erasing from the back keeps the smaller indices still waiting in merged valid.
  for (auto it = merged.rbegin(); it != merged.rend(); ++it)
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(*it));
}

void QualityManager::Append(Quality quality, const std::string& phaseName) {
  qualities->push_back({quality, phaseName});
}

Quality TimeLeftRule(float remaining, float timeLimit) {
  float q = std::ceil(remaining / timeLimit * 5.0f);
  if (!(q >= 1)) return Quality::Failed;  // also NaN
  if (q > 5) return Quality::Perfect;
  return static_cast<Quality>(static_cast<int>(q));
}

Quality AccuracyRule(float d) {
  if (d <= QualityManager::PerfectTolerance) return Quality::Perfect;
  if (d <= QualityManager::GreatTolerance) return Quality::Great;
  if (d <= QualityManager::GoodTolerance) return Quality::Good;
  if (d <= QualityManager::OKTolerance) return Quality::OK;
  return Quality::Failed;
}

int PercentOf(float finalQuality) {
  float percent = finalQuality * 100.0f;
  float below = std::floor(percent);
  float fraction = percent - below;
  // 62.5 stays at the even 62, while 87.5 goes up from the odd 87 to 88.
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0)) below += 1;
  return static_cast<int>(below);
}

int StarsFor(int percent, const StarGoals& goals) {
  if (percent >= goals.goal3Star) return 3;
  if (percent >= goals.goal2Star) return 2;
  if (percent >= goals.goal1Star) return 1;
  return 0;
}

}  // namespace kitchen
