// The system's SHA-256 on Wine against libcrypto's (openssl dgst, at build time) on the same bytes, in one
// piece and in the stages' blocks; and a system that gives no digest, which ends the stages before they
// write anything instead of skipping the check.
#include <gtest/gtest.h>
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include "archive/gathering_stage.h"
#include "archive/platform_digest.h"
#include "archive/setup_extension.h"
#include "archive/unpack_stage.h"
#include "expect_raises.h"
#include "scratch_files.h"
#include "base/setup_config.h"
#include "runtime/setup_state.h"

// CryptAcquireContextA as the code under test calls it: the real one, or a refusal while RefuseProvider is set.
bool RefuseProvider = false;
// The linker's --wrap option ties the __real_ name to the original symbol. That symbol is the
// import pointer, not the function, hence a pointer variable; @20 is the stdcall suffix for five
// arguments of four bytes.
extern "C" BOOL(WINAPI* RealAcquireContext)(HCRYPTPROV*, LPCSTR, LPCSTR, DWORD, DWORD) __asm__(
    "___real__imp__CryptAcquireContextA@20");
static BOOL WINAPI AcquireContextForTest(HCRYPTPROV* Provider, LPCSTR Container, LPCSTR Name, DWORD Type,
                                         DWORD Flags) {
  if (!RefuseProvider) return RealAcquireContext(Provider, Container, Name, Type, Flags);
  // The code under test reads this code back with GetLastError: it is the 0x80090017 that
  // NoDigestText expects.
  SetLastError(static_cast<DWORD>(NTE_PROV_TYPE_NOT_DEF));
  return FALSE;
}
// References to the import pointer from the wrapped objects resolve to this name, so their calls
// go through the variable defined below and reach AcquireContextForTest.
extern "C" BOOL(WINAPI* WrappedAcquireContext)(HCRYPTPROV*, LPCSTR, LPCSTR, DWORD, DWORD) __asm__(
    "___wrap__imp__CryptAcquireContextA@20");
BOOL(WINAPI* WrappedAcquireContext)(HCRYPTPROV*, LPCSTR, LPCSTR, DWORD, DWORD) = AcquireContextForTest;

namespace {

// Lower case with two digits a byte, as in the list of expected digests, because the two are
// compared as text. Digits has room for both digits and the terminating zero.
std::string HexOf(const uint8_t (&Digest)[DigestSize]) {
  std::string Text;
  for (uint8_t Byte : Digest) {
    char Digits[3];
    std::snprintf(Digits, sizeof Digits, "%02x", Byte);
    Text += Digits;
  }
  return Text;
}

// The digest of Bytes added Piece bytes at a time.
std::string DigestInPieces(const TBytes& Bytes, size_t Piece) {
  TDigest Digest;
  DigestBegin(Digest);
  // The last piece takes what is left: 10 bytes in pieces of 7 go in as 7 and 3. Empty Bytes skip
  // the loop, and the digest is then that of no data.
  for (size_t At = 0; At < Bytes.size(); At += Piece)
    DigestAdd(Digest, Bytes.data() + At, static_cast<uint32_t>(std::min(Piece, Bytes.size() - At)));
  uint8_t Value[DigestSize];
  DigestEnd(Digest, Value);
  // DigestEnd has to clear the hash handle as well as give the value.
  EXPECT_EQ(Digest.Hash, 0u) << "released";
  return HexOf(Value);
}

TEST(PlatformDigest, AgreesWithLibcrypto) {
  const std::string Folder = WindowsPath(DIGEST_VECTORS_DIR);
  std::ifstream List(Folder + "\\sha256.txt");
  ASSERT_TRUE(List) << Folder;
  std::string Line;
  int Files = 0;
  while (std::getline(List, Line)) {
    std::istringstream Fields(Line);
    std::string Expected, Name;
    Fields >> Expected >> Name;   // "<hex> *<name>"
    // Drops the asterisk before the name, which would otherwise become part of the path.
    Name.erase(0, 1);
    SCOPED_TRACE(Name);
    const TBytes Bytes = ReadFileBytes(Folder + "\\" + Name);
    // The first size takes a file of up to 1 GiB in a single call. Seven does not divide SHA-256's
    // block of 64 bytes, so those pieces run across block boundaries and test what is carried over
    // between calls.
    for (size_t Piece : {size_t(1) << 30, size_t(TransferBlockSize), size_t(7)})
      EXPECT_EQ(DigestInPieces(Bytes, Piece), Expected) << "in pieces of " << Piece;
    ++Files;
  }
  // A list that is empty or cut short would otherwise pass with few comparisons or none.
  EXPECT_EQ(Files, 10);
}

// Sets up an extension that promises digests for one volume and an image of 3 bytes each, the size
// of the files the tests write. The sizes therefore agree, and the refused provider is what stops
// the stage.
class NoDigest : public testing::Test {
 protected:
  std::string Folder;
  void SetUp() override {
    Folder = MakeScratchFolder("no-digest");
    SetupExtension = TSetupExtension{};
    SetupExtension.HasIntegrity = true;
    SetupExtension.Integrity.HasDigests = true;
    SetupExtension.Integrity.VolumeCount = 1;
    SetupExtension.Integrity.VolumeSize[0] = 3;
    SetupExtension.Integrity.ImageSize = 3;
    RefuseProvider = true;
    RunFlag = 1;
  }
  void TearDown() override {
    // The flag is global to the test program: left set, it would make a later PlatformDigest test
    // fail.
    RefuseProvider = false;
    SetupExtension = TSetupExtension{};
    RemoveTree(Folder);
  }
};

const char* const NoDigestText =
    "This system cannot compute the SHA-256 digests that check the distribution (CryptAcquireContext failed "
    "with error 0x80090017).";

TEST_F(NoDigest, VolumeIsNotCopiedUnchecked) {
  WriteFileBytes(Folder + "\\volume", TBytes{1, 2, 3});
  HANDLE Volume = CreateFileA((Folder + "\\volume").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CREATE_ALWAYS starts the staging file at length 0, so any byte copied before the error would
  // show in its size.
  HANDLE Staging = CreateFileA((Folder + "\\staging").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  int32_t Copied = 0;
  ExpectRaises<ENoDigest>([&] { AppendVolume(Volume, Staging, 1, Copied, DrawAlways); }, NoDigestText);
  EXPECT_EQ(GetFileSize(Staging, nullptr), 0u);
  EXPECT_EQ(Copied, 0);
  // The handles are closed here because TearDown removes the folder these files are in.
  CloseHandle(Volume);
  CloseHandle(Staging);
}

TEST_F(NoDigest, ImageIsNotMadeUnchecked) {
  SetupState.DestDir = Folder;
  SetupConfig.MainExeName = "Glimmerix.Exe";
  SetupConfig.StagingName = "Glimmeri._CA";
  WriteFileBytes(Folder + "\\Glimmeri._CA", TBytes{1, 2, 3});
  ExpectRaises<ENoDigest>([] { UnpackWork(nullptr); }, NoDigestText);
  // Invalid attributes mean that there is no such file: the error has to come before the image is
  // even created, not just before it is filled.
  EXPECT_EQ(GetFileAttributesA((Folder + "\\Glimmerix.Exe").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadFileBytes(Folder + "\\Glimmeri._CA").size(), 3u) << "left for the abort clean-up";
}

}  // namespace
