// The extension area and the integrity block as the distribution builder writes them, in the layout of
// extension_area.h. Tools and tests only: SETUP.EXE reads areas and never links this.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "format/extension_area.h"

// A block to be written.
struct TExtensionBlock {
  uint16_t Type;
  std::vector<uint8_t> Payload;
};

// The bytes of an area holding Blocks, padded so that BytesBefore + the area + TrailerBytes is a multiple
// of SetupFileAlignment: a signing tool then adds nothing between the trailer and the signature.
std::vector<uint8_t> EncodeExtensionArea(const std::vector<TExtensionBlock>& Blocks, uint32_t BytesBefore,
                                         size_t TrailerBytes);

std::vector<uint8_t> EncodeIntegrity(const TIntegrity& Integrity);
