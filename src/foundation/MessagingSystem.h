#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "foundation/BaseMessage.h"
#include "foundation/MessageHandlerDelegate.h"
#include "foundation/SceneSingleton.h"

// The application-wide message bus. Handlers attach per message kind and are called in
// attachment order until one reports the message handled. Messages are delivered at once
// (TriggerMessage) or queued and delivered by the bus's per-frame step under a time budget.
// Lives across scene loads.
class MessagingSystem : public engine::ComponentT<MessagingSystem>, public SceneSingleton<MessagingSystem> {
public:
    CK_CLASS_NAME(MessagingSystem);
    using MessageHandlerDelegate = ::MessageHandlerDelegate;

    MessagingSystem() = default;
    // A copy carries the configuration, never listeners or queued messages.
    MessagingSystem(const MessagingSystem& other)
        : ComponentT(other), maxQueueProcessingTime(other.maxQueueProcessingTime) {}

    void Awake() override;
    // Delivers queued messages, oldest first, until the budget is spent.
    void Update() override;

    // `type` is the kind's class name; an empty one counts as missing.
    bool AttachListener(std::string_view type, const MessageHandlerDelegate& handler);
    bool DetachListener(std::string_view type, const MessageHandlerDelegate& handler);
    template <typename Message>
    bool AttachListener(const MessageHandlerDelegate& handler) {
        return AttachListener(Message::StaticClassName(), handler);
    }
    template <typename Message>
    bool DetachListener(const MessageHandlerDelegate& handler) {
        return DetachListener(Message::StaticClassName(), handler);
    }

    // The bus owns a queued message until it is delivered; false (and dropped) when its kind has
    // never had a listener.
    bool QueueMessage(std::unique_ptr<BaseMessage> message);
    bool TriggerMessage(const BaseMessage& message);

    // Seconds of frame time per step; 0 or less delivers the whole queue each frame.
    void SetMaxQueueProcessingTime(float seconds) { maxQueueProcessingTime = seconds; }
    size_t QueuedCount() const { return messageQueue.size(); }

private:
    float maxQueueProcessingTime = 0.16667f;
    // Keys stay once made, even when their list empties.
    std::unordered_map<std::string, std::vector<MessageHandlerDelegate>> listenerDic;
    std::deque<std::unique_ptr<BaseMessage>> messageQueue;
};
