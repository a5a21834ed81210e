// The check symbols: the last three kanji of a password, set so that three
// weighted sums of all thirteen come out as that password's own.
#include "trade/trade_codes.h"

#include <array>
#include <cstdint>

namespace {
using i64 = std::int64_t;

// The check sums: sum j (0, 1, 2) weighs the number at position k (1..13) by
// k^j, mod 97. Any three positions' weight columns are independent (a
// Vandermonde matrix), so changing one to three kanji always changes a sum.
// A password's sums are 0, 0 and its own number (1 or 2): the difference
// (0, 0, 1) is no mix of two columns, so two changed kanji never turn one
// password into the other.
constexpr int mod(i64 a) { return static_cast<int>((a % kKanjiValues + kKanjiValues) % kKanjiValues); }

constexpr std::array<std::array<int, kPasswordLength + 1>, kCheckSymbols> kWeights = [] {
    std::array<std::array<int, kPasswordLength + 1>, kCheckSymbols> w{};
    for (int k = 1; k <= kPasswordLength; ++k) {
        w[0][k] = 1;
        for (int j = 1; j < kCheckSymbols; ++j) w[j][k] = mod(i64(w[j - 1][k]) * k);
    }
    return w;
}();

int wanted_sum(int j, Password which) { return j == kCheckSymbols - 1 ? static_cast<int>(which) : 0; }

// Sum j over positions first..last.
int check_sum(const TradeBlock& b, int j, int first, int last)
{
    i64 sum = 0;
    for (int k = first; k <= last; ++k) sum += kWeights[j][k] * b(k);
    return mod(sum);
}

constexpr int inverse(int a)
{
    int r = 1;  // a^95 = a^-1 mod 97
    for (int e = 0; e < kKanjiValues - 2; ++e) r = mod(i64(r) * a);
    return r;
}

// How each check position is solved from what the sums lack: for check position
// m, the Lagrange polynomial that is 1 at m and 0 at the other check positions
// gives, by its coefficients, the mix of the lacks. The positions are fixed, so
// the mixes are worked out once, when the program is built.
constexpr std::array<std::array<int, kCheckSymbols>, kCheckSymbols> kSolve = [] {
    std::array<std::array<int, kCheckSymbols>, kCheckSymbols> s{};
    for (int m = kDataSymbols + 1; m <= kPasswordLength; ++m) {
        std::array<int, kCheckSymbols> poly{1};  // product of (X - n) over the other check positions n
        int at_m = 1;
        for (int n = kDataSymbols + 1; n <= kPasswordLength; ++n) {
            if (n == m) continue;
            for (int j = kCheckSymbols - 1; j > 0; --j) poly[j] = mod(poly[j - 1] - i64(n) * poly[j]);
            poly[0] = mod(-i64(n) * poly[0]);
            at_m = mod(i64(at_m) * (m - n));
        }
        for (int j = 0; j < kCheckSymbols; ++j) s[m - kDataSymbols - 1][j] = mod(i64(poly[j]) * inverse(at_m));
    }
    return s;
}();
}

// Solves the last three positions so that every sum is the wanted one.
void Trade_put_checks(TradeBlock& b, Password which)
{
    std::array<int, kCheckSymbols> lack{};
    for (int j = 0; j < kCheckSymbols; ++j) lack[j] = mod(wanted_sum(j, which) - check_sum(b, j, 1, kDataSymbols));
    for (int c = 0; c < kCheckSymbols; ++c) {
        i64 value = 0;
        for (int j = 0; j < kCheckSymbols; ++j) value += i64(kSolve[c][j]) * lack[j];
        b(kDataSymbols + 1 + c) = static_cast<u8>(mod(value));
    }
}

bool Trade_checks_hold(const TradeBlock& block, Password which)
{
    for (int j = 0; j < kCheckSymbols; ++j)
        if (check_sum(block, j, 1, kPasswordLength) != wanted_sum(j, which)) return false;
    return true;
}
