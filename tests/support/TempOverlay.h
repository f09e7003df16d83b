#pragma once
#include <filesystem>
#include <string_view>

namespace cktest {

// A fresh assets overlay folder for one test: resources written here win over the built-in ones
// for the object's lifetime; the folder is removed afterwards.
class TempOverlay {
public:
    TempOverlay();
    ~TempOverlay();
    TempOverlay(const TempOverlay&) = delete;
    TempOverlay& operator=(const TempOverlay&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes an assets-relative file ("Parameters/map_0.csv"), making its folders.
    void Write(std::string_view relativeFile, std::string_view text) const;
    void Remove(std::string_view relativeFile) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace cktest
