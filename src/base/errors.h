// The program's error types and the one way to raise them. The file, registry and codec layers raise them;
// nothing catches them but the edge of a window or dialog procedure and the program entry, which show the
// fatal error box (fatal_error.h). No Windows here: the codec and the host tools share these types.
#pragma once
#include <cstdint>
#include <string_view>
#include "base/text.h"

// The general error: its kind as the error box names it, its message, and the code address that raised it.
struct EProgramError {
  const char* Kind;
  TText Message;
  const void* Address;
  EProgramError(const char* Kind, std::string_view Message, const void* Address);
};

// A failed file operation. Code is one of the I/O codes below or another code the system gave; the message
// is the text for the code.
struct EInOutError : EProgramError {
  int32_t Code;
  EInOutError(int32_t Code, const void* Address);
  // The same with a message that says more than the code's text (it begins with that text).
  EInOutError(int32_t Code, std::string_view Message, const void* Address);
};

struct EOutOfMemory : EProgramError {
  explicit EOutOfMemory(const void* Address);
};

// "Failed to create key %s", "Failed to set data for '%s'", "Invalid data type for '%s'".
struct ERegistryError : EProgramError {
  ERegistryError(std::string_view Message, const void* Address);
};

// The I/O codes, in one list: the system's codes that have texts of their own, the file layer's own and
// the system's codes the program raises itself.
constexpr int32_t FileNotFound = 2;
constexpr int32_t InvalidFileName = 3;
constexpr int32_t TooManyOpenFiles = 4;
constexpr int32_t FileAccessDenied = 5;
constexpr int32_t ReadBeyondEndOfFile = 100;   // the file layer's: a read that found fewer bytes
constexpr int32_t DiskFull = 101;              // the file layer's: a write that wrote fewer, or a full disk
constexpr int32_t FileNotOpen = 103;           // an operation on a handle that was never opened
constexpr int32_t InvalidNumericInput = 106;
constexpr int32_t NegativeSeek = 131;          // the system's code for a seek to a negative position
constexpr int32_t TextTooLong = 206;           // the system's code for a name too long: a fixed text that is full

// The text the error box shows for a file failure: "File not found", ..., "I/O error %d".
TText InOutErrorText(int32_t Code);

// Room for the error box's text: the kind, a module name as long as a path can be, the address, a message
// as long as a text can be and the words around them.
constexpr size_t ErrorBoxTextCapacity = 1023;
using TErrorBoxText = TFixedText<ErrorBoxTextCapacity>;

// The error box's text: "Exception %s in module %s at %p.\n%s%s".
TErrorBoxText FatalErrorText(const EProgramError& Error, std::string_view ModuleName);

// Raising an error. Where the build has exceptions (the host tools, the tests) it is thrown, as its own
// type, for a caller or a test to catch. SETUP.EXE is built without them: nothing there catches an error
// anyway, so the raise shows the fatal error box at once and ends the process with exit code 1.
//
// Before the error goes, RaiseCleanUp (when set) runs once: what a failure must not leave behind (the unpack
// stage's half-written work files) is taken away first, whichever layer raised.
typedef void (*TRaiseCleanUp)();
extern TRaiseCleanUp RaiseCleanUp;   // null but while the unpack stage holds work files (file_layer.h)
void RunRaiseCleanUp();              // runs it and clears it

#if defined(__cpp_exceptions)
template <typename TError>
[[noreturn]] void Raise(const TError& Error) {
  RunRaiseCleanUp();
  throw Error;
}
#else
// The error box (fatal_error.cpp); only SETUP.EXE is built without exceptions.
[[noreturn]] void FatalError(const EProgramError& Error);
template <typename TError>
[[noreturn]] void Raise(const TError& Error) {
  RunRaiseCleanUp();
  FatalError(Error);
}
#endif
