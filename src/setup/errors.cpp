// The program's error types and the texts the error box shows for them.
#include "setup/errors.h"
#include <cstdio>

// Each derived error fixes its kind and message at construction and hands both to EProgramError,
// which stores them with the address. EInOutError takes its message from InOutErrorText.
// FatalErrorText later joins the stored fields into one text.
EProgramError::EProgramError(const char* Kind, std::string Message, const void* Address)
    : Kind(Kind), Message(std::move(Message)), Address(Address) {}

EInOutError::EInOutError(int32_t Code, const void* Address)
    : EProgramError("EInOutError", InOutErrorText(Code), Address), Code(Code) {}

EOutOfMemory::EOutOfMemory(const void* Address) : EProgramError("EOutOfMemory", "Out of memory", Address) {}

ERegistryError::ERegistryError(std::string Message, const void* Address)
    : EProgramError("ERegistryError", std::move(Message), Address) {}

std::string InOutErrorText(int32_t Code) {
  switch (Code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case ReadBeyondEndOfFile: return "Read beyond end of file";
    case DiskFull: return "Disk full";
    case 106: return "Invalid numeric input";
  }
  // Room enough for any code: 10 characters of prefix, at most 11 for -2147483648, and the
  // terminating zero make 22.
  char Text[32];
  std::snprintf(Text, sizeof Text, "I/O error %d", static_cast<int>(Code));
  return Text;
}

std::string FatalErrorText(const EProgramError& Error, const std::string& ModuleName) {
  const std::string& Message = Error.Message;
  // An empty message still gets the full stop; testing empty() first keeps back() off an empty
  // string.
  const char* Stop = !Message.empty() && Message.back() == '.' ? "" : ".";
  // Only measures; the format and arguments must match the second call's.
  int Length = std::snprintf(nullptr, 0, "Exception %s in module %s at %p.\n%s%s", Error.Kind,
                             ModuleName.c_str(), Error.Address, Message.c_str(), Stop);
  std::string Text(static_cast<size_t>(Length), '\0');
  // The extra byte is the string's own terminator; without it the last character would be lost.
  std::snprintf(&Text[0], Text.size() + 1, "Exception %s in module %s at %p.\n%s%s", Error.Kind,
                ModuleName.c_str(), Error.Address, Message.c_str(), Stop);
  return Text;
}
