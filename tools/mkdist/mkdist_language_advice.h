// What mkdist init says for a language it has no ready translation of: how to start from English and
// which CodePage shows the language.
#pragma once
#include <string>

// For --language Code that init does not know: the advice that follows "is not one init knows (...)".
std::string UnknownLanguageAdvice(const std::string& Code);
