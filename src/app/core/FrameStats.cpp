/*
 * Counts frame times into fixed buckets and reads percentiles back by walking the counts. The
 * over-budget count and the worst frame use the exact time, so bucket rounding does not touch
 * them.
 */
#include "app/core/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace app {
namespace {
constexpr size_t kBuckets = 20000;  // 1 s in 0.05 ms steps
}  // namespace

FrameStats::FrameStats() : buckets_(kBuckets, 0) {}

void FrameStats::AddFrame(double ms) {
    if (!(ms >= 0)) ms = 0;  // a clock that stepped back (or NaN) counts as an instant frame
    // Rounds down to a bucket: 16.72 ms lands in bucket 334, which covers 16.70 to 16.75 ms.
    const auto bucket = static_cast<size_t>(ms / kBucketMs);
    ++buckets_[std::min(bucket, kBuckets - 1)];
    ++frames_;
    if (ms > kBudgetMs) ++overBudget_;
    worstMs_ = std::max(worstMs_, ms);
}

void FrameStats::MarkMenuInteractive(double msSinceStart) {
    // The first call wins; later visits to the menu leave the figure alone.
    if (!menuMs_) menuMs_ = msSinceStart;
}

double FrameStats::PercentileMs(double p) const {
    if (frames_ == 0) return 0;
    // With 10 frames, p95 gives 9.5, rounded up to rank 10. The clamp keeps a tiny p at rank 1.
    const auto rank = static_cast<uint64_t>(
        std::clamp(std::ceil(p / 100.0 * static_cast<double>(frames_)), 1.0, static_cast<double>(frames_)));
    uint64_t seen = 0;
    for (size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        if (seen < rank) continue;
        if (i + 1 == buckets_.size()) return worstMs_;  // the bucket of everything longer
        // A single 16.72 ms frame has the upper edge 16.75, and the cap brings the answer back to
        // 16.72.
        return std::min(static_cast<double>(i + 1) * kBucketMs, worstMs_);
    }
    return worstMs_;
}

void FrameStats::Print(std::ostream& out) const {
    out << fmt::format("stats frames {}\n", frames_);
    out << fmt::format("stats frame_p50_ms {:.2f}\n", PercentileMs(50));
    out << fmt::format("stats frame_p95_ms {:.2f}\n", PercentileMs(95));
    out << fmt::format("stats frame_p99_ms {:.2f}\n", PercentileMs(99));
    out << fmt::format("stats frame_worst_ms {:.2f}\n", worstMs_);
    out << fmt::format("stats frames_over_16.7ms {}\n", overBudget_);
    if (menuMs_) {
        out << fmt::format("stats start_to_menu_ms {:.0f}\n", *menuMs_);
    } else {
        out << "stats start_to_menu_ms none\n";
    }
    out.flush();
}

}  // namespace app
