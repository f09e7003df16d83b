#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The uniform spatial hash behind ContactSystem (private to it): finds every overlapping pair of
// bodies whose layers meet, each pair once, with work that grows with the bodies sharing cells
// rather than with all pairs.
//
// Small bodies (a few cells) are stored in every grid cell their bounds cover, one plane of cells
// per layer, so only planes whose layers meet are ever compared. A pair is tested only in a cell
// both cover and reported only from the first such cell, so duplicates need no pair set.
// Larger bodies (tower ranges) are not stored: each looks through the cells it covers in the
// planes it meets. Huge ones are tested against every body.
// Cells map to buckets of a table rebuilt each pass in reused arrays, so nothing is allocated once
// the arrays have grown to the scene: one bucket per cell when the occupied area is compact (a
// battle field), through a hash when it is sparse.
class ContactBroadPhase {
public:
    struct Body {
        float minX, minY, maxX, maxY;
        float x, y;         // centre
        float radius;       // circles only
        uint32_t layerBit;  // this body's layer as a bit
        uint32_t meets;     // the layers it meets, as bits (the table is symmetric)
        uint64_t owner;     // bodies of one owner never pair
        uint32_t rank;      // position in the event order
        uint32_t slot;      // the caller's index
        bool box;
    };
    struct Candidate {
        uint64_t key;   // rank of a << 32 | rank of b: sorting by it gives the event order
        uint32_t a, b;  // body indices, a of the lower rank
    };

    explicit ContactBroadPhase(float cellSize = 1.0f);

    void SetCellSize(float cellSize);
    float CellSize() const { return cellSize_; }

    // Filled by the caller before FindPairs, with finite bounds.
    std::vector<Body>& Bodies() { return bodies_; }
    const std::vector<Body>& Bodies() const { return bodies_; }

    // Fills out with every overlapping pair of Bodies(), sorted by key.
    void FindPairs(std::vector<Candidate>& out);

private:
    enum class Kind : uint8_t { Stored, Seeker, Huge };
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    // One stored body in one cell, with what the common circle test needs, so most tests never
    // reach for the body itself.
    struct Entry {
        uint64_t cell;  // both cell coordinates, so one compare tells cells apart
        uint32_t body;
        uint32_t flags;  // kFirstColumn / kFirstRow: the cell is on the body's low edge; kBox
        float x, y, radius;
    };
    static constexpr uint32_t kFirstColumn = 1, kFirstRow = 2, kBox = 4;
    // Where cells go; loops copy it to a local, which the compiler knows no store can change.
    struct Grid {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // bounds of the stored bodies
        int64_t width = 0;
        bool dense = true;
        uint32_t mask = 0;          // hashed: buckets per plane - 1
        uint32_t planeBuckets = 0;  // buckets per plane
        // Bucket of (x, y) within a plane is RowBase(y) + x when dense.
        uint32_t RowBase(int32_t y) const { return static_cast<uint32_t>((y - y0) * width - x0); }
    };

    static bool Near(const Entry& e, float x, float y, float radius, uint32_t flags);
    static bool FirstShared(uint32_t flagsA, uint32_t flagsB);
    void Classify();
    void BuildCells();
    void TestPlanes(uint32_t planeA, uint32_t planeB, std::vector<Candidate>& out) const;
    void Seek(uint32_t seeker, std::vector<Candidate>& out) const;
    void TestHuge(std::vector<Candidate>& out) const;
    void Emit(uint32_t i, uint32_t j, bool decided, std::vector<Candidate>& out) const;
    void SortByKey(std::vector<Candidate>& pairs);

    float cellSize_ = 1.0f;
    float inverseCell_ = 1.0f;
    std::vector<Body> bodies_;
    std::vector<CellRange> ranges_;
    std::vector<Kind> kinds_;
    std::vector<uint32_t> stored_[32];  // by layer
    std::vector<uint32_t> seekers_;
    std::vector<uint32_t> huge_;
    size_t entryCount_ = 0;
    uint32_t planeLayers_[32];  // the layer of each plane, ascending
    uint32_t planeCount_ = 0;
    Grid grid_;
    std::vector<Entry> unsorted_;
    std::vector<uint32_t> bucketOf_;
    std::vector<Entry> entries_;       // grouped by plane, then bucket
    std::vector<uint32_t> bucketEnd_;  // plane * planeBuckets + bucket
    std::vector<Candidate> sortBuffer_;
    std::vector<uint32_t> radixCounts_;
};

}  // namespace engine
