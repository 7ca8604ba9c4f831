#pragma once

#include <string>

#include "engine/engine.h"

namespace wok::testing {

// The controller of the fixture kitchen "ToolsFixture": opens its picker, arms the knife and
// writes the captured meal picture to a PNG file so that a person can look at it.
class ToolsKitchen : public gb::Component {
  GB_CLASS(ToolsKitchen, gb::Component)
 public:
  void Start() override;

  void StartKnife();
  // Into the app's data folder; logs "Meal picture written to PATH".
  void WriteMealPng(std::string fileName);
};

}  // namespace wok::testing
