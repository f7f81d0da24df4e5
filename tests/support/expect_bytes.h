// A byte-for-byte comparison that says where two byte sequences part: EXPECT_TRUE(SameBytes(Got, Wanted))
// reports both sizes and the first offset that differs, with the byte on each side, instead of "false" or
// the first few dozen bytes of each.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>

template <typename TGot, typename TWanted>
testing::AssertionResult SameBytes(const TGot& Got, const TWanted& Wanted) {
  const size_t Common = Got.size() < Wanted.size() ? Got.size() : Wanted.size();
  size_t At = 0;
  while (At < Common && static_cast<unsigned char>(Got[At]) == static_cast<unsigned char>(Wanted[At])) ++At;
  if (At == Common && Got.size() == Wanted.size()) return testing::AssertionSuccess();
  testing::AssertionResult Result = testing::AssertionFailure();
  Result << Got.size() << " bytes where " << Wanted.size() << " were wanted; ";
  if (At < Common) {
    char Bytes[48];
    std::snprintf(Bytes, sizeof Bytes, "0x%02X where 0x%02X was wanted",
                  static_cast<unsigned char>(Got[At]), static_cast<unsigned char>(Wanted[At]));
    Result << "they first differ at offset " << At << ": " << Bytes;
  } else {
    Result << "the first " << Common << " are the same";
  }
  return Result;
}
