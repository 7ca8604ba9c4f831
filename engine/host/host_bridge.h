#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/method_arg.h"

namespace gb {

// One outgoing call to the host activity: a method name with nothing, an int or a string.
struct HostCall {
  std::string method;
  MethodArg arg;  // monostate, int or std::string
  double time = 0;
};

// One answer of the host: a string to a named method of a named object ("" = the main camera
// of the active scene).
struct HostAnswer {
  std::string object;
  std::string method;
  std::string value;
};

// The host activity as the engine sees it. The real one lives outside the app; tests and the
// program use a simulated one.
class HostConnection {
 public:
  virtual ~HostConnection() = default;
  virtual void OnCall(const HostCall& call) = 0;
  // Called once per frame with the app's real time, before answers are delivered.
  virtual void Tick(double /*realTime*/) {}
};

// Engine side of the bridge: sends calls to the connection, queues answers and delivers them
// between frames.
class HostBridge {
 public:
  void SetConnection(HostConnection* c) { connection_ = c; }
  HostConnection* connection() const { return connection_; }
  void Call(const std::string& method, const MethodArg& arg);
  void QueueAnswer(HostAnswer answer) { pending_.push_back(std::move(answer)); }
  bool hasPendingAnswers() const { return !pending_.empty(); }
  std::deque<HostAnswer> TakeAnswers();
  const std::vector<HostCall>& calls() const { return calls_; }

 private:
  HostConnection* connection_ = nullptr;
  std::deque<HostAnswer> pending_;
  std::vector<HostCall> calls_;
};

struct Intent;

// Game code's calls to the host activity, by method name.
struct HostActivity {
  // The activity starts another one with the intent: the host call "startActivity".
  static void StartActivity(const Intent& intent);
  static void Call(const std::string& method);
  static void Call(const std::string& method, int arg);
  static void Call(const std::string& method, const std::string& arg);
};

}  // namespace gb
