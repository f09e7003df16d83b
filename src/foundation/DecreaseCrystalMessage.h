/*
 * Carries a crystal amount to handlers attached under this class's name; the amount stays
 * writable.
 */
#pragma once
#include <cstdint>

#include "foundation/BaseMessage.h"

class DecreaseCrystalMessage : public BaseMessage {
public:
    CK_MESSAGE_KIND(DecreaseCrystalMessage)
    explicit DecreaseCrystalMessage(int crystal) : BaseMessage(StaticClassName()), crystal(crystal) {}

    int32_t crystal;
};
