/*
 * Decides after the remote configuration has loaded whether to ask for an update. Init, run at
 * load, listens for the loading event; the event creates a lasting object, whose awakening starts
 * the check. The check compares versions and, if need be, shows the popup one frame later.
 */
#include "framework/ForceUpdate/ZKCoreForceUpdate.h"

#include "engine/Core/Device.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Template.h"
#include "engine/Storage/Fields.h"
#include "framework/ForceUpdate/UIPopUpForceUpdate.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
namespace
{
const RunAtLoad LISTEN(ZKCoreForceUpdate::Init);

std::vector<std::optional<int>> PartsOf(std::string_view version)
{
    std::vector<std::optional<int>> parts;
    // The bound is inclusive, so a text that ends in a dot yields a last, empty part, and an empty
    // text yields one part. A part that cannot be read stays in its place as nullopt: "1.x.3"
    // gives 1, nothing, 3.
    for (std::size_t start = 0, end; start <= version.size(); start = end + 1)
    {
        end = std::min(version.find('.', start), version.size());
        int number = 0;
        const Result<> read = SetFromText(FieldOf(number), version.substr(start, end - start));
        parts.push_back(read ? std::optional(number) : std::nullopt);
    }
    return parts;
}

void ShowPopUp(bool isForceUpdate, std::string urlNewGame)
{
    // The game's own popup wins over the plain one. If neither is registered, nothing is shown.
    const Template* popUp = Template::Find(ZKCoreForceUpdate::GAME_POPUP_PATH);
    if (!popUp)
        popUp = Template::Find(ZKCoreForceUpdate::TEMPLATE_POPUP_PATH);
    if (popUp)
        popUp->Instantiate(Use<Scenes>().Root()).Get<UIPopUpForceUpdate>().Setup(isForceUpdate, std::move(urlNewGame));
}
} // namespace

void ZKCoreForceUpdate::Init()
{
    EventDispatcher::Instance().RegisterListener(ZKEventID::FirebaseLoadRemoteCompleted, OnInitCompleted);
}

void ZKCoreForceUpdate::OnInitCompleted()
{
    GameObject& checker = Use<Scenes>().Root().AddChild("ZK_CoreForceUpdate");
    checker.KeepAcrossScenes();
    checker.Add<ZKCoreForceUpdate>();
}

int ZKCoreForceUpdate::CompareVersion(std::string_view v1, std::string_view v2)
{
    const auto first = PartsOf(v1);
    const auto second = PartsOf(v2);
    // Parts are compared as numbers from the left: "1.10" against "1.9" gives 1, since 10 is above
    // 9. "1.2" against "1.2.5" gives 0, as the third part has no partner.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i)
    {
        if (!first[i] || !second[i])
            return -1;
        if (first[i] != second[i])
            return first[i] > second[i] ? 1 : -1;
    }
    return 0;
}

Task ZKCoreForceUpdate::IECheckUpdate()
{
    const RemoteConfigDataModel& remote = GameManager::Instance().RemoteConfigData();
    const std::string& version = Use<Device>().ApplicationVersion;
    // Copied, because it is used again after the wait, when the remote record may have been
    // replaced.
    const std::string urlNewGame = remote.WUpdateNewGame;
    // With a minimum of 1.5 and a target of 2.0, version 1.4 is forced, 1.7 is asked but may
    // decline, and 2.0 is left alone.
    const bool isForced = !urlNewGame.empty() || CompareVersion(remote.WUpdateMinVersion, version) > 0;
    if (!isForced && CompareVersion(remote.WUpdateTargetVersion, version) <= 0)
        co_return;

    co_await NextFrame();
    ShowPopUp(isForced, urlNewGame);
}

Task ZKCoreForceUpdate::IECreateForceUpdatePopup()
{
    co_await NextFrame();
    // Forced without comparing versions. The empty address makes the button use the configured
    // page or the store.
    ShowPopUp(true, "");
}
} // namespace Zendrik
