// The product file: a TOML file whose keys are the product block's fields (mkdist build --product writes
// it into SETUP.EXE), and the compiled-in values that every key left out keeps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "format/installable_name.h"
#include "format/product_block.h"
#include "format_tools/setup_layout.h"
#include "mkdist_key_notes.h"

// Reads the product file at Path, with the licence and the logo it names, relative to its folder. Every
// key is optional. Throws TToolError "FILE:LINE: problem" naming the first problem in the file. Adds to
// Warnings, when given, "FILE:LINE: ..." for each text plainly too long for its control.
TProductSettings ReadProductFile(const std::string& Path, std::vector<std::string>* Warnings = nullptr);

// What the setup program uses where no product block sets anything: the configuration record, the
// templates' texts, the built-in licence and the LOGO resource as a packed bitmap.
TProductSettings CompiledInProduct();

// The LOGO resource as the BMP file it is made from.
std::string CompiledInLogoFile();

// A Windows colour value as "#RRGGBB".
std::string ColorText(uint32_t Color);

// A UTF-8 text as a TOML string that reads back to it: a literal string when it has backslashes and
// nothing that needs an escape, a basic one with \n for its line breaks otherwise.
std::string TomlString(const std::string& Utf8);

// The name of volume 1 for build: the product file's VolumeName when it has one (a different
// --volume-name is refused), Given otherwise.
std::string ProductVolumeName(const TProductSettings& Product, const std::string& Given);

// The setup program's own files in the destination as Product names them: its MainExeName and
// StagingName, or the compiled-in ones where it sets none.
TOwnFileNames ProductOwnNames(const TProductSettings& Product);

// The names the setup program will go by with Product applied, volume 1 called VolumeName. The views point
// into Product and VolumeName.
TProductNames ProductNamesOf(const TProductSettings& Product, const std::string& VolumeName);

// Refuses names of the product (with volume 1 called VolumeName) that cannot work together
// (ProductNamesClash), as "OPTION: ..." for names from the command line alone (Product empty: no product
// file), else as the product file's problem.
void CheckProductNames(const TProductSettings& Product, const std::string& VolumeName, const std::string& ProductFile);

// For verify: the name the setup program will use for Field (VolumeName, MainExeName) when Given is the
// compiled-in one: the product block's when it has one.
std::string ConfiguredName(const TSetupLayout& Layout, TProductFieldNumber Field, const std::string& Given);

// The line build prints about what the product file set.
void PrintProductSummary(const std::string& Path, const TProductSettings& Product);

// The languages of one product, one product file each: every file after the first may differ from the
// first only in what differs between languages (product_languages.h: the texts, the licence, the code page
// and the language); with more than one, each names its Language and no two the same. Refusals name the
// file and the key.
void CheckProductLanguages(const std::vector<std::string>& Files, const std::vector<TProductSettings>& Products);
// Of Product, only what a language block holds.
TProductSettings LanguageFieldsOf(const TProductSettings& Product);
