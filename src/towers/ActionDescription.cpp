/*
 * Fills the tower menu's board by switching its sections, height and text lines. ShowTitle and
 * ShowTower go through ShowSections, which wipes old "now" lines and sets the layout, then write
 * their texts and call Show. ShowCurrent has to follow ShowTower, because it compares against the
 * texts on display. The Change methods rewrite texts in place and leave sections and visibility
 * alone.
 */
#include "towers/ActionDescription.h"

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "towers/BaseTower.h"
#include "towers/StatText.h"

namespace Unit::Tower {
namespace {

// An unset widget reference is skipped, so a board lacking one of the lines still fills the
// others.
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& text) {
    if (engine::ui::Text* widget = t.Get()) widget->text = text;
}

void SetShown(const engine::ObjectRef& section, bool shown) {
    if (engine::GameObject* o = section.Get()) o->SetActive(shown);
}

}  // namespace

void ActionDescription::Awake() {
    Instance.Set(this);
    // Hidden until the menu has something to say.
    if (!isShow) go().SetActive(false);
}

void ActionDescription::OnDestroy() {
    Instance.ResetIf(this);
}

void ActionDescription::ShowSections(bool withCard) {
    ClearCurrent();
    SetShown(title, true);
    SetShown(body, withCard);
    SetShown(towerStat, withCard);
    // The width stays; with the default sizes the height switches between 130 for a title and 350
    // for a card.
    if (engine::ui::RectTransform* rect = myRectTransform.Get())
        rect->sizeDelta.y = withCard ? cardHeight : titleHeight;
}

void ActionDescription::ShowTitle(const std::string& text) {
    ShowSections(false);
    SetText(action, text);
    Show();
}

void ActionDescription::ShowTower(const Unit::Tower::BaseTower* tower) {
    // Without a tower the board stays as it was, shown or hidden, with its old texts.
    if (!tower) return;
    ShowSections(true);
    SetText(action, "<color=green><b>" + tower->myName + "</b></color>");
    SetText(description, tower->description);
    SetText(damage, StatText::Number(tower->damage));
    SetText(range, GetRange(tower->rangeRadius));
    SetText(speed, StatText::Number(tower->reloadTime));
    SetText(duration, StatText::Number(GetSlowTime(tower)) + "s");
    Show();
}

void ActionDescription::ShowCurrent(const Unit::Tower::BaseTower* standing) {
    // Clearing comes before the null check, so passing no standing tower also removes earlier
    // "now" lines.
    ClearCurrent();
    if (!standing) return;
    // Only where the upgrade changes something: an unchanged "now" beside a value is noise.
    auto now = [](const engine::Ref<engine::ui::Text>& shown, const engine::Ref<engine::ui::Text>& current,
                  const std::string& value) {
        const engine::ui::Text* s = shown.Get();
        // Formatted texts are compared, not numbers: two radii that GetRange turns into the same
        // word count as unchanged.
        if (s && s->text != value) SetText(current, "now " + value);
    };
    now(damage, currentDamage, StatText::Number(standing->damage));
    now(range, currentRange, GetRange(standing->rangeRadius));
    now(speed, currentSpeed, StatText::Number(standing->reloadTime));
    // The "s" must match the one ShowTower appends, or equal durations would compare as different.
    now(duration, currentDuration, StatText::Number(GetSlowTime(standing)) + "s");
}

void ActionDescription::ClearCurrent() {
    for (const auto* t : {&currentDamage, &currentRange, &currentSpeed, &currentDuration})
        SetText(*t, "");
}

void ActionDescription::ChangeTitle(const std::string& text) {
    SetText(action, text);
}

void ActionDescription::ChangeBody(const std::string& text) {
    SetText(description, text);
}

void ActionDescription::ChangeStat(float damageValue, float rangeValue, float speedValue,
                                   float durationValue) {
    // The "now" lines were measured against the stats being replaced, so they go first.
    ClearCurrent();
    SetText(damage, StatText::Number(damageValue));
    SetText(range, GetRange(rangeValue));
    SetText(speed, StatText::Number(speedValue));
    SetText(duration, StatText::Number(durationValue));
}

std::string ActionDescription::GetRange(float r) const {
    return StatText::RangeWord(r, shortRange, mediumRange);
}

float ActionDescription::GetSlowTime(const Unit::Tower::BaseTower* tower) const {
    return StatText::SlowTime(tower);
}

// Returns the raw text, so after ShowTower it includes the colour and bold markup around the name.
std::string ActionDescription::TitleText() const {
    const engine::ui::Text* t = action.Get();
    return t ? t->text : std::string();
}

// Hiding the body leaves the last tower's description in its widget, hence the activeSelf check.
std::string ActionDescription::BodyText() const {
    const engine::GameObject* b = body.Get();
    const engine::ui::Text* t = description.Get();
    return b && b->activeSelf() && t ? t->text : std::string();
}

// A reference field added to this class needs its own line here.
void ActionDescription::RemapReferences(engine::RefRemapper& remap) {
    BasePopup::RemapReferences(remap);
    remap(title);
    remap(body);
    remap(towerStat);
    remap(action);
    remap(description);
    remap(damage);
    remap(range);
    remap(speed);
    remap(duration);
    remap(currentDamage);
    remap(currentRange);
    remap(currentSpeed);
    remap(currentDuration);
    remap(myRectTransform);
}

}  // namespace Unit::Tower
