// The decoder's behaviour at its edges, run on the decoder and on the plain transcription alike, and the
// decoder's handling of its tables (obtained and released once per call, and failures of either).
#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include "baseline_decoder.h"
#include "expect_bytes.h"
#include "expect_raises.h"
#include "lzh/lzh_decoder.h"
#include "lzh/lzh_table_memory.h"
#include "stream_builder.h"

namespace {

struct TSourceError {};
struct TSinkError {};

// One recording source and sink for all tests; NoCall marks a hook that never fires.
constexpr long NoCall = -1;
struct TTestStreams {
  std::vector<uint8_t> Input;
  size_t Next;
  long SourceCalls;
  std::vector<uint8_t> Output;
  long ThrowAtSourceCall;
  long ThrowAtSinkByte;
  long ClearRunFlagAtSinkByte;
  bool ScribbleOnSinkBuffer;
};
TTestStreams Streams;

void TestSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  EXPECT_EQ(Count, 1);
  if (Streams.SourceCalls++ == Streams.ThrowAtSourceCall) throw TSourceError();
  if (Streams.Next < Streams.Input.size()) {
    *Buffer = Streams.Input[Streams.Next++];
    Done = 1;
  } else {
    *Buffer = 0xEE;  // a byte that must not be used
    Done = 0;
  }
}

void TestSink(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  EXPECT_EQ(Count, 1);
  long Index = static_cast<long>(Streams.Output.size());
  if (Index == Streams.ThrowAtSinkByte) throw TSinkError();
  Streams.Output.push_back(*Buffer);
  if (Index == Streams.ClearRunFlagAtSinkByte) RunFlag = 0;
  if (Streams.ScribbleOnSinkBuffer) *Buffer = 0x55;
  Done = 0xBEEF;  // the decoder never looks at it
}

void PrepareStreams(std::vector<uint8_t> Input) {
  Streams = {std::move(Input), 0, 0, {}, NoCall, NoCall, NoCall, false};
  RunFlag = 1;
}

std::vector<uint8_t> Bytes(const std::string& Text) { return std::vector<uint8_t>(Text.begin(), Text.end()); }

struct TDecoder {
  const char* Name;
  void (*Decode)(int32_t, TByteSource, TByteSink);
};

const TDecoder Decoders[] = {{"Decoder", LzhDecode}, {"Baseline", BaselineLzhDecode}};

class DecoderTest : public testing::TestWithParam<TDecoder> {
 protected:
  std::vector<uint8_t> Decode(std::vector<uint8_t> Input, int32_t ExpectedSize) {
    PrepareStreams(std::move(Input));
    GetParam().Decode(ExpectedSize, TestSource, TestSink);
    return Streams.Output;
  }
};

std::string DecoderName(const testing::TestParamInfo<TDecoder>& Info) { return Info.param.Name; }

// A stream written item by item and what it must decode to.
struct TStreamCase {
  const char* Name;
  void (*Build)(TStreamBuilder& Builder);
  int32_t ExpectedSize;
  std::string Expected;
};

const TStreamCase StreamCases[] = {
    {"EightZeroBitsAreLiteral74", [](TStreamBuilder& B) { BuilderBits(B, 0, 8); }, 1, "\x74"},
    {"NineOneBitsAreLiteral73", [](TStreamBuilder& B) { BuilderBits(B, 0x1FF, 9); }, 1, "\x73"},
    {"FirstMatchCopiesSpaces", [](TStreamBuilder& B) { BuilderMatch(B, 3, 0); }, 3, "   "},
    {"PositionZeroRepeatsTheLastByte",
     [](TStreamBuilder& B) {
       BuilderLiteral(B, 'a');
       BuilderMatch(B, 5, 0);
     },
     6, "aaaaaa"},
    {"LastMatchIsEmittedWhole",
     [](TStreamBuilder& B) {
       BuilderLiteral(B, 'a');
       BuilderMatch(B, 60, 0);
     },
     2, std::string(61, 'a')},
    {"MatchReachesBackPastTheStart",
     [](TStreamBuilder& B) {
       BuilderLiteral(B, 'x');
       BuilderMatch(B, 4, 2);  // two places behind 'x': the spaces before it
     },
     5, "x  x "},
};

std::string StreamCaseName(const testing::TestParamInfo<std::tuple<TDecoder, TStreamCase>>& Info) {
  return std::string(std::get<0>(Info.param).Name) + "_" + std::get<1>(Info.param).Name;
}

class StreamCaseTest : public testing::TestWithParam<std::tuple<TDecoder, TStreamCase>> {};

TEST_P(StreamCaseTest, DecodesToTheExpectedBytes) {
  const TStreamCase& Case = std::get<1>(GetParam());
  TStreamBuilder Builder;
  BuilderStart(Builder);
  Case.Build(Builder);
  PrepareStreams(Builder.Bytes);
  std::get<0>(GetParam()).Decode(Case.ExpectedSize, TestSource, TestSink);
  EXPECT_TRUE(SameBytes(Streams.Output, Bytes(Case.Expected)));
}

INSTANTIATE_TEST_SUITE_P(Lzh, StreamCaseTest, testing::Combine(testing::ValuesIn(Decoders), testing::ValuesIn(StreamCases)),
                         StreamCaseName);

// Every prefix length of the position code, at the first and last position it covers.
TEST_P(DecoderTest, DecodesEveryPositionCode) {
  const unsigned Positions[] = {0, 63, 64, 255, 256, 767, 768, 1535, 1536, 3071, 3072, 4095};
  TStreamBuilder Builder;
  BuilderStart(Builder);
  std::vector<uint8_t> Expected;
  for (unsigned I = 0; I < 4200; ++I) {
    uint8_t Byte = static_cast<uint8_t>((I * 7 + I / 251) % 251);
    BuilderLiteral(Builder, Byte);
    Expected.push_back(Byte);
  }
  for (unsigned Position : Positions) {
    BuilderMatch(Builder, 3, Position);
    for (unsigned K = 0; K < 3; ++K) Expected.push_back(Expected[Expected.size() - Position - 1]);
  }
  EXPECT_TRUE(SameBytes(Decode(Builder.Bytes, static_cast<int32_t>(Expected.size())), Expected));
}

TEST_P(DecoderTest, SizeZeroOrBelowReadsAndWritesNothing) {
  for (int32_t Size : {0, -1, INT32_MIN}) {
    EXPECT_TRUE(Decode({0x00, 0x00}, Size).empty()) << Size;
    EXPECT_EQ(Streams.SourceCalls, 0) << Size;
  }
}

TEST_P(DecoderTest, SourceThatNeverDeliversGivesTheSizeOrUpTo59More) {
  for (int32_t Size : {1, 100, 5000}) {
    size_t Got = Decode({}, Size).size();
    EXPECT_GE(Got, static_cast<size_t>(Size));
    EXPECT_LE(Got, static_cast<size_t>(Size) + 59);
  }
}

TEST_P(DecoderTest, RunFlagClearedInsideAMatchEndsAfterTheMatch) {
  TStreamBuilder Builder;
  BuilderStart(Builder);
  BuilderLiteral(Builder, 'x');
  BuilderMatch(Builder, 10, 0);
  for (int I = 0; I < 5; ++I) BuilderLiteral(Builder, 'y');
  PrepareStreams(Builder.Bytes);
  Streams.ClearRunFlagAtSinkByte = 3;
  GetParam().Decode(100, TestSource, TestSink);
  EXPECT_EQ(Streams.Output, Bytes(std::string(11, 'x')));
}

// The ring keeps the decoded bytes whatever the sink does with the byte it is handed.
TEST_P(DecoderTest, SinkWritingToItsBufferChangesNothing) {
  TStreamBuilder Builder;
  BuilderStart(Builder);
  BuilderLiteral(Builder, 'a');
  BuilderMatch(Builder, 5, 0);
  PrepareStreams(Builder.Bytes);
  Streams.ScribbleOnSinkBuffer = true;
  GetParam().Decode(6, TestSource, TestSink);
  EXPECT_EQ(Streams.Output, Bytes("aaaaaa"));
}

TEST_P(DecoderTest, RunFlagClearedBeforehandDecodesNothing) {
  PrepareStreams({0x00});
  RunFlag = 0;
  GetParam().Decode(10, TestSource, TestSink);
  EXPECT_TRUE(Streams.Output.empty());
}

// An error in either callback reaches the caller unchanged, and the next call starts afresh.
TEST_P(DecoderTest, CallbackErrorsPassThroughAndTheNextCallWorks) {
  PrepareStreams({0x00, 0x00, 0x00});
  Streams.ThrowAtSourceCall = 1;
  EXPECT_THROW(GetParam().Decode(5, TestSource, TestSink), TSourceError);
  PrepareStreams({0x00, 0x00, 0x00});
  Streams.ThrowAtSinkByte = 1;
  EXPECT_THROW(GetParam().Decode(5, TestSource, TestSink), TSinkError);
  EXPECT_EQ(Decode({0x00}, 1), Bytes("\x74"));
}

TEST_P(DecoderTest, TwoCallsInARowAreIndependent) {
  TStreamBuilder Builder;
  BuilderStart(Builder);
  for (char C : std::string("independent")) BuilderLiteral(Builder, static_cast<uint8_t>(C));
  BuilderMatch(Builder, 7, 3);
  BuilderBits(Builder, 1, 1);  // a stray bit after the last item
  std::vector<uint8_t> First = Decode(Builder.Bytes, 18);
  Decode({0xA5, 0x5A, 0xC3}, 300);
  EXPECT_TRUE(SameBytes(Decode(Builder.Bytes, 18), First));
  EXPECT_EQ(First, Bytes("independentdentden"));
}

// The root starts at 314 and gains one per symbol, so the update for symbol 32,455 rebuilds the tree;
// literals on both sides of it must come back, from the decoder and from the transcription.
TEST_P(DecoderTest, DecodesAcrossTheFirstRebuild) {
  TStreamBuilder Builder;
  BuilderStart(Builder);
  std::mt19937 Random(7);
  std::vector<uint8_t> Expected;
  unsigned RebuiltAt = 0;
  for (unsigned Symbol = 1; Symbol <= 33000; ++Symbol) {
    uint8_t Byte = static_cast<uint8_t>(Random() % 40);  // skewed, so the halved counts change the codes
    unsigned RootBefore = Builder.FreqTable[RootNode];
    BuilderLiteral(Builder, Byte);
    if (!RebuiltAt && Builder.FreqTable[RootNode] < RootBefore) RebuiltAt = Symbol;
    Expected.push_back(Byte);
  }
  EXPECT_EQ(RebuiltAt, 32455u);
  EXPECT_TRUE(SameBytes(Decode(Builder.Bytes, static_cast<int32_t>(Expected.size())), Expected));
}

INSTANTIATE_TEST_SUITE_P(Lzh, DecoderTest, testing::ValuesIn(Decoders), DecoderName);

// Arbitrary bytes are a stream too: the decoder and the transcription must agree on all of them.
TEST(DecoderAgreement, RandomStreamsDecodeAlike) {
  std::mt19937 Random(11);
  for (int Round = 0; Round < 8; ++Round) {
    std::vector<uint8_t> Stream(1 + Random() % 60000);
    for (uint8_t& Byte : Stream) Byte = static_cast<uint8_t>(Random());
    int32_t Size = static_cast<int32_t>(Random() % 200000);
    PrepareStreams(Stream);
    LzhDecode(Size, TestSource, TestSink);
    std::vector<uint8_t> Fast = Streams.Output;
    PrepareStreams(Stream);
    BaselineLzhDecode(Size, TestSource, TestSink);
    ASSERT_TRUE(SameBytes(Fast, Streams.Output)) << "round " << Round;
  }
}

// A table memory that counts and can be told to fail.
struct TTableWatch {
  int Obtained;
  int Released;
  int FailObtainAt;  // the index of the obtain that fails, or NoFailure
  bool FailRelease;
};
constexpr int NoFailure = -1;
TTableWatch Watch;

void* WatchObtain(size_t Size) {
  if (Watch.Obtained == Watch.FailObtainAt) return nullptr;
  ++Watch.Obtained;
  return DefaultLzhTableMemory.Obtain(Size);
}

bool WatchRelease(void* Block) {
  DefaultLzhTableMemory.Release(Block);
  ++Watch.Released;
  return !Watch.FailRelease;
}

class TableTest : public testing::Test {
 protected:
  void SetUp() override {
    Watch = {0, 0, NoFailure, false};
    LzhTableMemory = {WatchObtain, WatchRelease};
  }
  void TearDown() override { LzhTableMemory = DefaultLzhTableMemory; }
};

TEST_F(TableTest, ObtainedAndReleasedOncePerCallEvenForSizeZero) {
  PrepareStreams({});
  LzhDecode(0, TestSource, TestSink);
  EXPECT_EQ(Watch.Obtained, 4);
  EXPECT_EQ(Watch.Released, 4);
  PrepareStreams({0x00});
  LzhDecode(1, TestSource, TestSink);
  EXPECT_EQ(Watch.Obtained, 8);
  EXPECT_EQ(Watch.Released, 8);
}

TEST_F(TableTest, MissingTableRaisesBeforeAnyCallback) {
  for (int Failing = 0; Failing < 4; ++Failing) {
    Watch = {0, 0, Failing, false};
    PrepareStreams({0x00});
    SCOPED_TRACE(Failing);
    const auto Error = ExpectRaises<ElzhException>([] { LzhDecode(1, TestSource, TestSink); },
                                                   "LZH : Cannot get memory for dictionary tables");
    if (Error) {
      EXPECT_STREQ(Error->Kind, "ElzhException");
    }
    EXPECT_EQ(Streams.SourceCalls, 0);
    EXPECT_TRUE(Streams.Output.empty());
    EXPECT_EQ(Watch.Released, Watch.Obtained) << Failing;
  }
}

TEST_F(TableTest, FailedReleaseRaisesAfterTheDecode) {
  Watch.FailRelease = true;
  PrepareStreams({0x00});
  ExpectRaises<ElzhException>([] { LzhDecode(1, TestSource, TestSink); },
                              "LZH : Error freeing memory for dictionary tables");
  EXPECT_EQ(Streams.Output, Bytes("\x74"));
}

TEST_F(TableTest, CallbackErrorWinsOverAFailedRelease) {
  Watch.FailRelease = true;
  PrepareStreams({0x00});
  Streams.ThrowAtSinkByte = 0;
  EXPECT_THROW(LzhDecode(1, TestSource, TestSink), TSinkError);
  EXPECT_EQ(Watch.Released, 4);
}

}  // namespace
