/*
 * Wraps a message in rich-text tags by joining strings. The message is not escaped, so tags inside
 * it stay in effect and the calls can be nested.
 */
#include "launcher/shell/string_logging_extensions_wok.h"

namespace launcher {

std::string StringLoggingExtensions_wok::Colored(const std::string& message, Colors_wok color) {
  return Colored(message, ColorName(color));
}

// The colour goes into the tag unchecked, so a name and a code such as "#ff8800" both work.
std::string StringLoggingExtensions_wok::Colored(const std::string& message,
                                                 const std::string& colorCode) {
  return "<color=" + colorCode + ">" + message + "</color>";
}

std::string StringLoggingExtensions_wok::Sized(const std::string& message, int size) {
  return "<size=" + std::to_string(size) + ">" + message + "</size>";
}

std::string StringLoggingExtensions_wok::Bold(const std::string& message) {
  return "<b>" + message + "</b>";
}

std::string StringLoggingExtensions_wok::Italics(const std::string& message) {
  return "<i>" + message + "</i>";
}

}  // namespace launcher
