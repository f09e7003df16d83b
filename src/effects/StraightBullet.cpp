#include "effects/StraightBullet.h"

#include "effects/BulletSpawner.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/TrailRenderer.h"

namespace Unit::Bullet {

void StraightBullet::Awake() {
    audioSource_ = go().GetComponent<engine::AudioSource>();
}

void StraightBullet::Start() {
    if (auto* trail = go().GetComponent<engine::TrailRenderer>())
        trail->sortingLayer = engine::SpriteRenderer::kBulletLayer;
}

void StraightBullet::Init() {
    isTargetDead = false;
    if (!target) {
        ReturnToPool();
        return;
    }
    if (audioSource_) audioSource_->Play();
}

void StraightBullet::Reset() {
    target.Reset();
    isTargetDead = false;
    CancelInvoke();
}

void StraightBullet::PushBullet() {
    BulletSpawner::Instance()->PushBullet(this);
}

void StraightBullet::MoveTowards(engine::Vec3 point) {
    // Not clamped at the point: the bolt may overshoot a little in its last frame.
    const engine::Vec3 step = (point - go().Position()).Normalized() * (speed * engine::Time::deltaTime);
    go().SetPosition(go().Position() + step);
}

void StraightBullet::Update() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    if (!enemy || isTargetDead) {
        MoveTowards(lastPos);
        if ((lastPos - go().Position()).Length() < kArriveDistance) ReturnSoon();
        return;
    }
    MoveTowards(enemy->go().Position());
    // An enemy that left the field unhurt (arrived, pooled) would be chased forever otherwise.
    if (enemy->currentHealthPoint == 0 || !enemy->go().activeInHierarchy()) {
        isTargetDead = true;
        lastPos = enemy->go().Position();
    }
}

void StraightBullet::ReturnSoon() {
    if (!IsInvoking("PushBullet")) Invoke("PushBullet", kReturnDelay);
}

void StraightBullet::OnTriggerEnter2D(engine::GameObject* other) {
    if (!IsOwnTarget(other)) return;
    HitInTowerName(*target.Get(), TowerDamage());
    ReturnSoon();
}

void StraightBullet::OnDisable() {
    // The pool hands bolts out with no target and nothing pending.
    Reset();
}

}  // namespace Unit::Bullet
