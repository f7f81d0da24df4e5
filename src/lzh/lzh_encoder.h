// The LZH encoder: writes the headerless stream that LzhDecode reads back, with the same adaptive tree.
// Host tools only; SETUP.EXE does not link it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// How items are chosen, all from the same match finder. Greedy takes the longest match at each place; Lazy
// defers a match by one byte when the next place has a longer one; Optimal finds the cheapest sequence of
// items through each block, pricing every symbol by its share of the adaptive tree's counts.
enum TLzhParse { LzhParseGreedy, LzhParseLazy, LzhParseOptimal };

struct TLzhEncodeOptions {
  TLzhParse Parse = LzhParseOptimal;
  unsigned SearchDepth = 32;  // how many earlier places the match finder looks at, at most, per place
  // At most this many threads besides the caller's find the optimal parse's matches, no more than the
  // machine has cores to spare; 0 finds them on the caller's thread. The stream is the same either way.
  unsigned FinderThreads = 4;
  // Decode the stream again and compare it with the input before handing it out; adds about a third to
  // the encoding time and catches any fault of the encoder before it reaches a distribution. Off where
  // the caller checks the written stream itself, as the distribution builder does.
  bool Verify = true;
};

// The stream for Size bytes of Data (Size at most 2,147,483,647, the decoder's largest expected size).
// Raises ElzhException when Size is larger, or when Verify is set and the stream does not decode to Data.
std::vector<uint8_t> LzhEncode(const uint8_t* Data, size_t Size, const TLzhEncodeOptions& Options = {});

// Reads up to Count bytes of the input into Buffer and returns how many; 0 only at the input's end. Errors
// are the reader's to raise.
typedef size_t (*TLzhRead)(void* Context, uint8_t* Buffer, size_t Count);
// Takes the next Count bytes of the stream.
typedef void (*TLzhWrite)(void* Context, const uint8_t* Bytes, size_t Count);

// The same stream as LzhEncode, from an input read as it goes and handed out as it is made: the optimal
// parse holds a few MB of either at a time, whatever the input's size (greedy and lazy read it whole).
// Options.Verify is not looked at: the caller checks what it wrote. Raises ElzhException when the input
// passes 2,147,483,647 bytes.
void LzhEncodeStream(TLzhRead Read, void* In, TLzhWrite Write, void* Sink, const TLzhEncodeOptions& Options = {});
