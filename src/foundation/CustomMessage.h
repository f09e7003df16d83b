/*
 * Carries one integer and one float, both fixed at construction, to the handlers attached under
 * this class's name.
 */
#pragma once
#include <cstdint>

#include "foundation/BaseMessage.h"

// A free-form message for development tools.
class CustomMessage : public BaseMessage {
public:
    CK_MESSAGE_KIND(CustomMessage)
    CustomMessage(int intVal, float floatVal)
        : BaseMessage(StaticClassName()), _intValue(intVal), _floatValue(floatVal) {}

    const int32_t _intValue;
    const float _floatValue;
};
