#pragma once

#include "launcher/core/host_bridge_base.h"

namespace launcher {

// The kitchen game's bridge to the host activity, on the main camera of the game's scenes and of
// the start-up loader and both launcher scenes, where the host's answers arrive.
class Service_chef : public HostBridgeBase<Service_chef> {
  GB_CLASS(Service_chef, HostBridgeBase<Service_chef>)
 public:
  // The host's back request: from the game's home to the launcher, out of the app from there.
  void GameExit();

 private:
  friend class HostBridgeBase<Service_chef>;
  void GiveVideoReward(int request);
};

}  // namespace launcher
