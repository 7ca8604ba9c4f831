#pragma once

#include <string>

namespace launcher {

// What an advert network hands its event handlers besides the sender.
struct AdEventArgs {
  std::string message;
};

}  // namespace launcher
