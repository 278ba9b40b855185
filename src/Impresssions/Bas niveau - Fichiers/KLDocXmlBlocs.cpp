#include "Impresssions/Bas niveau - Fichiers/KLDocXmlBlocs.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{

// A list takes about a thousand blocks; a card touches only the first
// pages of its one block, the others never becoming resident.
constexpr std::size_t kBlockSize = 1024 * 1024;
// Pieces are cut on 8 bytes, as the pointers and strings of the nodes need.
constexpr std::size_t kAlignment = 8;

// The head of a block, the pieces after it.
//
// The count is that of the pieces still in the block plus kHeld while its
// thread cuts from it: the pieces given back never bring it to zero before
// the thread leaves the block (a block holds fewer pieces than kHeld), and
// the thread adds the pieces it cut, less those it gave back itself
// meanwhile, in one step, as it leaves.
struct Block {
    static constexpr std::ptrdiff_t kHeld = std::ptrdiff_t(kBlockSize);
    std::atomic<std::ptrdiff_t> count { kHeld };
};
constexpr std::size_t kHead = (sizeof(Block) + kAlignment - 1) / kAlignment * kAlignment;
static_assert(kHead + KLDocXmlBlocs::kMaxPiece <= kBlockSize);

constexpr std::size_t rounded(std::size_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// The blocks come straight from the system and go straight back to it, so
// that they neither break up the heap nor move the thresholds by which the
// heap's allocator serves the rest of the program. Under the address
// sanitizer they come from its heap, where its leak checker follows the
// pointers they hold.
#if defined(__SANITIZE_ADDRESS__)
void *newBlock()
{
    return std::aligned_alloc(kBlockSize, kBlockSize);
}

void freeBlock(void *block)
{
    std::free(block);
}
#else
void *newBlock()
{
    // Twice the size, to cut out a block at a multiple of its size.
    void *area = mmap(nullptr, 2 * kBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t block = (start + kBlockSize - 1) & ~std::uintptr_t(kBlockSize - 1);
    if (block > start)
        munmap(area, block - start);
    const std::uintptr_t end = start + 2 * kBlockSize;
    if (end > block + kBlockSize)
        munmap(reinterpret_cast<void *>(block + kBlockSize), end - block - kBlockSize);
    return reinterpret_cast<void *>(block);
}

void freeBlock(void *block)
{
    munmap(block, kBlockSize);
}
#endif

// One emptied block kept for the next one needed, so that the trees of
// one card after the other (a card takes a part of one block) reuse the
// same pages instead of asking the system for new ones each time.
std::atomic<void *> g_spare { nullptr };

void *takeBlock()
{
    if (void *spare = g_spare.exchange(nullptr, std::memory_order_acquire))
        return spare;
    return newBlock();
}

void lower(Block *block, std::ptrdiff_t by)
{
    if (block->count.fetch_sub(by, std::memory_order_acq_rel) == by) {
        // The sanitizer's marks of the pieces given back go with the block.
        ASAN_UNPOISON_MEMORY_REGION(block, kBlockSize);
        block->~Block();
        void *none = nullptr;
        if (!g_spare.compare_exchange_strong(none, block, std::memory_order_release))
            freeBlock(block);
    }
}

// The block a thread cuts from, left when the thread ends.
struct Current {
    Block *block = nullptr;
    std::size_t used = 0;
    std::ptrdiff_t cut = 0;
    // The pieces of the block that the thread gave back itself, taken off
    // the count with the others as it leaves (a card's tree is made and
    // dropped within one block, without an atomic step per node).
    std::ptrdiff_t released = 0;

    Current() = default;
    Current(const Current &) = delete;
    Current &operator=(const Current &) = delete;
    ~Current() { leave(); }

    void leave()
    {
        if (block)
            lower(block, Block::kHeld - cut + released);
        block = nullptr;
    }

    void start()
    {
        leave();
        void *memory = takeBlock();
        if (!memory)
            throw std::bad_alloc();
        block = new (memory) Block;
        used = kHead;
        cut = 0;
        released = 0;
        // Room not yet cut is out of reach, as a piece given back is.
        ASAN_POISON_MEMORY_REGION(static_cast<char *>(memory) + kHead, kBlockSize - kHead);
    }
};

thread_local Current t_current;

} // namespace

void *KLDocXmlBlocs::allocate(std::size_t size)
{
    size = rounded(size);
    if (size > kMaxPiece)
        return ::operator new(size);
    Current &current = t_current;
    if (!current.block || current.used + size > kBlockSize)
        current.start();
    char *piece = reinterpret_cast<char *>(current.block) + current.used;
    current.used += size;
    ++current.cut;
    ASAN_UNPOISON_MEMORY_REGION(piece, size);
    return piece;
}

bool KLDocXmlBlocs::extend(void *piece, std::size_t size, std::size_t newSize)
{
    size = rounded(size);
    newSize = rounded(newSize);
    Current &current = t_current;
    char *const end = reinterpret_cast<char *>(current.block) + current.used;
    if (size > kMaxPiece || newSize > kMaxPiece || !current.block || static_cast<char *>(piece) + size != end
        || current.used + (newSize - size) > kBlockSize)
        return false;
    current.used += newSize - size;
    ASAN_UNPOISON_MEMORY_REGION(end, newSize - size);
    return true;
}

void KLDocXmlBlocs::release(void *piece, std::size_t size) noexcept
{
    if (!piece)
        return;
    size = rounded(size);
    if (size > kMaxPiece) {
        ::operator delete(piece);
        return;
    }
    ASAN_POISON_MEMORY_REGION(piece, size);
    const auto address = reinterpret_cast<std::uintptr_t>(piece);
    auto *block = reinterpret_cast<Block *>(address & ~std::uintptr_t(kBlockSize - 1));
    Current &current = t_current;
    if (block == current.block) {
        ++current.released;
        return;
    }
    lower(block, 1);
}
