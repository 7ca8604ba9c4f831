#pragma once

#include <string>

#include "engine/engine.h"

namespace wok {

// The game's pause state (two sources, three events that scene controllers subscribe to) and
// the pacing of interstitial adverts on Home and Next. All of its state is class-wide.
class GlobalVariables_wok : public gb::Component {
  GB_CLASS(GlobalVariables_wok, gb::Component)
 public:
  enum class PauseSource { UI = 0, FakeLoading = 1 };
  using PauseGameAction = gb::Event<>;
  using UIContinueGameAction = gb::Event<>;
  using FLContinueGameAction = gb::Event<>;

  static inline gb::Static<bool> bPauseGame{false};
  static inline gb::Static<bool> bPauseUI{false};
  static inline gb::Static<bool> bPauseFakeLoading{false};
  static inline gb::Static<PauseGameAction> OnPauseGame;
  static inline gb::Static<UIContinueGameAction> OnUIContinueGame;
  static inline gb::Static<FLContinueGameAction> OnFLContinueGame;

  static inline gb::Static<int> homeFireRate{2};
  static inline gb::Static<int> nextFireRate{2};
  static inline gb::Static<int> homeFireCounter{0};
  static inline gb::Static<int> nextFireCounter{0};
  static inline gb::Static<std::string> applicationID;

  void Awake() override;

  static void PauseGame(PauseSource source);
  static void UnpauseGame(PauseSource source);
  static void ClearAllPauseEvents();
  static void ShowHomeNextInterstitial(std::string ID);
  void DisableLog(std::string msg);
};

}  // namespace wok
