// Scenario files of the autopilot: one step a line, read like a person's walk-through of the program.
// This part only reads the file (no Windows calls), so every line is checked before anything starts.
#pragma once

#include <string>
#include <vector>

struct TStep {
  int Line;                       // line number in the scenario file, for messages
  std::string Text;               // the line as written, for messages
  std::string Verb;               // "window", "press", ...
  std::vector<std::string> Args;  // after %NAME% expansion
  double WithinSeconds;           // "within N" at the end of a waiting step, or -1
};

struct TScenario {
  std::string Name;  // file name as given, for messages
  double LimitSeconds;
  std::vector<std::string> FailOn;  // captions that end the scenario as soon as the program shows one
  std::vector<TStep> Steps;
};

// Looks up %NAME%; returns false when the variable is not set.
typedef bool (*TLookupVariable)(const std::string& Name, std::string& Value);

// Reads the scenario text. On a bad line, returns false with Error naming the line and the problem.
bool ParseScenario(const std::string& Name, const std::string& Text, TLookupVariable Lookup, TScenario& Scenario,
                   std::string& Error);

// "%MEDIUM%\SETUP.EXE" with its variables replaced; "%%" stands for "%". False with Error on an unset name.
bool ExpandVariables(const std::string& Token, TLookupVariable Lookup, std::string& Expanded, std::string& Error);

// Text matching of expectations: exact, except that "*" stands for any run of characters.
bool TextMatches(const std::string& Pattern, const std::string& Text);

// Button names a step may use instead of numbers: OK 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6, No 7.
bool ParseControlId(const std::string& Token, int& Id);
// The button name of Id where it has one ("Yes"), else the number.
std::string ControlIdName(int Id);
