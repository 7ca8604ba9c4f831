#pragma once

#include "launcher/core/host_bridge_base.h"

namespace launcher {

// The pizza game's bridge to the host activity, on the main camera of the game's scenes,
// where the host's answers arrive.
class Service_crust : public HostBridgeBase<Service_crust> {
  GB_CLASS(Service_crust, HostBridgeBase<Service_crust>)
 public:
  // The host's back request: from the game's home to the launcher.
  void GameExit();

 private:
  friend class HostBridgeBase<Service_crust>;
  void GiveVideoReward(int request);
};

}  // namespace launcher
