#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/EnemyStatus.h"
#include "data/GameData.h"
#include "data/TableUnit.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class RefRemapper;
}

namespace Unit::Enemy {

// An enemy: walks one of the map's lines from its first node to its last, turning its walk
// animation towards each next node and aiming a little off each node. At 0 health it plays its
// death, pays its gold (and by chance gems) and goes back to its pool 2 s later; at the end of its
// line it costs one health and goes back 0.1 s later. Towers, projectiles and statuses act on it
// through a handful of fields and TakeDamage. Pooled per kind by EnemySpawner; deactivation always
// resets it.
class EnemyController : public engine::ComponentT<EnemyController, Data::TableUnit> {
    CK_METHODS(EnemyController, engine::Component, CK_METHOD(EnemyController, OnDeath),
               CK_METHOD(EnemyController, Push))

public:
    CK_CLASS_NAME(EnemyController);

    enum class ENEMY_TYPE { NORMAL = 0, FLY = 1 };
    enum class AnimationState { None = 0, MoveRight = 1, MoveLeft = 2, MoveUp = 3, MoveDown = 4, Die = 5 };
    enum class EnemySize { Small = 0, Normal = 1, Large = 2, Boss = 3 };

    // Live enemies meet tower ranges and projectiles; dying and arrived ones meet nothing.
    static constexpr int kAliveLayer = 10;
    static constexpr int kInertLayer = 0;
    // Each node is aimed at with an offset of up to this much on both axes, so a crowd spreads out.
    static constexpr float kNodeScatter = 0.3f;
    static constexpr float kDeathDelay = 2.0f;
    static constexpr float kArrivalDelay = 0.1f;
    static constexpr size_t kStatusReserve = 4;  // statuses at once, so attaching never allocates

    ENEMY_TYPE MY_TYPE = ENEMY_TYPE::NORMAL;  // configured per kind
    int32_t id = 0;
    std::string myName;
    float closeDistance = 0.0025f;  // squared: a node counts as reached within 0.05
    float originSpeed = 0;          // world units per second
    float speed = 0;                // statuses and the pull bot change it; the walk reads it
    int32_t goldBonus = 0;
    int32_t life = 0;  // from the table; an arrival always costs exactly one health
    std::string description;
    int32_t gemDrop = 0;
    int32_t dropRate = 0;  // percent

    // The enemy table's row of this kind.
    void ReadRow(const Data::CSVTable& table, size_t row) override;

protected:
    engine::Vec3 lastPoint{};  // where the walk started

public:
    engine::Vec3 targetPoint{};
    engine::Vec3 dir{};             // target minus the position at the last turn; shots aim ahead with it
    engine::ObjectRef effectPoint;  // where effects and statuses attach (configured)
    std::vector<engine::Ref<EnemyStatus>> status;  // in order of attachment

protected:
    Data::GameData::LinePoints listPoint;  // the nodes of its line, shared with GameData

public:
    bool isMoving = false;

protected:
    int32_t indexOfTargetPoint = 1;

public:
    float totalHealthPoint = 0;
    float currentHealthPoint = 0;
    engine::Ref<engine::ui::Image> healthBar;  // fill = current / total
    engine::ObjectRef healthBarObject;         // the whole bar, hidden once death begins
    engine::Ref<engine::Animator> animator;    // the body
    engine::Ref<engine::Animator> textAnim;    // optional: plays "up" for the gem text
    engine::Ref<engine::ui::Text> gemText;
    engine::Ref<engine::ui::Text> goldText;          // "+N" gold, floated up on the kill
    engine::Ref<engine::SpriteRenderer> myRenderer;  // statuses tint it
    AnimationState animationState = AnimationState::None;

protected:
    float distance = 0;  // walked since the reset

private:
    bool isComplete = false;

public:
    EnemySize enemySize = EnemySize::Normal;  // configured per kind; picks the death sound

    // Places it on a random line and starts the walk.
    virtual void Init();
    // 2 s after the killing blow: the statuses expire and the enemy goes back to its pool.
    virtual void OnDeath();

    // Subtracts health; a negative amount heals. Ignored once health is 0.
    void TakeDamage(float healthPoint);
    void StartMove() { isMoving = true; }
    float GetDistance() const { return distance; }
    // Turns the walk animation towards `point` and aims `dir` at it.
    void ChangeMoveAnimation(engine::Vec3 point);
    // Back to the pool (the arrival's delayed call).
    void Push();
    // Back to the state of a fresh instance: full health, origin speed, white, no statuses.
    void Reset();

    bool IsComplete() const { return isComplete; }
    int IndexOfTargetPoint() const { return indexOfTargetPoint; }
    static std::string_view AnimationStateName(AnimationState s);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    void StartSetPoint();
    // The walk step of one frame.
    void Move();
    // Where the walk aims at node `index` (from the second on): a little off the node.
    virtual engine::Vec3 NextTargetPoint(size_t index) const { return ScatteredNode(index); }
    void OnCompletedMission();

private:
    engine::Vec3 ScatteredNode(size_t index) const;
    void PlayGemText();
    void ResetGemText();
    static void Float(engine::ui::Text* text, engine::Vec2 rest);
    static void Rest(engine::ui::Text* text, engine::Vec2 rest);

    // Reserved copies of `status` for a death and a reset to walk while the list changes.
    std::vector<engine::Ref<EnemyStatus>> expiring_;
    std::vector<engine::Ref<EnemyStatus>> releasing_;
    engine::Vec2 gemTextRest_{};   // the gem text's place before it floats up
    engine::Vec2 goldTextRest_{};  // and the gold text's
};

}  // namespace Unit::Enemy
