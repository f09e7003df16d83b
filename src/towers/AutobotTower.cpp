/*
 * Launches one pooled bot per attack, its kind set by the mode picked in the tower's menu. Attack
 * starts the body's animation and notes the target; OnAttack, at the release frame, takes a bot
 * from the pool, gives it that mode's values and sends it off. The menu side meets the launch in
 * `mode`: OnSelectOption describes a choice or starts the aiming of the flag, and OnMakeAction
 * puts a choice in force. Sentinels are also kept in myBot, which Rally walks to redirect them and
 * RemoveBot shortens to make room for new ones.
 */
#include "towers/AutobotTower.h"

#include <algorithm>

#include "battle/CameraController.h"
#include "effects/BulletSpawner.h"
#include "effects/Driller.h"
#include "effects/Mine.h"
#include "effects/PullBot.h"
#include "effects/SentinelBot.h"
#include "engine/GameObject.h"
#include "towers/ActionDescription.h"
#include "towers/StatText.h"
#include "towers/TowerOption.h"
#include "towers/TowerPointController.h"

namespace Unit::Tower {
namespace {

// Room set aside in Awake, not a limit: maxNumOfSentinel is what stops launches.
constexpr size_t kSentinelReserve = 16;

}  // namespace

void AutobotTower::Awake() {
    MainTower::Awake();
    myBot.reserve(kSentinelReserve);
}

void AutobotTower::Init() {
    BaseTower::Init();
    mode = 0;
    // Only the references go, so the count OnAttack holds against the limit restarts at zero, and
    // Rally no longer reaches those bots.
    myBot.clear();  // bots already out keep going
    PlayInitWhenBuilt();
}

void AutobotTower::Attack() {
    ShowChuteBot(true);
    BodyTrigger("attack");
    // RefreshTarget may change currentTarget before the release frame, so OnAttack works from this
    // copy.
    tempTarget = currentTarget;
}

void AutobotTower::ShowChuteBot(bool cutShot) const {
    // The bot waiting in the chute is the one the mode in force launches.
    static constexpr ModeLook kBots[] = {{"idle", "attack"},
                                         {"idle_octo", "attack_octo"},
                                         {"idle_trap", "attack_trap"},
                                         {"idle_sentinel", "attack_sentinel"}};
    ShowModeBody(kBots[mode >= 0 && mode < 4 ? mode : 0], cutShot);
}

engine::Vec3 AutobotTower::FirePosition() const {
    const engine::GameObject* p = firePoint.Get();
    return p ? p->Position() : go().Position();
}

void AutobotTower::OnAttack() {
    auto* pool = Unit::Bullet::BulletSpawner::Instance();
    const Unit::Enemy::EnemyController* target = tempTarget.Get();
    // Cleared ahead of the early return, so a launch that fails leaves no old target for the next
    // release.
    tempTarget.Reset();
    if (!pool || !target) return;
    const engine::Vec3 des = target->go().Position();
    // Fetches a bot by its template's pool id and sets its place and owner before the kind's own
    // Init runs. With no template, or no bot from the pool, it gives null; dynamic_cast keeps that
    // null and nothing is launched.
    const auto take = [&](const engine::Ref<Unit::Bullet::BaseBullet>& templ) -> Unit::Bullet::BaseBullet* {
        const Unit::Bullet::BaseBullet* t = templ.Get();
        Unit::Bullet::BaseBullet* bot = t ? pool->GetBullet(t->id) : nullptr;
        if (bot) {
            bot->go().SetPosition(FirePosition());
            bot->myTower = engine::Ref<BaseTower>(this);
        }
        return bot;
    };
    // The mode is read at release, not in Attack, so a choice made between the two already decides
    // this launch.
    switch (mode) {
        case 0:
            if (auto* mine = dynamic_cast<Unit::Bullet::Mine*>(take(myMine))) {
                mine->damage = damages[0];
                mine->Init(des);
            }
            break;
        case 1:
            LaunchOctobot(take(myOctobot), des);
            break;
        case 2:
            if (auto* driller = dynamic_cast<Unit::Bullet::Driller*>(take(mySpikeTrap))) {
                driller->damage = damages[2];
                driller->duration = spikeTrapDuration;
                driller->Init(des);
            }
            break;
        default:
            // Checked before `take`, so a full tower draws nothing from the pool. With a limit of
            // 3, list sizes 0, 1 and 2 launch and size 3 does not.
            if (static_cast<float>(myBot.size()) >= maxNumOfSentinel) break;
            if (auto* sentinel = dynamic_cast<Unit::Bullet::SentinelBot*>(take(mySentinel))) {
                sentinel->damage = damages[3];
                sentinel->myBoss = go().Ref();
                myBot.emplace_back(sentinel);
                // A sentinel is given the flag's position, not `des`: the enemy only decides
                // whether there is a launch.
                const Flag* f = flag.Get();
                sentinel->Init(f ? f->go().Position() : go().Position());
            }
            break;
    }
}

void AutobotTower::LaunchOctobot(Unit::Bullet::BaseBullet* bot, engine::Vec3 des) const {
    auto* pull = dynamic_cast<Unit::Bullet::PullBot*>(bot);
    if (!pull) return;
    pull->damage = damages[1];
    pull->maxNumOfEnemyPull = maxNumOfEnemiesPulled;
    pull->Init2(des);
}

void AutobotTower::Rally(engine::Vec3 pos) {
    for (const engine::Ref<Unit::Bullet::SentinelBot>& ref : myBot) {
        if (Unit::Bullet::SentinelBot* bot = ref.Get()) bot->ChangeRallyPoint(pos);
    }
}

void AutobotTower::RemoveBot(const Unit::Bullet::SentinelBot* bot) {
    // Erasing shifts the entries behind it, so this must not run while Rally is looping over the
    // list.
    std::erase_if(myBot, [bot](const engine::Ref<Unit::Bullet::SentinelBot>& r) { return r.Get() == bot; });
}

void AutobotTower::ShowOption(TowerOption& t) {
    MainTower::ShowOption(t);
    if (ActionDescription* board = ActionDescription::Instance.Get())
        board->ShowTitle("Select an attack mode for this tower");
    // Buttons 0-3 are the modes and 4 is the rally button, which never shows as the current one
    // because `mode` stays within 0-3.
    for (int i = 0; i <= kRallyButton; ++i)
        ShowModeButton(t, i, i, i == mode);
    if (Flag* f = flag.Get()) f->Hide();
}

void AutobotTower::OnSelectOption(int id) {
    ActionDescription* board = ActionDescription::Instance.Get();
    if (id >= 0 && id < 4) {
        static const char* const kTitles[] = {"Mine bot", "Octobot", "Trap bot", "Sentinel bot"};
        std::string body;
        switch (id) {
            case 0:
                body = "Fire a bot that sets up 4 mines on the ground.";
                break;
            case 1:
                body = "After setting up, this bot pulls up to " + std::to_string(maxNumOfEnemiesPulled) +
                       " enemies to its position then explodes.";
                break;
            case 2:
                body = "This bot set a spike trap on the ground. Deals heavy damage to enemies stepping in.";
                break;
            default:
                body =
                    "This bot locks, chases, catched its target then explodes. You can control this bot by "
                    "setting its rally point. You can store up to " +
                    StatText::Number(maxNumOfSentinel) + " bots of this type.";
                break;
        }
        DescribeMode(kTitles[id], body);
        // The figures come from the slots of the mode being looked at, which need not be the one
        // in force.
        if (board)
            board->ChangeStat(damages[static_cast<size_t>(id)], rangeRadius,
                              reload_time[static_cast<size_t>(id)], 0);
    } else if (id == kRallyButton) {
        // Acts on the first press: the next press on the field plants the flag.
        if (board) board->ShowTitle("Select a rally point for sentinel bots");
        if (TowerOption* menu = TowerOption::instance.Get()) {
            menu->Hide();
            if (TowerPointController* point = menu->tpc.Get()) point->DeactiveRange();
        }
        // Flag::Update ignores presses unless the camera is in TARGET; it sets FREE again when the
        // planting press is released.
        if (CameraController* camera = CameraController::Instance())
            camera->SetState(CameraController::CAMERA_STATE::TARGET);
        // Show also cancels a Hide still pending from an earlier planting, which would otherwise
        // take the flag away during the aiming.
        if (Flag* f = flag.Get()) f->Show();
    }
    if (TowerOption* menu = TowerOption::instance.Get()) menu->PlaceDesBoard();
}

void AutobotTower::OnMakeAction(int id) {
    if (id >= 0 && id < 4) {
        mode = id;
        // AttackWhenReady reads reloadTime as it starts a reload, so one already running keeps its
        // old length.
        reloadTime = reload_time[static_cast<size_t>(id)];
        ShowChuteBot(false);
    }
    CloseModeMenu();
}

void AutobotTower::RemapReferences(engine::RefRemapper& remap) {
    MainTower::RemapReferences(remap);
    remap(firePoint);
    remap(flag);
    remap(myBot);
    remap(tempTarget);
}

}  // namespace Unit::Tower
