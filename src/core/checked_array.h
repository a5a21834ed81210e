#pragma once
// 1-based arrays with bounds checks, so the game's rules read as written:
// g.s.Player_status(3), g.s.Map_tile(row, column). An index out of range is a
// programming error; it stops the program loudly instead of touching memory.
#include <array>
#include <cstdio>
#include <cstdlib>

namespace detail {
[[noreturn]] inline void index_fault(int index, int size)
{
    std::fprintf(stderr, "index %d outside 1..%d\n", index, size);
    std::abort();
}
}

template <class T, int N>
struct Array1 {
    std::array<T, N> a{};
    static constexpr int size = N;

    T& operator()(int i)
    {
        if (i < 1 || i > N) detail::index_fault(i, N);
        return a[i - 1];
    }
    const T& operator()(int i) const
    {
        if (i < 1 || i > N) detail::index_fault(i, N);
        return a[i - 1];
    }
    bool operator==(const Array1&) const = default;
};

template <class T, int R, int C>
struct Array2 {
    std::array<T, R * C> a{};
    static constexpr int rows = R;
    static constexpr int columns = C;

    T& operator()(int r, int c)
    {
        if (r < 1 || r > R) detail::index_fault(r, R);
        if (c < 1 || c > C) detail::index_fault(c, C);
        return a[(r - 1) * C + (c - 1)];
    }
    const T& operator()(int r, int c) const
    {
        if (r < 1 || r > R) detail::index_fault(r, R);
        if (c < 1 || c > C) detail::index_fault(c, C);
        return a[(r - 1) * C + (c - 1)];
    }
    void fill(const T& v) { a.fill(v); }
    bool operator==(const Array2&) const = default;
};

// A control array indexed First..Last, as the windows number their controls
// (Text_status(0..10)).
template <class T, int First, int Last>
struct ArrayFrom {
    std::array<T, Last - First + 1> a{};

    T& operator()(int i)
    {
        if (i < First || i > Last) detail::index_fault(i, Last);
        return a[i - First];
    }
    const T& operator()(int i) const
    {
        if (i < First || i > Last) detail::index_fault(i, Last);
        return a[i - First];
    }
};
