#include "engine/ContactBroadPhase.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace engine {

namespace {

// Far-away coordinates fold onto the edge cells: slower there, never wrong, never overflowing.
constexpr float kCellLimit = 1 << 28;
// Bodies covering up to this many cells are stored in them; larger ones seek through them.
constexpr int64_t kMaxStoredCells = 16;
// Beyond this, looking through every body is cheaper than looking through the cells.
constexpr int64_t kMaxSeekerCells = 1024;

int32_t CellOf(float v, float inverseCell) {
    float c = std::min(std::max(v * inverseCell, -kCellLimit), kCellLimit);
    // floor without a library call
    int32_t i = static_cast<int32_t>(c);
    return i - (c < static_cast<float>(i));
}

uint64_t CellKey(int32_t x, int32_t y) {
    return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
}

int32_t CellX(uint64_t key) {
    return static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
}

uint32_t HashCell(int32_t x, int32_t y) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h;
}

// Shapes share interior: touching edges do not count.
bool Overlap(const ContactBroadPhase::Body& a, const ContactBroadPhase::Body& b) {
    if (!a.box && !b.box) {
        float dx = a.x - b.x, dy = a.y - b.y, r = a.radius + b.radius;
        return dx * dx + dy * dy < r * r;
    }
    if (!(a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY)) return false;
    if (a.box && b.box) return true;
    const ContactBroadPhase::Body& circle = a.box ? b : a;
    const ContactBroadPhase::Body& box = a.box ? a : b;
    float dx = circle.x - std::clamp(circle.x, box.minX, box.maxX);
    float dy = circle.y - std::clamp(circle.y, box.minY, box.maxY);
    return dx * dx + dy * dy < circle.radius * circle.radius;
}

}  // namespace

ContactBroadPhase::ContactBroadPhase(float cellSize) {
    SetCellSize(cellSize);
    // Room for a crowded battlefield from the start, so a new high of bodies in play does not
    // grow the lists tick by tick.
    constexpr size_t kBodies = 1024;
    constexpr size_t kEntries = kBodies * 8;  // cells the bodies cover
    bodies_.reserve(kBodies);
    ranges_.reserve(kBodies);
    kinds_.reserve(kBodies);
    for (std::vector<uint32_t>& layer : stored_)
        layer.reserve(kBodies / 4);
    seekers_.reserve(kBodies / 4);
    huge_.reserve(kBodies / 16);
    unsorted_.reserve(kEntries);
    bucketOf_.reserve(kEntries);
    entries_.reserve(kEntries);
    bucketEnd_.reserve(kEntries * 2);
    sortBuffer_.reserve(kBodies * 2);
    radixCounts_.reserve(3 << 11);  // three passes of 11 bits
}

void ContactBroadPhase::SetCellSize(float cellSize) {
    cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
    inverseCell_ = 1.0f / cellSize_;
}

void ContactBroadPhase::FindPairs(std::vector<Candidate>& out) {
    out.clear();
    Classify();
    BuildCells();
    for (uint32_t g = 0; g < planeCount_; ++g) {
        const uint32_t meets = bodies_[stored_[planeLayers_[g]].front()].meets;
        for (uint32_t h = g; h < planeCount_; ++h) {
            if ((meets >> planeLayers_[h]) & 1u) TestPlanes(g, h, out);
        }
    }
    if (entryCount_ > 0) {
        for (uint32_t s : seekers_)
            Seek(s, out);
    }
    if (!huge_.empty()) TestHuge(out);
    SortByKey(out);
}

void ContactBroadPhase::Classify() {
    const uint32_t count = static_cast<uint32_t>(bodies_.size());
    ranges_.resize(count);
    kinds_.resize(count);
    seekers_.clear();
    huge_.clear();
    for (std::vector<uint32_t>& layer : stored_)
        layer.clear();
    size_t entries = 0;
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    auto store = [&](uint32_t i, const CellRange& r, int64_t cells) {
        kinds_[i] = Kind::Stored;
        stored_[std::countr_zero(bodies_[i].layerBit)].push_back(i);
        entries += static_cast<size_t>(cells);
        x0 = std::min(x0, r.x0);
        y0 = std::min(y0, r.y0);
        x1 = std::max(x1, r.x1);
        y1 = std::max(y1, r.y1);
    };
    auto cellsOf = [](const CellRange& r) { return (int64_t{r.x1} - r.x0 + 1) * (int64_t{r.y1} - r.y0 + 1); };
    uint32_t largeLayers = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const Body& b = bodies_[i];
        const CellRange r{CellOf(b.minX, inverseCell_), CellOf(b.minY, inverseCell_),
                          CellOf(b.maxX, inverseCell_), CellOf(b.maxY, inverseCell_)};
        ranges_[i] = r;
        const int64_t cells = cellsOf(r);
        if (cells <= kMaxStoredCells) {
            store(i, r, cells);
        } else if (cells <= kMaxSeekerCells) {
            kinds_[i] = Kind::Seeker;
            seekers_.push_back(i);
            largeLayers |= b.layerBit;
        } else {
            kinds_[i] = Kind::Huge;
            huge_.push_back(i);
        }
    }
    // Seekers never look at each other, so a large body whose layer meets another large body's
    // layer is stored instead.
    size_t kept = 0;
    for (uint32_t i : seekers_) {
        if (bodies_[i].meets & largeLayers) {
            store(i, ranges_[i], cellsOf(ranges_[i]));
        } else {
            seekers_[kept++] = i;
        }
    }
    seekers_.resize(kept);
    entryCount_ = entries;
    grid_.x0 = x0;
    grid_.y0 = y0;
    grid_.x1 = x1;
    grid_.y1 = y1;
}

void ContactBroadPhase::BuildCells() {
    planeCount_ = 0;
    for (uint32_t layer = 0; layer < 32; ++layer) {
        if (!stored_[layer].empty()) planeLayers_[planeCount_++] = layer;
    }
    // A compact field gets one bucket per cell of its bounds; a sparse one hashes its cells into
    // twice as many buckets as entries, which keeps unrelated cells mostly apart.
    const size_t total = entryCount_;
    grid_.width = total > 0 ? int64_t{grid_.x1} - grid_.x0 + 1 : 0;
    const int64_t area = total > 0 ? grid_.width * (int64_t{grid_.y1} - grid_.y0 + 1) : 0;
    grid_.dense = area <= (static_cast<int64_t>(total) * 2 + 64) / std::max(planeCount_, 1u);
    if (grid_.dense) {
        grid_.planeBuckets = static_cast<uint32_t>(area);
    } else {
        size_t buckets = 64;
        while (buckets * planeCount_ < total * 2)
            buckets *= 2;
        grid_.planeBuckets = static_cast<uint32_t>(buckets);
    }
    grid_.mask = grid_.planeBuckets - 1;
    const Grid grid = grid_;
    bucketEnd_.assign(static_cast<size_t>(planeCount_) * grid.planeBuckets, 0);
    unsorted_.resize(total);
    bucketOf_.resize(total);
    Entry* entry = unsorted_.data();
    uint32_t* bucketOf = bucketOf_.data();
    uint32_t* counts = bucketEnd_.data();
    for (uint32_t plane = 0; plane < planeCount_; ++plane) {
        const uint32_t base = plane * grid.planeBuckets;
        for (uint32_t i : stored_[planeLayers_[plane]]) {
            const CellRange r = ranges_[i];
            const Body& b = bodies_[i];
            const uint32_t box = b.box ? kBox : 0;
            for (int32_t y = r.y0; y <= r.y1; ++y) {
                const uint32_t row = box | (y == r.y0 ? kFirstRow : 0);
                const uint32_t rowBase = base + (grid.dense ? grid.RowBase(y) : 0);
                for (int32_t x = r.x0; x <= r.x1; ++x) {
                    const uint32_t bucket =
                        rowBase + (grid.dense ? static_cast<uint32_t>(x) : HashCell(x, y) & grid.mask);
                    *entry++ = {CellKey(x, y), i, row | (x == r.x0 ? kFirstColumn : 0), b.x, b.y, b.radius};
                    *bucketOf++ = bucket;
                    ++counts[bucket];
                }
            }
        }
    }
    // Counting sort by bucket: exclusive prefix sums, then each scatter moves its bucket's start
    // forward until it reaches the bucket's end.
    uint32_t sum = 0;
    for (uint32_t& c : bucketEnd_) {
        uint32_t here = c;
        c = sum;
        sum += here;
    }
    entries_.resize(total);
    for (size_t k = 0; k < total; ++k)
        entries_[bucketEnd_[bucketOf_[k]]++] = unsorted_[k];
}

// Circles are decided here; a box goes on to the exact test.
inline bool ContactBroadPhase::Near(const Entry& e, float x, float y, float radius, uint32_t flags) {
    const float dx = e.x - x, dy = e.y - y, r = e.radius + radius;
    return (((e.flags | flags) & kBox) != 0) | (dx * dx + dy * dy < r * r);
}

// The first cell both bodies cover: its column is the later of their first columns, and so is its
// row, so one of the two starts there in each direction.
inline bool ContactBroadPhase::FirstShared(uint32_t flagsA, uint32_t flagsB) {
    constexpr uint32_t kCorner = kFirstColumn | kFirstRow;
    return ((flagsA | flagsB) & kCorner) == kCorner;
}

void ContactBroadPhase::TestPlanes(uint32_t planeA, uint32_t planeB, std::vector<Candidate>& out) const {
    const Entry* entries = entries_.data();
    const uint32_t* ends = bucketEnd_.data();
    const uint32_t buckets = grid_.planeBuckets;
    const uint32_t baseA = planeA * buckets, baseB = planeB * buckets;
    const bool same = planeA == planeB;
    uint32_t beginA = baseA == 0 ? 0 : ends[baseA - 1];
    for (uint32_t bucket = 0; bucket < buckets; ++bucket) {
        const uint32_t endA = ends[baseA + bucket];
        if (endA - beginA >= (same ? 2u : 1u)) {
            const uint32_t endB = ends[baseB + bucket];
            const uint32_t beginB = baseB + bucket == 0 ? 0 : ends[baseB + bucket - 1];
            for (uint32_t i = beginA; i < endA; ++i) {
                const Entry& e = entries[i];
                for (uint32_t j = same ? i + 1 : beginB; j < endB; ++j) {
                    const Entry& f = entries[j];
                    // Buckets may share cells when hashed. Tested without branching, since each
                    // part fails unpredictably.
                    const bool test = (unsigned{e.cell == f.cell} & unsigned{FirstShared(e.flags, f.flags)} &
                                       unsigned{Near(f, e.x, e.y, e.radius, e.flags)}) != 0;
                    if (test) Emit(e.body, f.body, ((e.flags | f.flags) & kBox) == 0, out);
                }
            }
        }
        beginA = endA;
    }
}

void ContactBroadPhase::Seek(uint32_t seeker, std::vector<Candidate>& out) const {
    const Grid grid = grid_;
    const CellRange r = ranges_[seeker];
    const Body& s = bodies_[seeker];
    const float sx = s.x, sy = s.y, sr = s.radius;
    const uint32_t box = s.box ? kBox : 0;
    const Entry* entries = entries_.data();
    const uint32_t* ends = bucketEnd_.data();
    auto visit = [&](const Entry& e, uint32_t corner) {
        if ((unsigned{FirstShared(e.flags, corner)} & unsigned{Near(e, sx, sy, sr, box)}) != 0) {
            Emit(seeker, e.body, ((e.flags | box) & kBox) == 0, out);
        }
    };
    // Stored bodies lie inside the grid bounds, and so does every cell worth looking at.
    const int32_t x0 = std::max(r.x0, grid.x0), x1 = std::min(r.x1, grid.x1);
    const int32_t y0 = std::max(r.y0, grid.y0), y1 = std::min(r.y1, grid.y1);
    for (uint32_t plane = 0; plane < planeCount_; ++plane) {
        if (!((s.meets >> planeLayers_[plane]) & 1u)) continue;
        const uint32_t base = plane * grid.planeBuckets;
        for (int32_t y = y0; y <= y1; ++y) {
            const uint32_t row = y == r.y0 ? kFirstRow : 0;
            if (grid.dense) {
                // A row's cells are neighbouring buckets, so their entries are one run.
                const uint32_t first = base + grid.RowBase(y) + static_cast<uint32_t>(x0);
                const uint32_t end = ends[base + grid.RowBase(y) + static_cast<uint32_t>(x1)];
                for (uint32_t k = first == 0 ? 0 : ends[first - 1]; k < end; ++k) {
                    visit(entries[k], row | (CellX(entries[k].cell) == r.x0 ? kFirstColumn : 0));
                }
                continue;
            }
            for (int32_t x = x0; x <= x1; ++x) {
                const uint32_t corner = row | (x == r.x0 ? kFirstColumn : 0);
                const uint64_t cell = CellKey(x, y);
                const uint32_t bucket = base + (HashCell(x, y) & grid.mask);
                const uint32_t end = ends[bucket];
                for (uint32_t k = bucket == 0 ? 0 : ends[bucket - 1]; k < end; ++k) {
                    if (entries[k].cell == cell) visit(entries[k], corner);
                }
            }
        }
    }
}

void ContactBroadPhase::TestHuge(std::vector<Candidate>& out) const {
    const uint32_t count = static_cast<uint32_t>(bodies_.size());
    for (uint32_t i : huge_) {
        const uint32_t meets = bodies_[i].meets;
        for (uint32_t j = 0; j < count; ++j) {
            if (j == i || (kinds_[j] == Kind::Huge && j < i)) continue;
            if (meets & bodies_[j].layerBit) Emit(i, j, false, out);
        }
    }
}

void ContactBroadPhase::SortByKey(std::vector<Candidate>& pairs) {
    if (pairs.size() < 2) return;
    // Least significant digit first over the bits ranks really use: both ranks packed side by side
    // fit in two passes of 11 bits for up to 2048 bodies, three for up to 2^16.
    uint32_t highest = 0;
    for (const Candidate& c : pairs)
        highest = std::max(highest, static_cast<uint32_t>(c.key));
    const int rankBits = std::max(1, static_cast<int>(std::bit_width(highest)));
    const int passes = (2 * rankBits + 10) / 11;
    const int digitBits = (2 * rankBits + passes - 1) / passes;
    const uint32_t digits = 1u << digitBits;
    auto packed = [rankBits](uint64_t key) { return (key >> 32) << rankBits | (key & 0xFFFFFFFFu); };
    radixCounts_.assign(static_cast<size_t>(passes) * digits, 0);
    for (const Candidate& c : pairs) {
        const uint64_t k = packed(c.key);
        for (int p = 0; p < passes; ++p)
            ++radixCounts_[p * digits + ((k >> (p * digitBits)) & (digits - 1))];
    }
    sortBuffer_.resize(pairs.size());
    for (int p = 0; p < passes; ++p) {
        uint32_t* count = radixCounts_.data() + p * digits;
        uint32_t sum = 0;
        for (uint32_t v = 0; v < digits; ++v) {
            uint32_t here = count[v];
            count[v] = sum;
            sum += here;
        }
        const int shift = p * digitBits;
        for (const Candidate& c : pairs)
            sortBuffer_[count[(packed(c.key) >> shift) & (digits - 1)]++] = c;
        pairs.swap(sortBuffer_);
    }
}

void ContactBroadPhase::Emit(uint32_t i, uint32_t j, bool decided, std::vector<Candidate>& out) const {
    const Body& a = bodies_[i];
    const Body& b = bodies_[j];
    if (a.owner == b.owner || !(decided || Overlap(a, b))) return;
    if (a.rank < b.rank) {
        out.push_back({uint64_t{a.rank} << 32 | b.rank, i, j});
    } else {
        out.push_back({uint64_t{b.rank} << 32 | a.rank, j, i});
    }
}

}  // namespace engine
