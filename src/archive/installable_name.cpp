// The installable-name rule: printable ASCII of 1 to 19 characters that Windows keeps as it is, that is no
// device and that none of the setup program's own files has.
#include "archive/installable_name.h"
#include "setup/paths.h"

namespace {

// Holds one name against a fixed series of rules and reports the first it breaks as a code, which
// NameFaultText turns into words. Both public checks run the same private NameFault, and whether
// Own is null tells them apart. No state is kept between calls, but NameFaultText must get the
// same Name and Own that the code came from, since it works out the length and the device from
// them again.
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char LastPrintable = 0x7E;
constexpr unsigned char Delete = 0x7F;

bool HasByte(const std::string& Name, bool (*Test)(unsigned char)) {
  for (char C : Name)
    if (Test(static_cast<unsigned char>(C))) return true;
  return false;
}

bool IsControl(unsigned char Byte) { return Byte < FirstPrintable || Byte == Delete; }
bool IsBeyondAscii(unsigned char Byte) { return Byte > LastPrintable && Byte != Delete; }

// Windows opens the device for its name with any extension, and with spaces before the dot, too.
std::string DeviceOf(const std::string& Name) {
  std::string Base = UpperAscii(Name.substr(0, Name.find('.')));
  Base.erase(Base.find_last_not_of(' ') + 1);
  if (Base == "CON" || Base == "PRN" || Base == "AUX" || Base == "NUL") return Base;
  bool Numbered = (Base.compare(0, 3, "COM") == 0 || Base.compare(0, 3, "LPT") == 0) && Base.size() == 4;
  if (Numbered && Base[3] >= '0' && Base[3] <= '9') return Base;
  return "";
}

}  // namespace

bool SameFileName(const std::string& A, const std::string& B) { return UpperAscii(A) == UpperAscii(B); }

namespace {

// The rule's parts in their order; Own null leaves out the length and the own files' names.
TNameFault NameFault(const std::string& Name, const TOwnFileNames* Own) {
  if (Name.empty()) return NameEmpty;
  if (Own && Name.size() > MaxInstallableName) return NameTooLong;
  if (HasByte(Name, IsControl)) return NameControlCharacter;
  if (HasByte(Name, IsBeyondAscii)) return NameNotAscii;
  if (Name == "." || Name == ".." || Name.find_first_of("\\/:") != std::string::npos) return NameNotBare;
  if (Name.find_first_of("*?\"<>|") != std::string::npos) return NameForbiddenCharacter;
  if (Name.back() == ' ') return NameEndsInSpace;
  if (Name.back() == '.') return NameEndsInDot;
  if (!DeviceOf(Name).empty()) return NameDevice;
  if (Own && SameFileName(Name, Own->MainExeName)) return NameOfMainProgram;
  if (Own && SameFileName(Name, Own->StagingName)) return NameOfStagingFile;
  return NameFine;
}

}  // namespace

TNameFault InstallableNameFault(const std::string& Name, const TOwnFileNames& Own) { return NameFault(Name, &Own); }

TNameFault OwnFileNameFault(const std::string& Name) { return NameFault(Name, nullptr); }

std::string NameFaultText(TNameFault Fault, const std::string& Name, const TOwnFileNames& Own) {
  switch (Fault) {
    case NameFine: return "";
    case NameEmpty: return "is empty";
    case NameTooLong: return "has " + std::to_string(Name.size()) + " characters, more than 19";
    case NameControlCharacter: return "has a control character";
    case NameNotAscii: return "has a character outside printable ASCII";
    case NameNotBare: return "is not a bare file name";
    case NameForbiddenCharacter: return "has a character that Windows forbids in file names";
    case NameEndsInSpace: return "ends in a space, which Windows drops";
    case NameEndsInDot: return "ends in a dot, which Windows drops";
    case NameDevice: return "names the Windows device " + DeviceOf(Name);
    case NameOfMainProgram: return "is the main program's name, " + Own.MainExeName;
    case NameOfStagingFile: return "is the staging file's name, " + Own.StagingName;
  }
  return "";
}
