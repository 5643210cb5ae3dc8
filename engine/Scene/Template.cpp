/*
 * Keeps build functions in a registry by path, from a template's construction to its destruction,
 * and runs them through BuildChild to make copies.
 */
#include "engine/Scene/Template.h"

#include "engine/Scene/GameObject.h"

#include <map>

namespace Engine
{
namespace
{
// Made on first use, since templates register themselves during static initialisation.
auto& Registry()
{
    // The keys are views into each template's own path, so an entry must not outlive its template.
    static std::multimap<std::string_view, const Template*> registry;
    return registry;
}
} // namespace

Template::Template(std::string path, std::function<void(GameObject&)> build)
    : m_path(std::move(path)), m_build(std::move(build))
{
    Registry().emplace(m_path, this);
}

Template::~Template()
{
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

const Template* Template::Find(std::string_view path)
{
    const auto entry = Registry().find(path);
    return entry == Registry().end() ? nullptr : entry->second;
}

const Template& Template::Get(std::string_view path)
{
    const Template* found = Find(path);
    if (!found)
        AssertionFailed(("there is a template at " + std::string(path)).c_str(), __FILE__, __LINE__);
    return *found;
}

std::string_view Template::Name() const
{
    // In Prefabs/UI_PopUp_Pause the slash is at 7, so the name starts at 8; with no slash, npos +
    // 1 is 0 and the whole path is the name.
    return std::string_view(m_path).substr(m_path.rfind('/') + 1);
}

GameObject& Template::Instantiate(GameObject& parent) const
{
    return parent.BuildChild(std::string(Name()), m_build);
}
} // namespace Engine
