#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

namespace app {

// Frame times of one run for `--stats`: a histogram of 0.05 ms buckets up to one second (longer
// frames share the last bucket; the worst is kept exactly), so a run of any length costs the same
// memory and recording a frame never allocates. Percentiles are nearest-rank, read as the upper
// edge of their bucket (never above the worst frame).
class FrameStats {
public:
    static constexpr double kBucketMs = 0.05;
    static constexpr double kBudgetMs = 1000.0 / 60.0;  // one refresh of a 60 Hz display

    FrameStats();

    void AddFrame(double ms);
    void MarkMenuInteractive(double msSinceStart);

    uint64_t Frames() const { return frames_; }
    uint64_t FramesOverBudget() const { return overBudget_; }
    double WorstMs() const { return worstMs_; }
    // p in (0, 100]; 0 when no frame was recorded.
    double PercentileMs(double p) const;
    std::optional<double> MenuInteractiveMs() const { return menuMs_; }

    // One "stats NAME VALUE" line per figure; a figure the run never reached reads "none".
    void Print(std::ostream& out) const;

private:
    std::vector<uint32_t> buckets_;
    uint64_t frames_ = 0;
    uint64_t overBudget_ = 0;
    double worstMs_ = 0;
    std::optional<double> menuMs_;
};

}  // namespace app
