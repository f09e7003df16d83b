#pragma once
#include "engine/Component.h"

namespace Data {

// Fills the upgrade table when it starts.
class ReadUpgradeParameter : public engine::ComponentT<ReadUpgradeParameter> {
public:
    CK_CLASS_NAME(ReadUpgradeParameter);

    // Reads the table; a failure has been logged and ends the start-up.
    void Start() override;

    // Passes every row of the upgrade table to UpgradeParameter in order. On the first error
    // logs the table message and throws ReadError; the rows stored before it stay.
    static void Read();
};

}  // namespace Data
