// The mkdist commands. Each takes its own arguments (after the command word), prints what it did
// and returns the exit code; refusals are thrown as TToolError or TUsageError.
#pragma once
#include <string>
#include <vector>

int BuildCommand(const std::vector<std::string>& Arguments);
int ListCommand(const std::vector<std::string>& Arguments);
int VerifyCommand(const std::vector<std::string>& Arguments);
int InitCommand(const std::vector<std::string>& Arguments);
int KeysCommand(const std::vector<std::string>& Arguments);

extern const char* const BuildHelp;
extern const char* const ListHelp;
extern const char* const VerifyHelp;
extern const char* const InitHelp;
extern const char* const KeysHelp;
