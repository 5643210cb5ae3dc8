// The built-in resources, by their path under assets/. A service; its reads may be made from any thread.
#pragma once

#include "engine/Core/Services.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Paths.h"

namespace Engine
{
class Resources
{
public:
    // `folder` holds assets/, storage/ and pictures/.
    explicit Resources(std::string folder = ExecutableFolder()) : m_folder(std::move(folder)) {}

    // `file` has its extension: "Music/CanCan.ogg".
    bool Exists(std::string_view file) const;
    Result<std::string> ReadBytes(std::string_view file) const;

    // "TF_GameConfig" is assets/TF_GameConfig.json.
    Result<std::string> ReadText(std::string_view path) const;

    // The PNG that was drawn from the SVG of that path: "UI/Icons/Coin".
    Result<std::string> ReadPicture(std::string_view path) const;

    // The names, without their extension and in alphabetical order, of the files or pictures in a folder.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    std::vector<std::string> ListPictures(std::string_view folder) const { return List(folder, ".svg"); }

    // The whole path of what a storage server would serve.
    std::string StorageFolder() const { return m_folder + "/storage"; }

    // The whole path of the built-in files that are fetched by address rather than loaded.
    std::string StreamingFolder() const { return m_folder + "/assets/Streaming"; }

private:
    std::string m_folder;
};

template <class T>
Result<T> LoadRecord(std::string_view path)
{
    T record{};
    const Result<std::string> text = Use<Resources>().ReadText(path);
    if (const Result<> read = text ? ReadJson(*text, FieldOf(record)) : Failure{text.Error()}; !read)
        return Failure{std::string(path) + ": " + read.Error()};
    return record;
}

// For a resource without which the game is broken: says what is wrong with it and stops.
void RequireResource(std::string_view path, const Field& target);

template <class T>
T RequireRecord(std::string_view path)
{
    T record{};
    RequireResource(path, FieldOf(record));
    return record;
}

// The one record of its type, read on first use and kept for the launch.
template <class T>
T& KeptRecord(std::string_view path)
{
    T* kept = TryUse<T>();
    return kept ? *kept : Provide<T>(RequireRecord<T>(path));
}
} // namespace Engine
