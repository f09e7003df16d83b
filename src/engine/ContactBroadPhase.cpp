#include "engine/ContactBroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Far-away coordinates fold onto the edge cells: slower there, never wrong, never overflowing.
constexpr float kCellLimit = 1 << 28;
// A body covering more cells than this is tested against every body instead of being hashed.
constexpr int64_t kMaxCellsPerBody = 256;

int32_t CellOf(float v, float inverseCell) {
    float c = std::floor(v * inverseCell);
    c = std::min(std::max(c, -kCellLimit), kCellLimit);
    return static_cast<int32_t>(c);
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
    if (!(a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY)) return false;
    if (a.box && b.box) return true;
    if (!a.box && !b.box) {
        float dx = a.x - b.x, dy = a.y - b.y, r = a.radius + b.radius;
        return dx * dx + dy * dy < r * r;
    }
    const ContactBroadPhase::Body& circle = a.box ? b : a;
    const ContactBroadPhase::Body& box = a.box ? a : b;
    float dx = circle.x - std::clamp(circle.x, box.minX, box.maxX);
    float dy = circle.y - std::clamp(circle.y, box.minY, box.maxY);
    return dx * dx + dy * dy < circle.radius * circle.radius;
}

}  // namespace

void ContactBroadPhase::SetCellSize(float cellSize) {
    cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
    inverseCell_ = 1.0f / cellSize_;
}

void ContactBroadPhase::FindPairs(std::vector<Candidate>& out) {
    const uint32_t count = static_cast<uint32_t>(bodies_.size());
    ranges_.resize(count);
    isLarge_.resize(count);
    large_.clear();
    size_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const Body& b = bodies_[i];
        CellRange& r = ranges_[i];
        r = {CellOf(b.minX, inverseCell_), CellOf(b.minY, inverseCell_), CellOf(b.maxX, inverseCell_),
             CellOf(b.maxY, inverseCell_)};
        int64_t cells = (int64_t{r.x1} - r.x0 + 1) * (int64_t{r.y1} - r.y0 + 1);
        isLarge_[i] = cells > kMaxCellsPerBody;
        if (isLarge_[i]) {
            large_.push_back(i);
        } else {
            total += static_cast<size_t>(cells);
        }
    }

    // Twice as many buckets as entries keeps unrelated cells mostly apart.
    size_t buckets = 64;
    while (buckets < total * 2)
        buckets *= 2;
    const uint32_t mask = static_cast<uint32_t>(buckets - 1);
    bucketEnd_.assign(buckets, 0);
    unsorted_.resize(total);
    bucketOf_.resize(total);
    size_t n = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (isLarge_[i]) continue;
        const CellRange& r = ranges_[i];
        const Body& b = bodies_[i];
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                uint32_t bucket = HashCell(x, y) & mask;
                unsorted_[n] = {i, x, y, b.layerBit, b.meets};
                bucketOf_[n] = bucket;
                ++bucketEnd_[bucket];
                ++n;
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

    uint32_t begin = 0;
    for (uint32_t end : bucketEnd_) {
        if (end - begin > 1) TestBucket(begin, end, out);
        begin = end;
    }
    if (!large_.empty()) TestLarge(out);
}

void ContactBroadPhase::TestBucket(uint32_t begin, uint32_t end, std::vector<Candidate>& out) const {
    for (uint32_t i = begin; i + 1 < end; ++i) {
        const Entry& e = entries_[i];
        for (uint32_t j = i + 1; j < end; ++j) {
            const Entry& f = entries_[j];
            if (!(e.meets & f.layerBit)) continue;
            if (e.cx != f.cx || e.cy != f.cy) continue;  // another cell in the same bucket
            // Only the first cell both bodies cover reports the pair.
            const CellRange& ra = ranges_[e.body];
            const CellRange& rb = ranges_[f.body];
            if (std::max(ra.x0, rb.x0) != e.cx || std::max(ra.y0, rb.y0) != e.cy) continue;
            Emit(e.body, f.body, out);
        }
    }
}

void ContactBroadPhase::TestLarge(std::vector<Candidate>& out) const {
    const uint32_t count = static_cast<uint32_t>(bodies_.size());
    for (uint32_t i : large_) {
        const Body& a = bodies_[i];
        for (uint32_t j = 0; j < count; ++j) {
            if (j == i || (isLarge_[j] && j < i)) continue;
            if (!(a.meets & bodies_[j].layerBit)) continue;
            Emit(i, j, out);
        }
    }
}

void ContactBroadPhase::Emit(uint32_t i, uint32_t j, std::vector<Candidate>& out) const {
    const Body& a = bodies_[i];
    const Body& b = bodies_[j];
    if (a.owner == b.owner || !Overlap(a, b)) return;
    if (a.rank < b.rank) {
        out.push_back({uint64_t{a.rank} << 32 | b.rank, i, j});
    } else {
        out.push_back({uint64_t{b.rank} << 32 | a.rank, j, i});
    }
}

}  // namespace engine
