# Compiler and linker settings shared by every Win32 target.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501 WINVER=0x0501)
add_compile_options(-Wall -Wextra -ffunction-sections -fdata-sections)
# No link time in the PE header (its checksum then follows from the bytes alone): the same sources give
# the same SETUP.EXE on any machine, so a signed one can be traced to its commit.
add_link_options(-Wl,--gc-sections -Wl,--no-insert-timestamp)

find_program(GLX_WINE wine REQUIRED)
# ctest runs Win32 executables through this wrapper: it uses the Wine prefix and the X display of the test session.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-exec)

set(GLX_NATIVE_BIN "${CMAKE_SOURCE_DIR}/build/native/bin" CACHE PATH "Folder of the host tools (mkdist, lzh)")
