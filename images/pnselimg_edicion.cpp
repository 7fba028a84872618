// The multi-image editor: a grid of image controls over an array of
// pictures, optionally with an empty cell that takes dropped files.
#include "images/pnselimg_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/image.h"
#include "support/memory.h"

#include "platform/serixa.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/ficheros.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/scrollp.h"

#include <string>
#include <vector>

using namespace vk::pnselimg;

// Builds one image control per picture and writes the results back through accept events, in one
// of two modes. Without adding, the grid is bound directly to the caller's array. With adding, a
// record tied to a layered panel holds a working copy: a drop closes the current grid as accepted,
// appends to that copy and builds a new grid over it, and the caller's array is refilled when the
// layered panel is accepted. In both modes a cell writes by the index it got when built, so slots
// must not move until the cells have written.
VK_MODULO("pnselimg (VORMIKA.DLL)")

namespace {

/// The record one grid cell's image control is bound to.
struct i_datos_panel_imagen_t
{
    imagnfic_t* registro = nullptr;
    ~i_datos_panel_imagen_t() { imagnfic_destruye(&registro); }
};

/// The editor that adds dropped pictures. It edits `copia`, its own array of
/// copies of the caller's pictures, so that rebuilding the grid after a drop
/// loses nothing and the caller's array changes only on accept.
struct i_datos_panel_imagenes_t
{
    // Lent by the caller: it is read when the editor is made and refilled on accept, and this
    // record does not free it.
    ArrPuntero array = nullptr;
    uint32_t num_maximo_imagenes = 0;
    uint32_t columnas = 0;
    uint32_t ancho = 0;
    uint32_t alto = 0;
    Panel_t* panel_capas = nullptr;
    callback_t* callback_arrastradas_imagenes = nullptr;
    vk::OwnedRecords<&vk::destroy_image> copia;
    ~i_datos_panel_imagenes_t();
};

} // namespace
VK_TYPE_TAG(i_datos_panel_imagen_t);
VK_TYPE_TAG(i_datos_panel_imagenes_t);

namespace {

// During a swap the old grid is layer 0 and the new one layer 1. Once layer 0 is closed the new
// grid is the only layer, so the next swap finds it at 0.
constexpr uint32_t capa_anterior = 0;
constexpr uint32_t capa_nueva = 1;

uint32_t num_imagenes(ArrPuntero array)
{
    return array != nullptr ? arr_NumElemsPuntero(array) : 0;
}

Imagen_t* imagen_en(ArrPuntero array, uint32_t i)
{
    return static_cast<Imagen_t*>(arr_GetPunteroConTipo(array, i));
}

void vacia(ArrPuntero array)
{
    while (num_imagenes(array) > 0) {
        const uint32_t ultimo = num_imagenes(array) - 1;
        Imagen_t* imagen = imagen_en(array, ultimo);
        imagen_destruye_opcional(&imagen);
        arr_BorrarPuntero(array, ultimo);
    }
}

void copia_en(ArrPuntero destino, ArrPuntero origen)
{
    // The destination is emptied first, so both arguments must be different arrays; with the same
    // one nothing would be left to copy.
    vacia(destino);
    for (uint32_t i = 0; i < num_imagenes(origen); ++i)
        arr_AppendPunteroConTipo(destino, imagen_copia(imagen_en(origen, i)));
}

i_datos_panel_imagenes_t::~i_datos_panel_imagenes_t()
{
    // One callback serves every grid built for this editor, so it is freed with the record and not
    // with a cell.
    callback_nousar_destruye(&callback_arrastradas_imagenes);
}

// A cell writes its picture into its slot (or appends it, for the extra
// cell); empty slots are removed afterwards by the grid.
void escribe_celda(Evento_t*, ArrPuntero array, uint32_t i, i_datos_panel_imagen_t* datos_panel)
{
    REQUIRE_NOT_NULL(datos_panel);
    // An empty or blank control yields null, which marks the slot for `compacta` to remove.
    Imagen_t* nueva = imagnfic_es_imagen_vacia_o_en_blanco(datos_panel->registro) == CIERTO
                          ? nullptr
                          : imagnfic_imagen_copia(datos_panel->registro);
    // `i` was fixed when the grid was built, so a cleared slot is kept as null here. With three
    // pictures, removing slot 0 at once would make cell 1 overwrite what had been picture 2.
    if (i < num_imagenes(array)) {
        Imagen_t* anterior = imagen_en(array, i);
        arr_SetPunteroConTipo(array, i, nueva);
        imagen_destruye_opcional(&anterior);
    } else {
        arr_AppendPunteroConTipo(array, nueva);
    }
}

void compacta(Evento_t*, ArrPuntero array)
{
    // Going from the end, a removal only shifts elements already checked. Counting from `i` down
    // to 1 and using `i - 1` also keeps the unsigned index from wrapping on an empty array.
    for (uint32_t i = num_imagenes(array); i > 0; --i)
        if (imagen_en(array, i - 1) == nullptr)
            arr_BorrarPuntero(array, i - 1);
}

Panel_t* crea_grid(ArrPuntero array, uint32_t num_celdas, uint32_t columnas, uint32_t ancho, uint32_t alto,
                   callback_t* callback_arrastradas_imagenes)
{
    const uint32_t n = num_imagenes(array);
    // An extra cell and its callback go together: more cells than pictures needs a callback, and
    // otherwise passing one is an error.
    if (num_celdas > n)
        REQUIRE_NOT_NULL_OR(callback_arrastradas_imagenes, nullptr);
    else
        REQUIRE_NULL_OR(callback_arrastradas_imagenes, nullptr);
    REQUIRE_OR(columnas >= 1, nullptr);
    // Rounds up, which needs `columnas` to be at least 1. Seven cells in three columns give (7 + 3
    // - 1) / 3 = 3 rows, the last holding one cell; two cells in three columns give one row of
    // two.
    const uint32_t filas = num_celdas <= columnas ? 1 : (num_celdas + columnas - 1) / columnas;
    const uint32_t columnas_grid = num_celdas <= columnas ? num_celdas : columnas;
    Panel_t* grid = panel_creaConDisposicion("pnselimg_imagenes", dispcaja_creaGrid(filas, columnas_grid));
    uint32_t fila = 0, columna = 0;
    for (uint32_t i = 0; i < num_celdas; ++i) {
        const bool extra = i >= n;
        auto* datos_panel = vk::make<i_datos_panel_imagen_t>();
        datos_panel->registro = extra ? imagnfic_crea_vacia() : imagnfic_crea_imagen(imagen_en(array, i));
        Panel_t* celda = pnselimg_crea_panel_imagen_de_disco(
            &datos_panel->registro, ancho, alto,
            {.celda_extra = extra ? CIERTO : FALSO,
             .callback_arrastradas_imagenes = extra ? callback_arrastradas_imagenes : nullptr});
        vk::on_event<escribe_celda>(panel_getComp(celda), vk_evento::aceptado, array, i, datos_panel);
        // The control and the accept handler both keep pointers into this record, so it is tied to
        // the cell and lives as long as it does.
        vk::tie(panel_getComp(celda), datos_panel);
        panel_setEnGrid(grid, fila, columna, celda);
        if (++columna == columnas) {
            columna = 0;
            ++fila;
        }
    }
    panel_alinear(grid, vk_alinea::arriba);
    panel_alinear(grid, vk_alinea::izquierda);
    // Runs on the grid's own accept, after the cells have written, because it shifts the indexes
    // they use.
    vk::on_event<compacta>(panel_getComp(grid), vk_evento::aceptado, array);
    return grid;
}

// Shows the editor's working copy in a new grid, in place of the only layer
// the layered panel holds.
void construye(Panel_t* panel_capas, i_datos_panel_imagenes_t* datos_panel_imagenes)
{
    REQUIRE_NOT_NULL(datos_panel_imagenes);
    // The layer constants hold only if exactly one layer exists on entry; callers with none add an
    // empty panel first.
    REQUIRE(dispcapa_numeroDeCapas(panel_capas) == 1);
    const uint32_t n = num_imagenes(datos_panel_imagenes->copia);
    // With a maximum of 5, three pictures give four cells, the last one extra; five pictures give
    // five cells and a null callback, as `crea_grid` demands.
    const bool con_extra = n < datos_panel_imagenes->num_maximo_imagenes;
    // Kept as a lambda because the grid may have to be built twice: a rejected one is destroyed
    // and cannot be put inside the scroll panel.
    auto grid = [&] {
        return crea_grid(datos_panel_imagenes->copia, con_extra ? n + 1 : n, datos_panel_imagenes->columnas,
                         datos_panel_imagenes->ancho, datos_panel_imagenes->alto,
                         con_extra ? datos_panel_imagenes->callback_arrastradas_imagenes : nullptr);
    };
    Panel_t* nuevo = grid();
    REQUIRE_NOT_NULL(nuevo);
    if (panel_anadePanelDinamico(panel_capas, &nuevo) != CIERTO) {
        // A grid that can grow scrolls instead.
        Componente_t* rechazado = panel_getComp(nuevo);
        comp_destruye(&rechazado);
        Panel_t* scroll = panel_creaConDisposicionConScroll("scroll", dispborde_creaDisposicionEnBordes(), 0, 0);
        panel_setEnBorde(scroll, grid(), vk_borde::centro);
        const qzbool panel_anyadido = panel_anadePanelDinamico(panel_capas, &scroll);
        REQUIRE(panel_anyadido == CIERTO);
    }
    dispcapa_muestraCapa(panel_capas, capa_nueva);
    // The old layer is closed without accepting, so its cells cannot write over the array the new
    // grid was just built from.
    dispcapa_cerrarSinAceptar(panel_capas, capa_anterior);
}

// Files dropped on the extra cell: what the cells hold is taken first, the
// pictures are appended up to the maximum, and the grid is built again.
void suelta_en_celda_extra(ArrastreImagenes* arrastraimg, i_datos_panel_imagenes_t* datos_panel_imagenes)
{
    REQUIRE_NOT_NULL(arrastraimg);
    REQUIRE_NOT_NULL(datos_panel_imagenes);
    // The paths are copied into strings of our own, so the loop that runs after the grid is closed
    // no longer needs the event.
    std::vector<std::u16string> paths;
    for (uint32_t k = 0; k < evtfich_getNumFicheros(arrastraimg->evento); ++k)
        paths.emplace_back(evtfich_getFichero_u(arrastraimg->evento, k));
    if (paths.empty())
        return;
    Panel_t* capas = datos_panel_imagenes->panel_capas;
    // Closing as accepted makes the old cells write into `copia`, so edits made before the drop
    // survive. It must come before appending, since the extra cell writes by appending and
    // `compacta` may free places under the maximum.
    const qzbool resultado = dispcapa_cerrar(capas, capa_anterior, CIERTO);
    REQUIRE(resultado == CIERTO);
    for (const std::u16string& path : paths) {
        // With a maximum of 4 and three pictures held, a drop of three valid images adds the first
        // and ignores the rest. Files that are not valid images are skipped without using up a
        // place.
        if (num_imagenes(datos_panel_imagenes->copia) >= datos_panel_imagenes->num_maximo_imagenes)
            break;
        uint32_t tipo = 0;
        if (imagen_es_fichero_de_imagen_valido_u(path.c_str(), &tipo) != CIERTO)
            continue;
        imagnfic_t* leida = imagnfic_crea_imagen_de_disco(tipo, path.c_str());
        arr_AppendPunteroConTipo(datos_panel_imagenes->copia, imagnfic_imagen_copia(leida));
        imagnfic_destruye(&leida);
    }
    // The old grid is gone by now, so an empty panel stands in as the single layer `construye`
    // replaces. This happens even if no file was usable, or the editor would be left without a
    // grid.
    panel_anadePanel(capas, panel_crea_vacio());
    construye(capas, datos_panel_imagenes);
}

// The caller's array receives the working copy once the grid wrote it.
void escribe_array(Evento_t*, i_datos_panel_imagenes_t* datos_panel_imagenes)
{
    REQUIRE_NOT_NULL(datos_panel_imagenes);
    copia_en(datos_panel_imagenes->array, datos_panel_imagenes->copia);
}

Panel_t* editor_con_adicion(ArrPuntero array, uint32_t columnas, uint32_t ancho, uint32_t alto, uint32_t maximo)
{
    const uint32_t n = num_imagenes(array);
    // There must be room for at least one more picture; an array already at the maximum is refused
    // with null.
    REQUIRE_TEXT_OR(n < maximo, "num_imagenes < num_maximo_imagenes", nullptr);
    auto* datos_panel_imagenes = vk::make<i_datos_panel_imagenes_t>();
    Panel_t* capas = panel_creaConDisposicion("interno", dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(capas, panel_crea_vacio());
    // Field by field: a temporary record would free what it holds.
    datos_panel_imagenes->array = array;
    datos_panel_imagenes->num_maximo_imagenes = maximo;
    datos_panel_imagenes->columnas = columnas;
    datos_panel_imagenes->ancho = ancho;
    datos_panel_imagenes->alto = alto;
    datos_panel_imagenes->panel_capas = capas;
    datos_panel_imagenes->callback_arrastradas_imagenes =
        vk::callback<suelta_en_celda_extra>(nullptr, datos_panel_imagenes);
    datos_panel_imagenes->copia.reset(arr_CreaPunteroConTipo(0));
    copia_en(datos_panel_imagenes->copia, array);
    // The record belongs to the layered panel and not to a grid, so the working copy and the
    // callback outlive each rebuild.
    vk::tie(panel_getComp(capas), datos_panel_imagenes);
    construye(capas, datos_panel_imagenes);
    vk::on_event<escribe_array>(panel_getComp(capas), vk_evento::aceptado, datos_panel_imagenes);
    return capas;
}

} // namespace

Panel_t* pnselimg_panel_edicion_imagenes(ArrPuntero array, uint32_t columnas, uint32_t ancho, uint32_t alto,
                                         qzbool anadir_arrastrando, uint32_t num_maximo_imagenes)
{
    REQUIRE_NOT_NULL_OR(array, nullptr);
    // `num_maximo_imagenes` counts only in the adding mode. The plain grid has no extra cell, so
    // its pictures can be replaced or removed but their number cannot grow.
    if (anadir_arrastrando == CIERTO)
        return editor_con_adicion(array, columnas, ancho, alto, num_maximo_imagenes);
    return crea_grid(array, num_imagenes(array), columnas, ancho, alto, nullptr);
}
