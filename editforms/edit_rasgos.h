// What each kind of edit description is: one row of traits per kind, read by
// the form engine, the row builders and the accessors instead of each of
// them listing kinds of its own. A new kind is one row here and one builder.
#pragma once

#include "editforms/edit_interno.h"

#include <array>
#include <cstdint>

/// Whether a description groups rows, changes the rows after it, or is a row.
enum class ClaseEdit : uint8_t { multi, ajuste, fila };

/// The sub-record that holds a row's title, value control, units and width.
/// Check rows keep their check apart (`entidad_ed_check`) and their value,
/// button or panel here.
enum class SitioValor : uint8_t {
    ninguno,
    texto_simple,            // entidad_ed_texto_simple
    texto_simple_multilinea, // entidad_ed_texto_simple_multilinea
    texto,                   // entidad_ed_texto
    ulong_,                  // entidad_ed_ulong
    ushort_,                 // entidad_ed_ushort
    doble,                   // entidad_ed_double, `num_doubles` of them
    fecha,                   // entidad_ed_fecha
    timet,                   // entidad_ed_timet
    boton,                   // entidad_ed_boton, its text in entidad_ed_sttext_y_boton
    panel,                   // entidad_ed_panel
};

/// How many table rows a row takes.
enum class FilasTabla : uint8_t {
    una,
    /// Two when the form puts titles above their values.
    titulo_encima,
    /// Two when the check's value sits below the check.
    posicion_check,
};

/// The builder that lays a row out.
enum class ConstructorFila : uint8_t {
    ninguno,
    titulo,
    edit,
    texto,
    check,
    check_suelto,
    check_y_edit,
    check_con_boton,
    check_y_panel,
    check_y_panel_activado_desactivado,
    sttext_y_panel,
    titulos_columnas,
    doubles,
    linea,
    separacion,
    panel,
    panel_tooltip,
};

/// The alignment a row is laid out with.
enum class AlineacionFila : uint8_t {
    ninguna,
    filas,
    textos,
    /// The row's own choice (`alineacion_panel`).
    propia,
};

struct RasgosEdit
{
    uint32_t tipo;
    ClaseEdit clase = ClaseEdit::fila;
    /// A check row: governs its companion and the rows tied to it.
    bool check = false;
    SitioValor valor = SitioValor::ninguno;
    uint8_t num_doubles = 0;
    /// A numeric edit that takes the width of its table and may get a spin box.
    bool numerico = false;
    bool con_spin = false;
    /// Multi-line text edit or static text.
    bool multilinea = false;
    FilasTabla filas = FilasTabla::una;
    /// Value columns of a multi-column row; 0 for the others.
    uint8_t definicion_columnas = 0;
    ConstructorFila constructor = ConstructorFila::ninguno;
    AlineacionFila alineacion = AlineacionFila::ninguna;
    /// The components that follow the check go to `edcomponentes2`.
    bool dos_listas = false;
    /// Ticking the check may run the additional button.
    bool lanza_boton_adicional = false;
};

namespace i_rasgos_detalle {
using C = ClaseEdit;
using S = SitioValor;
using F = FilasTabla;
using K = ConstructorFila;
using A = AlineacionFila;
// clang-format off
inline constexpr std::array<RasgosEdit, i_tipo_edit::ultimo + 1> tabla = {{
    {.tipo = i_MULTIEDIT, .clase = C::multi},
    {.tipo = i_SET_TIPO_ALINEACION_EDITS, .clase = C::ajuste},
    {.tipo = i_SET_PEGADO_ALINEACION_VERTICAL, .clase = C::ajuste},
    {.tipo = i_SET_CENTRADO_EN_LA_VERTICAL_EDITS_EN_HORIZONTAL, .clase = C::ajuste},
    {.tipo = i_SET_ES_PANEL_REDIMENSIONABLE, .clase = C::ajuste},
    {.tipo = i_SET_NIVEL_INDENTACION_EDITS, .clase = C::ajuste},
    {.tipo = i_SET_NIVEL_INDENTACION_DERECHA_EDITS, .clase = C::ajuste},
    {.tipo = i_SET_LONGITUD_MINIMA_TEXTOS, .clase = C::ajuste},
    {.tipo = i_SET_LONGITUD_MAXIMA_TEXTOS, .clase = C::ajuste},
    {.tipo = i_SET_LONGITUD_MAXIMA_TEXTOS_EDITS_CONST, .clase = C::ajuste},
    {.tipo = i_SET_EN_NEGRITA_TEXTOS_TITULOS, .clase = C::ajuste},
    {.tipo = i_SEPARACION_VIRTUAL_ROMPE_TABLA, .clase = C::ajuste},
    {.tipo = i_EDIT_TITULO, .constructor = K::titulo, .alineacion = A::filas},
    {.tipo = i_EDIT_TEXTO_SIMPLE, .valor = S::texto_simple, .filas = F::titulo_encima, .constructor = K::edit,
     .alineacion = A::filas},
    {.tipo = i_EDIT_TEXTO_SIMPLE_MULTILINEA, .valor = S::texto_simple_multilinea, .multilinea = true,
     .filas = F::titulo_encima, .constructor = K::texto, .alineacion = A::textos},
    {.tipo = i_EDIT_TEXTO, .valor = S::texto, .filas = F::titulo_encima, .constructor = K::texto,
     .alineacion = A::textos},
    {.tipo = i_EDIT_TEXTO_MULTILINEA, .valor = S::texto, .multilinea = true, .filas = F::titulo_encima,
     .constructor = K::texto, .alineacion = A::textos},
    {.tipo = i_EDIT_ULONG, .valor = S::ulong_, .numerico = true, .con_spin = true, .filas = F::titulo_encima,
     .constructor = K::edit, .alineacion = A::filas},
    {.tipo = i_EDIT_USHORT, .valor = S::ushort_, .numerico = true, .con_spin = true, .filas = F::titulo_encima,
     .constructor = K::edit, .alineacion = A::filas},
    {.tipo = i_EDIT_DOUBLE, .valor = S::doble, .num_doubles = 1, .numerico = true, .con_spin = true,
     .filas = F::titulo_encima, .constructor = K::edit, .alineacion = A::filas},
    {.tipo = i_EDIT_FECHA, .valor = S::fecha, .filas = F::titulo_encima, .constructor = K::edit,
     .alineacion = A::filas},
    {.tipo = i_EDIT_TIMET, .valor = S::timet, .filas = F::titulo_encima, .constructor = K::edit,
     .alineacion = A::filas},
    {.tipo = i_EDIT_CHECK, .check = true, .constructor = K::check, .alineacion = A::filas,
     .lanza_boton_adicional = true},
    {.tipo = i_EDIT_CHECK_SUELTO, .check = true, .constructor = K::check_suelto, .alineacion = A::propia},
    {.tipo = i_EDIT_CHECK_Y_TEXTO, .check = true, .valor = S::texto, .filas = F::posicion_check,
     .constructor = K::check_y_edit, .alineacion = A::filas, .dos_listas = true},
    {.tipo = i_EDIT_CHECK_Y_ULONG, .check = true, .valor = S::ulong_, .numerico = true, .con_spin = true,
     .filas = F::posicion_check, .constructor = K::check_y_edit, .alineacion = A::filas, .dos_listas = true,
     .lanza_boton_adicional = true},
    {.tipo = i_EDIT_CHECK_Y_DOUBLE, .check = true, .valor = S::doble, .num_doubles = 1, .numerico = true,
     .con_spin = true, .filas = F::posicion_check, .constructor = K::check_y_edit, .alineacion = A::filas,
     .dos_listas = true, .lanza_boton_adicional = true},
    {.tipo = i_EDIT_CHECK_Y_FECHA, .check = true, .valor = S::fecha, .filas = F::posicion_check,
     .constructor = K::check_y_edit, .alineacion = A::filas, .dos_listas = true, .lanza_boton_adicional = true},
    {.tipo = i_EDIT_CHECK_Y_BOTON, .check = true, .valor = S::boton, .constructor = K::check_con_boton,
     .alineacion = A::filas, .dos_listas = true, .lanza_boton_adicional = true},
    {.tipo = i_EDIT_CHECK_Y_PANEL, .check = true, .valor = S::panel, .filas = F::posicion_check,
     .constructor = K::check_y_panel, .alineacion = A::propia, .dos_listas = true, .lanza_boton_adicional = true},
    {.tipo = i_EDIT_CHECK_Y_PANEL_ACTIVADO_DESACTIVADO, .check = true, .valor = S::panel, .filas = F::posicion_check,
     .constructor = K::check_y_panel_activado_desactivado, .alineacion = A::propia},
    {.tipo = i_EDIT_STTEXT_Y_BOTON, .valor = S::boton, .constructor = K::check_con_boton, .alineacion = A::filas},
    {.tipo = i_EDIT_STTEXT_Y_PANEL, .valor = S::panel, .filas = F::titulo_encima, .constructor = K::sttext_y_panel,
     .alineacion = A::propia},
    {.tipo = i_EDIT_TITULOS_2COLUMNAS, .definicion_columnas = 2, .constructor = K::titulos_columnas},
    {.tipo = i_EDIT_TITULOS_3COLUMNAS, .definicion_columnas = 3, .constructor = K::titulos_columnas},
    {.tipo = i_EDIT_DOUBLE_DOUBLE, .valor = S::doble, .num_doubles = 2, .numerico = true, .definicion_columnas = 2,
     .constructor = K::doubles, .alineacion = A::filas},
    {.tipo = i_EDIT_DOUBLE_DOUBLE_DOUBLE, .valor = S::doble, .num_doubles = 3, .numerico = true,
     .definicion_columnas = 3, .constructor = K::doubles, .alineacion = A::filas},
    {.tipo = i_EDIT_LINEA_HORIZONTAL, .constructor = K::linea},
    {.tipo = i_EDIT_SEPARACION_SIMPLE, .constructor = K::separacion},
    {.tipo = i_EDIT_SEPARACION_DOBLE, .constructor = K::separacion},
    {.tipo = i_EDIT_PANEL, .valor = S::panel, .constructor = K::panel},
    {.tipo = i_EDIT_PANEL_TOOLTIP, .constructor = K::panel_tooltip},
}};
// clang-format on

constexpr bool en_orden()
{
    for (uint32_t i = 0; i < tabla.size(); ++i)
        if (tabla[i].tipo != i)
            return false;
    return true;
}
static_assert(en_orden(), "one row per kind, in the order of the kinds");
} // namespace i_rasgos_detalle

namespace vk::edit {
/// The traits of a kind; null for a value that is no kind.
constexpr const RasgosEdit* rasgos_edit(uint32_t tipo)
{
    return tipo < i_rasgos_detalle::tabla.size() ? &i_rasgos_detalle::tabla[tipo] : nullptr;
}
} // namespace vk::edit

/// The fields of a row's value sub-record (`SitioValor`); null where that
/// sub-record has none.
struct CamposValor
{
    vk::OwnedWide* titulo = nullptr;
    vk::OwnedWide* texto_unidades = nullptr;
    /// The first width; double rows keep one per double.
    uint16_t* num_caracteres = nullptr;
    Componente_t** comp_edit = nullptr;
    Componente_t** comp_spin = nullptr;
    /// The first double of a double row.
    EntidadEdDouble* doble = nullptr;
};

namespace vk::edit {
CamposValor campos_valor(i_edit_t* edit);

} // namespace vk::edit
