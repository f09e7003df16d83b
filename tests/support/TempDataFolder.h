#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace cktest {

// A fresh, empty data folder for one test: the data folder points at it (and the preference store
// forgets what it held) for the object's lifetime, and the folder is removed afterwards.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(std::string_view name) const { return path_ / name; }

    // Whole-file helpers for arranging and checking saved files byte for byte.
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;
    // Names of everything in the folder, sorted.
    std::string Listing() const;

private:
    std::filesystem::path path_;
};

}  // namespace cktest
