/*
 * Turns each message into one line of text, logs it, stores it with the game time and passes it to
 * an optional callback. The handlers differ only in the text they compose, and all of them go
 * through Note. The queries search the stored entries by that exact text, so the wording is what
 * callers depend on.
 */
#include "chinese_food/testing/tools_recorder.h"

using namespace gb;

namespace wok::testing {

// The messages arrive by method name, so a new handler needs an entry here as well as its
// declaration.
GB_DEFINE_CLASS(ToolsRecorder) {
  m.Method("NextPhase", &ToolsRecorder::NextPhase);
  m.Method("FillWater", &ToolsRecorder::FillWater);
  m.Method("ScrollMenuButtonClicked", &ToolsRecorder::ScrollMenuButtonClicked);
  m.Method("ShapeDimSum", &ToolsRecorder::ShapeDimSum);
  m.Method("ShapeSprinRolls", &ToolsRecorder::ShapeSprinRolls);
  m.Method("SelectedFill", &ToolsRecorder::SelectedFill);
  m.Method("OvenOn", &ToolsRecorder::OvenOn);
  m.Method("ChangeImages", &ToolsRecorder::ChangeImages);
  m.Method("StoveOff", &ToolsRecorder::StoveOff);
  m.Method("UnlockItem", &ToolsRecorder::UnlockItem);
  m.Method("FinishReadingMessage", &ToolsRecorder::FinishReadingMessage);
  m.Method("AddedMessage", &ToolsRecorder::AddedMessage);
}

void ToolsRecorder::Note(std::string text) {
  Debug::Log("scene heard: " + text);
  // Stored before the callback runs, so the callback can already find this message, and messages
  // it triggers in turn are listed after it.
  entries.push_back({text, Time::time()});
  if (onMessage) onMessage(text);
}

void ToolsRecorder::NextPhase(std::string step) {
  Note("NextPhase " + step);
}
void ToolsRecorder::FillWater() {
  Note("FillWater");
}
void ToolsRecorder::ScrollMenuButtonClicked(int item) {
  // The argument is part of the text: item 3 becomes "ScrollMenuButtonClicked 3", which a search
  // for the name alone does not match.
  Note("ScrollMenuButtonClicked " + std::to_string(item));
}
void ToolsRecorder::ShapeDimSum(int taps) {
  Note("ShapeDimSum " + std::to_string(taps));
}
void ToolsRecorder::ShapeSprinRolls(int taps) {
  Note("ShapeSprinRolls " + std::to_string(taps));
}
void ToolsRecorder::SelectedFill(int flavour) {
  Note("SelectedFill " + std::to_string(flavour));
}
void ToolsRecorder::OvenOn() {
  Note("OvenOn");
}
void ToolsRecorder::ChangeImages() {
  Note("ChangeImages");
}
void ToolsRecorder::StoveOff() {
  Note("StoveOff");
}
void ToolsRecorder::UnlockItem() {
  Note("UnlockItem");
}
void ToolsRecorder::FinishReadingMessage() {
  Note("FinishReadingMessage");
}
void ToolsRecorder::AddedMessage() {
  Note("AddedMessage");
}

std::vector<std::string> ToolsRecorder::Texts() const {
  std::vector<std::string> out;
  for (auto& e : entries) out.push_back(e.text);
  return out;
}

bool ToolsRecorder::Has(const std::string& text) const {
  // Relies on TimeOf returning -1 for a missing text; a message at game time 0 still counts as
  // heard.
  return TimeOf(text) >= 0;
}

float ToolsRecorder::TimeOf(const std::string& text) const {
  for (auto& e : entries)
    if (e.text == text) return e.time;
  return -1;
}

int ToolsRecorder::Count(const std::string& text) const {
  int n = 0;
  for (auto& e : entries) n += e.text == text ? 1 : 0;
  return n;
}

}  // namespace wok::testing
