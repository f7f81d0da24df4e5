// A small reader of shell link (.LNK) files for the tests: the header, the target from the link info and
// the strings that follow. Plain bytes in, a record out; the Wine tests read the files the link object saved.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Link flags of the header (bytes 0x14-0x17) that the tests look at.
constexpr uint32_t HasLinkTargetIdList = 0x01;
constexpr uint32_t HasLinkInfo = 0x02;
constexpr uint32_t HasName = 0x04;
constexpr uint32_t HasRelativePath = 0x08;
constexpr uint32_t HasWorkingDir = 0x10;
constexpr uint32_t HasArguments = 0x20;
constexpr uint32_t HasIconLocation = 0x40;
constexpr uint32_t IsUnicode = 0x80;

constexpr uint32_t ShellLinkHeaderSize = 0x4C;

struct TShellLink {
  uint32_t LinkFlags;
  uint32_t ShowCommand;       // 0x3C-0x3F
  uint16_t HotKey;            // 0x40-0x41
  std::string Target;         // link info: local base path + common path suffix (ANSI)
  std::string Description;    // the string data, wide ones as UTF-8
  std::string RelativePath;
  std::string WorkingDir;
  std::string Arguments;
  std::string IconLocation;
};

// Fills Link from the bytes of a link file. False, with Problem saying what is wrong, when the bytes are
// not a link file or end inside one of its parts.
bool ReadShellLink(const std::vector<uint8_t>& Bytes, TShellLink& Link, std::string& Problem);
