// The records of the file list, shared by its reading of directories, its
// list and the file panel around it.
#pragma once

#include "files/pnlfich_interno.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/velkit/lista.h"
#include "platform/velkit/panel.h"

#include <ctime>
#include <type_traits>

/// One row of the list; owns every pointer it holds.
struct i_datos_fichero_t
{
    ~i_datos_fichero_t();
    vk::OwnedWide nombre;
    /// Ended by its separator, as the file enumeration gives it.
    vk::OwnedWide directorio;
    /// The file's local date and time, when it was read.
    bool con_fecha = false;
    std::tm fecha{};
    /// The description column, when editable, writes a new text here in
    /// place of the old one.
    WCHAR* descripcion = nullptr;
    uint16_t marca_cabecera = 0;
    vk::OwnedWide version;
    /// 0: no flag; otherwise the country number plus 1 (a flag column index).
    uint32_t indice_bandera = 0;
    qzbool es_seleccionable = CIERTO;
    vk::OwnedWide motivo_no_seleccionable;
};

// The list's columns read the name and the version at their offsets, as the
// text pointers their owners hold.
static_assert(std::is_standard_layout_v<i_datos_fichero_t> && sizeof(vk::OwnedWide) == sizeof(WCHAR*));

namespace vk::pnlfich {
/// The row destructor the list and the record use.
void destruye_datos_fichero(void** datos_fichero);
} // namespace vk::pnlfich

inline constexpr const char* tipo_fila_fichero = "i_datos_fichero_t";
inline constexpr const char* tipo_columna_fichero = "struct i_datos_fichero_t";

struct pnlfich_datos_obra_t
{
    vk::OwnedWide nombre_obra;
    uint16_t marca_cabecera = 0;
    qzbool con_version_parche = FALSO;
    vk::OwnedWide version_parche;
    qzbool con_pais = FALSO;
    uint32_t pais = 0;
    qzbool es_obra_seleccionable = CIERTO;
    vk::OwnedWide mensaje_error_obra_seleccionable;
};

/// One per file list, tied to the list panel "archivos".
struct pnlfich_control_archivos_t
{
    ~pnlfich_control_archivos_t();
    vk::OwnedWide directorio_actual;
    vk::OwnedWide fichero_a_seleccionar;
    vk::OwnedTexts filtros;
    vk::OwnedWide nombre_columna_obra;
    qzbool con_extension = FALSO;
    void* dato = nullptr;
    pnlfich_obtener_descripcion_t func_obtenerDescripcionDeFichero = nullptr;
    pnlfich_guardar_descripcion_t func_guardarDescripcionDeFichero = nullptr;
    qzbool con_banderas = FALSO;
    qzbool con_version = FALSO;
    qzbool mostrar_columna_fecha = FALSO;
    qzbool fecha_larga = FALSO;
    vk::OwnedWide titulo_extra;
    pnlfich_informacion_extra_t func_dame_informacion_extra = nullptr;
    vk::OwnedCallback seleccion1;
    vk::OwnedCallback seleccion2;
    vk::OwnedCallback doble_click;
    uint16_t ancho = 0;
    uint16_t alto = 0;
    Tree_t* tree = nullptr;
    Panel_t* lista_din = nullptr;
    qzbool muestra_banderas = FALSO;
    qzbool muestra_version = FALSO;
    uint32_t tipo_item = pnlfich_item::ninguno;
    Lista_t* lista = nullptr;
    Columna_t* columna_organiza = nullptr;
    /// The rows; the list works on them in place, the record owns them.
    vk::OwnedRecords<vk::pnlfich::destruye_datos_fichero> filas;
    /// The text of the path edit, which writes a new text here in place of
    /// the old one.
    WCHAR* texto_ruta = nullptr;
};

VK_TYPE_TAG(i_datos_fichero_t);
VK_TYPE_TAG(pnlfich_datos_obra_t);
VK_TYPE_TAG(pnlfich_control_archivos_t);

namespace vk::pnlfich {

/// The rows of the files of `directorio` that match `filtros`, sorted, and
/// whether they call for the flags and version columns.
ArrPuntero pnlfich_obtiene_ficheros_directorio(ArrCADENA_u filtros, const WCHAR* directorio, qzbool con_fecha,
                                               void* dato, pnlfich_obtener_descripcion_t obtener,
                                               qzbool* hay_banderas_que_mostrar, qzbool* hay_version_que_mostrar);

/// The builder of the file list's panel "archivos".
Panel_t* pnlfich_crea_panel_lista_archivos(const WCHAR* directorio, const WCHAR* fichero_a_seleccionar,
                                           ArrCADENA_u filtros, const WCHAR* nombre_columna_obra, qzbool con_extension,
                                           void* dato, pnlfich_obtener_descripcion_t obtener,
                                           pnlfich_guardar_descripcion_t guardar, qzbool con_banderas,
                                           qzbool con_version, qzbool con_fecha, qzbool fecha_larga,
                                           const WCHAR* titulo_extra, pnlfich_informacion_extra_t informacion_extra,
                                           callback_t* seleccion1, callback_t* seleccion2, callback_t* doble_click,
                                           uint16_t ancho, uint16_t alto, Componente_t* botones,
                                           pnlfich_control_archivos_t** control);
/// Lists `directorio` (may be null: no rows), or shows the quick-access
/// screen when `desde_arbol` is 1 and the tree's quick-access root is selected.
void pnlfich_actualiza_lista(pnlfich_control_archivos_t* control, const WCHAR* directorio, qzbool desde_arbol);
/// The quick-access screen shown in the list's place for `tree`.
Panel_t* crea_pantalla_accesos_rapidos(Tree_t* tree);

/// Comparisons of rows, for sorting: selectable files first, then by name or
/// by date (newest first; rows without a date are level with any).
int compara_nombre(const i_datos_fichero_t* a, const i_datos_fichero_t* b);
int compara_fecha(const i_datos_fichero_t* a, const i_datos_fichero_t* b);

} // namespace vk::pnlfich
