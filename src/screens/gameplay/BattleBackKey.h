#pragma once
#include "engine/Component.h"

namespace Gameplay {

// The device's back key in a battle: it closes what is open, one thing a press, the topmost first
// (the shop, a question, the pause popup by resuming, an item chosen to drop, the item popup, the
// tower menu), and with nothing open it pauses. The end board has its own buttons and a running
// transition owns the screen: there the key does nothing.
class BattleBackKey : public engine::ComponentT<BattleBackKey> {
public:
    CK_CLASS_NAME(BattleBackKey);

    void Update() override;
};

}  // namespace Gameplay
