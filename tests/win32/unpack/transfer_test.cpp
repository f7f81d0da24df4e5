// The decoder's byte source over the staging file and byte sink into the image file: block boundaries,
// the lazy flush, the meter's redraws, the message pump with a cancel inside it, and failing file calls.
#include <gtest/gtest.h>
#include <windows.h>

#include "archive/file_directory.h"
#include "archive/unpack_stage.h"
#include "expect_bytes.h"
#include "expect_raises.h"
#include "format/distribution_check.h"
#include "lzh/lzh_decoder.h"
#include "message_window.h"
#include "base/errors.h"
#include "screens/progress_meter.h"
#include "unpack_fixture.h"

namespace {

// Calls the unpacker's two callbacks by hand, in the decoder's place: StagingSource hands out
// bytes of the staging file, ImageSink gathers bytes into blocks for the image file, and each
// gives in Done how many it handled. Both work on the global Unpack state, with TotalSize behind
// the percentages and RunFlag cleared by a cancel, so a test starts from ResetTransfer and then
// puts its own file handles into that state. A sink call with a count of zero is the final flush
// and comes after the last byte. From the source, a Done of zero means the end of the file or a
// cancelled run.
const uint16_t Unset = 0xBEEF;

class Transfer : public testing::Test {
 protected:
  std::string Folder;
  void SetUp() override {
    Folder = MakeScratchFolder("unpack");
    // The tests count on this for an empty buffer, zero totals and a set RunFlag, since a cancel
    // test leaves the flag cleared.
    ResetTransfer();
  }
  void TearDown() override {
    // The handles are closed before the folder goes, because Open does not share deletion and
    // Windows would refuse to delete a file still held.
    if (Unpack.ImageHandle) CloseHandle(Unpack.ImageHandle);
    if (Unpack.StagingHandle) CloseHandle(Unpack.StagingHandle);
    Unpack.ImageHandle = Unpack.StagingHandle = nullptr;
    RemoveTree(Folder);
  }
  HANDLE Open(const std::string& Name, DWORD Access, DWORD Disposition) {
    return CreateFileA((Folder + "\\" + Name).c_str(), Access, FILE_SHARE_READ, nullptr, Disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  void OpenStaging(const TBytes& Bytes) {
    WriteFileBytes(Folder + "\\staging", Bytes);
    Unpack.StagingHandle = Open("staging", GENERIC_READ, OPEN_EXISTING);
  }
  void Sink(uint8_t Byte) {
    // Unset is neither 0 nor 1, so a callback that returns without setting Done cannot pass for
    // one that did.
    uint16_t Done = Unset;
    ImageSink(&Byte, 1, Done);
    ASSERT_EQ(Done, 1);
  }
};

// --- the sink -------------------------------------------------------------------------------------------

struct TSinkCase {
  const char* Label;
  int32_t TotalSize;
  int32_t WrittenWhileDecoding;   // WrittenTotal before the final flush
  uint32_t ImageCrc;              // zlib's CRC-32 of the image, Pattern(TotalSize, 3)
};

// The sink's block, 64 KB.
const int32_t Block = ImageBlockSize;

// A full block waits in the buffer until the next byte arrives. Exactly one block therefore has 0
// bytes written while decoding, one byte more has Block written, and two whole blocks still have
// only the first written.
const TSinkCase SinkCases[] = {
    {"OneByte", 1, 0, 0x4B0BBE37},
    {"BelowABlock", Block - 1, 0, 0x42F0DD3F},
    {"OneBlock", Block, 0, 0xEE43FB81},
    {"BlockAndOne", Block + 1, Block, 0xEA346EB2},
    {"TwoBlocks", 2 * Block, Block, 0x70C43698},
    {"TwoBlocksAndSome", 2 * Block + 904, 2 * Block, 0xE8B7A9DF},
};

class SinkSizes : public Transfer, public testing::WithParamInterface<TSinkCase> {};

TEST_P(SinkSizes, FlushesFullBlocksLazilyAndTheRestAtTheEnd) {
  const TSinkCase& Case = GetParam();
  SetUpMeterCanvas();
  // No real percentage equals -1, so the first flush cannot be passed over as unchanged.
  Meter.LastPercent = -1;   // any flush during decoding draws
  TotalSize = Case.TotalSize;
  Unpack.ImageHandle = Open("image", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
  const TBytes Data = Pattern(static_cast<size_t>(Case.TotalSize), 3);

  for (uint8_t Byte : Data) Sink(Byte);
  EXPECT_EQ(Unpack.WrittenTotal, Case.WrittenWhileDecoding);
  EXPECT_EQ(GetFileSize(Unpack.ImageHandle, nullptr), static_cast<DWORD>(Case.WrittenWhileDecoding));
  // For the larger images this is true, yet the same question after the final flush must give
  // false, so the answer covers only the painting since it was last asked.
  EXPECT_EQ(MeterPainted(), Case.WrittenWhileDecoding > 0);

  uint16_t Done = Unset;
  ImageSink(nullptr, 0, Done);
  EXPECT_EQ(Unpack.WrittenTotal, Case.WrittenWhileDecoding) << "the final flush is not counted";
  EXPECT_FALSE(MeterPainted()) << "the final flush does not draw";
  EXPECT_EQ(Unpack.ImageCrc, Case.ImageCrc) << "the CRC covers every byte written";
  // Unlike WrittenTotal, this count includes the final flush: for BlockAndOne WrittenTotal stays
  // at one block while ImageBytes is one block and one byte.
  EXPECT_EQ(Unpack.ImageBytes, Data.size());
  CloseHandle(Unpack.ImageHandle);
  // Keeps TearDown from closing the same handle a second time.
  Unpack.ImageHandle = nullptr;
  EXPECT_TRUE(SameBytes(ReadFileBytes(Folder + "\\image"), Data));
  TearDownMeterCanvas();
}

INSTANTIATE_TEST_SUITE_P(Image, SinkSizes, testing::ValuesIn(SinkCases),
                         [](const testing::TestParamInfo<TSinkCase>& Info) { return Info.param.Label; });

TEST_F(Transfer, FirstRedrawWaitsForAPercentageOtherThanTheLastOneDrawn) {
  SetUpMeterCanvas();
  Meter.LastPercent = 1;          // what the gathering stage drew last
  TotalSize = 100 * Block;         // one per cent per block
  Unpack.ImageHandle = Open("image", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
  // The one byte past the block is what makes the sink flush it; with Block bytes alone nothing
  // would be written and the check below would prove nothing.
  for (int I = 0; I < Block + 1; ++I) Sink(static_cast<uint8_t>(I));
  EXPECT_FALSE(MeterPainted()) << "1% again after the first block";
  // The buffer already holds one byte, so the last of these finds it full and causes the second
  // flush, at 2 of 100 blocks.
  for (int I = 0; I < Block; ++I) Sink(static_cast<uint8_t>(I));
  EXPECT_TRUE(MeterPainted()) << "2% after the second block";
  EXPECT_EQ(Meter.LastPercent, 2);
  TearDownMeterCanvas();
}

// 23 of 40 blocks is 57.5 %, a half that a double cannot hold: it reads 58 %, the even neighbour.
TEST_F(Transfer, TwentyThirdFlushOfFortyBlocksReadsTheEvenNeighbourOfTheHalf) {
  SetUpMeterCanvas();
  Meter.LastPercent = 0;
  TotalSize = 40 * Block;
  Unpack.ImageHandle = Open("image", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
  for (int I = 0; I < 23 * Block + 1; ++I) Sink(static_cast<uint8_t>(I));   // the last byte flushes block 23
  EXPECT_EQ(Unpack.WrittenTotal, 23 * Block);
  EXPECT_EQ(Meter.Percent, 58);
  EXPECT_EQ(Meter.LastPercent, 58);
  TearDownMeterCanvas();
}

struct TSinkFailure {
  const char* Label;
  bool OnFullDisk;     // else a handle opened for reading only
  bool FinalFlush;     // else the block flush while decoding
  const char* Message;
};

const TSinkFailure SinkFailureCases[] = {
    {"FullDiskBlockFlush", true, false, "Disk full"},
    {"FullDiskFinalFlush", true, true, "Disk full"},
    {"RefusedBlockFlush", false, false, "File access denied"},
};

class SinkFailing : public Transfer, public testing::WithParamInterface<TSinkFailure> {};

TEST_P(SinkFailing, RaiseTheFileError) {
  const TSinkFailure& Case = GetParam();
  SetUpMeterCanvas();
  TotalSize = 2 * Block;
  if (Case.OnFullDisk) {
    // The file is opened, not created, so it must already be on the full disk; the open succeeds
    // and the later write is what fails.
    Unpack.ImageHandle = CreateFileA((WindowsPath(UNPACK_FULL_DISK_DIR) + "\\full.bin").c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  } else {
    WriteFileBytes(Folder + "\\image", TBytes());
    Unpack.ImageHandle = Open("image", GENERIC_READ, OPEN_EXISTING);
  }
  ASSERT_NE(Unpack.ImageHandle, INVALID_HANDLE_VALUE);
  // Neither amount causes a write yet: a whole block just fills the buffer and 10 bytes fill part
  // of it. The failing write thus falls in the checked call below, with one more byte or with the
  // zero count.
  const int Bytes = Case.FinalFlush ? 10 : Block;
  for (int I = 0; I < Bytes; ++I) Sink(static_cast<uint8_t>(I));
  uint8_t Byte = 0;
  uint16_t Done = Unset;
  ExpectRaises<EInOutError>([&] { ImageSink(&Byte, Case.FinalFlush ? 0 : 1, Done); }, Case.Message);
  TearDownMeterCanvas();
}

INSTANTIATE_TEST_SUITE_P(Image, SinkFailing, testing::ValuesIn(SinkFailureCases),
                         [](const testing::TestParamInfo<TSinkFailure>& Info) { return Info.param.Label; });

// --- the source -----------------------------------------------------------------------------------------

class SourceSizes : public Transfer, public testing::WithParamInterface<size_t> {};

TEST_P(SourceSizes, ServesEveryByteOnceThenTheEnd) {
  const TBytes Data = Pattern(GetParam(), 11);
  OpenStaging(Data);
  TBytes Served;
  uint16_t Done = Unset;
  // Allows one call more than there are bytes, so the last one meets the end, and a source that
  // never ended would still stop the loop.
  for (size_t Calls = 0; Calls <= Data.size(); ++Calls) {
    uint8_t Byte = 0;
    Done = Unset;
    StagingSource(&Byte, 1, Done);
    if (Done != 1) break;
    Served.push_back(Byte);
  }
  EXPECT_EQ(Done, 0);
  EXPECT_TRUE(SameBytes(Served, Data));
  Done = Unset;
  uint8_t Byte = 0;
  StagingSource(&Byte, 1, Done);
  EXPECT_EQ(Done, 0) << "still the end on the next call";
  // One empty call ended the loop and the other is the one just made; calls that served a byte are
  // not counted.
  EXPECT_EQ(Unpack.EmptyCalls, 2u);
}

INSTANTIATE_TEST_SUITE_P(Staging, SourceSizes, testing::Values(0, 1, StagingBlockSize, StagingBlockSize + 1,
                                                                2 * StagingBlockSize + 904),
                         [](const testing::TestParamInfo<size_t>& Info) { return "Bytes" + std::to_string(Info.param); });

TEST_F(Transfer, SourceKeepsUnreadBytesAcrossARefill) {
  // Hides the image's Block of the same name: here a block is one read of the staging file.
  const int Block = StagingBlockSize;
  const TBytes Data = Pattern(Block + 5000, 5);
  OpenStaging(Data);
  TBytes Served;
  auto Take = [&](uint16_t Count) {
    TBytes Into(Count, 0);
    uint16_t Done = Unset;
    StagingSource(Into.data(), Count, Done);
    // Done may still be Unset or exceed the request after a faulty call; taking nothing then keeps
    // the copy inside Into.
    Served.insert(Served.end(), Into.begin(), Into.begin() + (Done <= Count ? Done : 0));
    return Done;
  };
  for (int I = 0; I < Block - 1; ++I) ASSERT_EQ(Take(1), 1);
  EXPECT_EQ(Take(3), 3) << "one byte left in the block, two from the next read";
  EXPECT_EQ(Take(4000), 4000);
  // The second read brought 5000 bytes, of which 2 and 4000 are gone, so a request for 4000 is
  // answered with the remaining 998 and not refused.
  EXPECT_EQ(Take(4000), 5000 - 2 - 4000);
  EXPECT_EQ(Take(1), 0);
  EXPECT_TRUE(SameBytes(Served, Data));
}

// More calls at the end than the decoder reads ahead: it has used bits that are not there.
TEST_F(Transfer, SourceRaisesOnceTheDecoderIsPastTheEnd) {
  TotalSize = 123456;
  OpenStaging(Pattern(3, 1));
  uint8_t Byte = 0;
  uint16_t Done = Unset;
  for (int I = 0; I < 3; ++I) StagingSource(&Byte, 1, Done);
  // The decoder fetches bytes ahead of the bits it uses, so this many empty calls can happen with
  // a whole file and must not raise; the next one must.
  for (unsigned I = 0; I < LzhReadAheadBytes; ++I) {
    Done = Unset;
    StagingSource(&Byte, 1, Done);
    ASSERT_EQ(Done, 0);
  }
  ExpectRaises<EDamagedDistribution>(
      [&] { StagingSource(&Byte, 1, Done); },
      "The distribution is damaged: the volumes end before the image's 123456 bytes are unpacked.");
  // The damage is told by the exception alone; a cleared flag would make it look like a cancel.
  EXPECT_EQ(RunFlag, 1);
}

TEST_F(Transfer, SourceFailingReadRaisesInsteadOfServingStaleBytes) {
  WriteFileBytes(Folder + "\\staging", Pattern(100, 1));
  Unpack.StagingHandle = Open("staging", GENERIC_WRITE, OPEN_EXISTING);   // reads are refused
  uint8_t Byte = 0;
  uint16_t Done = Unset;
  ExpectRaises<EInOutError>([&] { StagingSource(&Byte, 1, Done); }, "File access denied");
}

// --- the drain, once per tick, and a cancel inside it ----------------------------------------------------

const UINT WM_TEST_CANCEL = WM_APP + 1;
int CancelsSeen;

LRESULT CALLBACK CancelWndProc(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (Msg == WM_TEST_CANCEL) {
    ++CancelsSeen;
    RunFlag = 0;   // what a Cancel answered Yes does inside the pump
    return 0;
  }
  // Window creation sends messages through here as well, and it fails if WM_NCCREATE does not get
  // the default answer.
  return DefWindowProcA(Window, Msg, wParam, lParam);
}

HWND MakeCancelWindow() { return MakeMessageWindow("UnpackCancelTest", CancelWndProc); }

bool CancelQueued(HWND Window) {
  MSG Message;
  // Peeking leaves the message in the queue and does not dispatch it, so asking neither raises
  // CancelsSeen nor clears RunFlag.
  return PeekMessageA(&Message, Window, WM_TEST_CANCEL, WM_TEST_CANCEL, PM_NOREMOVE) != 0;
}

// One source call, after the one before it has drained at the current tick.
uint16_t ServeAfterADrain(HWND Window, bool TickMoves, uint8_t& Byte) {
  uint16_t Done = Unset;
  ++TestTick;
  StagingSource(&Byte, 1, Done);   // drains: the tick differs from the last drain's
  // Posted after the first drain, so only the second call can dispatch it, and it does so only if
  // the tick has moved since.
  PostMessageA(Window, WM_TEST_CANCEL, 0, 0);
  if (TickMoves) ++TestTick;
  Done = Unset;
  StagingSource(&Byte, 1, Done);
  return Done;
}

struct TDrainCase {
  const char* Label;
  size_t StagingBytes;   // 0: every call meets the end of the file
  bool TickMoves;
};

const TDrainCase DrainCases[] = {
    {"ServedInTheSameTick", 10, false},
    {"ServedOnANewTick", 10, true},
    {"EndInTheSameTick", 0, false},
    {"EndOnANewTick", 0, true},
};

class SourceDrain : public Transfer, public testing::WithParamInterface<TDrainCase> {};

TEST_P(SourceDrain, OnlyWhenTheTickHasMovedAlsoAtTheEndOfTheFile) {
  const TDrainCase& Case = GetParam();
  const TBytes Data = Pattern(Case.StagingBytes, 9);
  OpenStaging(Data);
  HWND Window = MakeCancelWindow();
  CancelsSeen = 0;
  uint8_t Byte = 0;
  const uint16_t Done = ServeAfterADrain(Window, Case.TickMoves, Byte);
  EXPECT_EQ(Done, Case.StagingBytes > 0 ? 1 : 0);
  if (Done == 1) {
    // The first call inside the helper took Data[0].
    EXPECT_EQ(Byte, Data[1]);
  }
  EXPECT_EQ(CancelsSeen, Case.TickMoves ? 1 : 0);
  // In an unmoved tick the message must still be waiting; that tells a skipped drain from a
  // message that was lost.
  EXPECT_EQ(CancelQueued(Window), !Case.TickMoves);
  EXPECT_EQ(RunFlag, Case.TickMoves ? 0 : 1);
  // Also discards a cancel message still queued for the window, so it cannot reach a later test.
  DestroyWindow(Window);
}

INSTANTIATE_TEST_SUITE_P(Staging, SourceDrain, testing::ValuesIn(DrainCases),
                         [](const testing::TestParamInfo<TDrainCase>& Info) { return Info.param.Label; });

TEST_F(Transfer, CancelInsideTheDrainLetsTheByteThroughAndStopsEverythingAfter) {
  const TBytes Data = Pattern(10, 9);
  OpenStaging(Data);
  Unpack.ImageHandle = Open("image", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
  HWND Window = MakeCancelWindow();
  CancelsSeen = 0;

  uint8_t Byte = 0;
  EXPECT_EQ(ServeAfterADrain(Window, true, Byte), 1);
  EXPECT_EQ(CancelsSeen, 1) << "the queue is drained after the byte";
  EXPECT_EQ(Byte, Data[1]);

  PostMessageA(Window, WM_TEST_CANCEL, 0, 0);
  // The tick moves again so that only the cleared RunFlag can be what holds back the drain.
  ++TestTick;
  uint16_t Done = Unset;
  StagingSource(&Byte, 1, Done);
  EXPECT_EQ(Done, 0);
  EXPECT_TRUE(CancelQueued(Window)) << "no drain once the flag is clear";

  Done = Unset;
  ImageSink(&Byte, 1, Done);
  EXPECT_EQ(Done, 0);
  // Position 1 is where an empty buffer stands, as no byte was given to the sink before this one.
  EXPECT_EQ(Unpack.WritePos, 1) << "the sink drops the byte";
  // Even the final flush after a cancel writes nothing, and the image file stays empty.
  ImageSink(nullptr, 0, Done);
  EXPECT_EQ(GetFileSize(Unpack.ImageHandle, nullptr), 0u);
  DestroyWindow(Window);
}

}  // namespace
