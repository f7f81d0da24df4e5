// The installable-name rule: printable ASCII of 1 to 19 characters that Windows keeps as it is, that is no
// device and that none of the setup program's own files has.
#include "format/installable_name.h"
#include "base/number_text.h"
#include "base/paths.h"
#include "format/distribution_names.h"

namespace {

// Judges a file name by an ordered series of tests and reports the first that fails as a
// TNameFault, which NameFaultText puts into words. InstallableNameFault and OwnFileNameFault both
// run NameFault; the latter passes null and so skips the length limit and the comparisons with the
// distribution's own names. WindowsNameFault is the part they share and can be called alone.
// NameFaultText works out the device or volume again, so it needs the same Name and Own that
// produced the fault.
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char LastPrintable = 0x7E;
constexpr unsigned char Delete = 0x7F;

bool HasByte(std::string_view Name, bool (*Test)(unsigned char)) {
  for (char C : Name)
    if (Test(static_cast<unsigned char>(C))) return true;
  return false;
}

// 0x7F is left to IsControlByte, so no byte falls under both tests.
bool IsBeyondAscii(unsigned char Byte) { return Byte > LastPrintable && Byte != Delete; }

// Windows opens the device for its name with any extension, and with spaces before the dot, too.
TText DeviceOf(std::string_view Name) {
  // The first dot counts, not the last: "nul .tar.gz" is cut to "nul ", loses its space and
  // matches NUL.
  const size_t Dot = Name.find('.');
  std::string_view Base(Name.data(), Dot == std::string_view::npos ? Name.size() : Dot);
  while (!Base.empty() && Base.back() == ' ') Base.remove_suffix(1);
  const TText Upper = UpperAscii(Base);
  if (Upper == "CON" || Upper == "PRN" || Upper == "AUX" || Upper == "NUL") return Upper;
  if (Upper == "CONIN$" || Upper == "CONOUT$" || Upper == "CLOCK$") return Upper;
  // The stem is capped at the name's own length, so names shorter than three characters are not
  // read past their end.
  const std::string_view Stem(Upper.data(), Upper.size() < 3 ? Upper.size() : 3);
  const bool Numbered = (Stem == "COM" || Stem == "LPT") && Upper.size() == 4;
  // Numbered guarantees four characters before Upper[3] is read. "COM1" is a device here, "COM"
  // and "COM10" are not.
  if (Numbered && Upper[3] >= '0' && Upper[3] <= '9') return Upper;
  return TText();
}

}  // namespace

bool IsControlByte(unsigned char Byte) { return Byte < FirstPrintable || Byte == Delete; }

bool HasControlCharacter(std::string_view Text) { return HasByte(Text, IsControlByte); }

// Case is ignored because Windows ordinarily finds a file whatever the case of its name.
bool SameFileName(std::string_view A, std::string_view B) { return UpperAscii(A) == UpperAscii(B); }

namespace {

// Which of the distribution's volumes Name is, or 0.
int VolumeNumberOf(std::string_view Name, const TOwnFileNames& Own) {
  if (Own.VolumeName.empty()) return 0;
  // For a VolumeName of "DATA.001" the names tried are DATA.001, DATA.002 and DATA.003; the lowest
  // match wins.
  for (int Number = 1; Number <= MaxVolumes; ++Number)
    if (SameFileName(Name, VolumeFileName(Own.VolumeName, Number))) return Number;
  return 0;
}

// The rule's parts in their order; Own null leaves out the length and the own files' names.
TNameFault NameFault(std::string_view Name, const TOwnFileNames* Own) {
  if (Name.empty()) return NameEmpty;
  if (Own && Name.size() > MaxInstallableName) return NameTooLong;
  // These tests come before the Windows rules, so a name with both a tab and a byte above 0x7F is
  // reported for its control character.
  if (HasControlCharacter(Name)) return NameControlCharacter;
  if (HasByte(Name, IsBeyondAscii)) return NameNotAscii;
  const TNameFault Fault = WindowsNameFault(Name);
  // A null Own ends here, which lets the comparisons below dereference it.
  if (Fault != NameFine || !Own) return Fault;
  if (SameFileName(Name, Own->MainExeName)) return NameOfMainProgram;
  if (SameFileName(Name, Own->StagingName)) return NameOfStagingFile;
  // With "Glimmerix.Exe" as the main program, "GLIMMERIX.EX_" is refused, since the unpacked image
  // takes that name for a while.
  if (SameFileName(Name, ImageWorkName(Own->MainExeName))) return NameOfImageWork;
  if (SameFileName(Name, SetupProgramName)) return NameOfSetupProgram;
  if (VolumeNumberOf(Name, *Own) != 0) return NameOfVolume;
  return NameFine;
}

}  // namespace

TNameFault WindowsNameFault(std::string_view Name) {
  // Checked here as well, because this function is also called directly and back() below needs at
  // least one character. Bytes beyond ASCII pass this function; only NameFault refuses them.
  if (Name.empty()) return NameEmpty;
  if (HasControlCharacter(Name)) return NameControlCharacter;
  // The colon rules out drive prefixes and stream names as well as paths.
  if (Name == "." || Name == ".." || Name.find_first_of("\\/:") != std::string_view::npos) return NameNotBare;
  if (Name.find_first_of("*?\"<>|") != std::string_view::npos) return NameForbiddenCharacter;
  // Windows would drop the ending and open another file: "A.TXT." reaches A.TXT, though the two
  // differ when compared as text.
  if (Name.back() == ' ') return NameEndsInSpace;
  if (Name.back() == '.') return NameEndsInDot;
  if (!DeviceOf(Name).empty()) return NameDevice;
  return NameFine;
}

TNameFault InstallableNameFault(std::string_view Name, const TOwnFileNames& Own) { return NameFault(Name, &Own); }

TNameFault OwnFileNameFault(std::string_view Name) { return NameFault(Name, nullptr); }

TText NameFaultText(TNameFault Fault, std::string_view Name, const TOwnFileNames& Own) {
  switch (Fault) {
    case NameFine: return TText();
    case NameEmpty: return "is empty";
    // The 19 is spelled out in the words, so a change to MaxInstallableName has to be made here
    // too.
    case NameTooLong: return Joined({"has ", DecimalText(Name.size()), " characters, more than 19"});
    case NameControlCharacter: return "has a control character";
    case NameNotAscii: return "has a character outside printable ASCII";
    case NameNotBare: return "is not a bare file name";
    case NameForbiddenCharacter: return "has a character that Windows forbids in file names";
    case NameEndsInSpace: return "ends in a space, which Windows drops";
    case NameEndsInDot: return "ends in a dot, which Windows drops";
    case NameDevice: return Joined({"names the Windows device ", DeviceOf(Name)});
    case NameOfMainProgram: return Joined({"is the main program's name, ", Own.MainExeName});
    case NameOfStagingFile: return Joined({"is the staging file's name, ", Own.StagingName});
    case NameOfImageWork:
      return Joined({"is the name the image is unpacked under, ", ImageWorkName(Own.MainExeName)});
    case NameOfSetupProgram: return Joined({"is the setup program's name, ", SetupProgramName});
    case NameOfVolume: {
      // The fault does not carry the volume's number, so it is looked up again; with the same Name
      // and Own it is 1 to 3.
      const int Number = VolumeNumberOf(Name, Own);
      return Joined({"is volume ", DecimalText(Number), "'s name, ", VolumeFileName(Own.VolumeName, Number)});
    }
  }
  // A value that matches no case gives empty text, just as NameFine does.
  return TText();
}
