// The large files of mkdist in pieces: the inputs read one after another as the image, the stream written
// as the encoder makes it, the volumes cut from it, and the volumes decoded from their files, so that the
// tool's memory does not grow with the product.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "mkdist_area.h"

// Files read one after another as one run of bytes, each held to the size it had when it was counted;
// the standard CRC-32 of everything read so far goes along, and its SHA-256 when asked for.
struct TFileChain {
  std::vector<std::filesystem::path> Paths;
  std::vector<uint64_t> Sizes;
  size_t Current;      // the file being read; Paths.size() at the end
  std::FILE* File;     // open while Current is being read
  uint64_t LeftInFile;
  uint64_t Total;      // bytes read from all files
  uint32_t Crc;
  bool WithDigest;
  TSha256 Sha;
};

void OpenChain(TFileChain& Chain, const std::vector<std::filesystem::path>& Paths,
               const std::vector<uint64_t>& Sizes, bool WithDigest);
// Up to Count bytes; 0 only at the end of the last file. Throws TToolError for a file that cannot be read,
// or that is no longer the size it was counted with.
size_t ReadChain(TFileChain& Chain, uint8_t* Buffer, size_t Count);
void CloseChain(TFileChain& Chain);

// The file's size, standard CRC-32 and SHA-256, read a piece at a time.
struct TFileCheck {
  uint64_t Size;
  TBytesCheck Bytes;
};
TFileCheck CheckFile(const std::filesystem::path& Path);

// Copies the file From, Sizes[I] bytes into To[I] one after another, and returns each part's CRC-32 and
// SHA-256.
std::vector<TBytesCheck> CutFile(const std::filesystem::path& From, const std::vector<uint64_t>& Sizes,
                                 const std::vector<std::filesystem::path>& To);

// Takes the next Count bytes of a decoded image.
typedef void (*TImageTake)(void* Context, const uint8_t* Bytes, size_t Count);

// What decoding the volumes found, apart from the image itself.
struct TVolumesDecoded {
  uint64_t StreamSize;   // the volumes' bytes together
  uint64_t Consumed;     // stream bytes the decoder took
  bool EndsEarly;        // the decoder used bits after the stream's end
};

// Reads up to Count bytes of a stream into Buffer; 0 only at its end.
typedef size_t (*TStreamRead)(void* Context, uint8_t* Buffer, size_t Count);

// Decodes the stream that Read gives, as the setup program does (after the last byte its source reports
// none), handing the first ExpectedSize bytes of the image to Take in pieces. StreamSize is left 0: the
// caller knows it. Each call decodes on a record of its own: several may run at once, on any threads.
TVolumesDecoded DecodeStreamFrom(TStreamRead Read, void* In, int32_t ExpectedSize, TImageTake Take, void* Context);

// The same over the volumes' files joined.
TVolumesDecoded DecodeVolumes(const std::vector<std::filesystem::path>& Volumes, int32_t ExpectedSize,
                              TImageTake Take, void* Context);

// What is wrong with a decode beyond the image's content: it ran short, or left bytes unused; or empty.
std::string StreamProblem(const TVolumesDecoded& Decoded, int32_t ImageSize);
