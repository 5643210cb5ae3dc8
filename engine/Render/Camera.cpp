/*
 * Enters each enabled camera at the end of the renderer's list, removes it when disabled, and
 * builds its view afresh on every call.
 */
#include "engine/Render/Camera.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"

namespace Engine
{
View Camera::CurrentView() const
{
    return {Object().World(), *this, Use<Screen>().Size(), Distance};
}

void Camera::OnEnable()
{
    Use<Renderer>().m_cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Use<Renderer>().m_cameras, this);
}
} // namespace Engine
