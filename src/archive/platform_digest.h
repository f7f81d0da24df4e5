// SHA-256 by the system: CryptoAPI's CALG_SHA_256 from the AES provider, which Windows ships in its own
// DLLs. The gathering stage digests each volume as it copies it, the unpack stage the image as it writes it.
#pragma once
#include <windows.h>
#include <wincrypt.h>
#include <cstdint>
#include <string_view>
#include "base/errors.h"
#include "format/extension_area.h"

// The system gives no SHA-256: the distribution cannot be checked, so the run ends here, never unchecked.
struct ENoDigest : EProgramError {
  ENoDigest(std::string_view Message, const void* Address) : EProgramError("ENoDigest", Message, Address) {}
};

// One digest in progress; zeros when none is.
struct TDigest {
  HCRYPTPROV Provider;
  HCRYPTHASH Hash;
};

// Starts a digest into Digest. Raises ENoDigest when the provider or the hash cannot be had.
void DigestBegin(TDigest& Digest);

// Adds Count bytes at Bytes. Raises ENoDigest when the system fails.
void DigestAdd(TDigest& Digest, const uint8_t* Bytes, uint32_t Count);

// The SHA-256 of every byte added, into Value; the digest is released. Raises ENoDigest when the system fails.
void DigestEnd(TDigest& Digest, uint8_t (&Value)[DigestSize]);

// Releases a digest that is not ended (a cancel, an error on the way); a released or zero one is left alone.
void DigestRelease(TDigest& Digest);
