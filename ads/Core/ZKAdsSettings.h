// The SDK key and the id of every ad unit, from assets/ZKAdsSettings.json.
// The interstitial and the rewarded unit are required; an empty id switches any other off.
#pragma once

#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Zendrik
{
// Holds the unit ids of several networks and platforms side by side. The accessors at the end
// choose which field serves each purpose, so code that uses them need not know the field names.
struct ZKAdsSettings
{
    static constexpr std::string_view MobileAdsSettingsDir = "Assets/Zendrik";
    static constexpr std::string_view MobileAdsSettingsResDir = "Assets/Zendrik/Resources";
    static constexpr std::string_view MobileAdsSettingsFile = "Assets/Zendrik/Resources/ZKAdsSettings.asset";
    // The name under which Instance looks up the record.
    static constexpr std::string_view MobileAdsName = "ZKAdsSettings";

    static constexpr std::string_view TestAppID = "sample-app";
    static constexpr std::string_view TestInterstitialID = "sample-app/interstitial";
    static constexpr std::string_view TestRewardedID = "sample-app/rewarded";
    static constexpr std::string_view TestBannerID = "sample-app/banner";
    static constexpr std::string_view TestAppOpenID = "sample-app/app-open";

    // Null when the asset is missing.
    static ZKAdsSettings* Instance();

    // The list is read on the first call, and the reference stays valid until the program ends.
    static const std::vector<std::string>& AdsNetworkID();

    bool IsTestID = true;
    std::string PublisherID;
    std::string ApplovinSDKKey;

    std::string AndroidAppID, AndroidInterstitialID, AndroidRewardedID, AndroidBannerID;
    std::string AndroidAppOpenID; // used when MAX_AppOpenID is empty
    std::string AM_AndroidBannerCollapsibleID;
    std::string IOSAppID, IOSInterstitialID, IOSRewardedID, IOSBannerID, IOSAppOpenID, AM_IOSBannerCollapsibleID;
    std::string IronsourceAppID, IronsourceAdmobAppID;

    std::string MAX_AdInterstitialID, MAX_AdRewardedID, MAX_AdBannerID, MAX_AdInterstitialBackupID;
    std::string MAX_AppOpenID, MAX_MRECsID;
    std::string MAX_IOSInterstitialID, MAX_IOSRewardedID, MAX_IOSBannerID, MAX_IOSInterstitialBackupID;
    std::string MAX_IOSAppOpenID, MAX_IOSMRECsID;

    std::vector<std::string> TestDeviceIDs;

    // Each accessor returns a reference into this record, so it must not outlive the record. None
    // of them picks an IOS field.
    const std::string& AppID() const { return IronsourceAppID; }
    const std::string& InterstitialID() const { return MAX_AdInterstitialID; }
    const std::string& InterstitialBackupID() const { return MAX_AdInterstitialBackupID; }
    const std::string& RewardedID() const { return MAX_AdRewardedID; }
    const std::string& BannerID() const { return MAX_AdBannerID; }
    // This is the direct network's id, not MAX_AppOpenID; code that wants the mediated unit has to
    // read that field itself.
    const std::string& AppOpenID() const { return AndroidAppOpenID; }
    const std::string& MRECsID() const { return MAX_MRECsID; }
    const std::string& BannerCollapsibleID() const { return AM_AndroidBannerCollapsibleID; }
    // BannerID above gives the mediated banner, while the direct one comes from AndroidBannerID.
    // The two are separate units, so filling in one id leaves the other unset.
    const std::string& AdmobBannerID() const { return AndroidBannerID; }
};
// Boost.Describe knows just the members listed here. A new field left out of the list still
// compiles, but code that walks the description passes it by and it keeps its default. The empty
// parentheses say that there are no base classes. A renamed field must be renamed here too, and
// its described name changes with it.
BOOST_DESCRIBE_STRUCT(ZKAdsSettings, (),
                      (IsTestID, PublisherID, ApplovinSDKKey, AndroidAppID, AndroidInterstitialID, AndroidRewardedID,
                       AndroidBannerID, AndroidAppOpenID, AM_AndroidBannerCollapsibleID, IOSAppID, IOSInterstitialID,
                       IOSRewardedID, IOSBannerID, IOSAppOpenID, AM_IOSBannerCollapsibleID, IronsourceAppID,
                       IronsourceAdmobAppID, MAX_AdInterstitialID, MAX_AdRewardedID, MAX_AdBannerID,
                       MAX_AdInterstitialBackupID, MAX_AppOpenID, MAX_MRECsID, MAX_IOSInterstitialID, MAX_IOSRewardedID,
                       MAX_IOSBannerID, MAX_IOSInterstitialBackupID, MAX_IOSAppOpenID, MAX_IOSMRECsID, TestDeviceIDs))
} // namespace Zendrik
