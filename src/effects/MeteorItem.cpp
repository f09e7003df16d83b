/*
 * Spreads a shower of meteors around the item's position over time. ActiveItem starts the Shower
 * routine, which takes meteors from the bullet pool, fills in their target and harm and launches
 * them, then hides the marker and returns the item. Reset cuts this short.
 */
#include "effects/MeteorItem.h"

#include "effects/BulletSpawner.h"
#include "effects/Meteor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"

namespace Unit::Item {

void MeteorItem::SetMarker(bool shown) {
    if (engine::SpriteRenderer* r = myRenderer.Get()) r->SetEnabled(shown);
}

void MeteorItem::Init() {
    SetMarker(true);
}

void MeteorItem::ActiveItem() {
    engine::Routines().Run(Shower(engine::Ref<MeteorItem>(this)), engine::Segment::Update, kShowerTag);
}

engine::Routine MeteorItem::Shower(engine::Ref<MeteorItem> self) {
    MeteorItem* item = self.Get();
    if (!item) co_return;
    const int count = item->numOfMeteor;
    for (int i = 0; i < count; ++i) {
        // The item is looked up afresh after each wait, because it may have been destroyed in
        // between; the shower then ends quietly.
        item = self.Get();
        if (!item) co_return;
        const Unit::Bullet::BaseBullet* templ = item->myMeteor.Get();
        auto* meteor = templ ? dynamic_cast<Unit::Bullet::Meteor*>(
                                   Unit::Bullet::BulletSpawner::Instance()->GetBullet(templ->id))
                             : nullptr;
        if (meteor) {
            const float a = engine::Random::Range(-kScatter, kScatter);
            const float b = engine::Random::Range(-kScatter, kScatter);
            meteor->des = item->go().Position() + engine::Vec3{a, b, 0};
            meteor->damage = item->damage;
            meteor->range = item->radius;
            // Init comes last, since it works out the fall from des.
            meteor->Init();
        }
        // The wait also follows the last meteor: with 10 meteors the marker goes and the item is
        // returned about 1 s after the start.
        co_await engine::WaitSeconds{kInterval};
    }
    if ((item = self.Get())) {
        item->SetMarker(false);
        item->ReturnToPool();
    }
}

// The routine checks only that the item exists, not that it is active, so it has to be killed here
// or it would go on launching from a returned item. The tag is the same for every MeteorItem.
void MeteorItem::Reset() {
    engine::Routines().Kill(kShowerTag);
    SetMarker(false);
    ReturnToPool();
}

void MeteorItem::RemapReferences(engine::RefRemapper& remap) {
    remap(myMeteor);
    remap(myRenderer);
}

}  // namespace Unit::Item
