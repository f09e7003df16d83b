#pragma once
#include "engine/Handle.h"
#include "foundation/BaseMessage.h"

class SelectTowerMessage : public BaseMessage {
public:
    CK_MESSAGE_KIND(SelectTowerMessage)
    explicit SelectTowerMessage(engine::ObjectRef towerPointController)
        : BaseMessage(StaticClassName()), towerPointController(towerPointController) {}

    // The build point's object: a handle, so a message never outlives what it names.
    engine::ObjectRef towerPointController;
};
