// The languages mkdist init can write a product file in: every text of the dialogs and boxes, the
// messages, the banner and the licence, each translated from Glimmerix's English, in UTF-8; the code page
// each is shown in is the one the table of language codes gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include "format/product_block.h"

struct TTranslation {
  TProductFieldNumber Field;
  const char* Text;   // UTF-8; \n for a line break
};

struct TLanguage {
  const char* Code;     // as --language takes it: "de"
  const char* Name;     // "German"
  const TTranslation* Texts;
  size_t TextCount;
  const char* License;  // UTF-8, lines ending in \n
};

// Every language but English, which is what SETUP.EXE has compiled in.
extern const TLanguage Languages[];
extern const size_t LanguageCount;

// The code page Language is shown in.
uint32_t LanguageCodePage(const TLanguage& Language);

// The language Code names, or null.
const TLanguage* FindLanguage(const char* Code);

// A language kept in a file of its own, languages/mkdist_language_CODE.cpp, defines (at namespace scope)
//   extern const TTranslation CzechTexts[] = {...};
//   DEFINE_LANGUAGE_FILE_COUNT(Czech);
//   extern const char CzechLicense[] = "...";
// and mkdist_languages.cpp declares it with DECLARE_LANGUAGE_FILE(Czech) and lists it with
// LANGUAGE_FILE("cs", Czech).
#define DECLARE_LANGUAGE_FILE(Name)        \
  extern const TTranslation Name##Texts[]; \
  extern const size_t Name##TextCount;     \
  extern const char Name##License[]
#define DEFINE_LANGUAGE_FILE_COUNT(Name) \
  extern const size_t Name##TextCount = sizeof Name##Texts / sizeof Name##Texts[0]
