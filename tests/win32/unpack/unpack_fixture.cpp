// The unpack tests' byte pattern, transfer buffers and file directory.
#include "unpack_fixture.h"

#include <cstring>
#include "archive/file_directory.h"
#include "archive/unpack_stage.h"
#include "lzh/lzh_decoder.h"
#include "runtime/setup_state.h"

namespace {

const uint8_t StaleByte = 0xA5;

uint8_t ReadBlock[StagingBufferSize];
uint8_t WriteBlock[ImageBufferSize];

DWORD WINAPI ReadTestTick() { return TestTick; }

}  // namespace

DWORD TestTick = 1;
extern "C" DWORD(WINAPI* WrappedGetTickCount)() __asm__("___wrap__imp__GetTickCount@0");
DWORD(WINAPI* WrappedGetTickCount)() = ReadTestTick;

TBytes Pattern(size_t Size, uint8_t Seed) {
  TBytes Bytes(Size);
  // I * 7 repeats modulo 256 every 256 bytes, so I / 2048 adds one per 2048-byte block: byte 0 is
  // Seed, byte 2048 is Seed + 14336 + 1, which truncates to Seed + 1.
  for (size_t I = 0; I < Size; ++I) Bytes[I] = static_cast<uint8_t>(Seed + I * 7 + I / 2048);
  return Bytes;
}

void ResetTransfer() {
  std::memset(ReadBlock, StaleByte, sizeof ReadBlock);
  std::memset(WriteBlock, StaleByte, sizeof WriteBlock);
  SetupState.ReadBuffer = ReadBlock;
  SetupState.WriteBuffer = WriteBlock;
  // Undoes a source an earlier test put in; a test wanting its own sets it after this call.
  SetupState.ByteSource = StagingSource;
  SetupState.ByteSink = ImageSink;
  OtherPairDecode = LzhDecode;
  Unpack = FreshUnpack;
  RunFlag = 1;
}

void SetFileDirectory(const std::vector<TEntryLayout>& Entries) {
  // Entries are appended below, so without this a second call would add to the earlier directory.
  ReleaseFileDirectory();
  for (const TEntryLayout& Layout : Entries) AppendFileEntry(Layout.Name, Layout.Offset, Layout.Size);
}
