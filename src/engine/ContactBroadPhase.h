#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The uniform spatial hash behind ContactSystem (private to it): finds every overlapping pair of
// bodies whose layers meet, each pair once. Bodies go into every grid cell their bounds cover; a
// pair is tested only in the cells both cover and reported only from the first of them, so no
// pair set is needed to remove duplicates. Work grows with the bodies sharing cells, not with all
// pairs. Cells are hashed into a table rebuilt each pass in reused arrays: nothing is allocated
// once the arrays have grown to the scene.
class ContactBroadPhase {
public:
    struct Body {
        float minX, minY, maxX, maxY;
        float x, y;         // centre
        float radius;       // circles only
        uint32_t layerBit;  // this body's layer as a bit
        uint32_t meets;     // the layers it meets, as bits
        uint64_t owner;     // bodies of one owner never pair
        uint32_t rank;      // position in the event order
        uint32_t slot;      // the caller's index
        bool box;
    };
    struct Candidate {
        uint64_t key;   // rank of a << 32 | rank of b: sorting by it gives the event order
        uint32_t a, b;  // body indices, a of the lower rank
    };

    explicit ContactBroadPhase(float cellSize = 1.0f) { SetCellSize(cellSize); }

    void SetCellSize(float cellSize);
    float CellSize() const { return cellSize_; }

    // Filled by the caller before FindPairs.
    std::vector<Body>& Bodies() { return bodies_; }
    const std::vector<Body>& Bodies() const { return bodies_; }

    // Appends every overlapping pair of Bodies() to out, in no particular order.
    void FindPairs(std::vector<Candidate>& out);

private:
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    struct Entry {
        uint32_t body;
        int32_t cx, cy;
        uint32_t layerBit, meets;
    };

    void TestBucket(uint32_t begin, uint32_t end, std::vector<Candidate>& out) const;
    void TestLarge(std::vector<Candidate>& out) const;
    void Emit(uint32_t i, uint32_t j, std::vector<Candidate>& out) const;

    float cellSize_ = 1.0f;
    float inverseCell_ = 1.0f;
    std::vector<Body> bodies_;
    std::vector<CellRange> ranges_;
    std::vector<uint32_t> large_;  // bodies covering too many cells, tested against all others
    std::vector<uint8_t> isLarge_;
    std::vector<Entry> unsorted_;
    std::vector<Entry> entries_;  // grouped by bucket
    std::vector<uint32_t> bucketEnd_;
    std::vector<uint32_t> bucketOf_;
};

}  // namespace engine
