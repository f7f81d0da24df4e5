// Times the LZH codec on one file: encoding with each parse, decoding with the decoder and with the plain
// transcription, both through the byte callbacks over memory, and the decoder's floor. Prints one
// tab-separated line that run-bench turns into its tables; with --decode-once it decodes a stream once, for
// counting instructions.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "baseline_decoder.h"
#include "decode_floor.h"
#include "lzh/lzh_decode_loop.h"
#include "lzh/lzh_encoder.h"
#include "lzh/lzh_format.h"

namespace {

constexpr int DefaultRuns = 5;

bool ReadFile(const char* Name, std::vector<uint8_t>& Bytes) {
  FILE* File = std::fopen(Name, "rb");
  if (!File) return false;
  uint8_t Block[65536];
  size_t Got;
  while ((Got = std::fread(Block, 1, sizeof Block, File)) > 0) Bytes.insert(Bytes.end(), Block, Block + Got);
  bool Good = !std::ferror(File);
  std::fclose(File);
  return Good;
}

// The median of Runs timings of Work, in seconds.
template <typename TWork>
double MedianSeconds(int Runs, TWork Work) {
  std::vector<double> Times;
  for (int I = 0; I < Runs; ++I) {
    auto Start = std::chrono::steady_clock::now();
    Work();
    auto Stop = std::chrono::steady_clock::now();
    Times.push_back(std::chrono::duration<double>(Stop - Start).count());
  }
  std::sort(Times.begin(), Times.end());
  return Times[Times.size() / 2];
}

// The median timing of each of Works, in seconds, taking turns so that a slow spell of a shared machine
// falls on all of them alike.
std::vector<double> MedianSecondsInTurn(int Runs, const std::vector<std::function<void()>>& Works) {
  std::vector<std::vector<double>> Times(Works.size());
  for (int I = 0; I < Runs; ++I) {
    for (size_t W = 0; W < Works.size(); ++W) Times[W].push_back(MedianSeconds(1, Works[W]));
  }
  std::vector<double> Medians;
  for (std::vector<double>& Each : Times) {
    std::sort(Each.begin(), Each.end());
    Medians.push_back(Each[Each.size() / 2]);
  }
  return Medians;
}

double MegabytesPerSecond(size_t Bytes, double Seconds) { return Bytes / 1e6 / Seconds; }

// Encoding is timed without the encoder's own check, as the distribution builder runs it (it decodes the
// written volumes instead); the optimal parse is also timed with the check and on the caller's thread only.
TLzhEncodeOptions ParseOptions(TLzhParse Parse, bool Verify = false, unsigned FinderThreads = 4) {
  TLzhEncodeOptions Options;
  Options.Parse = Parse;
  Options.Verify = Verify;
  Options.FinderThreads = FinderThreads;
  return Options;
}

// The decoders are timed through the leanest callbacks over memory, so that what is measured is the
// decoder. The decoder asks for and hands out one byte per call; the output has room for the overrun.
struct TBenchStreams {
  const uint8_t* Input;
  const uint8_t* InputEnd;
  uint8_t* Output;
};

TBenchStreams Bench;

void BenchSource(uint8_t* Buffer, uint16_t, uint16_t& Done) {
  if (Bench.Input == Bench.InputEnd) {
    Done = 0;
    return;
  }
  *Buffer = *Bench.Input++;
  Done = 1;
}

void BenchSink(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  *Bench.Output++ = *Buffer;
  Done = Count;
}

void BenchDecode(TLzhDecodeProc Decode, const std::vector<uint8_t>& Stream, std::vector<uint8_t>& Output,
                 size_t Size) {
  Output.assign(Size + MaxMatchOverrun, 0);
  Bench = {Stream.data(), Stream.data() + Stream.size(), Output.data()};
  RunFlag = 1;
  Decode(static_cast<int32_t>(Size), BenchSource, BenchSink);
  Output.resize(static_cast<size_t>(Bench.Output - Output.data()));
}

bool SameStart(const std::vector<uint8_t>& Output, const std::vector<uint8_t>& Input) {
  return Output.size() >= Input.size() && std::equal(Input.begin(), Input.end(), Output.begin());
}

// The unpack stage's path over memory: the decoder's loop with a source and sink compiled in that test
// what the stage's short paths test (a byte left, room left, RunFlag set) and take or store one byte.
struct TStageIn {
  const uint8_t* Next;
  const uint8_t* End;
  unsigned Take() { return Next < End && RunFlag != 0 ? *Next++ : 0; }
  bool GoesOn() const { return RunFlag != 0; }
  void Settle() {}
};
struct TStageOut {
  uint8_t* Next;
  uint8_t* End;
  void Give(uint8_t Byte) {
    if (Next < End && RunFlag != 0) *Next++ = Byte;
  }
  void Settle() { Bench.Output = Next; }
};


__attribute__((noinline)) void StagePathDecode(int32_t ExpectedSize, TByteSource, TByteSink) {
  uint8_t* const Output = Bench.Output;
  LzhDecodeThrough(LzhDecoder, ExpectedSize, TStageIn{Bench.Input, Bench.InputEnd},
                   TStageOut{Output, Output + ExpectedSize + MaxMatchOverrun});
}

// One decode of a stream made beforehand, for counting instructions: nothing else runs under the counter.
// "fast" is LzhDecode through the callbacks, "stage" the stage's path, "baseline" the transcription.
int DecodeOnce(const char* Which, const std::vector<uint8_t>& Stream, size_t Size) {
  TLzhDecodeProc Decode = std::strcmp(Which, "baseline") == 0 ? BaselineLzhDecode
                          : std::strcmp(Which, "stage") == 0  ? StagePathDecode
                                                              : LzhDecode;
  std::vector<uint8_t> Output;
  BenchDecode(Decode, Stream, Output, Size);
  return Output.size() >= Size ? 0 : 1;
}

}  // namespace

int main(int Count, char** Args) {
  if (Count == 5 && std::strcmp(Args[1], "--decode-once") == 0) {
    std::vector<uint8_t> Stream;
    if (!ReadFile(Args[3], Stream)) {
      std::fprintf(stderr, "lzh_bench: '%s': cannot read\n", Args[3]);
      return 1;
    }
    return DecodeOnce(Args[2], Stream, static_cast<size_t>(std::strtoul(Args[4], nullptr, 10)));
  }
  if (Count < 2 || Count > 3) {
    std::fprintf(stderr, "usage: lzh_bench FILE [RUNS]\n       lzh_bench --decode-once fast|stage|baseline STREAM SIZE\n");
    return 2;
  }
  int Runs = Count == 3 ? std::atoi(Args[2]) : DefaultRuns;
  if (Runs < 1) Runs = 1;
  std::vector<uint8_t> Input;
  if (!ReadFile(Args[1], Input)) {
    std::fprintf(stderr, "lzh_bench: '%s': cannot read\n", Args[1]);
    return 1;
  }
  const uint8_t* Data = Input.data();
  size_t Size = Input.size();
  std::vector<uint8_t> Optimal, Lazy, Greedy;
  double EncodeTime = MedianSeconds(Runs, [&] { Optimal = LzhEncode(Data, Size, ParseOptions(LzhParseOptimal)); });
  double VerifiedTime = MedianSeconds(Runs, [&] { LzhEncode(Data, Size, ParseOptions(LzhParseOptimal, true)); });
  double AloneTime = MedianSeconds(Runs, [&] { LzhEncode(Data, Size, ParseOptions(LzhParseOptimal, false, 0)); });
  double LazyTime = MedianSeconds(Runs, [&] { Lazy = LzhEncode(Data, Size, ParseOptions(LzhParseLazy)); });
  double GreedyTime = MedianSeconds(Runs, [&] { Greedy = LzhEncode(Data, Size, ParseOptions(LzhParseGreedy)); });
  std::vector<uint8_t> Fast, Plain;
  BenchDecode(LzhDecode, Optimal, Fast, Size);
  BenchDecode(BaselineLzhDecode, Optimal, Plain, Size);
  bool Same = SameStart(Fast, Input) && Plain == Fast;
  std::vector<TSymbolCode> Codes = RecordSymbolCodes(Optimal, Size);
  std::vector<uint8_t> Sunk(Size);
  std::vector<double> DecodeTimes = MedianSecondsInTurn(
      Runs, {[&] { BenchDecode(LzhDecode, Optimal, Fast, Size); },
             [&] { BenchDecode(BaselineLzhDecode, Optimal, Plain, Size); },
             [&] { Same &= WalkAndUpdate(Codes); },
             [&] {
               Bench = {Optimal.data(), Optimal.data() + Optimal.size(), Sunk.data()};
               CallEveryByte(BenchSource, Optimal.size(), BenchSink, Size);
             }});
  double FastTime = DecodeTimes[0], PlainTime = DecodeTimes[1], WalkTime = DecodeTimes[2], CallTime = DecodeTimes[3];
  if (!Same) {
    std::fprintf(stderr, "lzh_bench: '%s': decoded bytes differ from the input\n", Args[1]);
    return 1;
  }
  // size, optimal/lazy/greedy bytes, encode MB/s for each, decode MB/s fast and baseline, optimal encode
  // MB/s with the check and on one thread, then the decoder's floor: walk and update, and the callbacks
  std::printf("%zu\t%zu\t%zu\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", Size, Optimal.size(),
              Lazy.size(), Greedy.size(), MegabytesPerSecond(Size, EncodeTime), MegabytesPerSecond(Size, LazyTime),
              MegabytesPerSecond(Size, GreedyTime), MegabytesPerSecond(Size, FastTime),
              MegabytesPerSecond(Size, PlainTime), MegabytesPerSecond(Size, VerifiedTime),
              MegabytesPerSecond(Size, AloneTime), MegabytesPerSecond(Size, WalkTime),
              MegabytesPerSecond(Size, CallTime));
  return 0;
}
