#pragma once
// Reminder texts for local notifications. Nothing schedules them on this platform.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace VornQel {

class DravikLocalNotification : public engine::Component {
    ENGINE_COMPONENT(DravikLocalNotification)
public:
    std::vector<std::string> listNotificationMessages = {
        "We are ready! Let's go to fight!",
        "Zombies are here for 3days. Let's grab weapons to kill them!",
        "World needs you. Killing all zombies!",
    };
};

// The iOS reminders: no behaviour.
class IOSLocalNotification {};

}  // namespace VornQel
