/*
 * Fetches a JSON document, turns its top-level values into texts and serves them by key.
 * FetchAndActivate waits, then takes the document from the settings or downloads it; both ways
 * pass through ReadRemoteDocument and end in Activate, which swaps in the new values. Before the
 * first success GetValue gives empty values, and a failed fetch leaves the earlier ones active.
 */
#include "services/RemoteConfig/LocalRemoteConfig.h"

#include "engine/Net/Http.h"
#include "engine/Storage/Settings.h"
#include "engine/Tween/Tween.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Services
{
using namespace Engine;

namespace
{
using Json = nlohmann::json;

// Walks the document as the parser reads it, so that a real number's text is the one written, not one printed again.
// Only the values at the top level are looked at; what lies inside an object or a list is passed over with it.
class DocumentReader final : public nlohmann::json_sax<Json>
{
public:
    explicit DocumentReader(RemoteDocument& document) : m_document(document) {}

    const std::string& Error() const { return m_error; }

    bool null() override { return Other("null"); }
    bool boolean(bool value) override { return Take(value ? "true" : "false", "true or false"); }
    bool number_integer(number_integer_t value) override { return Take(fmt::format("{}", value), "a number"); }
    bool number_unsigned(number_unsigned_t value) override { return Take(fmt::format("{}", value), "a number"); }
    bool number_float(number_float_t /*value*/, const string_t& text) override { return Take(text, "a number"); }
    bool string(string_t& text) override { return Take(std::move(text), "a text"); }
    bool binary(binary_t& /*value*/) override { return Other("binary"); }

    // The argument is worked out before Enter raises the depth, so the root object is accepted at
    // 0 and an inner one is noted by Other at its parent's depth. For {"a": {"b": 1}} the depth
    // runs 1, 2, 1, 0: "a" is passed over and "b" is ignored at depth 2.
    bool start_object(std::size_t /*elements*/) override { return Enter(m_depth == 0 || Other("an object")); }
    // A list at the root makes Other refuse, and Enter hands that false on to stop the parser.
    bool start_array(std::size_t /*elements*/) override { return Enter(Other("a list")); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool key(string_t& key) override
    {
        // Deeper keys are ignored, so m_key goes on naming the top-level entry being read.
        if (m_depth == 1)
            m_key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override
    {
        m_error = error.what();
        return false;
    }

private:
    // A value at the top level is no document; one of a key is its text; one further in belongs to what is passed over.
    bool Take(std::string text, std::string_view kind)
    {
        if (m_depth == 0)
            return Refuse(kind);
        // For a repeated key the last value wins: {"a": 1, "a": 2} gives "2".
        if (m_depth == 1)
            m_document.Texts.insert_or_assign(m_key, std::move(text));
        return true;
    }

    bool Other(std::string_view kind)
    {
        if (m_depth == 0)
            return Refuse(kind);
        if (m_depth == 1)
        {
            // A repeated key follows the same rule here: in {"a": 1, "a": null} the earlier text
            // is removed, and "a" counts as absent.
            m_document.Texts.erase(m_key);
            m_document.PassedOver.insert(m_key);
        }
        return true;
    }

    bool Enter(bool isRead)
    {
        ++m_depth;
        return isRead;
    }

    bool Leave()
    {
        --m_depth;
        return true;
    }

    // Returning false ends the parse without a call to parse_error, so this message is the one
    // that ReadRemoteDocument reports.
    bool Refuse(std::string_view kind)
    {
        m_error = fmt::format("expected an object, found {}", kind);
        return false;
    }

    RemoteDocument& m_document;
    int m_depth = 0; // 1 among the keys of the document
    std::string m_key;
    std::string m_error;
};
} // namespace

Result<RemoteDocument> ReadRemoteDocument(std::string_view json)
{
    RemoteDocument document;
    DocumentReader reader(document);
    if (!Json::sax_parse(json, &reader))
        return Failure{reader.Error()};
    return document;
}

void LocalRemoteConfig::FetchAndActivate(std::function<void(const Result<>&)> done)
{
    const auto answer = [this, done] {
        // Asked first, so a fetch set to fail does so whether or not an address is given.
        if (m_settings.FailsFetch)
            done(Failure{"the fetch is set to fail"});
        else if (m_settings.RemoteConfigURL.empty())
            done(Activate(Use<Settings>().Section("RemoteConfig", ReadRemoteDocument)));
        else
            Download(done);
    };
    DelayedCall(*this, m_settings.AnswerSeconds, answer).UseRealTime();
}

void LocalRemoteConfig::Download(std::function<void(const Result<>&)> done)
{
    const auto onResponse = [this, done](const HttpResponse& response) {
        if (response.IsSuccess())
            done(Activate(ReadRemoteDocument(response.Body)));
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

Result<> LocalRemoteConfig::Activate(Result<RemoteDocument> document)
{
    if (!document)
        return Failure{document.Error()};
    if (!document->PassedOver.empty())
        fmt::print(stderr, "The remote configuration passes over {}: neither a text, a number nor true or false\n",
                   fmt::join(document->PassedOver, ", "));
    // Replaces the whole map: a key missing from the new document is gone, not carried over from
    // the last one.
    m_active = std::move(document->Texts);
    return {};
}
} // namespace Services
