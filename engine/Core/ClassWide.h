// Class-wide values that go back to their start when the Application is destroyed, so a process can launch twice:
//
//     static inline int& Coin = ClassWide(0);
//     static inline auto& Instance = ClassWide<Handle<Door>>();
#pragma once

namespace Engine
{
class ClassWideValue
{
public:
    static void ResetAll();

protected:
    ClassWideValue();
    virtual ~ClassWideValue() = default;

private:
    virtual void Reset() = 0;

    ClassWideValue* m_next;
};

template <class T, class Make>
T& MakeClassWide(Make make)
{
    struct Cell final : ClassWideValue
    {
        explicit Cell(Make make) : Initial(make), Value(make()) {}
        void Reset() override { Value = Initial(); }

        Make Initial;
        T Value;
    };
    return (new Cell(make))->Value; // owned by the list of all cells, for as long as the process lives
}

template <class T>
T& ClassWide()
{
    return MakeClassWide<T>([] { return T{}; });
}

template <class T>
T& ClassWide(T initial)
{
    return MakeClassWide<T>([initial] { return initial; });
}
} // namespace Engine
