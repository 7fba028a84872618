// Seeded mutations of bytes that came from a good writer: what a damaged
// file, a truncated download or a hostile clipboard hands a reader.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vktest {

/// Mutation `n` of `bytes`, the same for the same `n`: bytes flipped, set to
/// the extremes, cut short, doubled, or a run repeated far past its length.
inline std::vector<uint8_t> mutate(const std::vector<uint8_t>& bytes, uint32_t n)
{
    std::mt19937 azar(n * 2654435761u + 1u);
    std::vector<uint8_t> b = bytes;
    const auto en = [&](size_t tope) { return tope == 0 ? size_t{0} : azar() % tope; };
    const auto cambios = 1 + azar() % 4;
    for (decltype(azar()) i = 0; i < cambios; ++i) {
        switch (azar() % 6) {
        case 0:
            if (!b.empty())
                b[en(b.size())] ^= static_cast<uint8_t>(1u << (azar() % 8));
            break;
        case 1:
            if (!b.empty())
                b[en(b.size())] = (azar() % 2) != 0 ? 0xFF : 0x00;
            break;
        case 2: b.resize(en(b.size() + 1)); break;
        case 3:
            if (!b.empty()) {
                // A length field made huge: four bytes of 0xFF or 0x7F.
                const size_t at = en(b.size());
                for (size_t k = at; k < b.size() && k < at + 4; ++k)
                    b[k] = (azar() % 2) != 0 ? 0xFF : 0x7F;
            }
            break;
        case 4:
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(en(b.size() + 1)), static_cast<uint8_t>(azar()));
            break;
        default:
            if (!b.empty()) {
                const size_t at = en(b.size());
                const size_t largo = std::min<size_t>(1 + en(16), b.size() - at);
                const std::vector<uint8_t> trozo(b.begin() + static_cast<std::ptrdiff_t>(at),
                                                 b.begin() + static_cast<std::ptrdiff_t>(at + largo));
                for (auto r = 1 + azar() % 200; r > 0; --r)
                    b.insert(b.end(), trozo.begin(), trozo.end());
            }
            break;
        }
    }
    return b;
}

} // namespace vktest
