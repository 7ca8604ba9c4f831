#pragma once

#include <string>
#include <vector>

#include "engine/host/host_bridge.h"

namespace gb {

class Engine;

// A stand-in for the host activity: records every call and answers by policy
// (which call gets which answer after how many seconds of real time), or by injection.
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
  void AddPolicy(Policy p) { policies_.push_back(std::move(p)); }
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
    HostAnswer answer;
  };
  Engine* engine_;
  std::vector<Policy> policies_;
  std::vector<HostCall> calls_;
  std::vector<Scheduled> scheduled_;
};

}  // namespace gb
