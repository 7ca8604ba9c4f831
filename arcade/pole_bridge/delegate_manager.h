#pragma once

#include "engine/engine.h"

namespace arcade {

// The walker's event hub. The subscriptions are class-wide and outlive the scene; each Call or
// Raise calls its event only when it has a subscriber.
class DelegateManager : public gb::Component {
  GB_CLASS(DelegateManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<DelegateManager>> instance;
  static inline gb::Static<gb::Event<>> moveLayer;
  static inline gb::Static<gb::Event<>> onMoveDone;
  static inline gb::Static<gb::Event<>> onRelive;
  static inline gb::Static<gb::Event<>> onGameOver;
  static inline gb::Static<gb::Event<>> onPlayGame;

  void Awake() override;

  static void CallMoveLayer();
  static void RaiseOnMoveDone();
  static void RaiseOnRelive();
  static void RaiseOnGameOver();
  static void RaiseOnPlayGame();
};

}  // namespace arcade
