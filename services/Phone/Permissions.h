// The phone's run-time permissions, and the way to its settings pages. A service.
#pragma once

#include "engine/Core/Services.h"

#include <string>
#include <vector>

namespace Services
{
class PermissionResult
{
public:
    virtual ~PermissionResult() = default;

    virtual void OnPermissionGranted(const std::string& name, bool canRequest) = 0;
    virtual void OnPermissionDenied(const std::string& name, bool canRequest) = 0;
};

struct Intent
{
    std::string Action;
    std::string Category;
    std::string Data;
    bool IsNewTask = false;
};

// The game's own screen, from which the system's are opened.
class Activity
{
public:
    virtual ~Activity() = default;

    virtual void StartActivity(const Intent& intent) = 0;
};

class Permissions
{
public:
    virtual ~Permissions() = default;

    virtual bool IsPermissionGranted(const std::string& name) const = 0;

    // `result` hears of each name in a later frame.
    virtual void RequestPermissionAsync(const std::vector<std::string>& names,
                                        std::shared_ptr<PermissionResult> result) = 0;

    virtual Activity& CurrentActivity() = 0;
};
} // namespace Services
