// Where the unpack stage's time goes, on a real distribution: the whole work (decode, final flush, split)
// as SETUP.EXE runs it, the same work with the message drain left out, and each part alone: the decoder
// over memory (through callbacks, and with a memory source and sink compiled in), the byte source over the staging file, the byte sink into the image (its buffering, the
// block writes, the image's CRC and the meter's redraws, also each alone), the split and one empty drain.
// Linked with PumpMessages wrapped, so one switch takes the drain out and the drains of a run are counted.
// Also what the integrity checks cost: the gathering stage's copy of the volume into the staging file,
// and the CRC-32 alone over the volume's and the image's bytes, in the blocks the stages use.
//   unpack_bench DISTDIR RUNS     (DISTDIR holds SETUP.EXE with its trailer and one volume)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/gathering_stage.h"
#include "archive/platform_digest.h"
#include "archive/setup_extension.h"
#include "archive/split_image.h"
#include "archive/unpack_stage.h"
#include "format/crc32.h"
#include "format/trailer_layout.h"
#include "lzh/lzh_decode_loop.h"
#include "lzh/lzh_decoder.h"
#include "meter_canvas.h"
#include "base/paths.h"
#include "runtime/setup_state.h"
#include "screens/dialog_helpers.h"
#include "screens/progress_meter.h"
#include "win32_files.h"


// The pump as the stage calls it: counted, and passed on to the real one unless switched off.
void RealPumpMessages() __asm__("___real__Z12PumpMessagesv");
void WrappedPumpMessages() __asm__("___wrap__Z12PumpMessagesv");
static bool PumpOn = true;
static long long PumpCalls = 0;
void WrappedPumpMessages() {
  ++PumpCalls;
  if (PumpOn) RealPumpMessages();
}

namespace {

uint8_t ReadBlock[StagingBufferSize];
uint8_t WriteBlock[ImageBufferSize];

// An input of the bench: its bytes, or the end of the run when it cannot be read.
TBytes ReadInput(const std::string& Path) {
  if (GetFileAttributesA(Path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::fprintf(stderr, "unpack_bench: cannot open '%s'\n", Path.c_str());
    std::exit(1);
  }
  return ReadFileBytes(Path);
}

double Now() {
  LARGE_INTEGER Count, Frequency;
  QueryPerformanceCounter(&Count);
  QueryPerformanceFrequency(&Frequency);
  return static_cast<double>(Count.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

TTrailer Trailer;

// The directory as the gathering stage leaves it: taken from the trailer the start-up read found.
void LoadDirectory() {
  ReleaseFileDirectory();
  ReadSetupTrailer();
}

// The memory callbacks of the decoder-alone run.
const TBytes* MemoryInput;
size_t MemoryInputPos;
uint8_t* MemoryOutput;
size_t MemoryOutputPos;
void MemorySource(uint8_t* Buffer, uint16_t, uint16_t& Done) {
  if (MemoryInputPos < MemoryInput->size()) {
    *Buffer = (*MemoryInput)[MemoryInputPos++];
    Done = 1;
  } else {
    Done = 0;
  }
}
void MemorySink(uint8_t* Buffer, uint16_t, uint16_t& Done) {
  MemoryOutput[MemoryOutputPos++] = *Buffer;
  Done = 1;
}

// The CRC as the stages carry it: block by block over Size bytes.
uint32_t BlockCrc(const uint8_t* Bytes, size_t Size) {
  uint32_t Crc = 0;
  for (size_t At = 0; At < Size; At += TransferBlockSize)
    Crc = Crc32(Crc, Bytes + At, Size - At < TransferBlockSize ? Size - At : TransferBlockSize);
  return Crc;
}

// The system's SHA-256 as the stages take it: block by block over Size bytes.
void BlockDigest(const uint8_t* Bytes, size_t Size, size_t Block = TransferBlockSize) {
  TDigest Digest;
  DigestBegin(Digest);
  for (size_t At = 0; At < Size; At += Block)
    DigestAdd(Digest, Bytes + At, static_cast<uint32_t>(Size - At < Block ? Size - At : Block));
  uint8_t Value[DigestSize];
  DigestEnd(Digest, Value);
}

// The gathering stage's work on volume 1: opened, held against the integrity block when there is one,
// copied into the staging file with the pump after each block.
void GatherVolume(const std::string& VolumePath, const std::string& StagingPath) {
  HANDLE Volume =
      CreateFileA(VolumePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE Staging = CreateFileA(StagingPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               CREATE_ALWAYS, 0, nullptr);
  int32_t Copied = 0;
  const std::string Problem = AppendVolume(Volume, Staging, 1, Copied, DrawOnNewPicture).c_str();
  CloseHandle(Volume);
  CloseHandle(Staging);
  if (!Problem.empty()) {
    std::fprintf(stderr, "unpack_bench: %s\n", Problem.c_str());
    std::exit(1);
  }
}

// The same copy bare: the 2048-byte reads and writes and nothing else.
void CopyVolumeBare(const std::string& VolumePath, const std::string& StagingPath) {
  HANDLE Volume =
      CreateFileA(VolumePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE Staging = CreateFileA(StagingPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               CREATE_ALWAYS, 0, nullptr);
  uint8_t Block[TransferBlockSize];
  DWORD Got = 0, Put = 0;
  while (ReadFile(Volume, Block, TransferBlockSize, &Got, nullptr) && Got > 0) WriteFile(Staging, Block, Got, &Put, nullptr);
  CloseHandle(Volume);
  CloseHandle(Staging);
}

// What every run works on: the distribution's volume and the folders, fixed before the first run.
struct TBench {
  std::string Volume;        // the distribution's volume 1
  std::string StagingPath;
  std::string ImagePath;
  TBytes Stream;             // the volume's bytes
  TBytes Image;              // the decoded image, filled by the decoder's run
  bool Digests;              // the integrity block carries SHA-256s
  int32_t Flushes;           // the sink's block writes while decoding
};

// Every run's times, in seconds, and the drains one whole stage made.
struct TTimings {
  std::vector<double> Whole, NoPump, Decoder, DecoderCompiledIn, Source, Sink, Writes, Redraws, Split, Pump, Gather, VolumeCrc, ImageCrc;
  std::vector<double> WholeImageDigest, GatherNoDigest, VolumeDigest, ImageDigest, GatherBare, ImageDigestLarge;
  long long PumpsPerRun = 0;
};

const long long BarePumps = 20000;

// The stage as SETUP.EXE runs it: the staging file written afresh, the directory loaded, the meter at 0,
// the volume vouched for by its SHA-256 when the block carries one, as the gathering leaves it.
void StartUnpack(const TBench& Bench, bool WithPump) {
  WriteFileBytes(Bench.StagingPath, Bench.Stream);
  LoadDirectory();
  VouchedVolumes = {Bench.Digests ? 1u : 0u, false};
  RunFlag = 1;
  Meter.LastPercent = 0;
  PumpOn = WithPump;
}

// The gathering stage with the block's checks, then the gathering with the digests left out and the bare
// copy, and the unpack stage computing the image's SHA-256 as it does when the volumes did not all vouch
// for it: what the SHA-256 checks and the per-block work cost.
void TimeGathering(const TBench& Bench, TTimings& Times) {
  RunFlag = 1;   // as the stage's meter set-up leaves it; the first run would otherwise copy nothing
  double Start = Now();
  GatherVolume(Bench.Volume, Bench.StagingPath);
  Times.Gather.push_back(Now() - Start);
  SetupExtension.Integrity.HasDigests = false;
  RunFlag = 1;
  Start = Now();
  GatherVolume(Bench.Volume, Bench.StagingPath);
  Times.GatherNoDigest.push_back(Now() - Start);
  Start = Now();
  CopyVolumeBare(Bench.Volume, Bench.StagingPath);
  Times.GatherBare.push_back(Now() - Start);
  SetupExtension.Integrity.HasDigests = Bench.Digests;
  StartUnpack(Bench, true);
  VouchedVolumes = {0, false};
  Start = Now();
  UnpackWork(nullptr);
  Times.WholeImageDigest.push_back(Now() - Start);
}

// The whole unpack stage with the drain and without it, in turn which goes first, so that neither gains
// from the other's file caches. False when the stage did not complete.
bool TimeWholeStage(const TBench& Bench, TTimings& Times, int Run) {
  for (bool WithPump : {Run % 2 == 0, Run % 2 != 0}) {
    StartUnpack(Bench, WithPump);
    PumpCalls = 0;
    const double Start = Now();
    UnpackWork(nullptr);
    (WithPump ? Times.Whole : Times.NoPump).push_back(Now() - Start);
    if (WithPump) Times.PumpsPerRun = PumpCalls;
    if (RunFlag != 1 || ReadFileBytes(Bench.ImagePath).size() != static_cast<size_t>(Trailer.Entries[0].Offset))
      return false;
  }
  return true;
}

// The same over memory with the source and sink compiled into the decoder's loop, as the stage has its own.
struct TMemoryIn {
  const uint8_t* Next;
  const uint8_t* End;
  unsigned Take() { return Next < End ? *Next++ : 0; }
  bool GoesOn() const { return RunFlag != 0; }
  void Settle() {}
};
struct TMemoryOut {
  uint8_t* Next;
  void Give(uint8_t Byte) { *Next++ = Byte; }
  void Settle() {}
};


// The decoder over memory, which also leaves the image in Bench.Image for the parts below; then the same
// with the memory source and sink compiled in.
void TimeDecoder(TBench& Bench, TTimings& Times) {
  MemoryInput = &Bench.Stream;
  MemoryInputPos = 0;
  MemoryOutput = Bench.Image.data();
  MemoryOutputPos = 0;
  double Start = Now();
  LzhDecode(Trailer.TotalSize, MemorySource, MemorySink);
  Times.Decoder.push_back(Now() - Start);
  const TMemoryIn In = {Bench.Stream.data(), Bench.Stream.data() + Bench.Stream.size()};
  Start = Now();
  LzhDecodeThrough(LzhDecoder, Trailer.TotalSize, In, TMemoryOut{Bench.Image.data()});
  Times.DecoderCompiledIn.push_back(Now() - Start);
}

// The byte source alone: every byte of the staging file, one call each as the decoder asks.
void TimeSource(const TBench& Bench, TTimings& Times) {
  WriteFileBytes(Bench.StagingPath, Bench.Stream);
  RunFlag = 1;
  PumpOn = false;
  Unpack = FreshUnpack;
  Unpack.StagingHandle = FileOpen(Bench.StagingPath, GENERIC_READ, 0, OPEN_EXISTING);
  uint8_t Byte = 0;
  uint16_t Done = 1;
  const double Start = Now();
  while (Done == 1) StagingSource(&Byte, 1, Done);
  Times.Source.push_back(Now() - Start);
  FileClose(Unpack.StagingHandle);
}

// The byte sink alone (the image byte by byte, its flushes and redraws, and the final flush), then its
// block writes alone and its meter updates alone.
void TimeSink(TBench& Bench, TTimings& Times) {
  Meter.LastPercent = 0;
  Unpack = FreshUnpack;
  Unpack.ImageHandle = FileOpen(Bench.ImagePath, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
  uint16_t Done = 0;
  double Start = Now();
  for (int32_t I = 0; I < Trailer.TotalSize; ++I) ImageSink(&Bench.Image[static_cast<size_t>(I)], 1, Done);
  ImageSink(nullptr, 0, Done);
  Times.Sink.push_back(Now() - Start);
  FileClose(Unpack.ImageHandle);

  Unpack.ImageHandle = FileOpen(Bench.ImagePath, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
  Start = Now();
  const int32_t Block = static_cast<int32_t>(ImageBlockSize);
  for (int32_t Written = 0; Written < Trailer.TotalSize; Written += Block) {
    const int32_t Left = Trailer.TotalSize - Written;
    FileWriteAll(Unpack.ImageHandle, &Bench.Image[static_cast<size_t>(Written)],
                 static_cast<uint32_t>(Left < Block ? Left : Block));
  }
  Times.Writes.push_back(Now() - Start);
  FileClose(Unpack.ImageHandle);
  Unpack.ImageHandle = nullptr;
  Meter.LastPercent = 0;
  Start = Now();
  for (int32_t Flush = 1; Flush <= Bench.Flushes; ++Flush)
    MeterUpdate(Flush * Block, Trailer.TotalSize, DrawOnChange);
  Times.Redraws.push_back(Now() - Start);
  PumpOn = true;
}

// The split reads the image where the decoding leaves it, under its work name.
void TimeSplit(const TBench& Bench, TTimings& Times) {
  WriteFileBytes(ImageWorkPath().c_str(), TBytes(Bench.Image.begin(), Bench.Image.begin() + Trailer.TotalSize));
  LoadDirectory();
  const double Start = Now();
  SplitImage();
  Times.Split.push_back(Now() - Start);
}

// An empty drain, and the CRC-32s and SHA-256s of the volume and the image on their own.
void TimeChecks(const TBench& Bench, TTimings& Times) {
  double Start = Now();
  for (long long I = 0; I < BarePumps; ++I) PumpMessages();
  Times.Pump.push_back(Now() - Start);

  Start = Now();
  volatile uint32_t Kept = BlockCrc(Bench.Stream.data(), Bench.Stream.size());
  Times.VolumeCrc.push_back(Now() - Start);
  Start = Now();
  Kept = BlockCrc(Bench.Image.data(), static_cast<size_t>(Trailer.TotalSize));
  Times.ImageCrc.push_back(Now() - Start);
  (void)Kept;
  Start = Now();
  BlockDigest(Bench.Stream.data(), Bench.Stream.size());
  Times.VolumeDigest.push_back(Now() - Start);
  Start = Now();
  BlockDigest(Bench.Image.data(), static_cast<size_t>(Trailer.TotalSize));
  Times.ImageDigest.push_back(Now() - Start);
  Start = Now();
  BlockDigest(Bench.Image.data(), static_cast<size_t>(Trailer.TotalSize), 65536);
  Times.ImageDigestLarge.push_back(Now() - Start);
}

// The tables of the medians: the unpack stage's parts, the integrity checks, the digests.
void PrintTimings(const TBench& Bench, const TTimings& Times, int Runs) {
  const double W = Median(Times.Whole), N = Median(Times.NoPump), D = Median(Times.Decoder);
  const double DC = Median(Times.DecoderCompiledIn);
  const double Src = Median(Times.Source), Snk = Median(Times.Sink), Wr = Median(Times.Writes);
  const double M = Median(Times.Redraws), S = Median(Times.Split);
  const double P = Median(Times.Pump) / static_cast<double>(BarePumps);
  const double G = Median(Times.Gather), CV = Median(Times.VolumeCrc), CI = Median(Times.ImageCrc);
  const double Drains = static_cast<double>(Times.PumpsPerRun) * P;
  const double WD = Median(Times.WholeImageDigest), GD = Median(Times.GatherNoDigest);
  const double DV = Median(Times.VolumeDigest), DI = Median(Times.ImageDigest), GB = Median(Times.GatherBare);
  const double DL = Median(Times.ImageDigestLarge);
  const TBytes& Stream = Bench.Stream;
  auto Row = [W](const char* What, double Seconds) {
    std::printf("  %-48s %9.4f  %5.1f%%\n", What, Seconds, Seconds / W * 100);
  };
  std::printf("unpack stage: %d-byte image from a %u-byte stream, %d entries; median of %d run(s), seconds "
              "and share of the whole stage\n",
              Trailer.TotalSize, static_cast<unsigned>(Stream.size()), static_cast<int>(Trailer.Count),
              Runs);
  Row("whole stage (decode, flush, split)", W);
  Row("same with the drain left out", N);
  Row("decoder alone, memory callbacks", D);
  Row("decoder alone, memory source and sink inline", DC);
  Row("byte source alone, one call per stream byte", Src);
  Row("byte sink alone, one call per image byte", Snk);
  Row("  of which the block writes", Wr);
  Row("  of which the meter's updates", M);
  Row("  of which the image's CRC-32", CI);
  Row("  of which the buffering", Snk - Wr - M - CI);
  Row("split alone", S);
  Row("the drains of one run", Drains);
  std::printf("  drains in one stage run: %lld, %.1f us each (%lld empty ones timed); %d block writes and meter "
              "updates (a redraw on each new percentage)\n",
              Times.PumpsPerRun, P * 1e6, BarePumps, Bench.Flushes);
  // The CRCs are computed either way; only a setup file with the block has them compared.
  const char* Block = SetupExtension.HasIntegrity ? "with an integrity block" : "no integrity block: not compared";
  std::printf("integrity checks (%s), seconds\n", Block);
  std::printf("  %-44s %9.4f\n", "gathering stage, volume copied to staging", G);
  std::printf("  %-44s %9.4f\n", "  the same copy bare (2 KB reads and writes)", GB);
  std::printf("  %-44s %9.4f\n", "  its per-block work (CRC, digest, meter, drain)", G - GB);
  std::printf("  %-44s %9.4f   (%.0f MB/s)\n", "CRC-32 of the volume alone", CV, Stream.size() / CV / 1e6);
  std::printf("  %-44s %9.4f   (%.0f MB/s)\n", "CRC-32 of the image alone", CI, Trailer.TotalSize / CI / 1e6);
  std::printf("  shares: the volume's CRC %.1f%% of the gathering stage; the image's CRC %.2f%% of the whole "
              "unpack stage, %.1f%% of it without the drain\n",
              CV / G * 100, CI / W * 100, CI / N * 100);
  std::printf("digests (%s), seconds\n", Bench.Digests ? "the block carries them: compared" : "none in the block");
  std::printf("  %-44s %9.4f\n", "gathering stage without the SHA-256 check", GD);
  std::printf("  %-44s %9.4f\n", "unpack stage with the image's SHA-256", WD);
  std::printf("  %-44s %9.4f   (%.0f MB/s)\n", "SHA-256 of the volume alone", DV, Stream.size() / DV / 1e6);
  std::printf("  %-44s %9.4f   (%.0f MB/s)\n", "SHA-256 of the image alone", DI, Trailer.TotalSize / DI / 1e6);
  std::printf("  %-44s %9.4f   (%.0f MB/s)\n", "  the same in 64 KB pieces", DL, Trailer.TotalSize / DL / 1e6);
  std::printf("  shares: the volume's SHA-256 %.1f%% of the gathering stage; the image's SHA-256 %.1f%% of the "
              "unpack stage\n",
              DV / G * 100, DI / W * 100);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: unpack_bench DISTDIR RUNS\n");
    return 2;
  }
  const std::string Dist = argv[1];
  const int Runs = std::atoi(argv[2]);
  const std::string SetupPath = Dist + "\\SETUP.EXE";
  const TBytes Setup = ReadInput(SetupPath);
  const std::string Problem = ParseTrailer(Setup.data(), Setup.size(), Trailer).c_str();
  if (!Problem.empty() || Trailer.Count == 0) {
    std::fprintf(stderr, "unpack_bench: '%s\\SETUP.EXE': %s\n", Dist.c_str(), Problem.c_str());
    return 1;
  }
  TBench Bench;
  Bench.Volume = Dist + "\\Glimmeri.001";
  Bench.Stream = ReadInput(Bench.Volume);
  // With an integrity block the stages check what they copy and write, as SETUP.EXE does.
  ReadSetupExtensionFrom(SetupPath);

  char Temp[MAX_PATH];
  GetTempPathA(MAX_PATH, Temp);
  const std::string Work = std::string(Temp) + "unpack-bench";
  const std::string Windows = Work + "\\Windows";
  CreateDirectoryA(Work.c_str(), nullptr);
  CreateDirectoryA(Windows.c_str(), nullptr);
  CreateDirectoryA((Windows + "\\Help").c_str(), nullptr);
  SetupState.DestDir = Work;
  std::strncpy(SetupState.WindowsDir, Windows.c_str(), sizeof SetupState.WindowsDir - 1);
  SetupState.ReadBuffer = ReadBlock;
  SetupState.WriteBuffer = WriteBlock;
  SetupState.ByteSource = StagingSource;
  SetupState.ByteSink = ImageSink;
  Bench.StagingPath = PathJoin(Work, SetupConfig.StagingName).c_str();
  Bench.ImagePath = PathJoin(Work, SetupConfig.MainExeName).c_str();
  SetUpMeterCanvas(251, 16);   // the size of the dialog's meter, give or take

  Bench.Digests = SetupExtension.Integrity.HasDigests;
  Bench.Flushes = (Trailer.TotalSize - 1) / static_cast<int32_t>(ImageBlockSize);
  Bench.Image.resize(static_cast<size_t>(Trailer.TotalSize) + 64);
  TTimings Times;
  for (int Run = 0; Run < Runs; ++Run) {
    TimeGathering(Bench, Times);
    if (!TimeWholeStage(Bench, Times, Run)) {
      std::fprintf(stderr, "unpack_bench: the stage did not complete\n");
      return 1;
    }
    TimeDecoder(Bench, Times);
    TimeSource(Bench, Times);
    TimeSink(Bench, Times);
    TimeSplit(Bench, Times);
    TimeChecks(Bench, Times);
  }
  PrintTimings(Bench, Times, Runs);
  DeleteFileA(Bench.ImagePath.c_str());
  return 0;
}
