// mkdist: the vendor's distribution builder. Turns a folder of product files into SETUP.EXE and its
// volumes, lists a setup file's trailer, and checks a distribution as the setup program will read it.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>
#include "mkdist_commands.h"
#include "mkdist_files.h"
#include "base/errors.h"

namespace {

// What main returns when a command throws anything but a usage error; ExitUsage is for a command
// line that cannot be carried out as typed.
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

const char* const MainHelp =
    "Usage: mkdist COMMAND [OPTIONS]\n"
    "\n"
    "Builds and checks distributions of the setup program: SETUP.EXE with its extension\n"
    "area and trailer, and one to three compressed volumes.\n"
    "\n"
    "Commands:\n"
    "  build    pack the product files into SETUP.EXE and volumes\n"
    "  list     show the trailer, the extension area and the configuration of a setup file\n"
    "  verify   check a distribution folder as the setup program will read it\n"
    "  init     write a starting product file for 'build --product'\n"
    "  keys     list the keys of a product file, each with its form and what it sets\n"
    "\n"
    "'mkdist COMMAND --help' describes each command.\n";

// Looks at every argument after the command, so "mkdist build --other --help" prints the help
// whatever --other is.
bool WantsHelp(const std::vector<std::string>& Arguments) {
  for (const std::string& Argument : Arguments)
    if (Argument == "--help" || Argument == "-h") return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> Arguments(argv + 1, argv + argc);
  // With no command the help is an error message: it goes to stderr with ExitUsage, while help
  // that was asked for goes to stdout with 0.
  if (Arguments.empty()) {
    std::fputs(MainHelp, stderr);
    return ExitUsage;
  }
  if (Arguments[0] == "--help" || Arguments[0] == "-h" || Arguments[0] == "help") {
    std::fputs(MainHelp, stdout);
    return 0;
  }
  // One row ties a command's name to its function and help text. A new command needs a row here
  // and its own line in MainHelp, which is not built from this table.
  struct TCommand {
    const char* Name;
    int (*Run)(const std::vector<std::string>&);
    const char* Help;
  };
  const TCommand Commands[] = {
      {"build", BuildCommand, BuildHelp}, {"list", ListCommand, ListHelp}, {"verify", VerifyCommand, VerifyHelp},
      {"init", InitCommand, InitHelp}, {"keys", KeysCommand, KeysHelp}};
  for (const TCommand& Command : Commands) {
    if (Arguments[0] != Command.Name) continue;
    std::vector<std::string> Rest(Arguments.begin() + 1, Arguments.end());
    // Tested before Run, so asking for help never starts the command's work.
    if (WantsHelp(Rest)) {
      std::fputs(Command.Help, stdout);
      return 0;
    }
    try {
      // The command's own result becomes the exit code; the handlers below turn what it throws
      // into one line on stderr that names the command.
      return Command.Run(Rest);
    } catch (const TUsageError& Error) {
      std::fprintf(stderr, "mkdist %s: %s (see 'mkdist %s --help')\n", Command.Name, Error.Message.c_str(),
                   Command.Name);
      return ExitUsage;
    } catch (const TToolError& Error) {
      std::fprintf(stderr, "mkdist %s: %s\n", Command.Name, Error.Message.c_str());
      return ExitRefused;
    } catch (const EProgramError& Error) {
      std::fprintf(stderr, "mkdist %s: %s\n", Command.Name, Error.Message.c_str());
      // The next handler must stay above the std::exception one: bad_alloc derives from it and
      // would otherwise be caught there.
      return ExitRefused;
    } catch (const std::bad_alloc&) {
      std::fprintf(stderr, "mkdist %s: out of memory\n", Command.Name);
      return ExitRefused;
    } catch (const std::exception& Error) {
      std::fprintf(stderr, "mkdist %s: %s\n", Command.Name, Error.what());
      return ExitRefused;
    }
  }
  // Reached only when no row matched, as a matching one returns on every path. The comparison is
  // exact, so "Build" ends here too.
  std::fprintf(stderr, "mkdist: unknown command '%s' (see 'mkdist --help')\n", Arguments[0].c_str());
  return ExitUsage;
}
