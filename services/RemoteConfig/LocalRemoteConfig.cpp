#include "services/RemoteConfig/LocalRemoteConfig.h"

#include "engine/Net/Http.h"
#include "engine/Storage/Settings.h"
#include "engine/Tween/Tween.h"

namespace Services
{
using namespace Engine;

void LocalRemoteConfig::FetchAndActivate(std::function<void(const Result<>&)> done)
{
    const auto answer = [this, done] {
        if (m_settings.FailsFetch)
            done(Failure{"the fetch is set to fail"});
        else if (m_settings.RemoteConfigURL.empty())
            done(Activate(Use<Settings>().Section<Document>("RemoteConfig")));
        else
            Download(done);
    };
    DelayedCall(*this, m_settings.AnswerSeconds, answer).UseRealTime();
}

void LocalRemoteConfig::Download(std::function<void(const Result<>&)> done)
{
    const auto onResponse = [this, done](const HttpResponse& response) {
        if (response.IsSuccess())
            done(Activate(FromJson<Document>(response.Body)));
        else
            done(Failure{"the document could not be fetched: " + response.Error});
    };
    Use<Http>().Get(m_settings.RemoteConfigURL, Guarded(*this, onResponse));
}

RemoteValue LocalRemoteConfig::GetValue(std::string_view key) const
{
    const auto value = m_active.find(key);
    return value == m_active.end() ? RemoteValue() : RemoteValue(value->second);
}

Result<> LocalRemoteConfig::Activate(Result<Document> document)
{
    if (!document)
        return Failure{document.Error()};
    m_active = *std::move(document);
    return {};
}
} // namespace Services
