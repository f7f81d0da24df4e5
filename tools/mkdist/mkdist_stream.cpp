// The large files of mkdist in pieces of PieceSize bytes: chained inputs, a file cut into volumes, and the
// volumes decoded from their files by the decoder's loop over a source and sink of this file's own.
#include "mkdist_stream.h"
#include <zlib.h>
#include <cerrno>
#include <cstring>
#include <memory>
#include "lzh/lzh_decode_loop.h"
#include "mkdist_files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t PieceSize = size_t(1) << 20;

// Passing the last result back in carries the CRC on over the next piece; 0 starts a new one.
uint32_t CrcOn(uint32_t Crc, const uint8_t* Bytes, size_t Count) {
  return static_cast<uint32_t>(crc32_z(Crc, Bytes, Count));
}

// Folders are refused first because fopen can open one for reading on Linux, and the failure would
// only come with the first read.
std::FILE* OpenForReading(const fs::path& Path) {
  std::error_code Error;
  if (fs::is_directory(Path, Error)) throw TToolError{Path.string() + ": is a folder, not a file"};
  std::FILE* File = std::fopen(Path.c_str(), "rb");
  if (!File) throw TToolError{Path.string() + ": cannot be read: " + std::strerror(errno)};
  return File;
}

// A file closed on every way out.
struct TFileCloser {
  // Null once closed by hand, as CutFile does; the destructor then leaves it alone.
  std::FILE* File;
  ~TFileCloser() {
    if (File) std::fclose(File);
  }
};

}  // namespace

// Opens nothing yet: ReadChain opens each file when it gets there. Sizes runs parallel to Paths.
// Chain.File is overwritten unclosed, so a chain used before goes through CloseChain first.
void OpenChain(TFileChain& Chain, const std::vector<fs::path>& Paths, const std::vector<uint64_t>& Sizes,
               bool WithDigest) {
  Chain.Paths = Paths;
  Chain.Sizes = Sizes;
  Chain.Current = 0;
  Chain.File = nullptr;
  Chain.LeftInFile = 0;
  Chain.Total = 0;
  Chain.Crc = 0;
  Chain.WithDigest = WithDigest;
  if (WithDigest) ShaBegin(Chain.Sha);
}

// One call never crosses from one file into the next, so a short count does not mean the end. With
// files of 3 and 5 bytes and Count 4, the calls return 3, 4, 1 and then 0. Count must be above 0:
// a Want of 0 is taken to mean that the file's counted bytes are used up.
size_t ReadChain(TFileChain& Chain, uint8_t* Buffer, size_t Count) {
  while (Chain.Current < Chain.Paths.size()) {
    const fs::path& Path = Chain.Paths[Chain.Current];
    if (!Chain.File) {
      Chain.File = OpenForReading(Path);
      Chain.LeftInFile = Chain.Sizes[Chain.Current];
    }
    const size_t Want = static_cast<size_t>(std::min<uint64_t>(Count, Chain.LeftInFile));
    const size_t Got = Want ? std::fread(Buffer, 1, Want, Chain.File) : 0;
    if (std::ferror(Chain.File)) throw TToolError{Path.string() + ": read failed: " + std::strerror(errno)};
    // Too few bytes mean the file shrank. Once the counted bytes are read, fgetc must find the
    // end, or the file grew; an empty file goes straight to this second test.
    if (Got < Want || (Want == 0 && std::fgetc(Chain.File) != EOF))
      throw TToolError{Path.string() + ": changed while mkdist read it (it is no longer " +
                       std::to_string(Chain.Sizes[Chain.Current]) + " bytes)"};
    Chain.LeftInFile -= Got;
    if (Got > 0) {
      Chain.Crc = CrcOn(Chain.Crc, Buffer, Got);
      if (Chain.WithDigest) ShaAdd(Chain.Sha, Buffer, Got);
      Chain.Total += Got;
      return Got;
    }
    std::fclose(Chain.File);
    Chain.File = nullptr;
    ++Chain.Current;
  }
  return 0;
}

// Needed when ReadChain threw or the caller stopped early, as TFileChain has no destructor.
// Calling it again does nothing.
void CloseChain(TFileChain& Chain) {
  if (Chain.File) std::fclose(Chain.File);
  Chain.File = nullptr;
}

TFileCheck CheckFile(const fs::path& Path) {
  TFileCloser In = {OpenForReading(Path)};
  std::unique_ptr<uint8_t[]> Piece(new uint8_t[PieceSize]);
  TFileCheck Check = {};
  TSha256 Sha;
  ShaBegin(Sha);
  size_t Got;
  while ((Got = std::fread(Piece.get(), 1, PieceSize, In.File)) > 0) {
    Check.Bytes.Crc = CrcOn(Check.Bytes.Crc, Piece.get(), Got);
    ShaAdd(Sha, Piece.get(), Got);
    Check.Size += Got;
  }
  // fread returns 0 at the end and on failure alike; ferror tells them apart.
  if (std::ferror(In.File)) throw TToolError{Path.string() + ": read failed: " + std::strerror(errno)};
  ShaEnd(Sha, Check.Bytes.Digest);
  return Check;
}

// In stays open across the parts, so each starts where the one before it ended. To needs a path
// for each size. A part of 2500000 bytes goes through as two pieces of 1048576 and one of 402848.
// Bytes of From past the sum of Sizes are not copied.
std::vector<TBytesCheck> CutFile(const fs::path& From, const std::vector<uint64_t>& Sizes,
                                 const std::vector<fs::path>& To) {
  TFileCloser In = {OpenForReading(From)};
  std::unique_ptr<uint8_t[]> Piece(new uint8_t[PieceSize]);
  std::vector<TBytesCheck> Parts;
  for (size_t I = 0; I < Sizes.size(); ++I) {
    TFileCloser Out = {std::fopen(To[I].c_str(), "wb")};
    if (!Out.File) throw TToolError{To[I].string() + ": cannot be written: " + std::strerror(errno)};
    TBytesCheck Part = {};
    TSha256 Sha;
    ShaBegin(Sha);
    for (uint64_t Left = Sizes[I]; Left > 0;) {
      const size_t Want = static_cast<size_t>(std::min<uint64_t>(Left, PieceSize));
      if (std::fread(Piece.get(), 1, Want, In.File) != Want)
        throw TToolError{From.string() + ": read failed: " + std::strerror(errno)};
      if (std::fwrite(Piece.get(), 1, Want, Out.File) != Want)
        throw TToolError{To[I].string() + ": cannot be written: " + std::strerror(errno)};
      Part.Crc = CrcOn(Part.Crc, Piece.get(), Want);
      ShaAdd(Sha, Piece.get(), Want);
      Left -= Want;
    }
    // Closed by hand because buffered bytes may be written only now, and a full disk then shows up
    // in this result. Out.File is cleared before the throw, or the closer would close it a second
    // time.
    const int Closed = std::fclose(Out.File);
    Out.File = nullptr;
    if (Closed != 0) throw TToolError{To[I].string() + ": cannot be written: " + std::strerror(errno)};
    ShaEnd(Sha, Part.Digest);
    Parts.push_back(Part);
  }
  return Parts;
}

namespace {

constexpr size_t DecodePiece = 65536;

// One decoding: its input and output in pieces, and the decoder's own record, so that decodes on several
// threads (the build's check among them) share nothing.
struct TDecoding {
  TStreamRead Read;
  void* In;
  uint8_t InPiece[DecodePiece];
  size_t InPos, InFill;
  // Counts bytes handed to the decoder, not those read into InPiece, so StreamProblem can tell
  // what the decoder never asked for.
  uint64_t Consumed;
  uint64_t EmptyCalls;     // source calls after the stream's end, which delivered nothing
  uint8_t Out[DecodePiece];
  size_t OutFill;
  uint64_t Wanted;         // image bytes still to hand on; a last match's overrun is dropped
  TImageTake Take;
  void* Context;
  TLzhDecoder Decoder;
};

// The decoder's source and sink, compiled into its loop: one byte at a time, as the setup program's.
// Nothing cancels a decode here.
struct TPieceIn {
  TDecoding* D;
  unsigned Take() {
    if (D->InPos == D->InFill) {
      D->InPos = 0;
      D->InFill = D->Read(D->In, D->InPiece, DecodePiece);
      if (D->InFill == 0) {
        ++D->EmptyCalls;
        return 0;
      }
    }
    ++D->Consumed;
    return D->InPiece[D->InPos++];
  }
  bool GoesOn() const { return true; }
  void Settle() {}
};

void HandOnImage(TDecoding& D) {
  if (D.OutFill > 0) D.Take(D.Context, D.Out, D.OutFill);
  D.OutFill = 0;
}

struct TImageOut {
  TDecoding* D;
  void Give(uint8_t Byte) {
    if (D->Wanted == 0) return;
    // A full piece goes out only when another byte needs room, so the last one, full or not, is
    // left for the HandOnImage call after the decoder's loop.
    if (D->OutFill == DecodePiece) HandOnImage(*D);
    D->Out[D->OutFill++] = Byte;
    --D->Wanted;
  }
  void Settle() {}
};

// The volumes' files one after another.
struct TVolumeFiles {
  const std::vector<fs::path>* Paths;
  size_t Next;
  std::FILE* File;   // the volume being read, or null between volumes
};

// An empty volume is passed over by looping on to the next, since returning 0 would tell the
// decoder that the whole stream had ended.
size_t ReadVolumes(void* Context, uint8_t* Buffer, size_t Count) {
  TVolumeFiles& V = *static_cast<TVolumeFiles*>(Context);
  for (;;) {
    if (!V.File) {
      if (V.Next == V.Paths->size()) return 0;
      V.File = OpenForReading((*V.Paths)[V.Next++]);
    }
    const size_t Got = std::fread(Buffer, 1, Count, V.File);
    if (std::ferror(V.File))
      throw TToolError{(*V.Paths)[V.Next - 1].string() + ": read failed: " + std::strerror(errno)};
    if (Got > 0) return Got;
    std::fclose(V.File);
    V.File = nullptr;
  }
}

}  // namespace

TVolumesDecoded DecodeStreamFrom(TStreamRead Read, void* In, int32_t ExpectedSize, TImageTake Take, void* Context) {
  std::unique_ptr<TDecoding> D(new TDecoding());
  D->Read = Read;
  D->In = In;
  D->Wanted = ExpectedSize > 0 ? static_cast<uint64_t>(ExpectedSize) : 0;
  D->Take = Take;
  D->Context = Context;
  LzhDecodeThrough(D->Decoder, ExpectedSize, TPieceIn{D.get()}, TImageOut{D.get()});
  HandOnImage(*D);
  // Asking for bytes past the end is not yet an early end: EmptyCalls is weighed with the
  // decoder's own state to see whether any of those bits were used.
  TVolumesDecoded Result = {0, D->Consumed, LzhBitsUsedPastEnd(D->Decoder, D->EmptyCalls) > 0};
  return Result;
}

TVolumesDecoded DecodeVolumes(const std::vector<fs::path>& Volumes, int32_t ExpectedSize, TImageTake Take,
                              void* Context) {
  // The sizes are summed before decoding, so a missing volume is reported before Take gets any
  // bytes.
  uint64_t StreamSize = 0;
  for (const fs::path& Volume : Volumes) {
    std::error_code Error;
    StreamSize += fs::file_size(Volume, Error);
    if (Error) throw TToolError{Volume.string() + ": cannot be read: " + Error.message()};
  }
  TVolumeFiles Files = {&Volumes, 0, nullptr};
  // Holds Files rather than one FILE*, since ReadVolumes changes it from volume to volume. It
  // closes the open volume when the decode throws or stops before the stream's end.
  struct TCloser {
    TVolumeFiles& Files;
    ~TCloser() {
      if (Files.File) std::fclose(Files.File);
    }
  } Closer = {Files};
  TVolumesDecoded Result = DecodeStreamFrom(ReadVolumes, &Files, ExpectedSize, Take, Context);
  Result.StreamSize = StreamSize;
  return Result;
}

std::string StreamProblem(const TVolumesDecoded& Decoded, int32_t ImageSize) {
  if (Decoded.EndsEarly) return "the volumes end before the image is complete (a volume is short or missing)";
  // An empty image needs no bits at all, whatever the encoder wrote for it.
  if (ImageSize > 0 && Decoded.Consumed < Decoded.StreamSize)
    return "the volumes hold " + std::to_string(Decoded.StreamSize - Decoded.Consumed) +
           " bytes after the end of the stream (a volume from another build?)";
  return "";
}
