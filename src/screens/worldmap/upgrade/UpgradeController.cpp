/*
 * Runs the upgrade screen: draws the grid of level buttons, describes the selected level, sells
 * it, and refunds the shown tracks on a reset. A tap on a ButtonItem comes over the message bus to
 * OnItemUpgrade, which moves the marker and calls ShowItem. That keeps the selection in itemId,
 * itemLevel and itemCost, which the buy button and the price colour rely on. The level array is a
 * working copy of the player's stored levels, and it must be brought up to date before
 * RefreshItems or ShowItem draws from it.
 */
#include "screens/worldmap/upgrade/UpgradeController.h"

#include <algorithm>
#include <string>

#include "data/Parameter/UpgradeParameter.h"
#include "data/ReadError.h"
#include "data/UnitParameterManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Balance.h"
#include "foundation/ItemUpgradeMessage.h"
#include "foundation/MessagingSystem.h"
#include "progress/ReadUpgrade.h"
#include "progress/UserData.h"

namespace WorldMap {
namespace {

const engine::Color kPriceColor = engine::Color::White();
// A price the balance cannot pay is greyed; the gem icon beside it stays.
const engine::Color kPriceShortColor = engine::Color::FromRgb(0x8a8f99);
const engine::Color kRequirementMet = engine::Color::FromRgb(0xd8e4f0);
const engine::Color kRequirementMissing = engine::Color::FromRgb(0xff9a7a);

// Start and OnDestroy both build their delegate here, so attaching and detaching name the same
// method and object.
MessageHandlerDelegate Handler(UpgradeController* self) {
    return MessageHandlerDelegate::Bind<&UpgradeController::OnItemUpgrade>(self);
}

// Prints the table's number unchanged, the same one that GetMissionPassed is compared with.
std::string RequirementText(int mission) {
    return "Requirement: Mission " + std::to_string(mission);
}

}  // namespace

void UpgradeController::Configure(int tracks, int levels) {
    // kTracks bounds the level array, so more tracks than that cannot be shown; a negative count
    // becomes 0 and leaves the loops nothing to do.
    numberOfTower = std::clamp(tracks, 0, kTracks);
    numberOfLevel = std::max(levels, 0);
}

void UpgradeController::Awake() {
    // Ties one button to one method and passes over a button that is not set.
    auto bind = [this](const engine::Ref<engine::ui::Button>& ref, void (UpgradeController::*fn)()) {
        if (engine::ui::Button* b = ref.Get()) b->onClick.AddListener([this, fn] { (this->*fn)(); }, this);
    };
    bind(buttonUpgrade, &UpgradeController::OnClickUpgradeButton);
    bind(buttonReset, &UpgradeController::OnClickResetButton);
    bind(buttonResetYes, &UpgradeController::OnClickResetYes);
    bind(buttonResetNo, &UpgradeController::OnClickResetNo);
}

void UpgradeController::Start() {
    BasePopup::Start();
    MessagingSystem::Instance()->AttachListener<ItemUpgradeMessage>(Handler(this));
    // The copy must be in place before ShowItem, which compares the selected level with it.
    CopyStoredLevels(false);
    // The first level of the first track is selected until the player taps another, so the buy
    // button always speaks for the level described.
    ShowItem(0, 0);
}

void UpgradeController::OnEnable() {
    engine::Routines().Run(RefreshAfterFrame(), engine::Segment::Update, {}, gameObject());
}

void UpgradeController::Show() {
    // Read before the base call, which may change it. An object that was already active gets no
    // enabling call, so the refresh is then started by hand.
    const bool wasActive = go().activeSelf();
    BasePopup::Show();
    if (wasActive) OnEnable();
}

void UpgradeController::Hide() {
    // Leaving the screen answers an open reset question with no, so the next opening finds the
    // question gone and the marker back.
    if (engine::GameObject* confirm = resetConfirm.Get(); confirm && confirm->activeSelf()) OnClickResetNo();
    BasePopup::Hide();
}

engine::Routine UpgradeController::RefreshAfterFrame() {
    // The level buttons need their Awake first: Init cannot draw the picture of a button that has
    // not fetched its image, and Awake itself greys it.
    co_await engine::WaitSeconds{0};
    RefreshItems();
    ShowItem(itemId, itemLevel);
}

void UpgradeController::Update() {
    const int32_t balance = Data::UserData::Instance().Gem();
    if (engine::ui::Text* g = gem.Get()) g->text = std::to_string(balance);
    // Recoloured every frame because the balance can change while the selection stays. A balance
    // equal to the price is enough, as it is when buying.
    if (engine::ui::Text* c = cost.Get()) c->color = balance < itemCost ? kPriceShortColor : kPriceColor;
}

void UpgradeController::OnDestroy() {
    // Existing may give null, and then there is no bus to detach from.
    if (MessagingSystem* bus = MessagingSystem::Existing())
        bus->DetachListener<ItemUpgradeMessage>(Handler(this));
}

// Gives the number of levels bought on a track, which is also the index of the next one to buy: at
// 2, levels 0 and 1 are owned and level 2 is next. A track out of range gives 0.
int UpgradeController::Level(int track) const {
    return track >= 0 && track < kTracks ? level[static_cast<size_t>(track)] : 0;
}

// Null when the track has no group, the group is unset or its row lacks the level, so callers must
// test the result.
ButtonItem* UpgradeController::Item(int track, int lvl) const {
    if (track < 0 || static_cast<size_t>(track) >= groupItem.size()) return nullptr;
    const GroupItem* group = groupItem[static_cast<size_t>(track)].Get();
    return group ? group->Item(lvl) : nullptr;
}

void UpgradeController::CopyStoredLevels(bool log) {
    const Data::UserData& user = Data::UserData::Instance();
    // Copies all kTracks tracks, including those beyond numberOfTower that the screen does not
    // show.
    for (int t = 0; t < kTracks; ++t) {
        level[static_cast<size_t>(t)] = user.GetLevelOfUpgrade(t);
        if (log) engine::Log::Infof("Upgrade track {}: level {}", t, level[static_cast<size_t>(t)]);
    }
}

void UpgradeController::RefreshItems() {
    const int passed = Data::UserData::Instance().GetMissionPassed();
    const Parameter::UpgradeParameter& table = Parameter::UpgradeParameter::Instance();
    for (int t = 0; t < numberOfTower; ++t) {
        for (int l = 0; l < numberOfLevel; ++l) {
            ButtonItem* item = Item(t, l);
            if (!item) continue;
            const Parameter::Upgrade r = table.GetUpgrade(t, l);
            ButtonItemState state = ButtonItemState::Lock;
            // A level needs both its mission passed and the levels before it bought. With 2 bought
            // and the missions met, levels 0 and 1 are Done, 2 is Unlock and 3 onward stay Lock.
            // An unmet mission gives Lock even below the bought level.
            if (passed >= r.mission) {
                if (l < Level(t)) {
                    state = ButtonItemState::Done;
                } else if (l == Level(t)) {
                    state = ButtonItemState::Unlock;
                }
            }
            item->Init(t, l, r.cost, state);
        }
    }
    if (engine::ui::Button* reset = buttonReset.Get()) reset->interactable = AnyBought();
}

bool UpgradeController::OnItemUpgrade(const BaseMessage& message) {
    // The cast holds because Start attaches this handler for ItemUpgradeMessage alone.
    const auto& m = static_cast<const ItemUpgradeMessage&>(message);
    // ButtonItem sends the screen point of its pivot when it has a rectangle, so a marker with a
    // rectangle is placed by screen point too.
    if (engine::GameObject* marker = selected.Get()) {
        if (auto* rt = marker->GetComponent<engine::ui::RectTransform>()) {
            rt->SetScreenPosition({m.position.x, m.position.y});
        } else {
            marker->SetPosition(m.position);
        }
    }
    ShowItem(m.id, m.level);
    return true;
}

// Selects a level and redraws the whole detail panel without changing the player's record, so it
// can be repeated for the same selection, as the refresh and the reset do.
void UpgradeController::ShowItem(int id, int lvl) {
    itemId = id;
    itemLevel = lvl;
    const Parameter::Upgrade r = Parameter::UpgradeParameter::Instance().GetUpgrade(id, lvl);
    // Update greys the price by this value and OnClickUpgradeButton charges it, so it must change
    // together with the selection.
    itemCost = r.cost;
    if (engine::ui::Text* c = cost.Get()) c->text = std::to_string(r.cost);
    if (engine::ui::Text* t = title.Get()) t->text = r.name;
    if (engine::ui::Text* d = description.Get()) d->text = r.desc;
    const bool missionMet = Data::UserData::Instance().GetMissionPassed() >= r.mission;
    if (engine::ui::Text* q = requirement.Get()) {
        q->text = RequirementText(r.mission);
        q->color = missionMet ? kRequirementMet : kRequirementMissing;
    }

    // Follows the same rule as RefreshItems, so the large icon agrees with the grid button.
    ButtonItemState look = ButtonItemState::Unlock;
    if (!missionMet || lvl > Level(id)) {
        look = ButtonItemState::Lock;
    } else if (lvl < Level(id)) {
        look = ButtonItemState::Done;
    }
    // Only the next level in turn can be bought. The balance plays no part here: Update greys the
    // price, and the click checks the gems.
    if (engine::ui::Button* buy = buttonUpgrade.Get()) buy->interactable = look == ButtonItemState::Unlock;
    // A locked level still shows its price; only an owned one hides it.
    ShowPrice(look != ButtonItemState::Done);
    const ButtonItem* item = Item(id, lvl);
    if (engine::ui::Image* icon = upgradeIcon.Get(); icon && item) icon->sprite = item->SpriteFor(look);
}

void UpgradeController::ShowPrice(bool shown) {
    if (engine::GameObject* icon = gemIcon.Get()) icon->SetActive(shown);
    if (engine::ui::Text* c = cost.Get()) c->go().SetActive(shown);
}

// Buys the selected level by raising its track by one. It does not compare itemLevel with the
// track again, so it depends on ShowItem having enabled the button only for the next level.
void UpgradeController::OnClickUpgradeButton() {
    Data::UserData& user = Data::UserData::Instance();
    if (user.Gem() < itemCost) return;
    if (itemId < 0 || itemId >= kTracks) return;
    // The selection stays on the level now owned, so another click would raise the track again at
    // this level's price.
    if (engine::ui::Button* buy = buttonUpgrade.Get()) buy->interactable = false;
    level[static_cast<size_t>(itemId)] += 1;
    // The price is widened to 64 bits before it is negated, and the limits 0 and kMaxGems go with
    // it: 500 gems less a price of 120 leaves 380.
    user.gem = Balance::AddWithin(user.gem, -int64_t{itemCost}, 0, Balance::kMaxGems);
    // The stored level's write carries the lowered balance.
    user.SetUpgrade(itemId, level[static_cast<size_t>(itemId)]);
    // The panel is brought up to date by hand here: the done picture, no price, and the buy button
    // already disabled.
    if (const ButtonItem* item = Item(itemId, itemLevel)) {
        if (engine::ui::Image* icon = upgradeIcon.Get()) icon->sprite = item->spriteDone;
    }
    ShowPrice(false);
    // Runs after the level is raised, so the bought button turns Done, the next one can unlock and
    // the reset button becomes available.
    RefreshItems();
    const Parameter::Upgrade r = Parameter::UpgradeParameter::Instance().GetUpgrade(itemId, itemLevel);
    // Applies just the level bought now, since the earlier ones are already in the templates.
    ReadUpgrade::ApplyLevel(itemId, r.param, r.percent);
}

// Only asks the question; nothing is refunded until the player says yes. The marker is hidden
// meanwhile, and OnClickResetNo brings it back.
void UpgradeController::OnClickResetButton() {
    if (engine::GameObject* marker = selected.Get()) marker->SetActive(false);
    if (engine::GameObject* confirm = resetConfirm.Get()) confirm->SetActive(true);
}

void UpgradeController::OnClickResetNo() {
    if (engine::GameObject* confirm = resetConfirm.Get()) confirm->SetActive(false);
    if (engine::GameObject* marker = selected.Get()) marker->SetActive(true);
}

// Returns the price of each bought level on the shown tracks and sets those tracks to 0. A track
// at 2 whose levels cost 50 and 80 gives back 130.
void UpgradeController::OnClickResetYes() {
    Data::UserData& user = Data::UserData::Instance();
    const Parameter::UpgradeParameter& table = Parameter::UpgradeParameter::Instance();
    int64_t refund = 0;
    bool cleared = false;
    for (int t = 0; t < numberOfTower; ++t) {
        // A reference into the player's record, so zeroing it clears the stored level itself; the
        // prices must be added up before that.
        int32_t& stored = user.upgradeData[static_cast<size_t>(t)];
        for (int l = 0; l < stored; ++l)
            refund += table.GetUpgrade(t, l).cost;
        cleared = cleared || stored > 0;
        stored = 0;
    }
    // With nothing bought, the templates are not read again and no gems are added.
    if (cleared) {
        RestoreTemplates();
        // One write stores the cleared tracks with the returned gems.
        user.AddGems(refund);
        engine::Log::Infof("Upgrades reset: {} gems returned", refund);
    }
    // The redraw below goes by the working copy, so the copy must take over the cleared levels
    // first.
    CopyStoredLevels(true);
    RefreshItems();
    ShowItem(itemId, itemLevel);
    // Shares the closing steps of the no answer: the question goes and the marker returns.
    OnClickResetNo();
}

void UpgradeController::RestoreTemplates() const {
    // The templates carry every level applied this run; the tables give them back their own
    // values, and the tracks the screen does not show keep their levels.
    Data::UnitParameterManager* manager = Data::UnitParameterManager::Instance();
    // A failed read must not end the reset here, because the levels are already cleared and the
    // refund is paid only after this method returns.
    try {
        manager->ReadRegularTables();
    } catch (const Data::ReadError&) {
        // Logged by the reader; the templates keep what was read.
    }
    const Data::UserData& user = Data::UserData::Instance();
    // Starts at numberOfTower because the tracks before it were just cleared and have no levels to
    // put back.
    for (int t = numberOfTower; t < ReadUpgrade::kAppliedTracks; ++t)
        ReadUpgrade::ApplyLevels(t, 0, user.GetLevelOfUpgrade(t));
}

// Looks at the shown tracks alone, the same ones a reset clears, so levels on other tracks do not
// enable the reset button.
bool UpgradeController::AnyBought() const {
    for (int t = 0; t < numberOfTower; ++t)
        if (Level(t) > 0) return true;
    return false;
}

void UpgradeController::RemapReferences(engine::RefRemapper& remap) {
    // The base popup handles its own references; a reference field added to this screen needs a
    // line below like the others.
    BasePopup::RemapReferences(remap);
    remap(gem);
    remap(title);
    remap(description);
    remap(requirement);
    remap(cost);
    remap(upgradeIcon);
    remap(gemIcon);
    remap(groupItem);
    remap(buttonReset);
    remap(buttonUpgrade);
    remap(selected);
    remap(resetConfirm);
    remap(buttonResetYes);
    remap(buttonResetNo);
}

}  // namespace WorldMap
