// The engine: one frame, in the documented order.
#include "engine/core/internal/engine.h"

namespace gb {

// Advances the engine by one frame: clocks, host answers, a pending scene load, queued Starts,
// fixed steps, input, Update, animation, LateUpdate and finally the destroys. Hooks run from
// shared component lists that are walked by index, because a hook may add or destroy components
// meanwhile. A destroyed component leaves a null slot instead of shifting its neighbours, and
// Frame squeezes those slots out once the destroys are done. The per-hook lists are numbered 0 for
// FixedUpdate, 1 for Update and 2 for LateUpdate.
template <class Hook>
void Engine::RunHook(int list, const char* what, Hook hook) {
  // Components made during the loop wait for the next frame; holes are skipped.
  std::vector<Component*>& items = hooked_[list];
  std::size_t n = items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = items[i];
    // The flags are read at each component's turn, so one switched off by an earlier hook of the
    // same pass is skipped, and none gets a frame hook before its Start.
    if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_)
      Guard(c, what, [c, &hook] { hook(c); });
  }
}

void Engine::CompactHookLists() {
  if (!hookHoles_) return;
  for (int k = 0; k < 3; ++k) {
    std::size_t w = 0;
    for (Component* c : hooked_[k]) {
      if (!c) continue;
      // Forget finds a component by this slot, so it has to follow every move. The write position
      // never passes the read position, so only entries already read are overwritten.
      c->hookSlot_[k] = static_cast<uint32_t>(w);
      hooked_[k][w++] = c;
    }
    hooked_[k].resize(w);
  }
  hookHoles_ = false;
}

void Engine::Frame(float dt) {
  if (!running_) return;
  current_ = this;
  if (dt < 0) dt = 0;
  time_.frameCount++;
  time_.unscaledDeltaTime = dt;
  time_.realtime += dt;
  // Realtime advances by the raw dt and game time by the scaled one: with a timeScale of 0,
  // realtime goes on while time stands still.
  float scaled = dt * time_.timeScale;
  time_.deltaTime = scaled;
  time_.frameDeltaTime = scaled;
  // An exponential mean: steady frame times give exactly that time.
  time_.smoothDeltaTime = time_.frameCount == 1
                              ? scaled
                              : time_.smoothDeltaTime + (scaled - time_.smoothDeltaTime) * 0.2f;
  time_.time += scaled;

  // Between frames: the host's answers.
  if (host_.connection()) host_.connection()->Tick(time_.realtime);
  DeliverHostAnswers();
  input_.BeginFrame();

  // 1. Pending scene load.
  CarryOutPendingLoad();
  // 2. Start.
  RunStarts();
  // 3. Fixed steps.
  accumulator_ += scaled;
  int steps = 0;
  const double fixed = time_.fixedDeltaTime;
  // With a fixed step of 0.02, a scaled frame of 0.05 runs two steps and carries 0.01 into the
  // next frame. The small tolerance keeps rounding from postponing a step that is due. A frame of
  // 0.5 stops after 8 steps, and the 0.34 left over is dropped below.
  while (accumulator_ + 1e-7 >= fixed && steps < 8) {
    accumulator_ -= fixed;
    ++steps;
    time_.inFixedStep = true;
    // During a fixed step deltaTime reads as the fixed step; the frame's own value is put back
    // before the loop goes on.
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += fixed;
    RunHook(0, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    RunModules("FixedStep", [this](EngineModule& m) { m.FixedStep(time_.fixedDeltaTime); });
    sequences_.ResumePhysicsStep(clock());
    time_.inFixedStep = false;
    time_.deltaTime = scaled;
  }
  if (steps == 8) accumulator_ = 0;  // do not spiral after a long frame
  // 4. Input.
  ProcessFocus();
  RunModules("ProcessInput", [](EngineModule& m) { m.ProcessInput(); });
  // 5. Update, sequences, delayed calls.
  RunHook(1, "Update", [](Component* c) { c->Update(); });
  sequences_.ResumeFrameWaits(clock());
  delayed_.RunDue(time_.time, time_.frameCount, [this](Component* c, const std::string& method) {
    // InvokeMethod returns false without a log entry for an unknown method, so the missing name is
    // reported here.
    if (!c->GetClass().FindMethod(method)) {
      Log(LogLevel::Error, "Trying to Invoke method: " + c->GetClass().name() + "." + method +
                               " couldn't be called.");
      return;
    }
    InvokeMethod(*c, method, {});
  });
  // 6. Animation, tweens, audio.
  RunModules("Animate", [scaled, dt](EngineModule& m) { m.Animate(scaled, dt); });
  // 7. LateUpdate, end of frame, deferred destroys.
  RunHook(2, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  sequences_.ResumeEndOfFrame(clock());
  RunModules("EndFrame", [](EngineModule& m) { m.EndFrame(); });
  // The destroys come before both compactions because they are what leaves holes in the lists.
  FlushDestroys();
  EmptyGraveyard();
  if (liveHasHoles_) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < live_.size(); ++r) {
      if (!live_[r]) continue;
      live_[r]->liveIndex_ = w;
      live_[w++] = live_[r];
    }
    live_.resize(w);
    liveHasHoles_ = false;
  }
  CompactHookLists();
}

void Engine::RunModules(const char* step, const std::function<void(EngineModule&)>& call) {
  // An error inside one module's step is logged and ends that step only; the frame goes on.
  for (auto& m : modules_) {
    try {
      call(*m);
    } catch (const std::exception& e) {
      Log(LogLevel::Error, std::string("Exception in engine module ") + step + ": " + e.what());
    } catch (...) {
      Log(LogLevel::Error, std::string("Exception in engine module ") + step);
    }
  }
}

// An empty object name addresses the main camera. Both lookups see active objects only, so an
// answer for an inactive object is dropped with a warning. The trace entry is written before that
// check and so records undelivered answers too.
void Engine::DeliverHostAnswers() {
  for (auto& a : host_.TakeAnswers()) {
    SceneObject* target = a.object.empty() ? mainCameraObject() : Find(a.object);
    std::string targetName =
        target ? target->name() : (a.object.empty() ? "(main camera)" : a.object);
    trace_.Emit({TraceKind::HostAnswer, time_.realtime, a.method, a.value, targetName});
    if (!target) {
      Log(LogLevel::Warning,
          "Host answer " + LogExcerpt(a.method) + ": no object '" +
              (a.object.empty() ? std::string("main camera") : LogExcerpt(a.object)) + "'");
      continue;
    }
    if (!target->SendMessage(a.method, a.value, SendMessageOptions::DontRequireReceiver))
      Log(LogLevel::Warning, "Host answer " + LogExcerpt(a.method) + ": object '" + target->name() +
                                 "' has no receiver for it");
  }
}

// Walks all live components, not the hook lists, so a disabled or not yet started component hears
// of focus changes too, provided it is awake and its object is active.
void Engine::ProcessFocus() {
  for (bool focus : input_.focusChanges()) {
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->awakened_ && c->object_->activeInHierarchy_)
        Guard(c, "OnApplicationFocus", [c, focus] { c->OnApplicationFocus(focus); });
    }
  }
}

void Engine::RunStarts() {
  // The size is read again on each pass, so a component queued by another's Start still starts in
  // this frame.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    // Cleared before the checks, since EnableComponent queues only components whose flag is off.
    c->pendingStart_ = false;
    if (c->started_ || c->destroyed_) continue;
    if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;  // queued again on enable
    // Set before the call, so being disabled and enabled again inside Start does not queue a
    // second one.
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
  pendingStart_.clear();
}

}  // namespace gb
