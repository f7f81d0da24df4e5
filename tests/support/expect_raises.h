// The check that a call raises one of the program's errors: ExpectRaises<Kind>(Body, Text) runs Body and
// records a failure at the caller's line unless Body raises a Kind whose message is Text (or, for a Text
// that ends in "*", begins with the rest). It gives back what Body raised, for further checks.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

// Message equals Text, or begins with Text but its last character when that is "*".
inline bool MessageMatches(const std::string& Message, const std::string& Text) {
  if (!Text.empty() && Text.back() == '*') return Message.compare(0, Text.size() - 1, Text, 0, Text.size() - 1) == 0;
  return Message == Text;
}

template <typename TKind, typename TBody>
std::optional<TKind> ExpectRaises(TBody&& Body, const std::string& Text, const char* File = __builtin_FILE(),
                                  int Line = __builtin_LINE()) {
  try {
    Body();
  } catch (const TKind& Error) {
    const std::string Message = Error.Message.c_str();
    if (!MessageMatches(Message, Text))
      ADD_FAILURE_AT(File, Line) << "raised \"" << Message << "\" where \"" << Text << "\" was wanted";
    return Error;
  } catch (...) {
    ADD_FAILURE_AT(File, Line) << "raised another kind of error where \"" << Text << "\" was wanted";
    return std::nullopt;
  }
  ADD_FAILURE_AT(File, Line) << "raised nothing where \"" << Text << "\" was wanted";
  return std::nullopt;
}
