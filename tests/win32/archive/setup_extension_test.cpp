// The start-up read of the extension area from real files, and the trailer read at the logical end of a
// signed setup file.
#include <gtest/gtest.h>
#include "archive/crc32.h"
#include "archive/file_directory.h"
#include "archive/setup_extension.h"
#include "archive/trailer_layout.h"
#include "expect_raises.h"
#include "pe_header.h"
#include "scratch_files.h"
#include "setup_file_fixture.h"
#include "setup/errors.h"
#include "archive/trailer_writer.h"
#include "archive/extension_area_writer.h"

namespace {

// SetupFile encodes this trailer and takes the checksum from the same bytes; the tests then expect
// its total of 30 and the name "a.txt" back.
const TTrailer Sample = TrailerOf(30, {{5, "a.txt", 20, 10}});

// Program, an area with an integrity block for Sample (two volumes), the trailer; a certificate table
// of 40 bytes after it when Signed.
TBytes SetupFile(bool Signed) {
  // Encoded first, because the integrity block needs the trailer's CRC and the extension area its
  // length.
  TBytes Trailer = EncodeTrailer(Sample);
  TIntegrity Integrity{};
  Integrity.ImageSize = Sample.TotalSize;
  Integrity.TrailerCrc = Crc32(0, Trailer.data(), Trailer.size());
  Integrity.VolumeCount = 2;
  Integrity.VolumeSize[0] = 100;
  Integrity.VolumeSize[1] = 200;
  TBytes File = PeHeader(0, 0);
  TBytes Area = EncodeExtensionArea({{IntegrityBlock, EncodeIntegrity(Integrity)}, {77, {'z'}}},
                                    static_cast<uint32_t>(File.size()), Trailer.size());
  File.insert(File.end(), Area.begin(), Area.end());
  File.insert(File.end(), Trailer.begin(), Trailer.end());
  if (Signed) {
    // The certificate table's offset is known only now that area and trailer are in place.
    // PeHeader gives 512 bytes whatever its arguments, so the new header overwrites the old one
    // without moving anything. The trailer then ends 40 bytes before the end of the file.
    TBytes Header = PeHeader(static_cast<uint32_t>(File.size()), 40);
    std::copy(Header.begin(), Header.end(), File.begin());
    File.insert(File.end(), 40, 0xEE);
  }
  return File;
}

class SetupExtensionRead : public SetupFileTest {};

TEST_F(SetupExtensionRead, PlainAndSignedFilesGiveTheBlocksAndTheTrailer) {
  for (bool Signed : {false, true}) {
    WriteFileBytes(Path, SetupFile(Signed));
    ReadSetupExtensionFrom(Path);
    EXPECT_TRUE(SetupExtension.HasArea) << Signed;
    ASSERT_TRUE(SetupExtension.HasIntegrity) << Signed;
    EXPECT_EQ(SetupExtension.Integrity.VolumeCount, 2);
    EXPECT_EQ(SetupExtension.Integrity.VolumeSize[1], 200u);
    // The blocks must come back in the order they were encoded, including the one of type 77. The
    // size is asserted first so that Blocks[1] exists.
    const std::vector<TExtensionBlock> Blocks = ExtensionBlocksOf(SetupExtension.Area);
    ASSERT_EQ(Blocks.size(), 2u);
    EXPECT_EQ(Blocks[1].Type, 77);
    ReadSetupTrailerFrom(Path);
    EXPECT_EQ(TotalSize, 30);
    ASSERT_NE(FileDirectory.Head, nullptr);
    EXPECT_EQ(FileDirectory.Head->Name, "a.txt");
    // The directory is shared state, so the first round's entries are released before the signed
    // file is read.
    ReleaseFileDirectory();
  }
  // Windows refuses the deletion while a handle that does not share deleting is open.
  EXPECT_TRUE(DeleteFileA(Path.c_str())) << "the readers let go of the file";
}

TEST_F(SetupExtensionRead, FileWithoutAreaHasNone) {
  TBytes File = PeHeader(0, 0);
  TBytes Trailer = EncodeTrailer(Sample);
  File.insert(File.end(), Trailer.begin(), Trailer.end());
  WriteFileBytes(Path, File);
  ReadSetupExtensionFrom(Path);
  EXPECT_FALSE(SetupExtension.HasArea);
  EXPECT_FALSE(SetupExtension.HasIntegrity);
}

TEST_F(SetupExtensionRead, DamageIsRefusedBeforeAnythingElse) {
  TBytes Flipped = SetupFile(false);
  // The header takes 512 bytes, so offset 530 is 18 bytes into the area. A single flipped bit
  // always changes a CRC-32.
  Flipped[530] ^= 1;   // inside the integrity block
  WriteFileBytes(Path, Flipped);
  ExpectRaises<EDamagedSetup>([&] { ReadSetupExtensionFrom(Path); },
                              "The setup file is damaged: its extension area fails its CRC check.");
  TBytes Tampered = SetupFile(false);
  // The area is untouched and still passes its own CRC; only the comparison of the trailer with
  // the checksum in the integrity block can notice this change.
  Tampered[Tampered.size() - 4] += 1;   // TotalSize
  WriteFileBytes(Path, Tampered);
  ExpectRaises<EDamagedSetup>(
      [&] { ReadSetupExtensionFrom(Path); },
      "The setup file is damaged: its trailer is not the one its integrity block was made for.");
  // Both reads ended in an error, so this covers closing the file on that way out.
  EXPECT_TRUE(DeleteFileA(Path.c_str())) << "the reader let go of the file";
}

}  // namespace
