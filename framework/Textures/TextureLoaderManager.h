// Avatars of a social network's users: from memory, from the data folder, or from the service that the section
// "Avatar" of the settings names. A caller whose picture cannot be had is not called back.
#pragma once

#include "framework/Singleton/SingletonMono.h"
#include "framework/Textures/TextureUtility.h"

#include <map>
#include <set>

namespace Zendrik
{
class TextureLoaderManager final : public SingletonMono<TextureLoaderManager>
{
public:
    using PictureCallback = std::function<void(PictureRef, const std::string&)>;

    void Initialize();

    // While a user's picture is on its way, a second request for it is dropped.
    void DownloadAvatar(const std::string& userID, PictureCallback actionSuccess);
    Task LoadAvatarBot(std::string userID, PictureCallback actionSuccess);
    void CheckAvatarAgain(const std::string& url, const PictureCallback& success) const;

private:
    PictureRef Cached(const std::string& url) const;
    void FetchAvatar(const std::string& userID, const std::string& url, PictureCallback actionSuccess);

    std::map<std::string, PictureRef> m_dictTextureReset; // by address; both are emptied by every scene
    std::set<std::string> m_requestRunning;
    bool m_isInit = false;
};
} // namespace Zendrik
