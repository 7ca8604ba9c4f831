#pragma once

#include "launcher/core/host_bridge_base.h"

namespace launcher {

// The Chinese-food game's bridge to the host activity, on the main camera of the game's scenes,
// where the host's answers arrive.
class Service_wok : public HostBridgeBase<Service_wok> {
  GB_CLASS(Service_wok, HostBridgeBase<Service_wok>)
 public:
  // The host's back request: from the game's home to the launcher.
  void GameExit();

 private:
  friend class HostBridgeBase<Service_wok>;
  void GiveVideoReward(int request);
};

}  // namespace launcher
