#pragma once

#include "launcher/core/host_bridge_base.h"

namespace arcade {
class Player;
}

namespace launcher {

// The arcade box's bridge to the host activity, on the object "Main Camera" of every box scene,
// where the host's answers arrive. It delivers the box's rewards itself.
class Service_hop : public HostBridgeBase<Service_hop> {
  GB_CLASS(Service_hop, HostBridgeBase<Service_hop>)
 public:
  // The box has no vibration request.
  static constexpr bool kPhoneShake = false;

  // Cached when the scene starts: the hop game's controller and the home panels of the
  // pole-bridge walker, the snake game and the stacking game.
  gb::Ref<arcade::Player> player;
  gb::Ref<gb::SceneObject> Home;
  gb::Ref<gb::SceneObject> MainMenu;
  gb::Ref<gb::SceneObject> MainMenuGui;

  void Start() override;

  // The host's back request: from a game's home to the box menu, from the menu out of the box.
  void GameExit();

 private:
  friend class HostBridgeBase<Service_hop>;
  void GiveVideoReward(int request);
  void GiveCommentReward(int request);
};

}  // namespace launcher
