#pragma once
#include <array>
#include <cstdint>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "widgets/BasePopup.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Text;
}
class ShopPopupController;

namespace Gameplay {

class StarBurst;

// The board at the end of a mission. Its "win" and "lose" clips (on real time: a defeat freezes
// the battle) end in OnWinAnimFinish / OnLoseAnimFinish; a victory then counts its stars in one by
// one, then the gems. Its buttons replay, leave for the world map, go on to the next mission, open
// the shop and the store page. Replay, home and next share `playing`, as do the pause popup's
// confirmations, so only one transition runs at a time.
class EndGameBoard : public engine::ComponentT<EndGameBoard, BasePopup> {
    CK_METHODS(EndGameBoard, BasePopup, CK_METHOD(EndGameBoard, OnWinAnimFinish),
               CK_METHOD(EndGameBoard, OnLoseAnimFinish))
public:
    CK_CLASS_NAME(EndGameBoard);

    // The last mission id that offers a next mission (only ids 0-9 are playable).
    static constexpr int kLastMapWithNext = 8;

    int32_t numOfStar = 0;
    std::array<engine::ObjectRef, 3> stars;  // left to right, each with an animator
    bool playing = false;
    engine::Ref<StarBurst> starEffect;
    engine::Ref<engine::ui::Text> gemText;
    engine::Ref<ShopPopupController> shop;
    std::array<engine::Ref<engine::AudioSource>, 3> soundStar;

    // Looks of the outcome: the banner of each, and the next-mission button with the padlock it
    // wears when there is no next mission to play.
    engine::ObjectRef bannerVictory;
    engine::ObjectRef bannerDefeat;
    engine::ObjectRef buttonNext;
    engine::ObjectRef nextLock;

    void Hide() override;
    // Dresses the board for a victory or a defeat before its clip plays.
    void ShowOutcome(bool victory);

    void Replay();
    void Home();
    void NextMission();
    void Shop();
    void OnClickButtonRate();
    void OnWinAnimFinish();
    void OnLoseAnimFinish();

    void RemapReferences(engine::RefRemapper& remap) override;

private:
    static engine::Routine IEStars(engine::Ref<EndGameBoard> board);
    static engine::Routine IERestart(engine::Ref<EndGameBoard> board);
    static engine::Routine IENext(engine::Ref<EndGameBoard> board);
    static engine::Routine IELeave(engine::Ref<EndGameBoard> board);
    void StartTransition(engine::Routine routine);
    void ShowGems();

    engine::RoutineId starRoutine_;
};

}  // namespace Gameplay
