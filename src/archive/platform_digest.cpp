// The SHA-256 of the volumes and the image through CryptoAPI: a provider acquired for hashing only (no key
// container), one hash object for each digest.
#include "archive/platform_digest.h"
#include "format/distribution_check.h"

namespace {

// The headers name it only for XP SP3 and later, above the system this program is built for; an older
// provider refuses it at CryptCreateHash, which ends the run with ENoDigest.
#ifndef CALG_SHA_256
constexpr ALG_ID CALG_SHA_256 = ALG_CLASS_HASH | ALG_TYPE_ANY | 12;   // ALG_SID_SHA_256
#endif

[[noreturn]] void RaiseNoDigest(const char* Step, const void* Address) {
  const DWORD Code = GetLastError();
  Raise(ENoDigest(Joined({"This system cannot compute the SHA-256 digests that check the distribution (", Step,
                          " failed with error ", HexText(Code), ")."}),
                  Address));
}

}  // namespace

void DigestBegin(TDigest& Digest) {
  const void* Address = __builtin_return_address(0);
  Digest = TDigest{0, 0};
  if (!CryptAcquireContextA(&Digest.Provider, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT)) {
    Digest.Provider = 0;
    RaiseNoDigest("CryptAcquireContext", Address);
  }
  if (!CryptCreateHash(Digest.Provider, CALG_SHA_256, 0, 0, &Digest.Hash)) {
    Digest.Hash = 0;
    DigestRelease(Digest);
    RaiseNoDigest("CryptCreateHash", Address);
  }
}

void DigestAdd(TDigest& Digest, const uint8_t* Bytes, uint32_t Count) {
  if (Count == 0) return;
  if (!CryptHashData(Digest.Hash, Bytes, Count, 0)) RaiseNoDigest("CryptHashData", __builtin_return_address(0));
}

void DigestEnd(TDigest& Digest, uint8_t (&Value)[DigestSize]) {
  DWORD Size = DigestSize;
  const BOOL Done = CryptGetHashParam(Digest.Hash, HP_HASHVAL, Value, &Size, 0);
  if (!Done || Size != DigestSize) RaiseNoDigest("CryptGetHashParam", __builtin_return_address(0));
  DigestRelease(Digest);
}

void DigestRelease(TDigest& Digest) {
  if (Digest.Hash) CryptDestroyHash(Digest.Hash);
  if (Digest.Provider) CryptReleaseContext(Digest.Provider, 0);
  Digest = TDigest{0, 0};
}
