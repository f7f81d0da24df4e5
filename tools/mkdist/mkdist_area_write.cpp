// mkdist build's side of the extension area: the program it starts from, the integrity block (the identity
// from the stream's SHA-256, the CRCs, the SHA-256s of the image and of each volume) and SETUP.EXE put
// together so that a signing tool adds no padding.
#include <openssl/evp.h>
#include <zlib.h>
#include <algorithm>
#include <cstring>
#include "format/trailer_check.h"
#include "mkdist_area.h"
#include "mkdist_files.h"
#include "mkdist_product.h"

// Prepares the parts of SETUP.EXE and joins them. LoadSetupProgram yields the bare program,
// StreamIntegrity starts the integrity block, RecordVolumes completes it once the volumes are cut,
// and AssembleSetupFile puts program, area and trailer together. A TSha256 goes through ShaBegin,
// any number of ShaAdd calls and one ShaEnd, and its destructor frees the context.
uint32_t ZlibCrc32(const uint8_t* Bytes, size_t Count) {
  return static_cast<uint32_t>(crc32_z(0, Bytes, Count));
}

std::vector<uint8_t> LoadSetupProgram(const std::string& Path, bool ReplaceTrailer) {
  std::vector<uint8_t> Program = ReadWholeFile(Path);
  TSetupLayout Layout;
  const std::string Problem = ReadSetupLayout(Program.data(), Program.size(), Layout).c_str();
  if (Layout.Certificate.Size != 0)
    throw TToolError{Path + ": is signed (a certificate table of " + std::to_string(Layout.Certificate.Size) +
                     " bytes); build from the unsigned program and sign SETUP.EXE after mkdist build"};
  // An earlier build's trailer keeps the rules under the names its own product block gave the setup files.
  const bool HasTrailer =
      Layout.HasTrailer && TrailerProblem(Layout.Trailer, ProductOwnNames(Layout.Product)).empty();
  // A trailer that breaks the naming rules does not count as one: the program is then taken whole,
  // with nothing cut off.
  if (HasTrailer && !ReplaceTrailer)
    throw TToolError{Path + ": already carries a trailer of " + std::to_string(Layout.Trailer.Count) +
                     " entries (use --replace-trailer to replace it)"};
  if (HasTrailer) {
    // A damaged area leaves unknown where the program ends.
    if (!Problem.empty()) throw TToolError{Path + ": " + Problem};
    // Cuts at the start of the area when there is one, so that the old integrity block does not
    // end up inside the new program part.
    Program.resize(Layout.HasArea ? Layout.AreaStart : Layout.TrailerStart);
  }
  if (Program.empty()) throw TToolError{Path + ": is empty"};
  return Program;
}

void ShaBegin(TSha256& Sha) {
  // Allocates a new context without freeing an earlier one, so call this once for each TSha256.
  Sha.Context = EVP_MD_CTX_new();
  if (!Sha.Context || EVP_DigestInit_ex(Sha.Context, EVP_sha256(), nullptr) != 1)
    throw TToolError{"a SHA-256 cannot be computed (libcrypto failed)"};
}

void ShaAdd(TSha256& Sha, const uint8_t* Bytes, size_t Count) {
  if (EVP_DigestUpdate(Sha.Context, Bytes, Count) != 1) throw TToolError{"a SHA-256 cannot be computed (libcrypto failed)"};
}

void ShaEnd(TSha256& Sha, uint8_t (&Digest)[DigestSize]) {
  unsigned int Size = 0;
  if (EVP_DigestFinal_ex(Sha.Context, Digest, &Size) != 1 || Size != DigestSize)
    throw TToolError{"a SHA-256 cannot be computed (libcrypto failed)"};
}

TSha256::~TSha256() { EVP_MD_CTX_free(Context); }

TIntegrity StreamIntegrity(const uint8_t (&StreamDigest)[DigestSize], int32_t ImageSize, const TBytesCheck& Image,
                           const std::vector<uint8_t>& TrailerBytes) {
  // Zeroed first: VolumeCount stays 0 until the caller or RecordVolumes sets it.
  TIntegrity Integrity{};
  std::memcpy(Integrity.Identity, StreamDigest, DistributionIdSize);
  Integrity.HasDigests = true;
  std::memcpy(Integrity.ImageDigest, Image.Digest, DigestSize);
  Integrity.ImageSize = ImageSize;
  Integrity.ImageCrc = Image.Crc;
  Integrity.TrailerCrc = ZlibCrc32(TrailerBytes.data(), TrailerBytes.size());
  return Integrity;
}

void RecordVolumes(TIntegrity& Integrity, const std::vector<uint64_t>& Sizes, const std::vector<TBytesCheck>& Volumes) {
  Integrity.VolumeCount = static_cast<int>(Sizes.size());
  // Volumes must have an entry for each size; the loop stops at MaxVolumes to stay inside the
  // block's arrays.
  for (size_t I = 0; I < Sizes.size() && I < MaxVolumes; ++I) {
    Integrity.VolumeSize[I] = static_cast<uint32_t>(Sizes[I]);
    Integrity.VolumeCrc[I] = Volumes[I].Crc;
    std::memcpy(Integrity.VolumeDigest[I], Volumes[I].Digest, DigestSize);
  }
}

std::vector<uint8_t> AssembleSetupFile(const std::vector<uint8_t>& Program, const TIntegrity& Integrity,
                                       const std::vector<TExtensionBlock>& More,
                                       const std::vector<uint8_t>& TrailerBytes) {
  std::vector<uint8_t> Setup = Program;
  std::vector<TExtensionBlock> Blocks = {{IntegrityBlock, EncodeIntegrity(Integrity)}};
  Blocks.insert(Blocks.end(), More.begin(), More.end());
  // The area is told the sizes around it so that its padding can round the whole file to a
  // multiple of 8: with a program of 1001 bytes and a trailer of 30, the area's length must leave
  // remainder 1 when divided by 8.
  std::vector<uint8_t> Area =
      EncodeExtensionArea(Blocks, static_cast<uint32_t>(Program.size()), TrailerBytes.size());
  Setup.insert(Setup.end(), Area.begin(), Area.end());
  Setup.insert(Setup.end(), TrailerBytes.begin(), TrailerBytes.end());
  return Setup;
}
