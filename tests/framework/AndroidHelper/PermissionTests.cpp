/*
 * Requests permissions with one shared callback, runs a frame so that the answers arrive, and
 * compares what was told in order; afterwards it opens the app's settings and checks which package
 * the started activity names.
 */
#include "framework/AndroidHelper/AndroidPermissionsManager.h"
#include "services/Phone/LocalPermissions.h"
#include "tests/Support/ManagersTest.h"

using namespace Zendrik;
using PermissionTest = ManagersTest;

TEST_F(PermissionTest, EachAnswerReachesItsListenerAndARefusalLeadsToTheSettings)
{
    using enum AndroidPermission;
    Install(R"({"Permissions": {"Refused": ["android.permission.CAMERA"]}})");
    std::vector<std::string> told;
    const auto callback = std::make_shared<AndroidPermissionCallback>(
        [&](const std::string& name, bool) { told.push_back(name); },
        [&](const std::string&, bool canRequest) { told.push_back(canRequest ? "not now" : "never"); });

    // CAMERA is asked for twice because the two refusals differ: the first comes with canRequest
    // true, the second with false. READ_SMS is not on the refused list and is granted.
    for (const AndroidPermission permission : {READ_SMS, CAMERA, CAMERA})
        AndroidPermissionsManager::RequestPermission(permission, callback);
    RunSeconds(FRAME);
    EXPECT_THAT(told, testing::ElementsAre("android.permission.READ_SMS", "not now", "never"));
    EXPECT_TRUE(AndroidPermissionsManager::IsPermissionGranted(READ_SMS));
    EXPECT_FALSE(AndroidPermissionsManager::IsPermissionGranted(CAMERA));

    AndroidPermissionsManager::OpenAppSettingPermission();
    const auto& phone = static_cast<Services::LocalPermissions&>(Use<Services::Permissions>());
    EXPECT_EQ(phone.StartedActivities.at(0).Data, "package:com.zendrik.tunefurs");
}
