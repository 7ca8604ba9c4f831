#pragma once

#include "engine/core/event.h"

namespace gb {

// Progress of an asynchronous scene load: 0 at the request, 0.9 once the scene is ready to
// switch (one frame later), 1 and done when the new scene is active. A load of a scene that is
// not in the build stays at 0 and never completes.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  Event<> completed;
};

}  // namespace gb
