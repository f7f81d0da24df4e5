// The program's error types and the texts the error box shows for them.
#include "base/errors.h"
#include "base/number_text.h"

EProgramError::EProgramError(const char* Kind, std::string_view Message, const void* Address)
    : Kind(Kind), Message(Message), Address(Address) {}

EInOutError::EInOutError(int32_t Code, const void* Address)
    : EProgramError("EInOutError", InOutErrorText(Code), Address), Code(Code) {}

EInOutError::EInOutError(int32_t Code, std::string_view Message, const void* Address)
    : EProgramError("EInOutError", Message, Address), Code(Code) {}

EOutOfMemory::EOutOfMemory(const void* Address) : EProgramError("EOutOfMemory", "Out of memory", Address) {}

TRaiseCleanUp RaiseCleanUp = nullptr;

void RunRaiseCleanUp() {
  const TRaiseCleanUp CleanUp = RaiseCleanUp;
  RaiseCleanUp = nullptr;   // a failure inside the clean-up must not run it again
  if (CleanUp) CleanUp();
}

void RaiseTextTooLong(const void* Address) { Raise(EInOutError(TextTooLong, Address)); }

ERegistryError::ERegistryError(std::string_view Message, const void* Address)
    : EProgramError("ERegistryError", Message, Address) {}

TText InOutErrorText(int32_t Code) {
  switch (Code) {
    case FileNotFound: return "File not found";
    case InvalidFileName: return "Invalid filename";
    case TooManyOpenFiles: return "Too many open files";
    case FileAccessDenied: return "File access denied";
    case ReadBeyondEndOfFile: return "Read beyond end of file";
    case DiskFull: return "Disk full";
    case InvalidNumericInput: return "Invalid numeric input";
  }
  return TText("I/O error ") + DecimalText(Code).Text;
}

TErrorBoxText FatalErrorText(const EProgramError& Error, std::string_view ModuleName) {
  const TText& Message = Error.Message;
  const char* Stop = !Message.empty() && Message[Message.size() - 1] == '.' ? "" : ".";
  // "Exception %s in module %s at %p.\n%s%s", written out piece by piece.
  TErrorBoxText Text = "Exception ";
  Text += Error.Kind;
  Text += " in module ";
  Text += ModuleName;
  Text += " at ";
  Text += AddressText(Error.Address).Text;
  Text += ".\n";
  Text += Message;
  Text += Stop;
  return Text;
}
