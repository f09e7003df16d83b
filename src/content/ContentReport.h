#pragma once
#include <string>
#include <vector>

namespace Data {
class ReadError;
}

namespace content {

// What is wrong with the game's data: each problem names its file and, for tables, the data row
// (0-based, the header is not a row; -1 when the problem is the file as a whole).
struct ContentProblem {
    std::string file;
    int row = -1;
    std::string text;
};

class ContentReport {
public:
    void Add(std::string file, int row, std::string text);
    // A failed read, with the file (path + ".csv"), row and column it names.
    void Add(const Data::ReadError& error);
    const std::vector<ContentProblem>& Problems() const { return problems_; }
    // Counts what a check looked at, for the summary line.
    void Checked(int files = 1) { files_ += files; }
    int FilesChecked() const { return files_; }

private:
    std::vector<ContentProblem> problems_;
    int files_ = 0;
};

}  // namespace content
