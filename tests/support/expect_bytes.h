// Byte-for-byte comparisons that say where two byte sequences part: EXPECT_TRUE(SameBytes(Got, Wanted))
// reports both sizes and the first offset that differs, with the byte on each side, instead of "false" or
// the first few dozen bytes of each. HoldsBytesAt checks one stretch of a longer sequence the same way.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>

// Got[From, From + Wanted.size()) against Wanted; offsets in the report are Got's.
template <typename TGot, typename TWanted>
testing::AssertionResult HoldsBytesAt(const TGot& Got, size_t From, const TWanted& Wanted) {
  const size_t Left = Got.size() > From ? Got.size() - From : 0;
  const size_t Common = Left < Wanted.size() ? Left : Wanted.size();
  size_t At = 0;
  while (At < Common && static_cast<unsigned char>(Got[From + At]) == static_cast<unsigned char>(Wanted[At])) ++At;
  if (At == Wanted.size()) return testing::AssertionSuccess();
  testing::AssertionResult Result = testing::AssertionFailure();
  if (At < Common) {
    char Bytes[48];
    std::snprintf(Bytes, sizeof Bytes, "0x%02X where 0x%02X was wanted", static_cast<unsigned char>(Got[From + At]),
                  static_cast<unsigned char>(Wanted[At]));
    Result << "they first differ at offset " << From + At << ": " << Bytes;
  } else {
    Result << "the bytes end at offset " << Got.size() << ", inside the " << Wanted.size() << " wanted from offset "
           << From;
  }
  return Result;
}

template <typename TGot, typename TWanted>
testing::AssertionResult SameBytes(const TGot& Got, const TWanted& Wanted) {
  testing::AssertionResult Held = HoldsBytesAt(Got, 0, Wanted);
  if (Held && Got.size() == Wanted.size()) return Held;
  testing::AssertionResult Result = testing::AssertionFailure();
  Result << Got.size() << " bytes where " << Wanted.size() << " were wanted; ";
  if (Held)
    Result << "the first " << Wanted.size() << " are the same";
  else if (Got.size() < Wanted.size() && HoldsBytesAt(Wanted, 0, Got))
    Result << "the first " << Got.size() << " are the same";
  else
    Result << Held.message();
  return Result;
}
