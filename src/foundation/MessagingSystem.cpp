/*
 * Keeps a list of handlers per message name and runs them, either at once through TriggerMessage
 * or later from the queue that Update drains. Both ways end in TriggerMessage. QueueMessage takes
 * a message only when its name already has an entry, so a listener has to attach before messages
 * of that kind are queued.
 */
#include "foundation/MessagingSystem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"

void MessagingSystem::Awake() {
    KeepFirstAcrossScenes(this);
}

bool MessagingSystem::AttachListener(std::string_view type, const MessageHandlerDelegate& handler) {
    if (type.empty()) {
        engine::Log::Error("MessagingSystem: AttachListener failed due to no message\ttype specified");
        return false;
    }
    std::vector<MessageHandlerDelegate>& list = listenerDic[std::string(type)];
    // A handler already listed is refused, so one detach is enough to remove it.
    if (std::find(list.begin(), list.end(), handler) != list.end()) return false;
    list.push_back(handler);
    return true;
}

bool MessagingSystem::DetachListener(std::string_view type, const MessageHandlerDelegate& handler) {
    if (type.empty()) {
        engine::Log::Error("MessagingSystem: DetachListener failed due to no\tmessage type specified");
        return false;
    }
    auto it = listenerDic.find(std::string(type));
    if (it == listenerDic.end()) return false;
    auto found = std::find(it->second.begin(), it->second.end(), handler);
    if (found == it->second.end()) return false;
    // The map entry stays even when this empties its list, so TriggerMessage still returns true
    // for that kind with nobody called.
    it->second.erase(found);
    return true;
}

bool MessagingSystem::QueueMessage(std::unique_ptr<BaseMessage> message) {
    if (!message || !listenerDic.contains(message->name)) return false;
    messageQueue.push_back(std::move(message));
    return true;
}

bool MessagingSystem::TriggerMessage(const BaseMessage& message) {
    auto it = listenerDic.find(message.name);
    if (it == listenerDic.end()) {
        engine::Log::Info("MessagingSystem:\tMessage\t\"" + message.name + "\"\thas\tno\tlisteners!");
        return false;
    }
    // Handlers may attach and detach while this runs: go through the list as it was, skipping
    // any handler detached meanwhile. Map entries stay put when others are added.
    const std::vector<MessageHandlerDelegate> handlers = it->second;
    const std::vector<MessageHandlerDelegate>& live = it->second;
    for (const MessageHandlerDelegate& handler : handlers) {
        if (std::find(live.begin(), live.end(), handler) == live.end()) continue;
        if (handler(message)) break;
    }
    return true;
}

void MessagingSystem::Update() {
    // The budget counts one frame delta per delivered message.
    float timer = 0;
    while (!messageQueue.empty()) {
        // Tested before each delivery, so at least one message goes out per frame. With a budget
        // of 0.16667 and a delta of 0.05, four are delivered: the timer then reads 0.20.
        if (maxQueueProcessingTime > 0 && timer > maxQueueProcessingTime) break;
        // Taken off the queue before its handlers run, so they can queue more messages, which this
        // same loop may still deliver.
        std::unique_ptr<BaseMessage> message = std::move(messageQueue.front());
        messageQueue.pop_front();
        if (!TriggerMessage(*message)) engine::Log::Error("Error when processing message: " + message->name);
        if (maxQueueProcessingTime > 0) timer += engine::Time::deltaTime;
    }
}
