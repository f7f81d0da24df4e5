// The check that a call raises one of the program's errors: ExpectRaises<Kind>(Body, Text) runs Body and
// records a failure at the caller's line unless Body raises a Kind whose message is Text (each "*" in it
// standing for any run of characters). It gives back what Body raised, for further checks.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

// Message equals Text, where each "*" of Text stands for any run of characters (a path, a figure).
inline bool MessageMatches(const std::string& Message, const std::string& Text) {
  size_t At = 0, From = 0;
  for (size_t Star; (Star = Text.find('*', From)) != std::string::npos; From = Star + 1) {
    const std::string Piece = Text.substr(From, Star - From);
    if (From == 0 ? Message.compare(0, Piece.size(), Piece) != 0 : (At = Message.find(Piece, At)) == std::string::npos)
      return false;
    At += Piece.size();
  }
  const std::string Last = Text.substr(From);
  if (From == 0) return Message == Text;
  return Message.size() >= At + Last.size() && Message.compare(Message.size() - Last.size(), Last.size(), Last) == 0;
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
