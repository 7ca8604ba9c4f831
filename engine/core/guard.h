#pragma once

#include <functional>

namespace gb {

class Component;

// Runs a callback of `component`: an error raised inside it is written to the debug log
// ("Exception in Class.what: message") and ends that callback only. Without a running engine the
// callback runs unguarded.
void RunGuarded(Component* component, const char* what, const std::function<void()>& callback);

}  // namespace gb
