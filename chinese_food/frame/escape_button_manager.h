#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace wok {

// The back key: a stack of actions, the top one run as a named message when the key goes
// down, then the key is ignored for 2 s. Every scene load empties the stack.
class EscapeButtonManager : public gb::Component {
  GB_CLASS(EscapeButtonManager, gb::Component)
 public:
  // Back-key actions; the last element is the top. An entry is a method name, or a method
  // name, "*" and one string argument.
  static inline gb::Static<std::vector<std::string>> EscapeButonFunctionStack;

  bool bDisableEsc = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void AddEscapeButonFunction(std::string functionName, std::string functionParam);
  gb::Sequence DisableEsc();

 private:
  void OnSceneLoaded(gb::SceneInfo scene);
  gb::Event<gb::SceneInfo>::Id sceneLoadedId_ = 0;
};

}  // namespace wok
