// The file list: one row per file of the directory last listed, in a list
// held by a dynamic panel so that it can be rebuilt when the columns to show
// change, or give its place to the quick-access screen. Between listings the
// rows are swapped in place, so that the list keeps its widths and settings.
#include "files/pnlfich_lista_interno.h"
#include "files/pnlfich_recursos.h"
#include "files/rutas.h"
#include "files/versiones.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/banderas.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/tree.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

// Shows the files of a directory as rows and gives callers access to them, all through one control
// record that holds the list, its rows, the caller's functions and the dynamic panel.
// pnlfich_crea_panel_lista_archivos fills the record and makes the first listing; each later
// change of directory goes through pnlfich_actualiza_lista. That reads the new rows, has
// pnlfich_crea_lista build another list when the columns no longer fit, and swaps the rows.
// `control->lista` is null while the quick-access screen takes the list's place, so code that uses
// it outside a listing has to test it first.
VK_MODULO(vk_modulo_pnlfich)

namespace {

VK_MESSAGE(msg_pnlfich_descripcion, "pnlfich.msg", 330, 74725, {.es = u"Descripción", .en = u"Description"})
VK_MESSAGE(msg_pnlfich_version, "pnlfich.msg", 232, 138327, {.es = u"Versión", .en = u"Version"})
VK_MESSAGE(msg_pnlfich_fecha, "pnlfich.msg", 90, 74777, {.es = u"Fecha", .en = u"Date"})

using namespace vk::pnlfich;

constexpr const char* nombre_lista = "archivos";
constexpr const char* nombre_panel = "archivos";
constexpr const char* nombre_dinamico = "lista_din";
constexpr const char* nombre_botones = "Botones_Ficheros";
constexpr const char* tipo_control = "struct pnlfich_control_archivos_t *";
constexpr const WCHAR* variable_version_real = u"PNLFICH_MOSTRAR_VERSION_REAL";
/// Theme background of the rows of files that cannot be chosen.
constexpr uint32_t fondo_no_seleccionable = vk_fondo_tema::fila_no_seleccionable;

// Row texts may be null; here they become empty strings that can be joined and measured.
std::u16string texto(const WCHAR* t)
{
    return t != nullptr ? std::u16string(t) : std::u16string();
}

i_datos_fichero_t* fila_de(void* registro)
{
    return static_cast<i_datos_fichero_t*>(registro);
}

/// The row the list holds at `fila`; a missing one is reported.
i_datos_fichero_t* fila_lista(pnlfich_control_archivos_t* control, uint32_t fila)
{
    // For callers that name a row by its index: here a missing list or row is an internal error,
    // while fila_seleccionada treats the lack of a selection as normal.
    auto* datos_fichero =
        control->lista != nullptr
            ? static_cast<i_datos_fichero_t*>(lista_filaObtener2(control->lista, fila, tipo_fila_fichero))
            : nullptr;
    REQUIRE_TEXT_OR(datos_fichero != nullptr, "(datos_fichero) != NULL", nullptr);
    return datos_fichero;
}

/// The selected row, or null: with nothing selected and while the list's
/// place shows the quick-access screen.
i_datos_fichero_t* fila_seleccionada(pnlfich_control_archivos_t* control)
{
    if (control->lista == nullptr)
        return nullptr;
    // The index is tested before it is used, since VK_NINGUNO names no row.
    const uint32_t fila = lista_getIndiceSeleccionado(control->lista);
    return fila != VK_NINGUNO ? fila_de(lista_filaObtener2(control->lista, fila, tipo_fila_fichero)) : nullptr;
}

uint32_t color_fila(void* registro)
{
    const i_datos_fichero_t* f = fila_de(registro);
    // A null row gets no colour of its own, like a row that can be chosen.
    return f != nullptr && f->es_seleccionable != CIERTO ? pnpaleta_color_rgbe_tema_fondo(fondo_no_seleccionable)
                                                         : vk_color_lista::ninguno;
}

/// Every column colours the rows of the files that cannot be chosen.
Columna_t* con_color(Columna_t* columna)
{
    // The colour depends on the row alone, so the callback carries no datum. The column itself is
    // returned, which lets the call wrap the making of a column inside lista_columnaAnade.
    callback_t* color = vk::callback<color_fila>(static_cast<void*>(nullptr));
    lista_nousar_columnaColorFondo(columna, CIERTO, vk_color_lista::ninguno, 0, &color, CIERTO);
    return columna;
}

void valor_nombre_sin_extension(Lista_t* lista, uint32_t fila, uint32_t columna, void* registro, void*)
{
    std::u16string nombre = texto(fila_de(registro)->nombre);
    // Cuts as many characters off the end as the extension has: a name of 9 characters with an
    // extension of 4 keeps its first 5. The row keeps the full name, which paths are built from.
    nombre.resize(nombre.size() - vk::rutas::extension(nombre).size());
    lista_celdaSetCadenaU(lista, fila, columna, nombre.c_str());
}

void valor_version(Lista_t* lista, uint32_t fila, uint32_t columna, void* registro, void*)
{
    // Only the cell's text is changed; the row still holds the version as it was read.
    lista_celdaSetCadenaU(lista, fila, columna, vk::versiones::sin_beta(texto(fila_de(registro)->version)).c_str());
}

// Asks the caller's function for the text of each cell, by the full path of the file. The function
// is called without a test because this column exists only when it was given.
void valor_extra(Lista_t* lista, uint32_t fila, uint32_t columna, void* registro, void* dato)
{
    const auto* control = static_cast<pnlfich_control_archivos_t*>(dato);
    const i_datos_fichero_t* f = fila_de(registro);
    const std::u16string path = vk::rutas::locales().une(texto(f->directorio), texto(f->nombre));
    // The function's result is owned here and freed after the cell has taken its text; a null
    // result shows as an empty cell.
    const vk::OwnedWide extra{control->func_dame_informacion_extra(path.c_str())};
    lista_celdaSetCadenaU(lista, fila, columna, extra != nullptr ? extra.get() : u"");
}

/// The date as the column shows it: dd/mm/yyyy in the long format, dd/mm/yy
/// in the short one; nothing for a file whose time was not read.
WCHAR* texto_fecha(void* registro, void* dato)
{
    const i_datos_fichero_t* f = fila_de(registro);
    if (!f->con_fecha)
        return vk::copy_or_null(u"");
    const bool larga = static_cast<pnlfich_control_archivos_t*>(dato)->fecha_larga == CIERTO;
    char buffer[32];
    // In `tm` the months count from 0 and the years from 1900: day 5, month 2, year 124 gives
    // 05/03/2024 here and 05/03/24 in the short format.
    if (larga)
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", f->fecha.tm_mday, f->fecha.tm_mon + 1,
                      f->fecha.tm_year + 1900);
    else
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d", f->fecha.tm_mday, f->fecha.tm_mon + 1,
                      (f->fecha.tm_year + 1900) % 100);
    // The buffer holds digits and slashes only, so widening it character by character is exact.
    const std::string t(buffer);
    return vk::copy_or_null(std::u16string(t.begin(), t.end()).c_str());
}

/// The date column's values come from the row itself.
void* fila_misma(void* fila)
{
    // The column is given the whole row as its value, because the text and the order need several
    // of its fields.
    return fila;
}

/// The date order, as the date column compares its rows.
int compara_fecha_columna(void* a, void* b, void*)
{
    // Compares the rows and not the texts shown: as text, 02/01/2024 would come before 31/12/2023.
    return compara_fecha(fila_de(a), fila_de(b));
}

// Runs as the receiver of the description column, which gets it only when a saving function was
// given; the first check guards that agreement.
void pnlfich_guarda_descripcion(Evento_t* evento, pnlfich_control_archivos_t* control)
{
    REQUIRE_TEXT_OR(control->func_guardarDescripcionDeFichero != nullptr,
                    "(func_guardarDescripcionDeFichero) != NULL", );
    if (control->lista == nullptr || lista_getNumFilas(control->lista) == 0)
        return;
    const uint32_t fila = lista_getIndiceSeleccionado(control->lista);
    // With rows in the list one of them must be selected, or there is no telling which description
    // to save.
    REQUIRE_TEXT_OR(fila != VK_NINGUNO, "fila != ULONG_MAX", );
    const i_datos_fichero_t* f = fila_de(lista_filaObtener2(control->lista, fila, tipo_fila_fichero));
    const std::u16string fichero = texto(f->directorio) + texto(f->nombre);
    // The description comes from the row, to which the editable column is bound by offset.
    control->func_guardarDescripcionDeFichero(dialogo_getDialogoAccion(evento), fichero.c_str(), f->descripcion);
}

// Tells the two selection callbacks in a fixed order. Either may be missing, since one of them is
// enough for the receiver to be added.
void seleccion_fila(Evento_t*, pnlfich_control_archivos_t* control)
{
    if (control->seleccion1 != nullptr)
        callback_nousar_lanza_void(control->seleccion1);
    if (control->seleccion2 != nullptr)
        callback_nousar_lanza_void(control->seleccion2);
}

void doble_click_fila(Evento_t*, pnlfich_control_archivos_t* control)
{
    if (control->doble_click != nullptr)
        callback_nousar_lanza_void(control->doble_click);
}

bool mostrar_version_real()
{
    // Being defined is what counts, not the variable's value. It is looked up each time a list
    // with a version column is built, so an existing list keeps the form it was made with.
    return getenv_esta_definido_u(variable_version_real) == CIERTO;
}

/// A new list over the record's rows with the columns the record wants and
/// the rows call for, in a panel of its own.
Panel_t* pnlfich_crea_lista(pnlfich_control_archivos_t* control, qzbool hay_banderas, qzbool hay_version)
{
    // The list starts out over the rows the record already holds: an empty array the first time,
    // the previous directory's rows later. pnlfich_actualiza_lista puts in the new ones.
    Lista_t* lista = nullptr;
    Componente_t* comp = lista_nousar_crea(nombre_lista, control->filas, nullptr, 0, tipo_fila_fichero, control->ancho,
                                           control->alto, vk_seleccion_lista::varias_filas, nullptr,
                                           destruye_datos_fichero, nullptr, CIERTO, nullptr, &lista, CIERTO);
    // From here the record points to the new list, although the old one stays in the dynamic panel
    // until the caller swaps the panels.
    control->lista = lista;
    // The rows come sorted by the list's own orders; the toolkit's sorting
    // by a column would undo them.
    lista_setOrdenable(lista, FALSO);
    // Whole-row focus is set only when descriptions cannot be edited; with a saving function the
    // list keeps its default focus, as there is a cell to edit.
    if (control->func_guardarDescripcionDeFichero == nullptr)
        lista_set_tipo_foco(lista, vk_foco_lista::fila);

    // Notes what the list really shows, not what was asked for. The next listing compares against
    // it to decide whether the list must be rebuilt.
    control->muestra_banderas = FALSO;
    if (control->con_banderas == CIERTO && hay_banderas == CIERTO) {
        ArrPuntero imagenes = qzterria_banderas_paises();
        // The blank image goes in at position 0 and moves each flag up by one, so `indice_bandera`
        // 0 shows nothing and the flag at position 4 of the country images is reached with 5.
        arr_InsertarPunteroConTipo(imagenes, 0, imagen_nousar_carga_recurso(icono_recurso_vacio, 0, vk_modulo, "vacio"),
                                   "Imagen_t *");
        lista_columnaAnade(lista, con_color(lista_nousar_columnaCreaIcono2("", vk_campo::entero, tipo_columna_fichero,
                                                                           offsetof(i_datos_fichero_t, indice_bandera),
                                                                           nullptr, &imagenes, FALSO, FALSO)));
        control->muestra_banderas = CIERTO;
    }

    // With extensions the column reads the row's field directly; without them each cell is
    // calculated from it.
    Columna_t* nombre =
        control->con_extension == CIERTO
            ? lista_nousar_columnaCreaU(control->nombre_columna_obra, tipo_columna_fichero,
                                        offsetof(i_datos_fichero_t, nombre), nullptr, vk_campo::texto_u, FALSO, CIERTO)
            : lista_nousar_columnaCreaCalculada2U(control->nombre_columna_obra, tipo_columna_fichero, vk_campo::texto_u,
                                                  valor_nombre_sin_extension, control, tipo_control, FALSO);
    lista_columnaAnade(lista, con_color(nombre));
    // The column the list will be organised by. Later columns replace it: the description takes it
    // from the name, and the extra information takes it from both.
    control->columna_organiza = nombre;

    if (control->func_obtenerDescripcionDeFichero != nullptr) {
        // Having a saving function is what makes the column editable. Without a function to obtain
        // descriptions there is no column at all, and so nothing to edit.
        const qzbool editable = control->func_guardarDescripcionDeFichero != nullptr ? CIERTO : FALSO;
        Columna_t* descripcion = lista_nousar_columnaCreaU(
            nousar_msglocal_original_u(msg_pnlfich_descripcion), tipo_columna_fichero,
            offsetof(i_datos_fichero_t, descripcion), nullptr, vk_campo::texto_u, editable, CIERTO);
        lista_columnaAnade(lista, con_color(descripcion));
        // The receiver is added only here, so pnlfich_guarda_descripcion is not reached from a
        // list without a saving function.
        if (editable == CIERTO)
            lista_anadeReceptorDeColumna(descripcion, vk::action_receiver<pnlfich_guarda_descripcion>(control));
        control->columna_organiza = descripcion;
    }

    // Kept in step with the real columns for the same reason as `muestra_banderas`.
    control->muestra_version = FALSO;
    if (control->con_version == CIERTO && hay_version == CIERTO) {
        const WCHAR* titulo = nousar_msglocal_original_u(msg_pnlfich_version);
        // Both forms start from the same field of the row: one shows it as it is, the other passes
        // it through valor_version.
        Columna_t* version =
            mostrar_version_real()
                ? lista_nousar_columnaCreaU(titulo, tipo_columna_fichero, offsetof(i_datos_fichero_t, version), nullptr,
                                            vk_campo::texto_u, FALSO, CIERTO)
                : lista_nousar_columnaCreaCalculada2U(titulo, tipo_columna_fichero, vk_campo::texto_u, valor_version,
                                                      control, tipo_control, FALSO);
        lista_columnaAnade(lista, con_color(version));
        control->muestra_version = CIERTO;
    }

    // Depends only on the caller's wish and not on the rows, so unlike the flags and the version
    // it never calls for a new list.
    if (control->mostrar_columna_fecha == CIERTO)
        lista_columnaAnade(lista,
                           con_color(lista_nousar_columnaCreaGenCadena_U(
                               nousar_msglocal_original_u(msg_pnlfich_fecha), 0, fila_misma, texto_fecha, nullptr,
                               nullptr, nullptr, nullptr, compara_fecha_columna, FALSO, CIERTO, control)));

    if (control->func_dame_informacion_extra != nullptr) {
        // A missing title gives a column with an empty heading.
        Columna_t* extra = lista_nousar_columnaCreaCalculada2U(
            control->titulo_extra != nullptr ? control->titulo_extra.get() : u"", tipo_columna_fichero,
            vk_campo::texto_u, valor_extra, control, tipo_control, FALSO);
        lista_columnaAnade(lista, con_color(extra));
        control->columna_organiza = extra;
    }

    // One receiver serves both callbacks and is left out when there are none.
    if (control->seleccion1 != nullptr || control->seleccion2 != nullptr)
        lista_anadeReceptorDeFila(
            lista, rcpitsel_creaConDato(0, &vk::adapter<seleccion_fila>, vk::block<seleccion_fila>(control)));
    if (control->doble_click != nullptr)
        lista_anadeReceptorDobleClick(
            lista, rcpitsel_creaConDato(0, &vk::adapter<doble_click_fila>, vk::block<doble_click_fila>(control)));

    // The list takes the centre of a border layout, so that it fills the place the dynamic panel
    // gives it.
    Panel_t* panel = panel_creaConDisposicion(nombre_panel, dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, comp, vk_borde::centro);
    return panel;
}

bool existe_fichero(std::u16string_view ruta)
{
    // A view need not end in a zero, which the platform call needs, hence the copy.
    return qzdir_existe_fichero_UNICODE(std::u16string(ruta).c_str()) == CIERTO;
}

/// After a listing, the row of the file to select, when it is listed: the
/// first row naming the same file, letter case ignored where the path rules
/// ignore it (two files that differ only in letter case are two files).
void selecciona_fichero(pnlfich_control_archivos_t* control)
{
    // Without a file to look for, the selection is left as the list has it.
    if (control->fichero_a_seleccionar == nullptr || control->fichero_a_seleccionar[0] == 0)
        return;
    constexpr auto reglas = vk::rutas::locales();
    const std::u16string_view path = control->fichero_a_seleccionar.get();
    const size_t separador = path.find_last_of(reglas.separadores());
    // "C:\obras\casa.txt" splits into "C:\obras\" and "casa.txt"; a bare name has an empty
    // directory.
    const std::u16string_view nombre = separador == std::u16string_view::npos ? path : path.substr(separador + 1);
    const std::u16string_view directorio =
        separador == std::u16string_view::npos ? std::u16string_view() : path.substr(0, separador + 1);
    // Joined again by the same rule as the rows' paths below, so that both sides of the comparison
    // have the same form.
    const std::u16string pedido = reglas.une(directorio, nombre);
    // Looks at the rows the list now shows, so it must run after they have been swapped in. The
    // wanted file is not forgotten afterwards: each listing looks for it again.
    for (uint32_t i = 0; i < lista_getNumFilas(control->lista); ++i) {
        const i_datos_fichero_t* f = fila_de(lista_filaObtener2(control->lista, i, tipo_fila_fichero));
        if (reglas.misma_ruta(reglas.une(texto(f->directorio), texto(f->nombre)), pedido, existe_fichero)) {
            lista_setSeleccion(control->lista, i, 0);
            return;
        }
    }
}

} // namespace

pnlfich_control_archivos_t::~pnlfich_control_archivos_t()
{
    // This text is a bare pointer, unlike the members that free what they hold.
    vk::destroy_text(&texto_ruta);
}

namespace vk::pnlfich {

// Brings the panel up to date with `directorio`, which may be null for an empty list. The order of
// the steps matters: the rows are read and any new list is built first, then the panels are
// swapped, and only then are the old rows let go.
void pnlfich_actualiza_lista(pnlfich_control_archivos_t* control, const WCHAR* directorio, qzbool desde_arbol)
{
    REQUIRE_TEXT_OR(control != nullptr, "(control_archivos) != NULL", );
    uint32_t tipo = pnlfich_item::ninguno;
    // The tree's selection counts only when the change came from the tree; otherwise the kind
    // stays `ninguno` and the file list is shown.
    if (desde_arbol == CIERTO && control->tree != nullptr) {
        TreeItem_t* item = tree_getItemSeleccionado(control->tree);
        tipo = item != nullptr ? i_pnlFich_getTipoItem(item) : pnlfich_item::ninguno;
    }
    if (tipo == pnlfich_item::acceso_rapido) {
        // If the screen is already up it is left as it is, not built again.
        if (control->tipo_item != pnlfich_item::acceso_rapido) {
            // Cleared before the panel is changed, so that nobody can reach the list through the
            // record once its place is taken.
            control->lista = nullptr;
            panel_cambia_panel_dinamico(control->lista_din, crea_pantalla_accesos_rapidos(control->tree));
        }
        control->tipo_item = tipo;
        return;
    }
    REQUIRE_TEXT(tipo <= pnlfich_item::entrada_acceso_rapido, "default");
    qzbool banderas = FALSO, version = FALSO;
    // Without a directory the same steps run over an empty array, so the old rows still go.
    ArrPuntero filas = directorio != nullptr
                           ? pnlfich_obtiene_ficheros_directorio(
                                 control->filtros, directorio, control->mostrar_columna_fecha, control->dato,
                                 control->func_obtenerDescripcionDeFichero, &banderas, &version)
                           : arr_CreaPunteroConTipo(0, tipo_fila_fichero);
    // Only a column the caller wants, coming or going, calls for a new list;
    // a directory with nothing to list keeps the columns it had.
    const qzbool con_banderas = control->con_banderas == CIERTO && banderas == CIERTO ? CIERTO : FALSO;
    // Combines the caller's wish with what the rows hold, just as pnlfich_crea_lista does, so that
    // the comparison with `muestra_version` is like with like.
    const qzbool con_version = control->con_version == CIERTO && version == CIERTO ? CIERTO : FALSO;
    Panel_t* nueva = nullptr;
    // If flags are wanted and the list has none, a directory with a single flagged file calls for
    // a new list, and a later one with files but no flags for another. After the quick-access
    // screen the list is null and is always rebuilt.
    if (control->lista == nullptr || (arr_NumElemsPuntero(filas) > 0 && (con_banderas != control->muestra_banderas ||
                                                                         con_version != control->muestra_version)))
        nueva = pnlfich_crea_lista(control, banderas, version);
    // Runs while `directorio_actual` and the rows are still those of the previous listing, so a
    // callback that asks for the directory gets the former one.
    if (control->seleccion1 != nullptr)
        callback_nousar_lanza_void(control->seleccion1);
    // The old list goes before the rows it shows.
    if (nueva != nullptr)
        panel_cambia_panel_dinamico(control->lista_din, nueva);
    // `directorio` may be the current one: it is copied before that goes.
    control->directorio_actual.reset(vk::copy_or_empty(directorio));
    lista_filaBorrarTodas(control->lista);
    // The list destroys the array it showed, which the record held until now.
    control->filas.release();
    // Record and list now refer to the same array. The next listing has to release it in the same
    // way, or it would be freed twice.
    control->filas.reset(filas);
    lista_nousar_cambiaDatos(control->lista, filas, tipo_fila_fichero, CIERTO, FALSO);
    // Must follow the change of rows, as it works on those the list now has.
    lista_columnaOrganiza(control->lista, control->columna_organiza);
    // A new list fits its columns to its first rows; later listings keep
    // the widths the user may have set.
    if (nueva != nullptr)
        lista_reorganizaColumnas(control->lista);
    // Comes after the rows have been organised, so that the index it selects is the final one.
    selecciona_fichero(control);
    // Remembered for the next call: leaving quick access stores another kind here, which makes a
    // later return build that screen afresh.
    control->tipo_item = tipo;
}

// Builds the record, makes the first listing and returns the panel that holds both. The texts and
// the filters are copied, the callbacks and `botones` are taken over, and `dato` is kept as the
// bare pointer given.
Panel_t* pnlfich_crea_panel_lista_archivos(const WCHAR* directorio, const WCHAR* fichero_a_seleccionar,
                                           ArrCADENA_u filtros, const WCHAR* nombre_columna_obra, qzbool con_extension,
                                           void* dato, pnlfich_obtener_descripcion_t obtener,
                                           pnlfich_guardar_descripcion_t guardar, qzbool con_banderas,
                                           qzbool con_version, qzbool con_fecha, qzbool fecha_larga,
                                           const WCHAR* titulo_extra, pnlfich_informacion_extra_t informacion_extra,
                                           callback_t* seleccion1, callback_t* seleccion2, callback_t* doble_click,
                                           uint16_t ancho, uint16_t alto, Componente_t* botones,
                                           pnlfich_control_archivos_t** control_archivos)
{
    // Taken over at once, so that a refused panel frees them.
    vk::OwnedCallback primera{seleccion1}, segunda{seleccion2}, doble{doble_click};
    vk::Owned<Componente_t*, &comp_destruye> banda{botones};
    // The name column is always present and needs a title.
    REQUIRE_TEXT_OR(nombre_columna_obra != nullptr, "(nombre_columna_obra) != NULL", nullptr);
    // The long format means something only when the date column is shown.
    REQUIRE_TEXT_OR(fecha_larga != CIERTO || con_fecha == CIERTO, "mostrar_columna_fecha == CIERTO", nullptr);
    auto* control = vk::make<pnlfich_control_archivos_t>();
    control->fichero_a_seleccionar.reset(vk::copy_or_null(fichero_a_seleccionar));
    // Null filters stay null in the record and are handed on that way when files are read.
    control->filtros.reset(filtros != nullptr ? arr_CopiaCADENA_u(filtros) : nullptr);
    control->nombre_columna_obra.reset(vk::copy_or_null(nombre_columna_obra));
    control->con_extension = con_extension;
    control->dato = dato;
    control->func_obtenerDescripcionDeFichero = obtener;
    control->func_guardarDescripcionDeFichero = guardar;
    control->con_banderas = con_banderas;
    control->con_version = con_version;
    control->mostrar_columna_fecha = con_fecha;
    control->fecha_larga = fecha_larga;
    control->titulo_extra.reset(vk::copy_or_null(titulo_extra));
    control->func_dame_informacion_extra = informacion_extra;
    control->seleccion1 = std::move(primera);
    control->seleccion2 = std::move(segunda);
    control->doble_click = std::move(doble);
    control->ancho = ancho;
    control->alto = alto;
    // The first list is built over this array before any rows have been read, so it has to exist
    // by then.
    control->filas.reset(arr_CreaPunteroConTipo(0, tipo_fila_fichero));
    control->texto_ruta = vk::copy_or_null(u"");
    // Needed before the first listing, which puts the list's panel into it.
    control->lista_din = panel_crea_dinamico(nombre_dinamico);
    // Called while the outer panel does not exist yet. A selection callback already runs in here,
    // before the caller has received the record through `control_archivos`.
    pnlfich_actualiza_lista(control, directorio, FALSO);

    Panel_t* panel = panel_creaConDisposicion(nombre_panel, dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(panel, control->lista_din, vk_borde::centro);
    // The release hands the band over to the panel; without it `banda` would destroy the buttons
    // on return.
    if (banda != nullptr)
        pon_banda_botones(panel, nombre_botones, banda.release());
    if (control_archivos != nullptr)
        *control_archivos = control;
    // Ties the record to the panel's component, so a pointer obtained through `control_archivos`
    // is good only as long as the panel exists.
    vk::tie(panel_getComp(panel), control);
    return panel;
}

} // namespace vk::pnlfich

void pnlFich_actualiza_lista_archivos_u(pnlfich_control_archivos_t* control_archivos, const WCHAR* directorio)
{
    REQUIRE_NOT_NULL(control_archivos);
    // The change does not come from the tree, so the file list is shown even if the quick-access
    // item is selected there.
    pnlfich_actualiza_lista(control_archivos, directorio, FALSO);
}

void pnlFich_borra_indice_archivo_lista(pnlfich_control_archivos_t* control_archivos, uint32_t fila)
{
    REQUIRE_NOT_NULL(control_archivos);
    // Removes the row from the list and not the file from the disk. The rows after it move up, so
    // indices taken earlier no longer fit.
    if (control_archivos->lista != nullptr)
        lista_filaBorrar(control_archivos->lista, fila);
}

const WCHAR* pnlFich_get_descripcion_fichero_seleccionado(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    const i_datos_fichero_t* f = fila_seleccionada(control_archivos);
    // The text belongs to the row: a caller that needs it after the next listing, or after the row
    // is removed, must copy it.
    return f != nullptr ? f->descripcion : nullptr;
}

const WCHAR* pnlFich_get_directorio_fichero_seleccionado(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // Null when nothing is selected as well as during the quick-access screen, neither of which is
    // reported.
    const i_datos_fichero_t* f = fila_seleccionada(control_archivos);
    return f != nullptr ? f->directorio.get() : nullptr;
}

const WCHAR* pnlFich_get_nombre_base_fichero_seleccionado(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // The name as stored in the row, with its extension even when the column hides it.
    const i_datos_fichero_t* f = fila_seleccionada(control_archivos);
    return f != nullptr ? f->nombre.get() : nullptr;
}

const WCHAR* pnlFich_get_directorio_seleccionado(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // The directory last listed, whatever row is selected. Showing quick access does not change
    // it, and a null directory was stored as an empty text.
    return control_archivos->directorio_actual;
}

Dialogo_t* pnlFich_get_dlg_padre(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // During the quick-access screen there is no list to ask, but the dynamic panel remains and
    // leads to the dialog.
    return control_archivos->lista != nullptr ? lista_getDialogo(control_archivos->lista)
                                              : panel_getDialogoPadre(control_archivos->lista_din);
}

uint32_t pnlFich_get_indice_seleccionado_lista(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, VK_NINGUNO);
    // No list and no selection look the same to the caller.
    return control_archivos->lista != nullptr ? lista_getIndiceSeleccionado(control_archivos->lista) : VK_NINGUNO;
}

ArrULong pnlFich_get_indices_seleccionados_lista(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // Without a list the result is an empty array, so null comes back only for a null record.
    return control_archivos->lista != nullptr ? lista_filasSeleccionadas(control_archivos->lista) : arr_CreaULong(0);
}

uint32_t pnlFich_num_archivos_lista(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL_OR(control_archivos, 0);
    // Counts what the list shows now, so rows removed through pnlFich_borra_indice_archivo_lista
    // are no longer included.
    return control_archivos->lista != nullptr ? lista_getNumFilas(control_archivos->lista) : 0;
}

void pnlFich_pon_foco_a_lista(pnlfich_control_archivos_t* control_archivos)
{
    REQUIRE_NOT_NULL(control_archivos);
    // During the quick-access screen the focus stays where it is.
    if (control_archivos->lista != nullptr)
        comp_setFoco(lista_getComp(control_archivos->lista));
}

void pnlFich_set_indice_seleccionado_lista(pnlfich_control_archivos_t* control_archivos, uint32_t fila)
{
    REQUIRE_NOT_NULL(control_archivos);
    // The index is passed on without a check of its range here.
    if (control_archivos->lista != nullptr)
        lista_setIndiceSeleccionado(control_archivos->lista, fila);
}

const WCHAR* pnlfich_get_descripcion_indice_archivo_lista(pnlfich_control_archivos_t* control_archivos, uint32_t fila)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // A row that does not exist is reported by fila_lista before null is returned, so null without
    // a report means a file with no description.
    const i_datos_fichero_t* f = fila_lista(control_archivos, fila);
    return f != nullptr ? f->descripcion : nullptr;
}

const WCHAR* pnlfich_get_directorio_indice_archivo_lista(pnlfich_control_archivos_t* control_archivos, uint32_t fila)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // Each row carries its own directory, which is what this gives, rather than the directory last
    // listed.
    const i_datos_fichero_t* f = fila_lista(control_archivos, fila);
    return f != nullptr ? f->directorio.get() : nullptr;
}

const WCHAR* pnlfich_get_nombre_base_indice_archivo_lista(pnlfich_control_archivos_t* control_archivos, uint32_t fila)
{
    REQUIRE_NOT_NULL_OR(control_archivos, nullptr);
    // As with the other row texts, the pointer is valid only while the row is in the list.
    const i_datos_fichero_t* f = fila_lista(control_archivos, fila);
    return f != nullptr ? f->nombre.get() : nullptr;
}

qzbool pnlfich_get_es_obra_seleccionable_indice_archivo_lista(pnlfich_control_archivos_t* control_archivos,
                                                              uint32_t fila, WCHAR** motivo)
{
    // A null record, like a missing row further down, answers that the file cannot be chosen and
    // leaves `motivo` untouched.
    REQUIRE_NOT_NULL_OR(control_archivos, FALSO);
    const i_datos_fichero_t* f = fila_lista(control_archivos, fila);
    if (f == nullptr)
        return FALSO;
    // The reason is written only for a file that cannot be chosen, as a copy the caller must free.
    // In the other cases `*motivo` keeps its value, so the caller has to set it beforehand.
    if (f->es_seleccionable != CIERTO && motivo != nullptr)
        *motivo = vk::copy_or_null(f->motivo_no_seleccionable);
    return f->es_seleccionable;
}
