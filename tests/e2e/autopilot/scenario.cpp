// Reading scenario files: quoted words, %NAME% expansion, "within N" on waiting steps, and a table that
// says how many words each step takes, so that a misspelt step fails at once and not halfway through.
#include "scenario.h"

#include <cstdlib>
#include <cstring>

namespace {

// Used when the scenario has no "limit" line; ParseScenario sets it before reading the first line.
const double DefaultLimitSeconds = 60;

// MinArgs and MaxArgs count the words after the verb, once a trailing "within N" has been taken
// off. A quoted word counts as one, spaces and all.
struct TVerbRule {
  const char* Verb;
  int MinArgs;
  int MaxArgs;  // -1: any number
  bool Waits;   // takes "within N"
};

// "limit" and "fail-on" are settings: they are checked here like steps but never reach
// Scenario.Steps.
const TVerbRule VerbRules[] = {
  {"limit", 1, 1, false},       {"fail-on", 1, 1, false},     {"start", 1, -1, false},      {"start-on", 2, -1, false},
  {"window", 1, 2, true},       {"box", 2, 2, true},          {"no-window", 1, 1, false},
  {"text", 2, 2, false},        {"type", 2, 2, false},        {"press", 1, 2, true},
  {"key", 1, 1, false},         {"gone", 0, 0, true},         {"screenshot", 1, 1, false},
  {"exit", 1, 1, true},         {"copy", 2, 2, false},        {"write", 2, 2, false},
  {"delete", 1, 1, false},      {"mkdir", 1, 1, false},       {"rmdir", 1, 1, false},
  {"wait-file", 1, 1, true},    {"file-exists", 1, 1, false}, {"file-absent", 1, 1, false},
  {"file-size", 2, 2, false},   {"file-same", 2, 2, false},   {"reg-value", 3, 3, false},
  {"reg-absent", 1, 2, false},  {"reg-delete", 1, 1, false},  {"reg-set", 3, 3, false},
  {"box-style", 3, -1, false},  {"window-style", 4, 4, false}, {"folder-empty", 1, 1, false},
  {"event-set", 1, 1, false},   {"event-wait", 1, 1, true},   {"kill", 0, 0, false},
  {"fill", 1, 1, false},         {"fits", 0, 0, false},        {"start-command", 2, 2, false},
};

const struct {
  const char* Name;
  int Id;
} ButtonNames[] = {{"OK", 1}, {"Cancel", 2}, {"Abort", 3}, {"Retry", 4}, {"Ignore", 5}, {"Yes", 6}, {"No", 7}};

// The verb must match in case too. The result points into VerbRules, so it is never freed; null
// means an unknown step.
const TVerbRule* FindRule(const std::string& Verb) {
  for (const TVerbRule& Rule : VerbRules)
    if (Verb == Rule.Verb) return &Rule;
  return nullptr;
}

// Splits a line into words; "..." keeps spaces, "" inside quotes is one quote.
bool SplitWords(const std::string& Line, std::vector<std::string>& Words, std::string& Error) {
  // Quotes count only at the start of a word: a"b c" splits into a"b and c". A word ends at its
  // closing quote even with no blank after it, and "" alone gives an empty word, which is how a
  // step passes empty text.
  size_t I = 0;
  while (I < Line.size()) {
    if (Line[I] == ' ' || Line[I] == '\t') {
      ++I;
      continue;
    }
    std::string Word;
    if (Line[I] == '"') {
      ++I;
      for (;;) {
        if (I >= Line.size()) {
          Error = "missing closing quote";
          return false;
        }
        if (Line[I] == '"') {
          if (I + 1 < Line.size() && Line[I + 1] == '"') {
            Word += '"';
            I += 2;
            continue;
          }
          ++I;
          break;
        }
        Word += Line[I++];
      }
    } else {
      while (I < Line.size() && Line[I] != ' ' && Line[I] != '\t') Word += Line[I++];
    }
    Words.push_back(Word);
  }
  return true;
}

// The whole word must be a number above zero: "1.5" passes, "5s" and "0" do not. Seconds is
// overwritten even when the result is false.
bool ParseSeconds(const std::string& Word, double& Seconds) {
  char* End = nullptr;
  Seconds = std::strtod(Word.c_str(), &End);
  return !Word.empty() && *End == '\0' && Seconds > 0;
}

}  // namespace

bool ExpandVariables(const std::string& Token, TLookupVariable Lookup, std::string& Expanded, std::string& Error) {
  Expanded.clear();
  for (size_t I = 0; I < Token.size(); ++I) {
    if (Token[I] != '%') {
      Expanded += Token[I];
      continue;
    }
    size_t Close = Token.find('%', I + 1);
    if (Close == std::string::npos) {
      Error = "unmatched % in \"" + Token + "\"";
      return false;
    }
    // Two adjacent percent signs leave an empty name, so "100%%" becomes "100%". A looked-up value
    // is appended as it is and not scanned again, so percent signs inside it stay.
    std::string Name = Token.substr(I + 1, Close - I - 1);
    std::string Value;
    if (Name.empty()) {
      Expanded += '%';
    } else if (Lookup(Name, Value)) {
      Expanded += Value;
    } else {
      Error = "variable %" + Name + "% is not set";
      return false;
    }
    I = Close;
  }
  return true;
}

bool TextMatches(const std::string& Pattern, const std::string& Text) {
  // Classic glob with one backtracking point: the last "*" seen.
  size_t P = 0, T = 0, Star = std::string::npos, Mark = 0;
  while (T < Text.size()) {
    // The star is tested before the plain comparison; otherwise a "*" in the text would use up the
    // pattern's star as an ordinary character.
    if (P < Pattern.size() && Pattern[P] == '*') {
      Star = P++;
      Mark = T;
    } else if (P < Pattern.size() && Pattern[P] == Text[T]) {
      ++P;
      ++T;
    } else if (Star != std::string::npos) {
      // Let the last star take one more character and retry what follows it. "*ab" on "aab": the
      // star first takes nothing, "b" fails against the second "a", then the star takes one "a"
      // and "ab" matches.
      P = Star + 1;
      T = ++Mark;
    } else {
      return false;
    }
  }
  while (P < Pattern.size() && Pattern[P] == '*') ++P;
  // Pattern left over means the text ended too soon. An empty pattern therefore matches only empty
  // text.
  return P == Pattern.size();
}

bool ParseControlId(const std::string& Token, int& Id) {
  for (const auto& Button : ButtonNames)
    if (Token == Button.Name) {
      Id = Button.Id;
      return true;
    }
  char* End = nullptr;
  // Base 0 also reads hexadecimal and octal: "0x10" is 16 and "010" is 8, while "08" is refused
  // because parsing stops at the 8. Id is left alone on failure.
  long Value = std::strtol(Token.c_str(), &End, 0);
  if (Token.empty() || *End != '\0' || Value < 0 || Value > 0xFFFF) return false;
  Id = static_cast<int>(Value);
  return true;
}

std::string ControlIdName(int Id) {
  for (const auto& Button : ButtonNames)
    if (Button.Id == Id) return Button.Name;
  return std::to_string(Id);
}

// Stops at the first bad line, leaving in Scenario what was read before it, so use Scenario only
// when the result is true.
bool ParseScenario(const std::string& Name, const std::string& Text, TLookupVariable Lookup, TScenario& Scenario,
                   std::string& Error) {
  Scenario.Name = Name;
  Scenario.LimitSeconds = DefaultLimitSeconds;
  Scenario.FailOn.clear();
  Scenario.Steps.clear();
  int LineNumber = 0;
  size_t Start = 0;
  while (Start <= Text.size()) {
    size_t End = Text.find('\n', Start);
    if (End == std::string::npos) End = Text.size();
    std::string Line = Text.substr(Start, End - Start);
    Start = End + 1;
    // Blank and comment lines count too, so the number agrees with an editor's.
    ++LineNumber;
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    std::string Where = Name + ":" + std::to_string(LineNumber) + ": ";

    std::vector<std::string> Words;
    // Splitting comes before expansion, so a variable's value with spaces or quotes in it stays
    // one argument. Comment lines are split as well, so a word in them that opens with a quote
    // must close it.
    if (!SplitWords(Line, Words, Error)) {
      Error = Where + Error;
      return false;
    }
    if (Words.empty() || Words[0][0] == '#') continue;

    TStep Step;
    Step.Line = LineNumber;
    Step.Text = Line.substr(Line.find_first_not_of(" \t"));
    Step.Verb = Words[0];
    Step.WithinSeconds = -1;
    const TVerbRule* Rule = FindRule(Step.Verb);
    if (Rule == nullptr) {
      Error = Where + "unknown step \"" + Step.Verb + "\"";
      return false;
    }
    Words.erase(Words.begin());
    // Taken off before the count: "window Setup within 5" leaves one argument and a wait of 5. N
    // is parsed before expansion, so it cannot be a variable. For a step that does not wait,
    // "within" is an ordinary word.
    if (Rule->Waits && Words.size() >= 2 && Words[Words.size() - 2] == "within") {
      if (!ParseSeconds(Words.back(), Step.WithinSeconds)) {
        Error = Where + "\"within\" wants a number of seconds, not \"" + Words.back() + "\"";
        return false;
      }
      Words.resize(Words.size() - 2);
    }
    int Count = static_cast<int>(Words.size());
    // Each word becomes exactly one argument, so this check also guarantees that Args[0] exists
    // for "fail-on" and "limit" below.
    if (Count < Rule->MinArgs || (Rule->MaxArgs >= 0 && Count > Rule->MaxArgs)) {
      Error = Where + "\"" + Step.Verb + "\" takes " + std::to_string(Rule->MinArgs) +
              (Rule->MaxArgs == Rule->MinArgs ? ""
               : Rule->MaxArgs < 0            ? " or more"
                                              : " to " + std::to_string(Rule->MaxArgs)) +
              " words, this line has " + std::to_string(Count);
      return false;
    }
    for (const std::string& Word : Words) {
      std::string Expanded;
      if (!ExpandVariables(Word, Lookup, Expanded, Error)) {
        Error = Where + Error;
        return false;
      }
      Step.Args.push_back(Expanded);
    }
    // Holds for the whole scenario wherever the line stands, since it is kept apart from the
    // ordered steps.
    if (Step.Verb == "fail-on") {
      Scenario.FailOn.push_back(Step.Args[0]);
      continue;
    }
    // With several "limit" lines the last one wins.
    if (Step.Verb == "limit") {
      if (!ParseSeconds(Step.Args[0], Scenario.LimitSeconds)) {
        Error = Where + "\"limit\" wants a number of seconds";
        return false;
      }
      continue;
    }
    Scenario.Steps.push_back(Step);
  }
  return true;
}
