// Where the decoder obtains its tables. The default takes them from the heap; a test puts its own pair here
// to watch the tables being obtained and released, or to make either fail.
#pragma once
#include <cstddef>

struct TLzhTableMemory {
  void* (*Obtain)(size_t Size);  // nullptr when the memory cannot be had
  bool (*Release)(void* Block);  // false when the block could not be given back
};

// Read by the decoder at each call; the default pair at start-up.
extern TLzhTableMemory LzhTableMemory;
extern const TLzhTableMemory DefaultLzhTableMemory;
