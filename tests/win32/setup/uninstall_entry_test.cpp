// The uninstall entry as the finish writes it into the registry: the values, their type, a second run
// over the first, and the errors that end the run when a key or value cannot be written.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "expect_raises.h"
#include "archive/file_directory.h"
#include "base/errors.h"
#include "runtime/registry_layer.h"
#include "runtime/setup_state.h"
#include "setup/setup_sequence.h"

namespace {

// Drives WriteUninstallEntry by setting the shared SetupConfig and SetupState globals, then reads
// the result back from HKEY_LOCAL_MACHINE with plain Win32 calls rather than the program's own
// registry layer. The fixture gives its tests a product name of their own and deletes that key
// before and after each one, so leftovers from one run can't satisfy the next. The last two tests
// leave the entry aside and call the registry layer directly under HKEY_CURRENT_USER.
const char UninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// A value of HKLM\<UninstallKey>\<Product>, or "(missing)"; Type gets the registry type.
std::string ReadValue(const std::string& Product, const char* Name, DWORD& Type) {
  std::string Path = std::string(UninstallKey) + "\\" + Product;
  // Data and Type start with recognisable junk, so a call that reports success without filling
  // them shows up as a mismatch instead of passing for an empty value.
  char Data[1024] = "garbage";
  DWORD Size = sizeof Data;
  Type = 0xdeadbeef;
  // Any failure counts as missing, including a value too big for the 1024 bytes of Data.
  // RRF_RT_ANY lets every type through, so judging Type is left to the caller.
  if (RegGetValueA(HKEY_LOCAL_MACHINE, Path.c_str(), Name, RRF_RT_ANY, &Type, Data, &Size) != ERROR_SUCCESS)
    return "(missing)";
  return Data;
}

std::string ReadString(const std::string& Product, const char* Name) {
  DWORD Type;
  std::string Value = ReadValue(Product, Name, Type);
  // A wrong type is recorded without stopping the test, and the text still goes back for the
  // caller's own comparison.
  EXPECT_EQ(Type, static_cast<DWORD>(REG_SZ)) << Name;
  return Value;
}

class UninstallEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before DeleteEntry, which builds its path from the current ProductName.
    SetupConfig.ProductName = "GlimmerixEntryTest";
    DeleteEntry();
  }
  void TearDown() override {
    // Deleting comes first: once the name is restored, DeleteEntry would aim at the Glimmerix key
    // and leave the test's own behind.
    DeleteEntry();
    SetupConfig.ProductName = "Glimmerix";
  }
  static void DeleteEntry() {
    std::string Path = std::string(UninstallKey) + "\\" + SetupConfig.ProductName;
    // The result is ignored because the key is often not there, as on a first SetUp.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, Path.c_str());
  }
};

struct TEntryCase {
  const char* DestDir;
  const char* UninstallString;
};

// Only the folder with a space in it expects quotes, and they enclose the whole path including the
// file name.
const TEntryCase EntryCases[] = {
    {"C:\\Apps\\Glimmerix", "C:\\Apps\\Glimmerix\\UnInstal.Exe"},
    {"C:\\Apps\\Glimmerix\\", "C:\\Apps\\Glimmerix\\UnInstal.Exe"},   // no doubled backslash
    {"C:\\PROGRAM FILES\\GLIMMERIX", "\"C:\\PROGRAM FILES\\GLIMMERIX\\UnInstal.Exe\""},   // the default, quoted
};

class UninstallEntryCaseTest : public UninstallEntryTest, public testing::WithParamInterface<TEntryCase> {};

TEST_P(UninstallEntryCaseTest, WritesDisplayNameAndUninstallerPath) {
  SetupState.DestDir = GetParam().DestDir;
  WriteUninstallEntry();
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "DisplayName"), SetupConfig.ProductName);
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "UnInstallString"), GetParam().UninstallString);
}

INSTANTIATE_TEST_SUITE_P(Cases, UninstallEntryCaseTest, testing::ValuesIn(EntryCases));

TEST_F(UninstallEntryTest, SecondRunOverwritesBothValuesAndLeavesOthersAlone) {
  SetupState.DestDir = "C:\\First";
  WriteUninstallEntry();
  HKEY Key = RegistryCreateKey(HKEY_LOCAL_MACHINE, std::string(UninstallKey) + "\\" + SetupConfig.ProductName);
  // Both runs write the same DisplayName, so without this stale text the later check would pass
  // even if the second run skipped the value.
  RegistryWriteString(Key, "DisplayName", "stale name");
  RegistryWriteString(Key, "Publisher", "kept");
  RegistryCloseKey(Key);

  SetupState.DestDir = "D:\\Second";
  WriteUninstallEntry();
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "DisplayName"), SetupConfig.ProductName);
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "UnInstallString"), "D:\\Second\\UnInstal.Exe");
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "Publisher"), "kept");
}

// A product that names its publisher or version gets what the list of installed programs shows; one that
// names neither keeps the entry's two values alone.
TEST_F(UninstallEntryTest, PublisherAndVersionBringTheIconTheFolderAndTheSize) {
  SetupState.DestDir = "C:\\Apps\\Lark";
  // 10 * 1024 + 1, one byte past 10 KB: rounding down would give 10, rounding up gives 11.
  TotalSize = 10241;
  WriteUninstallEntry();
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "UnInstallString"), "C:\\Apps\\Lark\\UnInstal.Exe");
  DWORD Type;
  for (const char* Name : {"Publisher", "DisplayVersion", "DisplayIcon", "InstallLocation", "EstimatedSize"})
    EXPECT_EQ(ReadValue(SetupConfig.ProductName, Name, Type), "(missing)") << Name;

  SetupConfig.Publisher = "Lark Works";
  SetupConfig.DisplayVersion = "2.1";
  WriteUninstallEntry();
  // Cleared before the checks because TearDown restores only ProductName, and a publisher left set
  // would reach later tests.
  SetupConfig.Publisher = "";
  SetupConfig.DisplayVersion = "";
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "Publisher"), "Lark Works");
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "DisplayVersion"), "2.1");
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "DisplayIcon"), "C:\\Apps\\Lark\\" + std::string(SetupConfig.MainExeName));
  EXPECT_EQ(ReadString(SetupConfig.ProductName, "InstallLocation"), "C:\\Apps\\Lark");
  DWORD Kilobytes = 0xdeadbeef, Size = sizeof Kilobytes;
  const std::string Path = std::string(UninstallKey) + "\\" + SetupConfig.ProductName;
  // Read directly, since ReadValue returns text. RRF_RT_REG_DWORD makes the call fail for any
  // other type, so success also proves the type.
  EXPECT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, Path.c_str(), "EstimatedSize", RRF_RT_REG_DWORD, nullptr, &Kilobytes,
                         &Size), ERROR_SUCCESS);
  EXPECT_EQ(Kilobytes, 11u);   // 10241 bytes, rounded up
}

TEST_F(UninstallEntryTest, AKeyThatCannotBeCreatedRaisesWithItsName) {
  SetupConfig.ProductName = "\\GlimmerixBad";   // a key name may not begin with a backslash
  SetupState.DestDir = "C:\\Apps";
  const auto Error = ExpectRaises<ERegistryError>(WriteUninstallEntry, "Failed to create key \\GlimmerixBad");
  if (Error) {
    EXPECT_STREQ(Error->Kind, "ERegistryError");
  }
}

TEST(RegistryWriteStringTest, AValueThatCannotBeSetRaisesWithItsName) {
  HKEY ReadOnly = nullptr;
  // KEY_READ doesn't include the right to set values, so the write below fails whatever the
  // account may do.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &ReadOnly), ERROR_SUCCESS);
  ExpectRaises<ERegistryError>([&] { RegistryWriteString(ReadOnly, "UnInstallString", "C:\\x"); },
                               "Failed to set data for 'UnInstallString'");
  RegCloseKey(ReadOnly);
}

TEST(RegistryReadStringTest, MissingValuesAreEmptyAndOtherTypesRaise) {
  const char Path[] = "Software\\GlimmerixReadTest";
  HKEY Key = RegistryCreateKey(HKEY_CURRENT_USER, Path);
  RegistryWriteString(Key, "Text", "C:\\Programs");
  DWORD Number = 7;
  // Written with the Win32 call to give the reader a value that isn't text.
  RegSetValueExA(Key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Number), sizeof Number);

  // The two sides of the limit: TextCapacity characters must come back whole, one more must not.
  RegistryWriteString(Key, "Longest", std::string(TextCapacity, 'p').c_str());
  RegistryWriteString(Key, "Long", std::string(TextCapacity + 1, 'p').c_str());
  RegistryCloseKey(Key);

  // Starts true so that the check after the first read proves the reader clears it.
  bool TooLong = true;
  EXPECT_EQ(RegistryReadString(HKEY_CURRENT_USER, Path, "Text", TooLong), "C:\\Programs");
  EXPECT_FALSE(TooLong);
  EXPECT_EQ(RegistryReadString(HKEY_CURRENT_USER, Path, "Absent", TooLong), "");
  EXPECT_EQ(RegistryReadString(HKEY_CURRENT_USER, "Software\\GlimmerixNoSuchKey", "Text", TooLong), "");
  EXPECT_EQ(RegistryReadString(HKEY_CURRENT_USER, Path, "Longest", TooLong), std::string(TextCapacity, 'p'));
  EXPECT_FALSE(TooLong);
  // A missing value also reads as empty, so TooLong is what tells the two apart.
  EXPECT_EQ(RegistryReadString(HKEY_CURRENT_USER, Path, "Long", TooLong), "");
  EXPECT_TRUE(TooLong) << "a value longer than a text is told, not raised";
  ExpectRaises<ERegistryError>([&] { RegistryReadString(HKEY_CURRENT_USER, Path, "Number", TooLong); },
                               "Invalid data type for 'Number'");
  RegDeleteKeyA(HKEY_CURRENT_USER, Path);
}

}  // namespace
