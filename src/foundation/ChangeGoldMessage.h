#pragma once
#include <cstdint>

#include "foundation/BaseMessage.h"

// Gold to add (negative to take).
class ChangeGoldMessage : public BaseMessage {
public:
    CK_MESSAGE_KIND(ChangeGoldMessage)
    explicit ChangeGoldMessage(int intVal) : BaseMessage(StaticClassName()), gold(intVal) {}

    const int32_t gold;
};
