#include "effects/ElipseBullet.h"

#include "effects/ElipseLightingComponent.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"

namespace Unit::Bullet {

void ElipseBullet::Awake() {
    // Offsets are kept relative to the ring, so the ring works wherever its tower stands.
    for (const engine::Ref<ElipseLightingComponent>& ref : myComponent) {
        if (ElipseLightingComponent* spark = ref.Get()) {
            spark->dir = spark->go().localPosition;
            spark->go().SetActive(false);
        }
    }
}

void ElipseBullet::Init() {
    const engine::Vec3 centre = go().Position();
    for (const engine::Ref<ElipseLightingComponent>& ref : myComponent) {
        ElipseLightingComponent* spark = ref.Get();
        if (!spark) continue;
        spark->origin = centre + spark->dir;
        spark->go().SetActive(true);
        spark->Init();
    }
}

void ElipseBullet::Reset() {
    for (const engine::Ref<ElipseLightingComponent>& ref : myComponent) {
        if (ElipseLightingComponent* spark = ref.Get()) spark->go().SetActive(false);
    }
}

void ElipseBullet::RemapReferences(engine::RefRemapper& remap) {
    remap(myTower);  // its own tower, inside the same template
    remap(myComponent);
}

}  // namespace Unit::Bullet
