// Grants whatever is asked for, but for the names in the setting Permissions.Refused. Like a phone, it lets a refused
// permission be asked for once more.
#pragma once

#include "services/Phone/Permissions.h"

#include <set>

namespace Services
{
class LocalPermissions final : public Permissions, private Activity
{
public:
    bool IsPermissionGranted(const std::string& name) const override { return m_granted.contains(name); }
    void RequestPermissionAsync(const std::vector<std::string>& names,
                                std::shared_ptr<PermissionResult> result) override;

    Activity& CurrentActivity() override { return *this; }

    // A desktop has no such pages.
    void StartActivity(const Intent& intent) override { StartedActivities.push_back(intent); }

    std::vector<Intent> StartedActivities;

private:
    void Answer(const std::string& name, PermissionResult* result);

    std::set<std::string> m_granted;
    std::set<std::string> m_refusedBefore;
};
} // namespace Services
