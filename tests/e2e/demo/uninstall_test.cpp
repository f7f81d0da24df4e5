// UnInstal.Exe /quiet on a fake install of the demo product: what the install made goes (the running
// product is closed first), what belongs to someone else (a changed library, another copy's shortcut
// and entry, the user's own file) stays.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_files.h"

namespace {

// The fixture builds a throwaway install by copying files and making real shortcuts, then runs the
// uninstaller as a separate process and checks the disk and registry it leaves behind. Each test
// first writes the uninstall entry and adjusts the folder, because SetUp leaves the entry out.
// Deletions put off until a restart can't be seen on disk, so they are read from the Session
// Manager's pending list. Folder, help file, shortcuts, entry and pending list are shared machine
// state, so tests using this fixture can't run side by side, and TearDown has to undo all of it.
const char ProductDir[] = GLX_PRODUCT_DIR;
const char TestRoot[] = "C:\\Glx Uninstall Test";
const char EntryKey[] = "Software\\microsoft\\windows\\currentversion\\uninstall\\Glimmerix";
const char SessionManagerKey[] = "System\\CurrentControlSet\\Control\\Session Manager";
const char PendingValue[] = "PendingFileRenameOperations";
// Both tests copy this list in, and the first expects every name to be gone afterwards.
// UnInstal.Exe is copied separately because it is still there when the run ends.
const char *const InstalledFiles[] = {"Glimmerix.Exe", "ReadMe.Txt", "Glimmerix.Hlp", "Glimmerix.Lib",
                                      "Glimmerix.Dat"};

bool Exists(const std::string &Path) { return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A missing key or value gives an empty string, so callers can't tell it from an empty value.
std::string ReadString(HKEY Root, const char *Key, const char *Value) {
  HKEY Handle;
  if (RegOpenKeyExA(Root, Key, 0, KEY_READ, &Handle) != ERROR_SUCCESS) return "";
  char Data[1024] = "";
  // The buffer starts zeroed and its last byte is held back, so a value stored without a
  // terminator still ends.
  DWORD Size = sizeof Data - 1;
  RegQueryValueExA(Handle, Value, NULL, NULL, (BYTE *)Data, &Size);
  RegCloseKey(Handle);
  return Data;
}

void WriteEntry(const std::string &UninstallString) {
  HKEY Key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, EntryKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &Key, NULL), ERROR_SUCCESS);
  // Registry string sizes include the terminator: nine letters and one zero make 10.
  RegSetValueExA(Key, "DisplayName", 0, REG_SZ, (const BYTE *)"Glimmerix", 10);
  RegSetValueExA(Key, "UnInstallString", 0, REG_SZ, (const BYTE *)UninstallString.c_str(),
                 (DWORD)UninstallString.size() + 1);
  RegCloseKey(Key);
}

bool EntryExists() {
  HKEY Key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, EntryKey, 0, KEY_READ, &Key) != ERROR_SUCCESS) return false;
  RegCloseKey(Key);
  return true;
}

// Needs COM initialised on this thread, which SetUp does first. A failed ASSERT leaves only this
// helper, not its caller, so SetUp checks for the link files itself.
void MakeLink(const std::string &LinkPath, const std::string &Target) {
  IShellLinkA *Link = NULL;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void **)&Link)));
  Link->SetPath(Target.c_str());
  IPersistFile *File = NULL;
  ASSERT_TRUE(SUCCEEDED(Link->QueryInterface(IID_IPersistFile, (void **)&File)));
  WCHAR Wide[MAX_PATH];
  // IPersistFile takes wide names only; the length of -1 converts the terminator too.
  MultiByteToWideChar(CP_ACP, 0, LinkPath.c_str(), -1, Wide, MAX_PATH);
  EXPECT_TRUE(SUCCEEDED(File->Save(Wide, TRUE)));
  File->Release();
  Link->Release();
}

// The pending deletions as (source, target) pairs; a deletion has an empty target.
std::vector<std::pair<std::string, std::string>> PendingOperations() {
  std::vector<std::pair<std::string, std::string>> Pairs;
  HKEY Key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, SessionManagerKey, 0, KEY_READ, &Key) != ERROR_SUCCESS) return Pairs;
  std::vector<char> Data(65536, 0);
  // Two zero bytes always stay behind the data, so reading a string at any offset below Size stops
  // inside the buffer.
  DWORD Size = (DWORD)Data.size() - 2;
  if (RegQueryValueExA(Key, PendingValue, NULL, NULL, (BYTE *)Data.data(), &Size) == ERROR_SUCCESS) {
    std::vector<std::string> Strings;
    for (DWORD At = 0; At < Size;) {
      std::string S = Data.data() + At;
      At += (DWORD)S.size() + 1;
      Strings.push_back(S);
    }
    // An odd string left at the end is dropped. With three strings only I = 0 makes a pair, so the
    // list terminator is never taken for a source.
    for (size_t I = 0; I + 1 < Strings.size(); I += 2) Pairs.push_back({Strings[I], Strings[I + 1]});
  }
  RegCloseKey(Key);
  return Pairs;
}

bool DeletionPending(const std::string &Path) {
  for (const auto &Pair : PendingOperations())
    if (Pair.second.empty() && lstrcmpiA(Pair.first.c_str(), ("\\??\\" + Path).c_str()) == 0) return true;
  return false;
}

// Takes our own pairs out again, so that a later restart of the test prefix has nothing to do for us.
void ForgetPendingUnder(const std::string &Root) {
  // Built as one flat run of zero-terminated strings, keeping the pairs of other programs in their
  // order. The list terminator is added only when writing, hence the size plus one.
  std::string Kept;
  for (const auto &Pair : PendingOperations())
    if (Pair.first.find(Root) == std::string::npos) Kept += Pair.first + '\0' + Pair.second + '\0';
  HKEY Key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, SessionManagerKey, 0, KEY_ALL_ACCESS, &Key) != ERROR_SUCCESS) return;
  if (Kept.empty())
    RegDeleteValueA(Key, PendingValue);
  else
    RegSetValueExA(Key, PendingValue, 0, REG_MULTI_SZ, (const BYTE *)(Kept + '\0').data(), (DWORD)Kept.size() + 1);
  RegCloseKey(Key);
}

class UninstallTest : public ::testing::Test {
 protected:
  std::string Folder = std::string(TestRoot) + "\\Glimmerix";
  std::string OtherFolder = std::string(TestRoot) + "\\Other";
  // Filled by SetUp, as both depend on the machine; OwnLink and OtherLink give usable paths only
  // once Programs is set.
  std::string HelpFile;
  std::string Programs;

  void SetUp() override {
    CoInitialize(NULL);
    // Clears what an interrupted earlier run may have left, otherwise creating the folder below
    // would fail.
    RemoveTree(TestRoot);
    ASSERT_TRUE(CreateDirectoryA(TestRoot, NULL));
    ASSERT_TRUE(CreateDirectoryA(Folder.c_str(), NULL));
    ASSERT_TRUE(CreateDirectoryA(OtherFolder.c_str(), NULL));
    for (const char *Name : InstalledFiles)
      ASSERT_TRUE(CopyFileA((std::string(ProductDir) + "\\" + Name).c_str(), (Folder + "\\" + Name).c_str(), FALSE))
          << Name;
    ASSERT_TRUE(CopyFileA((std::string(ProductDir) + "\\UnInstal.Exe").c_str(), (Folder + "\\UnInstal.Exe").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((std::string(ProductDir) + "\\Glimmerix.Exe").c_str(),
                          (OtherFolder + "\\Glimmerix.Exe").c_str(), FALSE));
    WriteFile(Folder + "\\started.txt", "started\r\n");

    char Windows[MAX_PATH];
    GetWindowsDirectoryA(Windows, MAX_PATH);
    // The result is ignored because the folder may already exist; the asserted copy below shows
    // whether it is usable.
    CreateDirectoryA((std::string(Windows) + "\\Help").c_str(), NULL);
    HelpFile = std::string(Windows) + "\\Help\\Glimmerix.Hlp";
    ASSERT_TRUE(CopyFileA((std::string(ProductDir) + "\\Glimmerix.Hlp").c_str(), HelpFile.c_str(), FALSE));

    Programs = ReadString(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                          "Programs");
    ASSERT_FALSE(Programs.empty());
    MakeLink(OwnLink(), Folder + "\\Glimmerix.Exe");
    MakeLink(OtherLink(), OtherFolder + "\\Glimmerix.Exe");
    ASSERT_TRUE(Exists(OwnLink()) && Exists(OtherLink()));
  }

  // Runs even when SetUp stopped at an assertion or the uninstaller already removed things, so
  // failed deletions here are ignored.
  void TearDown() override {
    DeleteFileA(OwnLink().c_str());
    DeleteFileA(OtherLink().c_str());
    DeleteFileA(HelpFile.c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, EntryKey);
    ForgetPendingUnder(TestRoot);
    RemoveTree(TestRoot);
    CoUninitialize();
  }

  std::string OwnLink() const { return Programs + "\\Glimmerix Uninstall Test.LNK"; }
  std::string OtherLink() const { return Programs + "\\Glimmerix Other Copy.LNK"; }

  // Replaces an existing file, which is how a test turns an installed file into a changed one. The
  // name hides the Windows function, so the call inside needs the leading "::".
  static void WriteFile(const std::string &Path, const std::string &Text) {
    HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(File, INVALID_HANDLE_VALUE) << Path;
    DWORD Written = 0;
    ::WriteFile(File, Text.data(), (DWORD)Text.size(), &Written, NULL);
    CloseHandle(File);
  }

  // Starts this folder's Glimmerix.Exe and waits until it first waits for input: it writes its marker
  // once its window is up, before its message loop. The handle tells when it has ended.
  HANDLE StartProduct() {
    // Quoted because the test root contains spaces, and passed as a writable buffer because
    // CreateProcess may modify the command line.
    std::string Command = "\"" + Folder + "\\Glimmerix.Exe\"";
    STARTUPINFOA Startup = {};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process = {};
    if (!CreateProcessA(NULL, &Command[0], NULL, NULL, FALSE, 0, NULL, Folder.c_str(), &Startup, &Process))
      return NULL;
    // Only the process handle is handed on, and the caller must close it.
    CloseHandle(Process.hThread);
    WaitForInputIdle(Process.hProcess, 10000);
    return Process.hProcess;
  }

  // Returns the uninstaller's exit code. A failed start gives 0xDEADBEEF, and a run still going
  // after 60 seconds gives STILL_ACTIVE (259), so neither passes for the expected 0.
  DWORD RunUninstaller() {
    std::string Command = "\"" + Folder + "\\UnInstal.Exe\" /quiet";
    STARTUPINFOA Startup = {};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process = {};
    if (!CreateProcessA(NULL, &Command[0], NULL, NULL, FALSE, 0, NULL, NULL, &Startup, &Process)) return 0xDEADBEEF;
    WaitForSingleObject(Process.hProcess, 60000);
    DWORD Code = 0xDEADBEEF;
    GetExitCodeProcess(Process.hProcess, &Code);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    return Code;
  }
};

TEST_F(UninstallTest, RemovesWhatTheInstallMade) {
  WriteEntry("\"" + Folder + "\\UnInstal.Exe\"");  // quoted, as the setup program writes a path with a space
  // SetUp already wrote this marker; without deleting it, the check below would pass even if the
  // product never started.
  DeleteFileA((Folder + "\\started.txt").c_str());
  HANDLE Product = StartProduct();
  ASSERT_TRUE(Product != NULL);
  ASSERT_TRUE(FindWindowA("GlimmerixDemo", NULL) != NULL);
  EXPECT_TRUE(Exists(Folder + "\\started.txt")) << "the product marks its start";

  EXPECT_EQ(RunUninstaller(), 0u);

  // A zero timeout only looks: the product must already have ended by the time the uninstaller
  // exits.
  EXPECT_EQ(WaitForSingleObject(Product, 0), WAIT_OBJECT_0) << "the running product was closed";
  CloseHandle(Product);

  for (const char *Name : InstalledFiles) EXPECT_FALSE(Exists(Folder + "\\" + Name)) << Name;
  EXPECT_FALSE(Exists(Folder + "\\started.txt"));
  EXPECT_FALSE(Exists(HelpFile));
  EXPECT_FALSE(Exists(OwnLink()));
  EXPECT_TRUE(Exists(OtherLink())) << "a shortcut to another copy is not ours";
  EXPECT_FALSE(EntryExists());
  // The running uninstaller and then the empty folder go at the next restart.
  EXPECT_TRUE(Exists(Folder + "\\UnInstal.Exe"));
  EXPECT_TRUE(DeletionPending(Folder + "\\UnInstal.Exe"));
  EXPECT_TRUE(DeletionPending(Folder));
}

TEST_F(UninstallTest, LeavesWhatIsNotItsOwn) {
  // Same name as an installed file but different content, so a removal going by name alone would
  // fail this test.
  WriteFile(Folder + "\\Glimmerix.Lib", "the user's own patterns\r\n");
  WriteFile(Folder + "\\My Notes.txt", "mine\r\n");
  // Names the other folder's uninstaller, though no such file is copied there; the test later
  // checks that this text is unchanged.
  WriteEntry(OtherFolder + "\\UnInstal.Exe");

  EXPECT_EQ(RunUninstaller(), 0u);

  EXPECT_TRUE(Exists(Folder + "\\Glimmerix.Lib")) << "a changed library holds the user's work";
  EXPECT_TRUE(Exists(Folder + "\\My Notes.txt"));
  // An untouched file still goes, which shows that the uninstaller did its work and didn't just
  // stop at the changed library.
  EXPECT_FALSE(Exists(Folder + "\\Glimmerix.Dat"));
  EXPECT_FALSE(Exists(OwnLink()));
  EXPECT_TRUE(Exists(OtherLink()));
  EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, EntryKey, "UnInstallString"), OtherFolder + "\\UnInstal.Exe")
      << "the entry of another install stays";
  EXPECT_TRUE(DeletionPending(Folder + "\\UnInstal.Exe"));
  // The uninstaller's own file is still due for deletion, but the folder is not, as the library
  // and the notes remain in it.
  EXPECT_FALSE(DeletionPending(Folder)) << "a folder with the user's files in it stays";
}

}  // namespace
