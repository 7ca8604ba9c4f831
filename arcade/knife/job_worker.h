#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace arcade {

// Hooks that the scene controllers call; nothing in the knife game assigns them.
class JobWorker : public gb::Component {
  GB_CLASS(JobWorker, gb::Component)
 public:
  static inline gb::Static<gb::Ref<JobWorker>> instance;

  std::function<void(std::string)> onEnterScene;
  std::function<void()> onLink2Store;
  std::function<void()> onDailyGiftReceived;
  std::function<void()> onShowBanner;
  std::function<void()> onCloseBanner;
  std::function<void()> onShowFixedBanner;
  std::function<void()> onShowInterstitial;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace arcade
