#pragma once

#include <cstddef>

// The memory of the nodes and attributes of the XML trees of docx packages.
//
// A printed list of 100,000 persons makes some ten million small pieces
// that all live until the package is written; taken one by one from the
// heap, each would pay the allocator's header and rounding. They are cut
// instead from large blocks, one after the other, with no header of their
// own: each thread cuts from its current block and starts a new one when
// it is full.
//
// A piece may be given back at any time and from any thread, so that the
// trees keep their ownership (a parent deletes its children; a detached
// node lives on, with its subtree, wherever it goes). Its room is not used
// again: a block counts the pieces still in it and goes back to the system
// with the last one, once its thread has left it for a new block; one
// such block is kept instead for the next one needed, so that documents
// made one after the other (cards) reuse its pages. A block sits at an address that is a multiple of its
// size, so that a piece finds its block from its own address.
class KLDocXmlBlocs
{
public:
    // Larger pieces (the attributes of the root of a part, which declares
    // the namespaces) come from the heap, pieces this size and smaller from
    // the blocks.
    static constexpr std::size_t kMaxPiece = 1024;

    // Room for an object of that size, aligned as the objects of the trees
    // need (pointers and strings).
    static void *allocate(std::size_t size);
    // Grows in place, from size to newSize, the piece that allocate() cut
    // last on this thread, when its block has the room; false otherwise,
    // the piece staying as it was.
    static bool extend(void *piece, std::size_t size, std::size_t newSize);
    // Gives back a piece that allocate() answered, of that size (its last
    // size when it was grown).
    static void release(void *piece, std::size_t size) noexcept;
};
