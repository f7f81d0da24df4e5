// The extension area as mkdist writes it (build) and reads it back (list, verify): the program taken in,
// the integrity block of a distribution, SETUP.EXE assembled, and a setup file taken apart and checked.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include "format_tools/extension_area_writer.h"
#include "format_tools/setup_layout.h"

// The standard CRC-32 (the setup program's Crc32) by zlib, several times as fast for the tool's large images.
uint32_t ZlibCrc32(const uint8_t* Bytes, size_t Count);

// PROGRAM as build takes it, without a trailer. A signed program is refused (build appends to it, which
// breaks the signature); a trailer at its end is refused unless ReplaceTrailer, which cuts it off together
// with the extension area before it.
std::vector<uint8_t> LoadSetupProgram(const std::string& Path, bool ReplaceTrailer);

// SHA-256 by libcrypto, taken in pieces; throws TToolError when libcrypto fails.
struct TSha256 {
  struct evp_md_ctx_st* Context = nullptr;
  ~TSha256();
};
void ShaBegin(TSha256& Sha);
void ShaAdd(TSha256& Sha, const uint8_t* Bytes, size_t Count);
void ShaEnd(TSha256& Sha, uint8_t (&Digest)[DigestSize]);

// A run of bytes as the integrity block records it.
struct TBytesCheck {
  uint32_t Crc;
  uint8_t Digest[DigestSize];
};

// The integrity block's fields that the stream (its SHA-256), the image and the trailer decide; no
// volumes yet.
TIntegrity StreamIntegrity(const uint8_t (&StreamDigest)[DigestSize], int32_t ImageSize, const TBytesCheck& Image,
                           const std::vector<uint8_t>& TrailerBytes);

// Lists the volumes, in order, with their sizes, CRCs and SHA-256s.
void RecordVolumes(TIntegrity& Integrity, const std::vector<uint64_t>& Sizes, const std::vector<TBytesCheck>& Volumes);

// SETUP.EXE: Program, the extension area holding Integrity and then the More blocks, then the trailer; its
// length a multiple of 8.
std::vector<uint8_t> AssembleSetupFile(const std::vector<uint8_t>& Program, const TIntegrity& Integrity,
                                       const std::vector<TExtensionBlock>& More,
                                       const std::vector<uint8_t>& TrailerBytes);

// A setup file read whole and taken apart as the setup program reads it.
struct TSetupRead {
  std::vector<uint8_t> File;
  TSetupLayout Layout;
  std::string Problem;   // what ReadSetupLayout found wrong with the area or the integrity block, or empty
};

// Throws TToolError when Path holds no trailer at its logical end.
TSetupRead ReadSetupOf(const std::filesystem::path& Path);

// Whether the file is signed, and the area with its blocks and the integrity block's fields, as list shows them.
void PrintSetupArea(const TSetupRead& Read);

// Count bytes as lower-case hex digits, two for each.
std::string HexText(const uint8_t* Bytes, size_t Count);

// The distribution's identity as 32 hex digits.
std::string IdentityText(const TIntegrity& Integrity);

// The paths of volumes 1 to Integrity.VolumeCount of DIR, each read and held against its size, CRC and (when
// the block carries them) SHA-256, then all of them joined against the identity; prints a line for each.
// Throws TToolError naming the first volume that is missing, of the wrong size or of another content, or
// the identity that the volumes do not give.
std::vector<std::filesystem::path> CheckVolumes(const std::filesystem::path& Dir, const std::string& VolumeName,
                                                const TIntegrity& Integrity);

// What is wrong when the decoded image, whose CRC-32 and SHA-256 are Image, is not the one the block was made
// for, or empty.
std::string ImageProblem(const TIntegrity& Integrity, const TBytesCheck& Image);
