// A recipe for an object tree, registered under its resource path beside the component that it serves:
//
//     const Template PAUSE_POPUP("Prefabs/UI_PopUp_Pause", BuildPausePopUp);
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
class GameObject;

class Template
{
public:
    // It can be found by its path for as long as it lives.
    Template(std::string path, std::function<void(GameObject&)> build);
    Template(const Template&) = delete;
    ~Template();

    // Null when nothing is registered there.
    static const Template* Find(std::string_view path);
    static const Template& Get(std::string_view path);

    const std::string& Path() const { return m_path; }

    // The last piece of the path, and the name of every copy.
    std::string_view Name() const;

    GameObject& Instantiate(GameObject& parent) const;

private:
    std::string m_path;
    std::function<void(GameObject&)> m_build;
};
} // namespace Engine
