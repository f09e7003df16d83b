/*
 * Holds the two sound switches and announces them as events: a setter writes its field, raises the
 * matching on or off event and then calls Store, while AllConfigChange only repeats the current
 * state.
 */
#include "foundation/Config.h"

#include "foundation/ApplicationEvent.h"

void Config::SetSound(bool value) {
    // Written before the events, so a listener that reads Sound() sees the new value.
    isSoundOn = value;
    if (value) {
        ApplicationEvent::ConfigEvent::TurnOnSound.Invoke();
    } else {
        ApplicationEvent::ConfigEvent::TurnOffSound.Invoke();
    }
    Store();
}

void Config::SetMusic(bool value) {
    isMusicOn = value;
    if (value) {
        ApplicationEvent::ConfigEvent::TurnOnMusic.Invoke();
    } else {
        ApplicationEvent::ConfigEvent::TurnOffMusic.Invoke();
    }
    Store();
}

void Config::AllConfigChange() {
    if (isSoundOn) {
        ApplicationEvent::ConfigEvent::TurnOnSound.Invoke();
    } else {
        ApplicationEvent::ConfigEvent::TurnOffSound.Invoke();
    }
    if (isMusicOn) {
        ApplicationEvent::ConfigEvent::TurnOnMusic.Invoke();
    } else {
        ApplicationEvent::ConfigEvent::TurnOffMusic.Invoke();
    }
}

void Config::Store() {
    ApplicationEvent::ConfigEvent::Changed.Invoke();
}
