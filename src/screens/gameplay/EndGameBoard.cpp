/*
 * Runs the end of a mission: the star count, the gems and the ways out. The win clip's end starts
 * IEStars, which finishes in ShowGems; the lose clip's end goes straight to ShowGems. Replay, Home
 * and NextMission go through StartTransition, which raises `playing`; their routines close the
 * curtain, wait a second, act and lower it again. Each routine holds the board by handle and looks
 * it up again after a wait, because the board may be gone by then.
 */
#include "screens/gameplay/EndGameBoard.h"

#include <algorithm>
#include <string>

#include "audio/UISoundManager.h"
#include "battle/GameplayManager.h"
#include "data/GameData.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Constant.h"
#include "screens/ChangeSceneEffect.h"
#include "screens/gameplay/StarBurst.h"
#include "screens/gameplay/shop/ShopPopupController.h"

namespace Gameplay {
namespace {

void SetActive(engine::ObjectRef ref, bool active) {
    if (engine::GameObject* o = ref.Get()) o->SetActive(active);
}

// Puts the burst on the star: both hang from the same row, so the anchored place is enough;
// otherwise through the screen.
void PlaceOn(engine::GameObject& effect, const engine::GameObject& star) {
    auto* e = effect.GetComponent<engine::ui::RectTransform>();
    auto* s = star.GetComponent<engine::ui::RectTransform>();
    if (!e || !s) return;
    if (effect.Parent() == star.Parent()) {
        // The anchors are copied too, because an anchored position only means the same place when
        // measured from the same anchors.
        e->anchorMin = s->anchorMin;
        e->anchorMax = s->anchorMax;
        e->anchoredPosition = s->anchoredPosition;
    } else {
        e->SetScreenPosition(s->GetScreenPosition());
    }
}

}  // namespace

void EndGameBoard::RemapReferences(engine::RefRemapper& remap) {
    // The base popup has references of its own to remap.
    BasePopup::RemapReferences(remap);
    for (engine::ObjectRef& s : stars)
        remap(s);
    remap(starEffect);
    remap(gemText);
    remap(shop);
    for (auto& s : soundStar)
        remap(s);
    remap(bannerVictory);
    remap(bannerDefeat);
    remap(buttonNext);
    remap(nextLock);
}

void EndGameBoard::ShowOutcome(bool victory) {
    SetActive(bannerVictory, victory);
    SetActive(bannerDefeat, !victory);
    // A lost mission is played again, not skipped.
    SetActive(buttonNext, victory);
    // Map 8 still leads on to 9, so the padlock first appears on map 9. NextMission makes the same
    // test, so the two must stay in step.
    SetActive(nextLock, Data::GameData::Instance().MapId > kLastMapWithNext);
}

void EndGameBoard::Hide() {
    // A restart during the count must not bring stars back afterwards.
    if (!starRoutine_.IsNull()) engine::Routines().Kill(starRoutine_);
    // Clears the id so that later calls don't try to kill a routine that is already gone.
    starRoutine_ = {};
    for (engine::ObjectRef s : stars)
        SetActive(s, false);
    if (engine::ui::Text* t = gemText.Get()) t->text.clear();
    BasePopup::Hide();
}

void EndGameBoard::OnWinAnimFinish() {
    // A count still running is stopped first, or two of them would switch on the same stars.
    if (!starRoutine_.IsNull()) engine::Routines().Kill(starRoutine_);
    starRoutine_ = engine::Routines().Run(IEStars(this), engine::Segment::SlowUpdate, {}, &go());
}

void EndGameBoard::OnLoseAnimFinish() {
    ShowGems();
}

void EndGameBoard::ShowGems() {
    const GameplayManager* manager = GameplayManager::Existing();
    // Without a gameplay manager the board shows 0.
    if (engine::ui::Text* t = gemText.Get()) t->text = std::to_string(manager ? manager->gemEarned : 0);
}

// By its waits, star i appears at about 0.1 + 0.5 * i seconds and its burst 0.1 later. Three stars
// come at 0.1, 0.6 and 1.1, and the gems at 1.6.
engine::Routine EndGameBoard::IEStars(engine::Ref<EndGameBoard> board) {
    co_await engine::WaitSeconds{0.1f};
    for (int i = 0;; ++i) {
        EndGameBoard* b = board.Get();
        if (!b) co_return;
        // Capped by the array: a count of 5 still shows three stars, and 0 goes on to the gems.
        // `soundStar` is indexed with the same i, so it must not be shorter than `stars`.
        if (i >= std::min<int>(b->numOfStar, static_cast<int>(b->stars.size()))) break;
        engine::GameObject* star = b->stars[static_cast<size_t>(i)].Get();
        if (star) {
            star->SetActive(true);
            if (auto* anim = star->GetComponent<engine::Animator>()) anim->Play("star_win");
        }
        StarBurst* effect = b->starEffect.Get();
        if (effect && star) PlaceOn(effect->go(), *star);
        if (engine::AudioSource* sound = b->soundStar[static_cast<size_t>(i)].Get()) sound->Play();
        co_await engine::WaitSeconds{0.1f};
        // Looked up afresh, since `b` and `effect` may have died during the wait.
        if (StarBurst* e = board ? board->starEffect.Get() : nullptr) e->Play();
        co_await engine::WaitSeconds{0.4f};
    }
    if (EndGameBoard* b = board.Get()) b->ShowGems();
}

void EndGameBoard::StartTransition(engine::Routine routine) {
    // Raised before the routine is started, so a second click is refused from here on.
    playing = true;
    engine::Routines().Run(std::move(routine), engine::Segment::SlowUpdate, {}, &go());
}

void EndGameBoard::Replay() {
    // During a transition the click still sounds but starts nothing.
    if (!playing) StartTransition(IERestart(this));
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void EndGameBoard::Home() {
    if (!playing) StartTransition(IELeave(this));
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void EndGameBoard::NextMission() {
    const int mapId = Data::GameData::Instance().MapId;
    engine::Log::Info(std::to_string(mapId));
    // On the last map the click ends here, without a transition or a sound.
    if (mapId > kLastMapWithNext) return;
    if (!playing) StartTransition(IENext(this));
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void EndGameBoard::Shop() {
    if (ShopPopupController* s = shop.Get()) s->Show();
}

void EndGameBoard::OnClickButtonRate() {
    engine::Device::OpenURL(Constant::Link::Rate());
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

engine::Routine EndGameBoard::IERestart(engine::Ref<EndGameBoard> board) {
    ChangeSceneEffect::Instance()->CloseCloud();
    co_await engine::WaitSeconds{1};
    if (GameplayManager* m = GameplayManager::Existing()) m->RestartMission();
    // The board can be used again after a restart; left raised, `playing` would keep refusing its
    // buttons, the pause button and the back key.
    if (EndGameBoard* b = board.Get()) b->playing = false;
}

engine::Routine EndGameBoard::IENext(engine::Ref<EndGameBoard> board) {
    ChangeSceneEffect::Instance()->CloseCloud();
    co_await engine::WaitSeconds{1};
    if (GameplayManager* m = GameplayManager::Existing()) m->NextMission();
    if (EndGameBoard* b = board.Get()) b->playing = false;
}

engine::Routine EndGameBoard::IELeave(engine::Ref<EndGameBoard> board) {
    ChangeSceneEffect::Instance()->CloseCloud();
    // Stops the routines under the wave tag at once, not after the wait.
    engine::Routines().Kill(GameplayManager::kWaveTag);
    co_await engine::WaitSeconds{1};
    engine::World& world = engine::World::Get();
    if (world.HasScene(Constant::SceneName::WorldMap)) {
        world.LoadScene(Constant::SceneName::WorldMap);
    } else {
        // Without a world map the player would sit behind a closed curtain for good.
        engine::Log::Errorf("Scene {} does not exist; staying in the battle", Constant::SceneName::WorldMap);
        ChangeSceneEffect::Instance()->OpenCloud();
    }
    // The time scale is global, and pausing sets it to 0. It is restored on both branches, so
    // neither the map nor a battle that stays on is left frozen.
    engine::Time::timeScale = 1;
    if (EndGameBoard* b = board.Get()) b->playing = false;
}

}  // namespace Gameplay
