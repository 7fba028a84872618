// The 39 styles of a group panel, as one table.
#pragma once

#include "vormika/grupanel.h"

#include <array>

namespace grupanel {

/// How the title bar is dressed.
enum class Barra : uint8_t { simple, linea_debajo, tintada };
/// What the body gets.
enum class Cuerpo : uint8_t { nada, marco_1, marco_0, margen_arriba, indentado };
/// What the whole group gets.
enum class Exterior : uint8_t { sin_exterior, borde, caja_sombreada };

inline constexpr int8_t sin_color = -1;

struct Estilo
{
    int8_t nivel_color_titulo; // group background level of the title bar, or sin_color
    bool negrita;
    Barra barra;
    Cuerpo cuerpo;
    Exterior exterior;
    bool crece_siempre; // else it grows when its data do
};

using enum Barra;
using enum Cuerpo;
using enum Exterior;

inline constexpr std::array<Estilo, 39> estilos = {{
    {0, false, simple, nada, borde, false},                         // 0
    {0, false, simple, marco_1, borde, false},                      // 1
    {0, false, simple, marco_0, borde, false},                      // 2
    {0, false, simple, marco_0, borde, false},                      // 3
    {0, false, simple, indentado, borde, false},                    // 4
    {0, false, simple, nada, borde, true},                          // 5
    {0, false, simple, marco_1, borde, true},                       // 6
    {0, false, simple, marco_0, borde, true},                       // 7
    {sin_color, true, simple, nada, borde, false},                  // 8
    {0, false, simple, nada, caja_sombreada, false},                // 9
    {0, false, simple, marco_1, caja_sombreada, false},             // 10
    {0, false, simple, marco_0, caja_sombreada, false},             // 11
    {0, false, simple, marco_0, caja_sombreada, true},              // 12
    {1, false, simple, marco_0, caja_sombreada, false},             // 13
    {sin_color, true, linea_debajo, nada, sin_exterior, false},     // 14
    {sin_color, true, linea_debajo, marco_1, sin_exterior, false},  // 15
    {sin_color, true, linea_debajo, marco_0, sin_exterior, false},  // 16
    {sin_color, false, linea_debajo, nada, sin_exterior, false},    // 17
    {sin_color, false, linea_debajo, marco_1, sin_exterior, false}, // 18
    {sin_color, false, linea_debajo, marco_0, sin_exterior, false}, // 19
    {0, false, simple, nada, sin_exterior, false},                  // 20
    {0, false, simple, margen_arriba, sin_exterior, false},         // 21
    {0, false, simple, marco_1, sin_exterior, false},               // 22
    {0, false, simple, marco_0, sin_exterior, false},               // 23
    {0, false, simple, indentado, sin_exterior, false},             // 24
    {0, false, simple, nada, sin_exterior, true},                   // 25
    {0, false, simple, marco_1, sin_exterior, true},                // 26
    {0, false, simple, nada, sin_exterior, false},                  // 27
    {0, false, simple, margen_arriba, sin_exterior, false},         // 28
    {0, false, simple, indentado, sin_exterior, false},             // 29
    {0, false, simple, nada, sin_exterior, true},                   // 30
    {sin_color, true, simple, nada, sin_exterior, false},           // 31
    {sin_color, true, simple, indentado, sin_exterior, false},      // 32
    {sin_color, false, simple, nada, sin_exterior, false},          // 33
    {sin_color, false, simple, indentado, sin_exterior, false},     // 34
    {sin_color, true, simple, nada, sin_exterior, true},            // 35
    {sin_color, false, simple, nada, sin_exterior, true},           // 36
    {1, false, simple, nada, sin_exterior, false},                  // 37
    {sin_color, false, tintada, nada, sin_exterior, false},         // 38
}};

/// The style whose foldable flag the test environment may switch on.
inline constexpr grupanel_estilo_t estilo_desplegable_en_pruebas = 38;

constexpr bool es_caja_sombreada(grupanel_estilo_t estilo)
{
    return estilos[estilo].exterior == caja_sombreada;
}

} // namespace grupanel
