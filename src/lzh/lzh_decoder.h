// The LZH decoder: an adaptive Huffman code over 314 symbols and LZSS over a 4096-byte ring. It reads and
// writes through the caller's callbacks one byte at a time and knows nothing of files or windows.
#pragma once
#include <cstdint>
#include "base/errors.h"

// Reads up to Count bytes into Buffer and sets Done to the number delivered; Done 0 means the end of the
// input (or a stage that winds down). The decoder asks for one byte at a time and uses it only when Done is 1.
typedef void (*TByteSource)(uint8_t* Buffer, uint16_t Count, uint16_t& Done);

// Takes Count bytes from Buffer and sets Done to the number taken; Count 0 asks for a final flush.
// The decoder passes one byte at a time and never looks at Done.
typedef void (*TByteSink)(uint8_t* Buffer, uint16_t Count, uint16_t& Done);

// Raised when the decoder's tables cannot be obtained or released.
struct ElzhException : EProgramError {
  ElzhException(std::string_view Message, const void* Address);
};

// Non-zero while a progress stage may go on. Set to 1 by the meter set-up; cleared by a confirmed Cancel,
// by the destruction of a progress dialog, by a disk prompt cancelled while the volume is missing and by a
// failure to create the image file. Read by the volume copy loop, the decoder (before each symbol) and the
// unpack stage's byte source and sink.
extern int32_t RunFlag;

// Decodes one stream from its first bit until at least ExpectedSize bytes went to Sink (a last match is
// emitted whole, up to 59 bytes more) or RunFlag is found cleared. Its state is one record (LzhDecoder,
// lzh_decode_loop.h), so one such decode at a time; a decode with a source and sink of its own runs the
// same loop on a record of its own (LzhDecodeThrough).
void LzhDecode(int32_t ExpectedSize, TByteSource Source, TByteSink Sink);
// LzhDecode's type, for the tests and the benchmark that hold it against the plain transcription.
typedef void (*TLzhDecodeProc)(int32_t ExpectedSize, TByteSource Source, TByteSink Sink);

// After LzhDecode: how many of the bits it used came from Source calls that delivered no byte, given the
// number of such calls (EmptyCalls; they come last, once the input has ended). The reader runs a few bytes
// ahead, so empty calls alone prove nothing. More than 0 means the input ended before ExpectedSize bytes
// were decoded: a stream from a correct encoder never needs bits beyond its last byte.
uint64_t LzhBitsUsedPastEnd(uint64_t EmptyCalls);

// The most Source calls the bit reader makes ahead of the bits it has used (its buffer's bytes). A Source
// that has answered more empty calls than this during one decode knows, before the decode ends, that bits
// beyond the end of the input have been used.
extern const unsigned LzhReadAheadBytes;
