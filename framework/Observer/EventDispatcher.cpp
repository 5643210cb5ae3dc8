/*
 * Keeps the callbacks of each event and calls them when it is posted. Events named by ZKEventID
 * and by string live in two separate tables, so a post to one never reaches listeners in the
 * other. The public methods only pick the table, and the shared helpers do the work. Callbacks
 * that are no longer alive are skipped by a post and removed when the next listener registers for
 * the same event.
 */
#include "framework/Observer/EventDispatcher.h"

using Zendrik::ZKEventID;

namespace
{
void Append(std::vector<EventCallback>& callbacks, EventCallback callback)
{
    std::erase_if(callbacks, [](const EventCallback& each) { return !each.IsAlive(); });
    callbacks.push_back(std::move(callback));
}

void Post(auto& table, auto eventID, const std::any& param)
{
    const auto entry = table.find(eventID);
    if (entry == table.end())
        return;
    // A list emptied by removals loses its table entry at the next post.
    if (entry->second.empty())
        return void(table.erase(entry));
    // Runs over a copy, since a callback may register or remove listeners and so invalidate the
    // iterators of the real list. A listener added meanwhile is first called at the next post.
    // IsAlive is asked just before each call because an earlier callback may have ended a later
    // one.
    for (const auto callbacks = entry->second; const EventCallback& callback : callbacks)
        if (callback.IsAlive())
            callback(param);
}

void RemoveLast(auto& table, auto eventID, const EventCallback& callback)
{
    const auto entry = table.find(eventID);
    if (entry == table.end())
        return;
    auto& callbacks = entry->second;
    // Searches from the back, so of equal callbacks the newest goes: from A, B, A the third. The
    // base() of a reverse iterator points one past its element, and std::next makes up for that.
    if (const auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback); last != callbacks.rend())
        callbacks.erase(std::next(last).base());
}
} // namespace

void EventDispatcher::RegisterListener(ZKEventID eventID, EventCallback callback)
{
    Append(m_listenersZK[eventID], std::move(callback));
}

void EventDispatcher::RegisterListener(std::string_view eventID, EventCallback callback)
{
    Append(m_listenerString[std::string(eventID)], std::move(callback));
}

void EventDispatcher::PostEvent(ZKEventID eventID, const std::any& param)
{
    Post(m_listenersZK, eventID, param);
}

void EventDispatcher::PostEvent(std::string_view eventID, const std::any& param)
{
    Post(m_listenerString, eventID, param);
}

void EventDispatcher::RemoveListener(ZKEventID eventID, const EventCallback& callback)
{
    RemoveLast(m_listenersZK, eventID, callback);
}

void EventDispatcher::RemoveListener(std::string_view eventID, const EventCallback& callback)
{
    RemoveLast(m_listenerString, eventID, callback);
}

void EventDispatcher::ClearAllListener()
{
    m_listenersZK.clear();
    m_listenerString.clear();
}
