/*
 * Loads a mission's table into GameData and then lets the listeners of ReadMissionDataDone do
 * their own reading. Start empties the schedule, then calls ReadMapByID for the current MapId.
 * Failures on the way, in the table or in a listener, are logged once and leave ReadMapByID as a
 * ReadError, which Start swallows. Values written before a failure stay in GameData.
 */
#include "data/ReadMapData.h"

#include <stdexcept>

#include "data/CSVReader.h"
#include "data/GameData.h"
#include "data/ReadError.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Constant.h"

namespace Data {
namespace {

// Splits at `sep`; with `maxPieces` > 0 the last piece keeps the rest of the text.
std::vector<std::string_view> Split(std::string_view text, char sep, size_t maxPieces = 0) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // With maxPieces 5 the loop stops after four cuts.
    while (maxPieces == 0 || pieces.size() + 1 < maxPieces) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // There is at least one piece: an empty text gives one empty piece, which the lock readers
    // skip.
    pieces.push_back(text.substr(start));
    return pieces;
}

int32_t ParsePiece(std::string_view piece, const char* column) {
    int32_t value = 0;
    if (!CSVReader::TryParseInt(piece, value)) {
        // Row 0 is fixed because the lock cells are read from the first data row only.
        throw ReadError("\"" + std::string(piece) + "\" in " + column + " is not an integer", {}, 0, column);
    }
    return value;
}

// "1_2_0@3_1_1": id_level_branch entries; empty entries and parts are dropped.
void ReadTowerLock(std::string_view cell, std::vector<TowerInfo>& out) {
    for (std::string_view entry : Split(cell, '@')) {
        if (entry.empty()) continue;
        std::vector<std::string_view> parts;
        for (std::string_view part : Split(entry, '_')) {
            if (!part.empty()) parts.push_back(part);
        }
        // Parts after the third are ignored.
        if (parts.size() < 3) {
            throw ReadError("tower lock \"" + std::string(entry) + "\" has fewer than three parts", {}, 0,
                            "tower_lock");
        }
        int32_t id = ParsePiece(parts[0], "tower_lock");
        int32_t level = ParsePiece(parts[1], "tower_lock");
        int32_t branch = ParsePiece(parts[2], "tower_lock");
        out.emplace_back(id, level, branch);
    }
}

// "0@3": item indices; cut into at most five pieces, the fifth keeping the rest.
void ReadItemLock(std::string_view cell, std::array<bool, 5>& out) {
    // A sixth index stays glued to the fifth piece, as in 4@1, which is not an integer and throws.
    for (std::string_view piece : Split(cell, '@', out.size())) {
        if (piece.empty()) continue;
        int32_t i = ParsePiece(piece, "item_lock");
        if (i < 0 || static_cast<size_t>(i) >= out.size()) {
            throw ReadError("item " + std::to_string(i) + " in item_lock is outside 0-4", {}, 0, "item_lock");
        }
        out[static_cast<size_t>(i)] = true;
    }
}

void Read(const std::string& path) {
    CSVTable data = CSVReader::Read(path);
    GameData& g = GameData::Instance();
    // The mission-wide settings come from the first data row, so a table without rows throws here.
    g.SetOriginGold(CSVReader::Int(data, 0, "crystal"));
    g.SetTotalHealth(CSVReader::Int(data, 0, "health"));
    g.TimeShowButtonNextWave = CSVReader::Int(data, 0, "time_show_button_next");
    g.TimeAutoNextWave = CSVReader::Int(data, 0, "time_auto_next_wave");
    g.rate3Star = CSVReader::Int(data, 0, "rate_3_star");
    g.rate2Star = CSVReader::Int(data, 0, "rate_2_star");

    // GameData outlives the mission and ReadTowerLock only appends, so the previous locks must go
    // first.
    g.listLock.clear();
    ReadTowerLock(CSVReader::Text(data, 0, "tower_lock"), g.listLock);
    g.itemLock.fill(false);
    ReadItemLock(CSVReader::Text(data, 0, "item_lock"), g.itemLock);

    // Each row, the first included, also schedules one enemy. Rows must come in order of wave and
    // position, since SetEnemyStartInfo refuses to leave gaps.
    for (size_t i = 0; i < data.size(); ++i) {
        int32_t wave = CSVReader::Int(data, i, "wave");
        int32_t no = CSVReader::Int(data, i, "no");
        int32_t time = CSVReader::Int(data, i, "time");
        int32_t enemyId = CSVReader::Int(data, i, "enemy_id");
        int32_t gate = CSVReader::Int(data, i, "gate");
        try {
            g.SetEnemyStartInfo(wave, no, time, enemyId, gate);
        } catch (const std::out_of_range& e) {
            // Turned into a ReadError here because only this loop knows the row.
            throw ReadError(e.what(), {}, static_cast<int>(i), "no");
        }
    }
}

}  // namespace

void ReadMapData::Start() {
    // Entries are inserted, not replaced, so a schedule left from an earlier read would mix with
    // the new one. ReadMapByID does not clear it itself.
    GameData::Instance().ClearListEnemy();
    try {
        ReadMapByID(GameData::Instance().MapId);
    } catch (const ReadError&) {
        // Already logged; the mission simply does not start.
    }
}

void ReadMapData::ReadMapByID(int id) {
    const std::string path = Constant::FilePath::Map(id);
    // Tells the handler below whether the mission table or a listener failed.
    bool inListener = false;
    try {
        Read(path);
        // The listeners' work (the main-tower tables) is part of the read.
        inListener = true;
        ApplicationEvent::ReadData::ReadMissionDataDone.Invoke();
    } catch (const std::exception& e) {
        engine::Log::Error(TableErrorMessage(path));
        auto* inner = dynamic_cast<const ReadError*>(&e);
        // An error from the mission table keeps its row and column and gains the path.
        if (inner && !inListener) throw ReadError(inner->what(), path, inner->row, inner->column);
        // A listener's row and column belong to another table, so they are dropped; its own path,
        // if known, moves into the message.
        if (inner) {
            std::string where = inner->path.empty() ? "" : inner->path + ": ";
            throw ReadError("after the mission was read: " + where + inner->what(), path);
        }
        if (dynamic_cast<const engine::ResourceError*>(&e)) {
            throw ReadError(inListener ? e.what() : "the file does not exist", path);
        }
        throw ReadError(e.what(), path);
    }
}

}  // namespace Data
