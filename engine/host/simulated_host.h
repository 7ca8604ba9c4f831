#pragma once

#include <string>
#include <vector>

#include "engine/host/host_bridge.h"

namespace gb {

class Engine;

// A stand-in for the host activity: records every call and answers by policy
// (which call gets which answer after how many seconds of real time), or by injection.
// A policy's answer is delivered at a frame after the one of its call, even with no delay, so
// an answer that makes the app call again is answered once per frame, never within its frame.
class SimulatedHost : public HostConnection {
 public:
  struct Policy {
    std::string call;     // host method that triggers the answer
    std::string method;   // answer method
    std::string value;
    double after = 0;     // seconds of real time
    std::string object;   // "" = the main camera of the active scene
  };

  explicit SimulatedHost(Engine* engine = nullptr) : engine_(engine) {}
  void Attach(Engine* engine) { engine_ = engine; }
  // One policy per call: a policy for a call that has one replaces it.
  void AddPolicy(Policy p);
  void ClearPolicies() { policies_.clear(); }
  // Delivered at the next frame.
  void Answer(const std::string& method, const std::string& value, const std::string& object = "");

  void OnCall(const HostCall& call) override;
  void Tick(double realTime) override;

  const std::vector<HostCall>& calls() const { return calls_; }
  int CountCalls(const std::string& method) const;

 private:
  struct Scheduled {
    double due;
    long long frame;  // of the call
    HostAnswer answer;
  };
  long long Frame() const;
  Engine* engine_;
  std::vector<Policy> policies_;
  std::vector<HostCall> calls_;
  std::vector<Scheduled> scheduled_;
};

}  // namespace gb
