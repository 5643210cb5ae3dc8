/*
 * Checks in which order the event bus calls its listeners and what happens when the list changes
 * during a post. Each listener adds its letter or the posted number to one shared string, so the
 * string shows who was called, how often and in what order.
 */
#include "framework/Observer/EventDispatcher.h"
#include "tests/Support/EngineTest.h"

using namespace Zendrik;

namespace
{
struct Listener final : Component
{
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}

    void Hear()
    {
        Heard += Name;
        // The action is taken out before it runs, so it happens once, during the first post only.
        if (Then)
            std::exchange(Then, nullptr)();
    }
    void HearNumber(int number) { Heard += std::to_string(number); }

    std::string& Heard;
    char Name;
    Action Then;
};

struct EventBusTest : EngineTest
{
    std::string Post()
    {
        PostEvent(*this, "ping", 7);
        return std::exchange(heard, {});
    }

    // Declared before the listeners because they keep a reference to it.
    std::string heard;
    Listener& a = NewObject().Add<Listener>(heard, 'a');
    Listener& b = NewObject().Add<Listener>(heard, 'b');
};
} // namespace

TEST_F(EventBusTest, RemovalTakesTheLastRegistrationOfThatObjectsOperation)
{
    EXPECT_EQ(Post(), "");
    // Registering twice means being called twice. Removal then takes the later of a's two entries,
    // turning "aba7" into "ab7", and removing an operation that b never registered changes
    // nothing.
    for (Listener* listener : {&a, &b, &a})
        RegisterListener(*listener, "ping", &Listener::Hear);
    RegisterListener(a, "ping", &Listener::HearNumber);
    EXPECT_EQ(Post(), "aba7");
    RemoveListener(a, "ping", &Listener::Hear);
    RemoveListener(b, "ping", &Listener::HearNumber);
    EXPECT_EQ(Post(), "ab7");
}

TEST_F(EventBusTest, APostCallsTheListAsItStoodButNobodyWhoIsGone)
{
    RegisterListener(a, "ping", &Listener::Hear);
    RegisterListener(b, "ping", &Listener::Hear);
    // While a is being called, b swaps one operation for another. The running post still uses the
    // old list and gives "ab"; the swap shows in the next one, "a7".
    a.Then = [&] {
        RemoveListener(b, "ping", &Listener::Hear);
        RegisterListener(b, "ping", &Listener::HearNumber);
    };
    EXPECT_EQ(Post(), "ab");
    EXPECT_EQ(Post(), "a7");
    // The old list still names b, but its object is destroyed by then and must be skipped.
    a.Then = [&] { b.Object().DestroyImmediately(); };
    EXPECT_EQ(Post(), "a");
}
