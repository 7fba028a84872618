// What the files of the matrix editors share: the row and cell records, the
// editor's record and the functions the list is given.
#pragma once

#include "vormika/edmatriz.h"

#include "support/memory.h"
#include "support/text.h"

#include "platform/velkit/lista.h"

#include <cstddef>

/// What the cells of one editor hold.
enum class TipoMatriz { booleanos, cadenas, doubles };

namespace vk::edmatriz {
/// The destroyers of the cells, which the rows' arrays of cells call.
void destruye_cadena(void** elemento);
void destruye_double(void** elemento);
} // namespace vk::edmatriz

/// One text cell.
struct dat_cadena
{
    vk::OwnedWide texto;
    qzbool compatible = CIERTO;
};

/// One number cell; `color` is the list's colour code of its background.
struct dat_double
{
    double valor = 0;
    qzbool compatible = CIERTO;
    uint32_t color = 0;
};

// One row per row title. The title is the caller's text; the first column
// reads it at offset 0.
struct i_linea_QZBOOLs_t
{
    const char* titulo = nullptr;
    vk::OwnedBools celdas;
};
struct i_linea_cadenas_t
{
    const char* titulo = nullptr;
    vk::OwnedRecords<&vk::edmatriz::destruye_cadena> celdas;
};
struct i_linea_doubles_t
{
    const char* titulo = nullptr;
    vk::OwnedRecords<&vk::edmatriz::destruye_double> celdas;
};
static_assert(offsetof(i_linea_QZBOOLs_t, titulo) == 0 && offsetof(i_linea_cadenas_t, titulo) == 0 &&
              offsetof(i_linea_doubles_t, titulo) == 0);

namespace vk::edmatriz {

inline constexpr const char* tipo_dat_cadena = "dat_cadena";
inline constexpr const char* tipo_dat_double = "dat_double";

/// The numbers two values of a number cell may differ by and still be one.
inline constexpr double Eps = 1e-7;

/// The row tag, the column tag and the list's name of each kind.
struct Nombres
{
    const char* tipo_fila;
    const char* tipo_columna;
    const char* nombre_lista;
};
Nombres nombres_de(TipoMatriz tipo);

/// One editor, tied to its panel: what its buttons, cells and checks need.
struct Editor
{
    TipoMatriz tipo = TipoMatriz::booleanos;
    Lista_t* lista = nullptr;
    uint32_t num_columnas = 0;
    fncptr_bpunicode_texto_edicion_es_compatible_ANSI es_compatible = nullptr;
};

/// The values and settings of one call.
struct Opciones
{
    TipoMatriz tipo = TipoMatriz::booleanos;
    ArrCADENA titulos_filas = nullptr;
    ArrCADENA titulos_columnas = nullptr;
    ArrBool booleanos = nullptr;
    ArrCADENA_u cadenas = nullptr;
    ArrDouble doubles = nullptr;
    ArrBool compatibles = nullptr;
    ArrULong colores = nullptr;
    double minimo = 0, maximo = 0, precision = 0;
    uint32_t unidad = 0;
    qzbool editable = FALSO;
    qzbool vacio_permitido = FALSO;
    fncptr_bpunicode_texto_edicion_es_compatible_ANSI es_compatible = nullptr;
    /// The number cells keep their own colour when incompatible and empty.
    bool por_colores = false;
};

// Rows (edmatriz_filas.cpp).
/// The rows of the caller's values, in row-major order; null when the
/// values do not match the titles (reported).
ArrPuntero crea_filas(const Opciones& o);
/// Writes the rows back into the caller's array of the kind.
void escribe_filas(ArrPuntero filas, const Opciones& o);
void destruye_filas(ArrPuntero* filas, TipoMatriz tipo);
vk_func_copia_elemento_t copia_fila_de(TipoMatriz tipo);
vk_func_destruye_elemento_t destruye_fila_de(TipoMatriz tipo);
vk_lista_compara_fila_t compara_fila_de(TipoMatriz tipo);
/// The cells of a row of the kind (booleans have none).
ArrPuntero celdas_de(void* fila, TipoMatriz tipo);
/// The clipboard functions of the kind (null for booleans).
ArrCADENA_u copia_al_portapapeles_cadenas(void* fila);
ArrCADENA_u copia_al_portapapeles_doubles(void* fila);
void actualiza_desde_portapapeles_cadenas(ArrCADENA_u campos, void* fila);
void actualiza_desde_portapapeles_doubles(ArrCADENA_u campos, void* fila);

// Cells (edmatriz_celdas.cpp).
/// Whether a cell holds a value.
bool tiene_valor(const dat_cadena* celda);
bool tiene_valor(const dat_double* celda);
/// Adds the columns of the matrix, with their cells' receivers, colours and
/// tooltips, and the OK checks of the kind.
void anade_columnas(Editor* editor, const Opciones& o);

// Buttons (edmatriz_botones.cpp).
/// The panel of buttons under an editable table.
Panel_t* crea_botones(Editor* editor, bool con_compatibles);

} // namespace vk::edmatriz

VK_TYPE_TAG(vk::edmatriz::Editor);
