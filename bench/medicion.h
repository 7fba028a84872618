// What the cases that time both sides themselves share.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// The time `trabajo` takes, in seconds.
template <class Trabajo>
double segundos(Trabajo trabajo)
{
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

/// Runs `a` and `b` once each, in milliseconds, `a` first every other time:
/// a machine that speeds up or slows down during a run weighs on both alike.
template <class A, class B>
void por_turnos(std::vector<double>& ms_a, std::vector<double>& ms_b, A a, B b)
{
    const auto uno = [](std::vector<double>& ms, auto& trabajo) { ms.push_back(1e3 * segundos(trabajo)); };
    if (ms_a.size() % 2 == 0) {
        uno(ms_a, a);
        uno(ms_b, b);
    } else {
        uno(ms_b, b);
        uno(ms_a, a);
    }
}
