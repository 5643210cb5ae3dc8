// A list used as a stack at its head.
#pragma once

#include "engine/Core/Assert.h"

#include <vector>

namespace ListExtension
{
template <class T>
void Push(std::vector<T>& list, std::type_identity_t<T> item)
{
    list.insert(list.begin(), std::move(item));
}

template <class T>
T Pop(std::vector<T>& list, std::size_t index = 0)
{
    ENGINE_ASSERT(index < list.size());
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}
} // namespace ListExtension
