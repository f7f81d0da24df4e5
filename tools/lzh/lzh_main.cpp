// The lzh command: `lzh encode IN OUT` and `lzh decode SIZE IN OUT` over files or, for "-", the standard
// streams. Decoding runs the decoder's loop, one byte taken and given at a time, as the setup program does.
// Exit codes: 0 done, 1 a failure (one line naming the file), 2 a wrong command line.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>
#include "lzh/lzh_decode_loop.h"
#include "lzh/lzh_encoder.h"
#include "cleanup_signals.h"

namespace {

const char* const UsageText =
    "Usage: lzh encode IN OUT\n"
    "   or: lzh decode SIZE IN OUT\n"
    "Encodes IN into a headerless LZH stream, or decodes exactly SIZE bytes (0 to 2147483647) of the\n"
    "stream IN. '-' names standard input or output. Encoding prints the sizes and the ratio.\n";

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr long long MaxSize = 2147483647;

struct TFailure {
  std::string Text;
};

// A wrong command line: one line, exit code 2.
struct TUsageFailure {
  std::string Text;
};

[[noreturn]] void Fail(const std::string& Name, const std::string& What, int Error) {
  std::string Text = "'" + Name + "': " + What;
  if (Error) Text += std::string(": ") + std::strerror(Error);
  throw TFailure{Text};
}

bool IsStandard(const std::string& Name) { return Name == "-"; }

FILE* OpenInput(const std::string& Name) {
  if (IsStandard(Name)) return stdin;
  FILE* File = std::fopen(Name.c_str(), "rb");
  if (!File) Fail(Name, "cannot open for reading", errno);
  struct stat Status;
  if (fstat(fileno(File), &Status) == 0 && S_ISDIR(Status.st_mode)) {
    std::fclose(File);
    Fail(Name, "is a folder, not a file", 0);
  }
  return File;
}

void CloseInput(FILE* File, const std::string& Name) {
  bool Failed = std::ferror(File) != 0;
  if (File != stdin) std::fclose(File);
  if (Failed) Fail(Name, "cannot read", EIO);
}

std::vector<uint8_t> ReadAll(const std::string& Name) {
  FILE* File = OpenInput(Name);
  std::vector<uint8_t> Bytes;
  uint8_t Block[65536];
  size_t Got;
  while ((Got = std::fread(Block, 1, sizeof Block, File)) > 0) Bytes.insert(Bytes.end(), Block, Block + Got);
  CloseInput(File, Name);
  return Bytes;
}

// Output goes to a file of a fresh name beside the target (never one that exists) that takes the target's
// name only when complete, so a failed or interrupted run leaves whatever was there before.
struct TOutput {
  std::string Name;
  std::string Partial;
  FILE* File;
};

// The temporary output's name for the signal handler; "" while there is none. Written only while the
// cleanup signals are blocked.
char SignalPartial[PATH_MAX];

void OnSignal(int Signal) {
  if (SignalPartial[0]) unlink(SignalPartial);
  EndBySignal(Signal);
}

void ForgetPartial() {
  TSignalsHeld Held;
  SignalPartial[0] = '\0';
}

TOutput OpenOutput(const std::string& Name) {
  if (IsStandard(Name)) return {Name, "", stdout};
  TOutput Output = {Name, Name + ".partial-XXXXXX", nullptr};
  if (Output.Partial.size() >= sizeof SignalPartial) Fail(Name, "cannot open for writing", ENAMETOOLONG);
  TSignalsHeld Held;
  CatchCleanupSignals(OnSignal);
  int Descriptor = mkstemp(&Output.Partial[0]);
  if (Descriptor < 0) Fail(Name, "cannot open for writing", errno);
  std::memcpy(SignalPartial, Output.Partial.c_str(), Output.Partial.size() + 1);
  // mkstemp makes the file private; the output gets the mode a newly created file would have.
  mode_t Mask = umask(0);
  umask(Mask);
  fchmod(Descriptor, 0666 & ~Mask);
  Output.File = fdopen(Descriptor, "wb");
  if (!Output.File) {
    int Error = errno;
    close(Descriptor);
    unlink(Output.Partial.c_str());
    SignalPartial[0] = '\0';
    Fail(Name, "cannot open for writing", Error);
  }
  return Output;
}

void CommitOutput(TOutput& Output) {
  if (Output.File == stdout) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) Fail(Output.Name, "cannot write", errno);
    return;
  }
  bool Failed = std::ferror(Output.File) != 0;
  int Error = errno;
  if (std::fclose(Output.File) != 0 && !Failed) {
    Failed = true;
    Error = errno;
  }
  Output.File = nullptr;
  if (!Failed && std::rename(Output.Partial.c_str(), Output.Name.c_str()) != 0) {
    Failed = true;
    Error = errno;
  }
  if (Failed) std::remove(Output.Partial.c_str());
  ForgetPartial();
  if (Failed) Fail(Output.Name, "cannot write", Error);
}

void AbandonOutput(TOutput& Output) {
  if (Output.File && Output.File != stdout) {
    std::fclose(Output.File);
    std::remove(Output.Partial.c_str());
    ForgetPartial();
  }
  Output.File = nullptr;
}

int Encode(const std::string& InName, const std::string& OutName) {
  std::vector<uint8_t> Input = ReadAll(InName);
  std::vector<uint8_t> Stream = LzhEncode(Input.data(), Input.size());
  TOutput Output = OpenOutput(OutName);
  if (!Stream.empty()) std::fwrite(Stream.data(), 1, Stream.size(), Output.File);
  CommitOutput(Output);
  double Ratio = Input.empty() ? 0.0 : 100.0 * static_cast<double>(Stream.size()) / static_cast<double>(Input.size());
  std::fprintf(IsStandard(OutName) ? stderr : stdout, "%s: %zu -> %zu bytes (%.1f%%)\n", InName.c_str(),
               Input.size(), Stream.size(), Ratio);
  return 0;
}

// The decoder calls its source and sink once per byte; a stdio call each cost more than the decoding, so
// both go through blocks of their own.
constexpr size_t DecodeBlockSize = 65536;

// The decode's files and blocks, and the decoder's record.
struct TDecodeFiles {
  FILE* In;
  FILE* Out;
  long long Left;       // bytes still to be written; a last match's overrun is dropped
  uint64_t EmptyReads;  // source calls that found the input at its end
  size_t InPos, InFill;  // unread input is InBlock[InPos..InFill)
  size_t OutFill;        // OutBlock[0..OutFill) waits to be written
  uint8_t InBlock[DecodeBlockSize];
  uint8_t OutBlock[DecodeBlockSize];
  TLzhDecoder Decoder;
};

// The decoder's source and sink, compiled into its loop. Nothing cancels the decode.
struct TFileSource {
  TDecodeFiles* Files;
  unsigned Take() {
    TDecodeFiles& F = *Files;
    if (F.InPos == F.InFill) {
      F.InPos = 0;
      F.InFill = std::fread(F.InBlock, 1, DecodeBlockSize, F.In);
      if (F.InFill == 0) {
        ++F.EmptyReads;
        return 0;
      }
    }
    return F.InBlock[F.InPos++];
  }
  bool GoesOn() const { return true; }
  void Settle() {}
};

void FlushOutput(TDecodeFiles& F) {
  if (F.OutFill > 0) std::fwrite(F.OutBlock, 1, F.OutFill, F.Out);
  F.OutFill = 0;
}

struct TFileSink {
  TDecodeFiles* Files;
  void Give(uint8_t Byte) {
    TDecodeFiles& F = *Files;
    if (F.Left == 0) return;
    --F.Left;
    if (F.OutFill == DecodeBlockSize) FlushOutput(F);
    F.OutBlock[F.OutFill++] = Byte;
  }
  void Settle() {}
};

bool ParseSize(const char* Text, long long& Size) {
  if (!*Text) return false;
  Size = 0;
  for (const char* P = Text; *P; ++P) {
    if (*P < '0' || *P > '9') return false;
    Size = Size * 10 + (*P - '0');
    if (Size > MaxSize) return false;
  }
  return true;
}

int Decode(const char* SizeText, const std::string& InName, const std::string& OutName) {
  long long Size;
  if (!ParseSize(SizeText, Size))
    throw TUsageFailure{std::string("SIZE '") + SizeText + "' is not a whole number from 0 to 2147483647"};
  FILE* In = OpenInput(InName);
  TOutput Output = OpenOutput(OutName);
  std::unique_ptr<TDecodeFiles> Files(new TDecodeFiles());
  Files->In = In;
  Files->Out = Output.File;
  Files->Left = Size;
  try {
    LzhDecodeThrough(Files->Decoder, static_cast<int32_t>(Size), TFileSource{Files.get()}, TFileSink{Files.get()});
    FlushOutput(*Files);
    CloseInput(In, InName);
    // Bits the stream does not have decode to something all the same: that output is not the stream's.
    if (LzhBitsUsedPastEnd(Files->Decoder, Files->EmptyReads) > 0)
      Fail(InName, "the stream ends before " + std::string(SizeText) + " bytes are decoded", 0);
    CommitOutput(Output);
  } catch (...) {
    AbandonOutput(Output);
    throw;
  }
  return 0;
}

int Run(int Count, char** Args) {
  std::string Command = Count > 1 ? Args[1] : "";
  if (Command == "--help" || Command == "-h") {
    std::fputs(UsageText, stdout);
    return 0;
  }
  if (Command == "encode" && Count == 4) return Encode(Args[2], Args[3]);
  if (Command == "decode" && Count == 5) return Decode(Args[2], Args[3], Args[4]);
  std::fputs(UsageText, stderr);
  return ExitUsage;
}

}  // namespace

int main(int Count, char** Args) {
  try {
    return Run(Count, Args);
  } catch (const TUsageFailure& Failure) {
    std::fprintf(stderr, "lzh: %s (see 'lzh --help')\n", Failure.Text.c_str());
    return ExitUsage;
  } catch (const TFailure& Failure) {
    std::fprintf(stderr, "lzh: %s\n", Failure.Text.c_str());
  } catch (const EProgramError& Error) {
    std::fprintf(stderr, "lzh: %s\n", Error.Message.c_str());
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "lzh: out of memory\n");
  }
  return ExitFailure;
}
