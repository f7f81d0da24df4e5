// The file layer on Wine: each failure raises EInOutError with the code the error box turns into its
// text, and the address of the caller's call.
#include <gtest/gtest.h>
#include <functional>
#include "archive/file_layer.h"
#include "expect_raises.h"
#include "scratch_files.h"
#include "base/errors.h"

namespace {

// The error that Body raises, which must have the message Text; code 0 when it raises none.
EInOutError Raised(const std::function<void()>& Body, const char* Text, const char* File = __builtin_FILE(),
                   int Line = __builtin_LINE()) {
  return ExpectRaises<EInOutError>(Body, Text, File, Line).value_or(EInOutError(0, nullptr));
}

// The module handle of the running program is the address its image is loaded at, where the DOS
// header lies; e_lfanew leads from there to the NT headers, whose SizeOfImage gives the mapped
// length. With a base of 0x400000 and a size of 0x20000, 0x400001 to 0x41FFFF pass; the base
// itself, null and addresses in other modules do not.
bool InThisProgram(const void* Address) {
  const uint8_t* Base = reinterpret_cast<const uint8_t*>(GetModuleHandleA(nullptr));
  const IMAGE_NT_HEADERS* Headers =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(Base + reinterpret_cast<const IMAGE_DOS_HEADER*>(Base)->e_lfanew);
  const uint8_t* At = static_cast<const uint8_t*>(Address);
  return At > Base && At < Base + Headers->OptionalHeader.SizeOfImage;
}

// Each byte of the scratch file equals its offset, so a byte read back tells the position it was
// read from.
class FileLayer : public testing::Test {
 protected:
  std::string Folder;
  std::string Path;
  void SetUp() override {
    Folder = MakeScratchFolder("archive-layer");
    Path = Folder + "\\ten.bin";
    WriteFileBytes(Path, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  }
  void TearDown() override { RemoveTree(Folder); }
  HANDLE OpenForReading() { return FileOpen(Path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING); }
};

TEST_F(FileLayer, OpenFailuresCarryTheSystemCode) {
  EInOutError Missing =
      Raised([&] { FileOpen(Folder + "\\none.bin", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING); }, "File not found");
  EXPECT_EQ(Missing.Code, 2);
  EXPECT_STREQ(Missing.Kind, "EInOutError");
  EXPECT_TRUE(InThisProgram(Missing.Address)) << Missing.Address;

  // A missing folder gives system code 3 where a missing file gives 2, and the two have different
  // texts.
  EInOutError NoFolder = Raised(
      [&] { FileOpen(Folder + "\\none\\x.bin", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING); }, "Invalid filename");
  EXPECT_EQ(NoFolder.Code, 3);

  // The reader shares for reading only: a writer already there keeps it out.
  HANDLE Writer = CreateFileA(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  // The code has no wording of its own here, so the text carries its number. Writer has to stay
  // open until this call has failed.
  EInOutError Shared = Raised([&] { OpenForReading(); }, "I/O error 32");
  EXPECT_EQ(Shared.Code, ERROR_SHARING_VIOLATION);
  // Writer does not share deletion, so while it is open TearDown could not remove the file.
  CloseHandle(Writer);
}

TEST_F(FileLayer, ReadsPositionsAndSizes) {
  HANDLE File = OpenForReading();
  EXPECT_EQ(FileSize(File), 10u);
  // From 6 on, four bytes are left (6, 7, 8, 9), so the read of eight below comes back with four.
  FileSeek(File, 6);
  EXPECT_EQ(FilePosition(File), 6u);
  EXPECT_FALSE(FileAtEnd(File));
  uint8_t Buffer[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(FileRead(File, Buffer, sizeof Buffer), 4u);   // fewer at the end, no error
  EXPECT_EQ(Buffer[0], 6);
  EXPECT_EQ(Buffer[3], 9);
  EXPECT_TRUE(FileAtEnd(File));
  EXPECT_EQ(FileRead(File, Buffer, sizeof Buffer), 0u);
  // Eight bytes from 2 end exactly at the end of the file, which still counts as a complete read.
  FileSeek(File, 2);
  FileReadExactly(File, Buffer, 8);
  EXPECT_EQ(Buffer[7], 9);
  FileClose(File);
}

TEST_F(FileLayer, ReadFailures) {
  HANDLE File = OpenForReading();
  EInOutError Negative = Raised([&] { FileSeek(File, -1); }, "I/O error 131");
  EXPECT_EQ(Negative.Code, NegativeSeek);
  EXPECT_EQ(FilePosition(File), 0u);   // the position is left alone

  uint8_t Buffer[4];
  // Only 7, 8 and 9 are left, one byte fewer than the exact read asks for.
  FileSeek(File, 7);
  EInOutError Short = Raised([&] { FileReadExactly(File, Buffer, 4); }, "Read beyond end of file");
  EXPECT_EQ(Short.Code, ReadBeyondEndOfFile);
  EXPECT_TRUE(InThisProgram(Short.Address));
  FileClose(File);

  // Both values stand for no file: null, and what CreateFileA returns when it fails.
  for (HANDLE NotOpen : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE}) {
    EXPECT_EQ(Raised([&] { FileRead(NotOpen, Buffer, 1); }, "I/O error 103").Code, FileNotOpen);
    EXPECT_EQ(Raised([&] { FileClose(NotOpen); }, "I/O error 103").Code, FileNotOpen);
  }
}

TEST_F(FileLayer, WritesAndCuts) {
  HANDLE File = FileOpen(Path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  // Position 10 is the end, so the three bytes lengthen the file to 13 instead of overwriting any.
  FileSeek(File, 10);
  const uint8_t More[3] = {10, 11, 12};
  FileWriteAll(File, More, sizeof More);
  EXPECT_EQ(FileSize(File), 13u);
  // The cut falls at the current position: seeking to 4 keeps bytes 0 to 3.
  FileSeek(File, 4);
  FileTruncate(File);
  FileClose(File);
  EXPECT_EQ(ReadFileBytes(Path), (TBytes{0, 1, 2, 3}));
}

TEST_F(FileLayer, FullDiskIsDiskFull) {
  HANDLE File = FileOpen(WindowsPath(ARCHIVE_FULL_DISK_DIR) + "\\full.bin", GENERIC_WRITE, 0, OPEN_EXISTING);
  const uint8_t Block[512] = {};
  EInOutError Full = Raised([&] { FileWriteAll(File, Block, sizeof Block); }, "Disk full");
  EXPECT_EQ(Full.Code, DiskFull);
  CloseHandle(File);
}

TEST_F(FileLayer, ExistsMeansAFile) {
  EXPECT_TRUE(FileExists(Path));
  // A folder's path exists too, so being found is not enough for a yes.
  EXPECT_FALSE(FileExists(Folder));
  EXPECT_FALSE(FileExists(Folder + "\\none.bin"));
}

}  // namespace
