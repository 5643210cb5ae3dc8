/*
 * Looks for a user's avatar in memory, then as a PNG in the data folder, and last by a web request
 * whose answer is saved to that folder. Ids of bots branch off to a coroutine that reads from the
 * streaming folder instead. The picture map and the set of running requests are both keyed by
 * address, and each loaded scene empties both.
 */
#include "framework/Textures/TextureLoaderManager.h"

#include "engine/Core/Log.h"
#include "engine/Net/Http.h"
#include "engine/Net/Url.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/Settings.h"

namespace Zendrik
{
namespace
{
struct AvatarSettings
{
    std::string URL; // the user id follows it directly
};
BOOST_DESCRIBE_STRUCT(AvatarSettings, (), (URL))

std::string AvatarFile(const std::string& userID)
{
    return "/Avatar/" + userID + ".png";
}

PictureRef PictureOf(const HttpResponse& response)
{
    return response.IsSuccess() ? TextureUtility::DecodeTexture(response.Body) : nullptr;
}
} // namespace

void TextureLoaderManager::Initialize()
{
    // The exchange lets only the first call subscribe; DownloadAvatar comes through here every
    // time.
    if (std::exchange(m_isInit, true))
        return;
    Use<Scenes>().SceneLoaded.Add(*this, [this](const SceneDefinition&) {
        m_dictTextureReset.clear();
        m_requestRunning.clear();
    });
}

void TextureLoaderManager::DownloadAvatar(const std::string& userID, PictureCallback actionSuccess)
{
    Initialize();
    if (!IsPlainName(userID))
        return;
    if (userID.find("test_bot_") != userID.npos)
        return void(StartRoutine(LoadAvatarBot(userID, std::move(actionSuccess))));

    const std::string url =
        Use<Settings>().Section<AvatarSettings>("Avatar").URL + EscapeUrlPart(userID) + "/picture?type=large";
    PictureRef picture = Cached(url);
    if (!picture)
        picture = TextureUtility::LoadTexture(Use<FileSystem>().Folder() + AvatarFile(userID));

    if (picture)
        actionSuccess(m_dictTextureReset[url] = picture, userID);
    else if (m_requestRunning.insert(url).second)
        FetchAvatar(userID, url, std::move(actionSuccess));
}

void TextureLoaderManager::FetchAvatar(const std::string& userID, const std::string& url, PictureCallback actionSuccess)
{
    // The address leaves the running set before the answer is looked at, so after a failure the
    // avatar can be asked for again. emplace keeps a picture already stored under this address,
    // while the callback gets the new one. A failed save is only logged.
    const auto onAnswer = [this, userID, url, actionSuccess](const HttpResponse& response) {
        m_requestRunning.erase(url);
        const PictureRef picture = PictureOf(response);
        if (!picture)
            return;
        m_dictTextureReset.emplace(url, picture);
        actionSuccess(picture, userID);
        if (const auto saved = TextureUtility::SaveTexture(*picture, Use<FileSystem>().Folder() + AvatarFile(userID));
            !saved)
            Log::Error(saved.Error());
    };
    Use<Http>().Get(url, Guarded(*this, onAnswer));
}

Task TextureLoaderManager::LoadAvatarBot(std::string userID, PictureCallback actionSuccess)
{
    if (!IsPlainName(userID))
        co_return;
    const std::string url = FileUrl(Use<Resources>().StreamingFolder() + AvatarFile(userID));
    PictureRef picture = Cached(url);
    if (!picture)
    {
        // The answer is shared with the request's handler, which can then still write to it if
        // this coroutine has ended first.
        const auto answer = std::make_shared<std::optional<HttpResponse>>();
        Use<Http>().Get(url, [answer](HttpResponse response) { *answer = std::move(response); });
        while (!*answer)
            co_await NextFrame();
        picture = PictureOf(**answer);
    }
    if (picture)
        actionSuccess(m_dictTextureReset[url] = picture, userID);
}

// Calls back in either case: with the picture and its address, or with null and an empty string.
void TextureLoaderManager::CheckAvatarAgain(const std::string& url, const PictureCallback& success) const
{
    const PictureRef picture = Cached(url);
    success(picture, picture ? url : "");
}

PictureRef TextureLoaderManager::Cached(const std::string& url) const
{
    const auto found = m_dictTextureReset.find(url);
    return found != m_dictTextureReset.end() ? found->second : nullptr;
}
} // namespace Zendrik
