#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace wok::testing {

// The stand-in scene controller of the tool fixtures: it sits on the main camera and writes
// down every named message the frame's tools send to a dish scene, with the game time.
class ToolsRecorder : public gb::Component {
  GB_CLASS(ToolsRecorder, gb::Component)
 public:
  struct Entry {
    std::string text;  // "NextPhase Strainer", "ScrollMenuButtonClicked 3", "FillWater"
    float time;
  };
  std::vector<Entry> entries;
  // What the stand-in scene does on a message (a dish scene answers some at once).
  std::function<void(const std::string&)> onMessage;

  void NextPhase(std::string step);
  void FillWater();
  void ScrollMenuButtonClicked(int item);
  void ShapeDimSum(int taps);
  void ShapeSprinRolls(int taps);
  void SelectedFill(int flavour);
  void OvenOn();
  void ChangeImages();
  void StoveOff();
  void UnlockItem();
  void FinishReadingMessage();
  void AddedMessage();

  std::vector<std::string> Texts() const;
  bool Has(const std::string& text) const;
  // Game time of the first entry with that text; -1 when none.
  float TimeOf(const std::string& text) const;
  int Count(const std::string& text) const;

 private:
  void Note(std::string text);
};

}  // namespace wok::testing
