// mkdist list's and verify's side of the extension area: a setup file read at its logical end (before a
// signature), the area shown, and each volume, the identity and the decoded image held against the
// integrity block.
#include <cstdio>
#include <cstring>
#include "format/distribution_check.h"
#include "format/distribution_names.h"
#include "mkdist_area.h"
#include "mkdist_files.h"
#include "mkdist_stream.h"

namespace fs = std::filesystem;

namespace {

// Reads a setup file back and reports on it: ReadSetupOf loads and parses it, PrintSetupArea shows
// the result, and CheckVolumes and ImageProblem compare volumes and decoded image with the
// integrity block. A damaged area does not stop ReadSetupOf; the finding travels in
// TSetupRead::Problem, which the caller must look at before relying on the block's fields.
// CheckVolumes throws on a mismatch, while ImageProblem returns a text that is empty when all
// agrees.
const char* BlockTypeName(uint16_t Type) {
  switch (Type) {
    case IntegrityBlock: return "integrity";
    case ProductBlock: return "product configuration";
    case LanguageBlock: return "another language of the product";
    case UninstallBlock: return "the ready uninstaller's list";
    default: return "unknown, skipped by the setup program";
  }
}

// A CRC as the setup program's boxes show it.
std::string Hex32(uint32_t Value) { return std::string(HexText(Value)); }

// A table size of 0 means unsigned. Otherwise LogicalEnd tells the two signed cases apart: in a
// file of 10000 bytes whose last 1200 are the table, the logical end lies before the file's end
// and the trailer is found ahead of the signature.
void PrintSigning(const TSetupLayout& Layout, size_t FileLength) {
  const TCertificateTable& Table = Layout.Certificate;
  if (Table.Size == 0)
    std::printf("Signed: no\n");
  else if (Layout.LogicalEnd < FileLength)
    std::printf("Signed: yes, a certificate table of %u bytes follows the trailer at byte %u\n", Table.Size,
                Table.Offset);
  else
    std::printf("Signed: a certificate table of %u bytes at byte %u does not end the file; the trailer is read "
                "at the file's end\n", Table.Size, Table.Offset);
}

}  // namespace

TSetupRead ReadSetupOf(const fs::path& Path) {
  TSetupRead Read;
  Read.File = ReadWholeFile(Path);
  Read.Problem = ReadSetupLayout(Read.File.data(), Read.File.size(), Read.Layout);
  // Only a file without a trailer is refused here. Any other finding stays in Read.Problem, so
  // that the caller can still show what was readable.
  if (!Read.Layout.HasTrailer) throw TToolError{Path.string() + ": no trailer: " + Read.Problem.c_str()};
  // A setup program as linked ends in padding: a count of 0 there means no trailer rather than a damaged one.
  const TTrailer& Trailer = Read.Layout.Trailer;
  // Both fields must be zero, together the 5 bytes the message speaks of: a count of one byte and
  // a 32-bit total size.
  if (Trailer.Count == 0 && Trailer.TotalSize == 0)
    throw TToolError{Path.string() + ": carries no trailer (its last 5 bytes are zero)"};
  return Read;
}

std::string HexText(const uint8_t* Bytes, size_t Count) {
  std::string Text;
  for (size_t I = 0; I < Count; ++I) {
    // Two digits and the terminating null; %02x keeps a leading zero, so byte 0A gives "0a" and
    // the text is exactly twice Count long.
    char Digits[3];
    std::snprintf(Digits, sizeof Digits, "%02x", Bytes[I]);
    Text += Digits;
  }
  return Text;
}

std::string IdentityText(const TIntegrity& Integrity) { return HexText(Integrity.Identity, DistributionIdSize); }

void PrintSetupArea(const TSetupRead& Read) {
  const TSetupLayout& Layout = Read.Layout;
  PrintSigning(Layout, Read.File.size());
  if (!Layout.HasArea) {
    std::printf("Extension area: none (an older distribution: nothing vouches for its volumes)\n");
    return;
  }
  // Past a damaged footer or block walk the fields mean nothing; the caller reports the problem.
  if (!Read.Problem.empty()) {
    std::printf("Extension area: damaged\n");
    return;
  }
  const uint32_t Blocks = Layout.Area.Length;
  std::printf("Extension area: bytes %u to %u, %u bytes of blocks and a %zu-byte footer\n", Layout.AreaStart,
              Layout.TrailerStart - 1, Blocks, ExtensionFooterSize);
  // Adds up the blocks the walk returns, headers included. What is left of the area's length is
  // reported as padding: 400 bytes of blocks with 392 listed leave 8.
  uint32_t Listed = 0;
  uint32_t At = 0;
  TBlockSpan Block;
  while (NextExtensionBlock(Layout.Area, At, Block)) {
    std::printf("  block type %u (%s): %u bytes\n", Block.Type, BlockTypeName(Block.Type), Block.Length);
    Listed += static_cast<uint32_t>(ExtensionBlockHeaderSize + Block.Length);
  }
  std::printf("  padding (type 0): %u bytes with its headers\n", Blocks - Listed);
  if (!Layout.HasIntegrity) return;
  const TIntegrity& Integrity = Layout.Integrity;
  std::printf("Integrity block:\n");
  std::printf("  distribution  %s\n", IdentityText(Integrity).c_str());
  std::printf("  image         %d bytes, CRC %s\n", Integrity.ImageSize, Hex32(Integrity.ImageCrc).c_str());
  if (Integrity.HasDigests)
    std::printf("                SHA-256 %s\n", HexText(Integrity.ImageDigest, DigestSize).c_str());
  std::printf("  trailer       CRC %s\n", Hex32(Integrity.TrailerCrc).c_str());
  std::printf("  volumes       %d\n", Integrity.VolumeCount);
  for (int I = 0; I < Integrity.VolumeCount; ++I) {
    std::printf("    %d  %10u bytes, CRC %s\n", I + 1, Integrity.VolumeSize[I], Hex32(Integrity.VolumeCrc[I]).c_str());
    if (Integrity.HasDigests)
      std::printf("       SHA-256 %s\n", HexText(Integrity.VolumeDigest[I], DigestSize).c_str());
  }
  if (!Integrity.HasDigests)
    std::printf("  digests       none (an older block: the volumes are held against their CRCs alone)\n");
}

// Problems are collected rather than thrown at once, so one run prints a line for every volume.
// The joined identity is computed only when each volume has passed on its own.
std::vector<fs::path> CheckVolumes(const fs::path& Dir, const std::string& VolumeName, const TIntegrity& Integrity) {
  std::vector<fs::path> Volumes;
  std::vector<std::string> Problems;
  for (int Number = 1; Number <= Integrity.VolumeCount; ++Number) {
    // Volume numbers start at 1 but the block's arrays at 0: volume 2 is checked against
    // VolumeSize[1] and VolumeCrc[1].
    const std::string Path = (Dir / VolumeFileName(VolumeName, Number).c_str()).string();
    std::error_code Error;
    if (!fs::exists(Path, Error)) {
      Problems.push_back(Path + ": volume " + std::to_string(Number) + " of " +
                         std::to_string(Integrity.VolumeCount) + " is missing");
      std::printf("Volume %d: %s is missing\n", Number, Path.c_str());
      continue;
    }
    const TFileCheck Volume = CheckFile(Path);
    const uint32_t Crc = Volume.Bytes.Crc;
    const uint32_t Size = Integrity.VolumeSize[Number - 1];
    std::string Verdict = "as built";
    // From the cheapest and clearest difference to the subtlest; the first that applies is the
    // only one reported for this volume. A truncated file is thus called too short, not a CRC
    // mismatch.
    if (Volume.Size != Size) {
      Problems.push_back(Path + " is " + std::to_string(Volume.Size) + " bytes, it should be " +
                         std::to_string(Size));
      Verdict = "should be " + std::to_string(Size) + " bytes";
    } else if (Crc != Integrity.VolumeCrc[Number - 1]) {
      Problems.push_back(Path + " does not match its CRC: damaged, or from another distribution");
      Verdict = "should have CRC " + Hex32(Integrity.VolumeCrc[Number - 1]);
    } else if (Integrity.HasDigests &&
               std::memcmp(Volume.Bytes.Digest, Integrity.VolumeDigest[Number - 1], DigestSize) != 0) {
      // The right length and CRC with other bytes: made to pass the CRC, as nothing else does by chance.
      Problems.push_back(Path + " does not match its SHA-256: forged, or from another distribution");
      Verdict = "its SHA-256 differs";
    }
    std::printf("Volume %d: %s, %llu bytes, CRC %s: %s\n", Number, Path.c_str(),
                static_cast<unsigned long long>(Volume.Size), Hex32(Crc).c_str(), Verdict.c_str());
    // A volume that failed is added too. That does no harm, since a non-empty Problems throws
    // before the list is used or returned.
    Volumes.push_back(Path);
  }
  // The setup program reads as many volumes as it was built for; one more here is left from something else.
  for (int Number = Integrity.VolumeCount + 1; Number <= MaxVolumes; ++Number) {
    fs::path Extra = Dir / VolumeFileName(VolumeName, Number).c_str();
    std::error_code Error;
    if (fs::exists(Extra, Error))
      std::printf("Note: %s is not part of this distribution of %d volumes\n", Extra.string().c_str(),
                  Integrity.VolumeCount);
  }
  std::printf("Volumes: %d, as the integrity block lists them: SETUP.EXE asks for as many\n", Integrity.VolumeCount);
  if (Problems.size() == 1) throw TToolError{Problems.front()};
  // With three problems the message gives the first and "(and 2 more, listed above)".
  if (Problems.size() > 1)
    throw TToolError{Problems.front() + " (and " + std::to_string(Problems.size() - 1) + " more, listed above)"};
  // The identity is what names the distribution: the volumes joined must give it back.
  TFileChain Chain;
  // The sizes come from the block and were matched with the files above. The last argument makes
  // the chain digest what it reads, which ShaEnd needs below.
  OpenChain(Chain, Volumes, std::vector<uint64_t>(Integrity.VolumeSize, Integrity.VolumeSize + Integrity.VolumeCount),
            true);
  std::vector<uint8_t> Piece(size_t(1) << 16);
  while (ReadChain(Chain, Piece.data(), Piece.size()) > 0) continue;   // the chain digests what it reads
  CloseChain(Chain);
  uint8_t Digest[DigestSize];
  ShaEnd(Chain.Sha, Digest);
  // The volumes are the compressed stream cut in pieces, so read in order they have the stream's
  // SHA-256, whose leading DistributionIdSize bytes StreamIntegrity stored as the identity.
  // Volumes joined in another order would give another value.
  const std::string Joined = HexText(Digest, DistributionIdSize);
  if (Joined != IdentityText(Integrity))
    throw TToolError{(Dir / SetupFileName).string() + ": its integrity block names distribution " +
                     IdentityText(Integrity) + ", but the volumes joined are " + Joined};
  std::printf("Identity: the volumes joined are distribution %s\n", Joined.c_str());
  return Volumes;
}

std::string ImageProblem(const TIntegrity& Integrity, const TBytesCheck& Image) {
  // The CRC is compared first because every block has one; the SHA-256 counts only when HasDigests
  // is set.
  if (Image.Crc != Integrity.ImageCrc)
    return "the volumes decode to an image that does not match its CRC (" + Hex32(Image.Crc) + ", it should be " +
           Hex32(Integrity.ImageCrc) + ")";
  if (Integrity.HasDigests && std::memcmp(Image.Digest, Integrity.ImageDigest, DigestSize) != 0)
    return "the volumes decode to an image that does not match its SHA-256: forged, or from another distribution";
  return "";
}
