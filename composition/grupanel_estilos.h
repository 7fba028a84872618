// The 39 styles of a group panel, as one table.
#pragma once

#include "vormika/grupanel.h"

#include <array>

namespace vk::grupanel {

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

// In the order of the codes of `grupanel_estilo`.
inline constexpr std::array<Estilo, 39> estilos = {{
    {0, false, simple, nada, borde, false},                         // borde
    {0, false, simple, marco_1, borde, false},                      // borde_con_marco
    {0, false, simple, marco_0, borde, false},                      // borde_con_margen
    {0, false, simple, marco_0, borde, false},                      // borde_con_margen_bis
    {0, false, simple, indentado, borde, false},                    // borde_indentado
    {0, false, simple, nada, borde, true},                          // borde_creciente
    {0, false, simple, marco_1, borde, true},                       // borde_con_marco_creciente
    {0, false, simple, marco_0, borde, true},                       // borde_con_margen_creciente
    {sin_color, true, simple, nada, borde, false},                  // borde_sin_fondo_negrita
    {0, false, simple, nada, caja_sombreada, false},                // caja
    {0, false, simple, marco_1, caja_sombreada, false},             // caja_con_marco
    {0, false, simple, marco_0, caja_sombreada, false},             // caja_con_margen
    {0, false, simple, marco_0, caja_sombreada, true},              // caja_con_margen_creciente
    {1, false, simple, marco_0, caja_sombreada, false},             // caja_con_margen_anidada
    {sin_color, true, linea_debajo, nada, sin_exterior, false},     // linea_negrita
    {sin_color, true, linea_debajo, marco_1, sin_exterior, false},  // linea_negrita_con_marco
    {sin_color, true, linea_debajo, marco_0, sin_exterior, false},  // linea_negrita_con_margen
    {sin_color, false, linea_debajo, nada, sin_exterior, false},    // linea
    {sin_color, false, linea_debajo, marco_1, sin_exterior, false}, // linea_con_marco
    {sin_color, false, linea_debajo, marco_0, sin_exterior, false}, // linea_con_margen
    {0, false, simple, nada, sin_exterior, false},                  // titulo
    {0, false, simple, margen_arriba, sin_exterior, false},         // titulo_con_margen_arriba
    {0, false, simple, marco_1, sin_exterior, false},               // titulo_con_marco
    {0, false, simple, marco_0, sin_exterior, false},               // titulo_con_margen
    {0, false, simple, indentado, sin_exterior, false},             // titulo_indentado
    {0, false, simple, nada, sin_exterior, true},                   // titulo_creciente
    {0, false, simple, marco_1, sin_exterior, true},                // titulo_con_marco_creciente
    {0, false, simple, nada, sin_exterior, false},                  // titulo_bis
    {0, false, simple, margen_arriba, sin_exterior, false},         // titulo_con_margen_arriba_bis
    {0, false, simple, indentado, sin_exterior, false},             // titulo_indentado_bis
    {0, false, simple, nada, sin_exterior, true},                   // titulo_creciente_bis
    {sin_color, true, simple, nada, sin_exterior, false},           // sin_fondo_negrita
    {sin_color, true, simple, indentado, sin_exterior, false},      // sin_fondo_negrita_indentado
    {sin_color, false, simple, nada, sin_exterior, false},          // sin_fondo
    {sin_color, false, simple, indentado, sin_exterior, false},     // sin_fondo_indentado
    {sin_color, true, simple, nada, sin_exterior, true},            // sin_fondo_negrita_creciente
    {sin_color, false, simple, nada, sin_exterior, true},           // sin_fondo_creciente
    {1, false, simple, nada, sin_exterior, false},                  // titulo_anidado
    {sin_color, false, tintada, nada, sin_exterior, false},         // barra_tintada
}};

/// The style whose foldable flag the test environment may switch on.
inline constexpr grupanel_estilo_t estilo_desplegable_en_pruebas = grupanel_estilo::barra_tintada;

static_assert(estilos[grupanel_estilo::barra_tintada].barra == tintada);
static_assert(estilos.size() == grupanel_estilo::barra_tintada + 1);

constexpr bool es_caja_sombreada(grupanel_estilo_t estilo)
{
    return estilos[estilo].exterior == caja_sombreada;
}

} // namespace vk::grupanel
