// The adaptive Huffman tree that the decoder and the encoder keep in step: the starting tree, the walk down
// from the root, the update after every symbol (with the exchange that keeps the counts in order) and the
// rebuild at the root's limit.
#pragma once
#include <cstdint>
#include "lzh/lzh_format.h"

// The three tables of the tree; whoever owns the tree obtains them.
// FreqTable: NodeCount + 1 counts, non-decreasing by index, the last one the sentinel.
// ChildTable: per node its first child (the second is next to it), or LeafBase + symbol for a leaf.
// ParentTable: per node its parent (the root's holds 0), then per symbol the node of its leaf.
struct TLzhTree {
  uint16_t* FreqTable;
  int16_t* ChildTable;
  int16_t* ParentTable;
};

void InitTree(const TLzhTree& Tree);
void RebuildTree(const TLzhTree& Tree);

// The walk and the update run once per symbol and are most of the decoder's work. With GNU compilers on
// x86 they are written in the machine's own instructions: the compilers keep too few of their values in
// registers, most of all for the 32-bit SETUP.EXE, and spend up to half as many instructions again on the
// same steps. Elsewhere, and in the test build that defines LZH_PORTABLE_LOOPS, the same steps are C++.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) && !defined(LZH_PORTABLE_LOOPS)
#define LZH_X86_LOOPS 1
#ifdef __x86_64__
#define LZH_MOVSW "movswq"  // a 16-bit table entry, sign-extended to a pointer-wide index
#else
#define LZH_MOVSW "movswl"
#endif
#endif

// Walks from the root to a leaf along the bits of Code, most significant first, shifting them out, and
// returns the leaf's symbol. Code holds at least as many bits as the leaf is deep.
template <typename TCode>
inline unsigned WalkToLeaf(const int16_t* Child, TCode& Code) {
  static_assert(sizeof(TCode) <= sizeof(uintptr_t), "the code is shifted in a register");
  uintptr_t N = static_cast<uintptr_t>(Child[RootNode]);
#ifdef LZH_X86_LOOPS
  // Each level waits for the load before it. The bit shifted out picks the first or the second child's
  // column while that load is under way, so that adding it is not one more step in the chain: six
  // instructions a level.
  const int16_t* Column;
  asm volatile(
      "1:\n\t"
      "add %[Code], %[Code]\n\t"
      "mov %[Child], %[Column]\n\t"
      "cmovc %[Second], %[Column]\n\t"
      LZH_MOVSW " (%[Column],%[N],2), %[N]\n\t"
      "cmp %[LastNode], %[N]\n\t"
      "jbe 1b"
      : [N] "+r"(N), [Code] "+r"(Code), [Column] "=&r"(Column)
      : [Child] "r"(Child), [Second] "r"(Child + 1), [LastNode] "n"(LeafBase - 1)
      : "cc", "memory");
#else
  do {
    N = static_cast<uintptr_t>(Child[N + (Code >> (sizeof(TCode) * 8 - 1))]);
    Code <<= 1;
  } while (N < LeafBase);
#endif
  return static_cast<unsigned>(N - LeafBase);
}

// The exchange of node N with the last node whose count is below K, the new count of N: the counts of
// the run that N heads are all one less than K.
inline intptr_t ExchangeNodes(const TLzhTree& Tree, intptr_t N, unsigned K) {
  uint16_t* Freq = Tree.FreqTable;
  int16_t* Child = Tree.ChildTable;
  int16_t* Parent = Tree.ParentTable;
  // Such runs are short, and stepping through them is cheaper than halving.
  intptr_t L = N + 1;
  while (Freq[L + 1] < K) ++L;
  Freq[N] = Freq[L];
  Freq[L] = static_cast<uint16_t>(K);
  intptr_t A = Child[N];
  Parent[A] = static_cast<int16_t>(L);
  if (A < static_cast<intptr_t>(LeafBase)) Parent[A + 1] = static_cast<int16_t>(L);
  intptr_t B = Child[L];
  Child[L] = static_cast<int16_t>(A);
  Parent[B] = static_cast<int16_t>(N);
  if (B < static_cast<intptr_t>(LeafBase)) Parent[B + 1] = static_cast<int16_t>(N);
  Child[N] = static_cast<int16_t>(B);
  return L;
}

// Counts node N and every node above it; indices are kept pointer-wide so the walk needs no widening.
inline void CountUpFrom(const TLzhTree& Tree, intptr_t N) {
#ifdef LZH_X86_LOOPS
  // ExchangeNodes and the loop below in seven instructions a level and about thirty an exchange. The test
  // comes before the count: the order breaks where the next count equals N's old one K. The run of counts
  // K that N heads then ends at L, which takes the new count while N keeps K: what exchanging the two
  // counts would leave. On the 32-bit machine seven registers are all there are, so B, the child that
  // comes from L, takes the place of Freq, which is then fetched again.
  uint16_t* Freq = Tree.FreqTable;
  uint16_t* const FreqAt = Freq;
  intptr_t K, L;
  asm volatile(
      "1:\n\t"
      "movzwl (%[Freq],%[N],2), %k[K]\n\t"
      "cmpw %w[K], 2(%[Freq],%[N],2)\n\t"
      "je 3f\n\t"
      "incw (%[Freq],%[N],2)\n"
      "2:\n\t"
      LZH_MOVSW " (%[Parent],%[N],2), %[N]\n\t"  // up to the parent, until the root's 0
      "test %[N], %[N]\n\t"
      "jnz 1b\n\t"
      "jmp 9f\n"
      "3:\n\t"
      "mov %[N], %[L]\n"
      "4:\n\t"
      "inc %[L]\n\t"
      "cmpw %w[K], 2(%[Freq],%[L],2)\n\t"        // the sentinel ends the run
      "je 4b\n\t"
      "incw (%[Freq],%[L],2)\n\t"
      LZH_MOVSW " (%[Child],%[N],2), %[K]\n\t"   // A, N's child, in K's place: its parent is L
      "movw %w[L], (%[Parent],%[K],2)\n\t"
      "cmp %[LastNode], %[K]\n\t"
      "jg 5f\n\t"
      "movw %w[L], 2(%[Parent],%[K],2)\n"
      "5:\n\t"
      LZH_MOVSW " (%[Child],%[L],2), %[Freq]\n\t"  // B, L's child: its parent is N
      "movw %w[K], (%[Child],%[L],2)\n\t"
      "movw %w[N], (%[Parent],%[Freq],2)\n\t"
      "cmp %[LastNode], %[Freq]\n\t"
      "jg 6f\n\t"
      "movw %w[N], 2(%[Parent],%[Freq],2)\n"
      "6:\n\t"
      "movw %w[Freq], (%[Child],%[N],2)\n\t"
      "mov %[FreqAt], %[Freq]\n\t"
      "mov %[L], %[N]\n\t"
      "jmp 2b\n"
      "9:"
      : [N] "+r"(N), [K] "=&r"(K), [L] "=&r"(L), [Freq] "+r"(Freq)
      : [Child] "r"(Tree.ChildTable), [Parent] "r"(Tree.ParentTable), [FreqAt] "m"(FreqAt),
        [LastNode] "n"(LeafBase - 1)
      : "cc", "memory");
#else
  uint16_t* Freq = Tree.FreqTable;
  const int16_t* Parent = Tree.ParentTable;
  do {
    uint16_t* Count = Freq + N;
    unsigned K = static_cast<uint16_t>(*Count + 1);
    *Count = static_cast<uint16_t>(K);
    if (Count[1] < K) N = ExchangeNodes(Tree, N, K);
    N = Parent[N];
  } while (N != 0);
#endif
}

inline void UpdateTree(const TLzhTree& Tree, unsigned Symbol) {
  if (Tree.FreqTable[RootNode] == RebuildCount) {
    // A copy goes to the rebuild, so that the caller's record, whose address never leaves it, can stay
    // in registers across the calls.
    const TLzhTree Tables = Tree;
    RebuildTree(Tables);
  }
  CountUpFrom(Tree, Tree.ParentTable[LeafBase + Symbol]);
}
