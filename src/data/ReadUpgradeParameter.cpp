/*
 * Loads the upgrade table into the UpgradeParameter singleton, one row at a time, when the
 * component starts. Read turns a bad cell, a missing file or a row refused as out of range into
 * one logged ReadError that carries the table's path. Start passes that error to TableReadStatus,
 * which remembers it.
 */
#include "data/ReadUpgradeParameter.h"

#include <stdexcept>

#include "data/CSVReader.h"
#include "data/Parameter/UpgradeParameter.h"
#include "data/ReadError.h"
#include "data/TableReadStatus.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/Constant.h"

namespace Data {

void ReadUpgradeParameter::Start() {
    try {
        Read();
    } catch (const ReadError& e) {
        // Logged, and the place named; the boot stops rather than sell half a table.
        TableReadStatus::Instance().Record(e);
    }
}

void ReadUpgradeParameter::Read() {
    const std::string path(Constant::FilePath::UpgradeParameter);
    // Declared outside the try so that the out_of_range handler can still tell which row was being
    // stored.
    size_t row = 0;
    try {
        CSVTable table = CSVReader::Read(path);
        Parameter::UpgradeParameter& upgrades = Parameter::UpgradeParameter::Instance();
        for (; row < table.size(); ++row) {
            Parameter::Upgrade u;
            u.id = CSVReader::Int(table, row, "id");
            u.level = CSVReader::Int(table, row, "level");
            u.param = CSVReader::Text(table, row, "param");
            u.percent = CSVReader::Int(table, row, "percent");
            u.mission = CSVReader::Int(table, row, "mission");
            u.cost = CSVReader::Int(table, row, "cost");
            u.name = CSVReader::Text(table, row, "name");
            u.desc = CSVReader::Text(table, row, "description");
            upgrades.SetUpgradeParameter(u);
        }
    } catch (const ReadError& e) {
        engine::Log::Error(TableErrorMessage(path));
        // Row and column come from the cell that failed; the path is set to this table's.
        throw ReadError(e.what(), path, e.row, e.column);
    } catch (const engine::ResourceError&) {
        engine::Log::Error(TableErrorMessage(path));
        throw ReadError("the file does not exist", path);
    } catch (const std::out_of_range& e) {
        engine::Log::Error(TableErrorMessage(path));
        // A refusal while the third row is stored is reported as row 2, since the index starts at
        // 0.
        throw ReadError(std::string("rows out of order: ") + e.what(), path, static_cast<int>(row), "level");
    }
}

}  // namespace Data
