// Streams made by the encoder, with each of its parses, must decode to their input with the decoder and
// with the plain transcription alike.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include "baseline_decoder.h"
#include "expect_bytes.h"
#include "lzh/lzh_decode_loop.h"
#include "lzh/lzh_encoder.h"
#include "lzh/lzh_memory.h"
#include "memory_callbacks.h"
#include "stream_builder.h"

namespace {

typedef std::vector<uint8_t> TBytes;

TBytes RandomBytes(size_t Size, unsigned Seed) {
  std::mt19937 Random(Seed);
  TBytes Data(Size);
  for (uint8_t& Byte : Data) Byte = static_cast<uint8_t>(Random());
  return Data;
}

TBytes Text() {
  const char* Words[] = {"the ", "setup ", "program ", "installs ", "files ", "into ", "a ", "folder ", "and\r\n",
                         "makes ", "shortcut ", "volume ", "disk ", "of ", "product "};
  std::mt19937 Random(3);
  std::string Out;
  while (Out.size() < 50000) Out += Words[Random() % (sizeof Words / sizeof Words[0])];
  return TBytes(Out.begin(), Out.end());
}

// Byte k * 11 appears F(k + 1) times (a Fibonacci number), the most frequent first, and then every byte
// value once: the tree grows so deep that the rare bytes get codes of more than 16 bits.
TBytes Skewed() {
  TBytes Data;
  unsigned long A = 1, B = 1;
  for (unsigned K = 0; K < 21; ++K) {
    Data.insert(Data.end(), A, static_cast<uint8_t>(K * 11));
    unsigned long Next = A + B;
    A = B;
    B = Next;
  }
  std::reverse(Data.begin(), Data.end());
  for (unsigned Byte = 0; Byte < 256; ++Byte) Data.push_back(static_cast<uint8_t>(Byte));
  return Data;
}

TBytes ReadFile(const char* Name) {
  TBytes Data;
  if (FILE* File = std::fopen(Name, "rb")) {
    uint8_t Block[4096];
    size_t Got;
    while ((Got = std::fread(Block, 1, sizeof Block, File)) > 0) Data.insert(Data.end(), Block, Block + Got);
    std::fclose(File);
  }
  return Data;
}

// A Windows executable from the machine's Wine, when there is one.
TBytes PeFile() {
  const char* Candidates[] = {"/usr/lib/i386-linux-gnu/wine/i386-windows/notepad.exe",
                              "/usr/lib/wine/i386-windows/notepad.exe"};
  for (const char* Name : Candidates) {
    TBytes Data = ReadFile(Name);
    if (!Data.empty()) return Data;
  }
  return {};
}

struct TInput {
  const char* Name;
  TBytes (*Make)();
};

const TInput Inputs[] = {
    {"Empty", [] { return TBytes(); }},
    {"OneByte", [] { return TBytes{0x42}; }},
    {"Equal60", [] { return TBytes(60, 0x20); }},
    {"Equal61", [] { return TBytes(61, 0x00); }},
    {"AllByteValues",
     [] {
       TBytes Data(256);
       for (unsigned I = 0; I < 256; ++I) Data[I] = static_cast<uint8_t>(I);
       return Data;
     }},
    {"Random", [] { return RandomBytes(70000, 1); }},
    {"Text", Text},
    {"PeFile", PeFile},
    {"ManySymbols", [] { return RandomBytes(120000, 2); }},  // literals only: over 100,000 symbols
    {"Skewed", Skewed},
};

const TLzhParse Parses[] = {LzhParseGreedy, LzhParseLazy, LzhParseOptimal};
const char* const ParseNames[] = {"Greedy", "Lazy", "Optimal"};

class RoundTripTest : public testing::TestWithParam<std::tuple<TInput, TLzhParse>> {};

std::string RoundTripName(const testing::TestParamInfo<std::tuple<TInput, TLzhParse>>& Info) {
  return std::string(std::get<0>(Info.param).Name) + "_" + ParseNames[std::get<1>(Info.param)];
}

TEST_P(RoundTripTest, DecodesToTheInput) {
  TBytes Input = std::get<0>(GetParam()).Make();
  if (Input.empty() && std::string(std::get<0>(GetParam()).Name) == "PeFile") GTEST_SKIP() << "no Wine executable";
  TLzhEncodeOptions Options;
  Options.Parse = std::get<1>(GetParam());
  Options.Verify = true;
  TBytes Stream = LzhEncode(Input.data(), Input.size(), Options);
  int32_t Size = static_cast<int32_t>(Input.size());
  // The loop over memory, the same loop through the callbacks, and the transcription.
  TBytes Outputs[] = {LzhDecodeMemory(Stream.data(), Stream.size(), Size),
                      DecodeMemoryThrough(Stream.data(), Stream.size(), Size, LzhDecode),
                      DecodeMemoryThrough(Stream.data(), Stream.size(), Size, BaselineLzhDecode)};
  for (TBytes& Output : Outputs) {
    ASSERT_GE(Output.size(), Input.size());
    EXPECT_LE(Output.size(), Input.size() + 59);
    Output.resize(Input.size());
    EXPECT_TRUE(SameBytes(Output, Input));
  }
}

INSTANTIATE_TEST_SUITE_P(Lzh, RoundTripTest, testing::Combine(testing::ValuesIn(Inputs), testing::ValuesIn(Parses)),
                         RoundTripName);

// The skewed input really is written with codes longer than 16 bits, so the round trips above cover them.
TEST(LzhTree, SkewedInputReachesCodesPast16Bits) {
  TStreamBuilder Builder;
  BuilderStart(Builder);
  unsigned Longest = 0;
  for (uint8_t Byte : Skewed()) {
    Longest = std::max(Longest, BuilderCodeLength(Builder, Byte));
    BuilderLiteral(Builder, Byte);
  }
  EXPECT_GT(Longest, 16u);
}

TEST(LzhEncode, OptimalParseIsNotLargerThanGreedyOnText) {
  TBytes Input = Text();
  TLzhEncodeOptions Greedy, Optimal;
  Greedy.Parse = LzhParseGreedy;
  Optimal.Parse = LzhParseOptimal;
  EXPECT_LT(LzhEncode(Input.data(), Input.size(), Optimal).size(), LzhEncode(Input.data(), Input.size(), Greedy).size());
}

// Several blocks, their matches found on other threads and on the caller's: the stream must not depend
// on which thread found what.
TEST(LzhEncode, OptimalStreamDoesNotDependOnTheFinderThreads) {
  TBytes Input = Text();
  TBytes More = RandomBytes(30000, 4);
  Input.insert(Input.end(), More.begin(), More.end());
  TLzhEncodeOptions Threads, Alone;
  Alone.FinderThreads = 0;
  EXPECT_TRUE(SameBytes(LzhEncode(Input.data(), Input.size(), Threads), LzhEncode(Input.data(), Input.size(), Alone)));
}

// A decode's state is its record's alone: decodes that run to their end inside one of its source calls,
// on the record of LzhDecode and on records of their own, and decodes on two threads at once, leave it
// decoding what it decodes and counting its own bits past the end.
struct TNesting {
  const TBytes* Stream;
  size_t Next;
  const TBytes* Inner;  // what the inner decodes are given, and its stream
  const TBytes* InnerStream;
  bool InnerRight;
  uint64_t Empty;
};
struct TNestingSource {
  TNesting* N;
  unsigned Take() {
    if (N->Next == 100) {
      const int32_t Size = static_cast<int32_t>(N->Inner->size());
      const TBytes& From = *N->InnerStream;
      TBytes Own = LzhDecodeMemory(From.data(), From.size(), Size);
      TBytes Called = DecodeMemoryThrough(From.data(), From.size(), Size + 1000, LzhDecode);
      Own.resize(N->Inner->size());
      Called.resize(N->Inner->size());
      N->InnerRight = Own == *N->Inner && Called == *N->Inner;
    }
    if (N->Next < N->Stream->size()) return (*N->Stream)[N->Next++];
    ++N->Empty;
    return 0;
  }
  bool GoesOn() const { return true; }
  void Settle() {}
};
struct TGatheringSink {
  TBytes* Output;
  void Give(uint8_t Byte) { Output->push_back(Byte); }
  void Settle() {}
};

TEST(LzhDecodeThrough, DecodesOnItsOwnRecordWhateverOtherDecodesRun) {
  const TBytes Input = Text(), Inner = RandomBytes(20000, 3);
  const TBytes Stream = LzhEncode(Input.data(), Input.size()), InnerStream = LzhEncode(Inner.data(), Inner.size());
  TLzhDecoder Decoder = {};
  TNesting Source = {&Stream, 0, &Inner, &InnerStream, false, 0};
  TBytes Output;
  LzhDecodeThrough(Decoder, static_cast<int32_t>(Input.size()), TNestingSource{&Source}, TGatheringSink{&Output});
  EXPECT_TRUE(Source.InnerRight);
  ASSERT_GE(Output.size(), Input.size());
  Output.resize(Input.size());
  EXPECT_TRUE(SameBytes(Output, Input));
  // The reader ran past the end; then decodes that take no bit at all end on other records.
  ASSERT_GT(Source.Empty, 0u);
  LzhDecodeMemory(Stream.data(), Stream.size(), 0);
  DecodeMemoryThrough(Stream.data(), Stream.size(), 0, LzhDecode);
  EXPECT_EQ(LzhBitsUsedPastEnd(Decoder, Source.Empty), 0u);
  EXPECT_EQ(LzhBitsUsedPastEnd(Source.Empty), 8 * Source.Empty);  // LzhDecode's record: no bits left

  std::vector<TBytes> Decoded(2);
  std::thread Other([&] {
    for (int I = 0; I < 5; ++I) Decoded[1] = LzhDecodeMemory(InnerStream.data(), InnerStream.size(), static_cast<int32_t>(Inner.size()));
  });
  for (int I = 0; I < 5; ++I) Decoded[0] = LzhDecodeMemory(Stream.data(), Stream.size(), static_cast<int32_t>(Input.size()));
  Other.join();
  Decoded[0].resize(Input.size());
  Decoded[1].resize(Inner.size());
  EXPECT_TRUE(SameBytes(Decoded[0], Input));
  EXPECT_TRUE(SameBytes(Decoded[1], Inner));
}

// Whether a decode needed bits past the end of its input: never for a whole stream of the encoder's, always
// for one cut short or asked for more than it holds. Counts the source calls that delivered nothing.
struct TPastEnd {
  const TBytes* Input;
  size_t Next;
  uint64_t Empty;
};
TPastEnd PastEnd;

void CountingSource(uint8_t* Buffer, uint16_t, uint16_t& Done) {
  Done = 0;
  if (PastEnd.Next < PastEnd.Input->size()) {
    *Buffer = (*PastEnd.Input)[PastEnd.Next++];
    Done = 1;
  } else {
    ++PastEnd.Empty;
  }
}

void DroppingSink(uint8_t*, uint16_t, uint16_t&) {}

uint64_t BitsPastEnd(const TBytes& Stream, int32_t Size) {
  PastEnd = {&Stream, 0, 0};
  RunFlag = 1;
  LzhDecode(Size, CountingSource, DroppingSink);
  return LzhBitsUsedPastEnd(PastEnd.Empty);
}

TEST(LzhBitsUsedPastEnd, OnlyShortInputNeedsThem) {
  for (const TBytes& Input : {Text(), RandomBytes(5000, 9), TBytes(1, 'x')}) {
    TBytes Stream = LzhEncode(Input.data(), Input.size());
    const int32_t Size = static_cast<int32_t>(Input.size());
    EXPECT_EQ(BitsPastEnd(Stream, Size), 0u) << Input.size();
    EXPECT_GT(BitsPastEnd(Stream, Size + 1000), 0u) << Input.size();
    if (Stream.size() > 20) {
      TBytes Short(Stream.begin(), Stream.end() - 10);
      EXPECT_GT(BitsPastEnd(Short, Size), 0u) << Input.size();
    }
  }
  EXPECT_EQ(BitsPastEnd(TBytes(), 0), 0u);
}

// The early sign the unpack stage stops on: a whole stream never takes more empty calls than the reader
// reads ahead, and once a decode has taken more, it has used bits past the end, even when it is stopped
// right there.
TEST(LzhBitsUsedPastEnd, EmptyCallsBeyondTheReadAheadProveIt) {
  for (size_t Size = 0; Size < 400; Size += 7) {
    const TBytes Input = RandomBytes(Size, static_cast<unsigned>(Size));
    const TBytes Stream = LzhEncode(Input.data(), Input.size());
    BitsPastEnd(Stream, static_cast<int32_t>(Size));
    EXPECT_LE(PastEnd.Empty, LzhReadAheadBytes) << Size << " bytes";
  }
  const TBytes Input = Text();
  const TBytes Stream = LzhEncode(Input.data(), Input.size());
  EXPECT_GT(BitsPastEnd(Stream, static_cast<int32_t>(Input.size()) + 100), 0u);
  EXPECT_GT(PastEnd.Empty, LzhReadAheadBytes);

  // Stopped at the first empty call beyond the read-ahead, as a cleared RunFlag stops it.
  PastEnd = {&Stream, 0, 0};
  RunFlag = 1;
  LzhDecode(static_cast<int32_t>(Input.size()) + 100000,
            [](uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
              CountingSource(Buffer, Count, Done);
              if (PastEnd.Empty > LzhReadAheadBytes) RunFlag = 0;
            },
            DroppingSink);
  EXPECT_EQ(PastEnd.Empty, LzhReadAheadBytes + 1);
  EXPECT_GT(LzhBitsUsedPastEnd(PastEnd.Empty), 0u);
}

}  // namespace
