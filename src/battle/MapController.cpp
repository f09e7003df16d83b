/*
 * Start publishes the map: it copies every line into GameData and then makes this component the
 * shared instance. TurnDirector works apart from that, on request.
 */
#include "battle/MapController.h"

#include "data/GameData.h"
#include "engine/GameObject.h"

namespace Gameplay {

void MapController::Start() {
    SetLineToGameData();
    instance_.Set(this);
    // The battle manager shows and hides the guides of whichever map started last.
}

void MapController::TurnDirector(bool state) {
    for (const engine::Ref<Director>& director : listDirector) {
        if (Director* d = director.Get()) d->go().SetActive(state);
    }
}

void MapController::SetLineToGameData() {
    Data::GameData& game = Data::GameData::Instance();
    const int n = static_cast<int>(ListLine.size());
    game.NumberOfLine = n;
    for (int i = 0; i < n; ++i) {
        const LineController* line = ListLine[static_cast<size_t>(i)].Get();
        // A dead line still sends an empty list, so the lines after it keep the index they have in
        // ListLine.
        game.InsertLinePoint(i, line ? line->NodePositions() : std::vector<engine::Vec3>{});
    }
}

}  // namespace Gameplay
