#pragma once
#include <string>
#include <vector>

#include "battle/FieldPool.h"
#include "engine/Component.h"

namespace cktest {

// A battle pool that only writes down what the battle asks of it ("<name> warm", "<name> clear").
class RecordingFieldPool : public engine::ComponentT<RecordingFieldPool>, public Gameplay::FieldPool {
public:
    CK_CLASS_NAME(RecordingFieldPool);
    Gameplay::FieldPoolKind kind = Gameplay::FieldPoolKind::Items;
    std::string name;
    std::vector<std::string>* calls = nullptr;

    Gameplay::FieldPoolKind PoolKind() const override { return kind; }
    void WarmUp() override { Note("warm"); }
    void ClearField() override { Note("clear"); }

private:
    void Note(const char* what) {
        if (calls) calls->push_back(name + " " + what);
    }
};

}  // namespace cktest
