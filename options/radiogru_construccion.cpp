// Option groups laid out: the cells of the options, the panel of the radios,
// the radios or entries themselves, the container that shows the selected
// option's panel, the title and the tooltip box, and the two builders every
// panel function calls.
#include "options/radiogru_interno.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/qzarstr.h"
#include "platform/rellamo.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

using namespace vk::radiogru;

// Builds an option group into panels and keeps them in step with the selection.
// radiogru_panel_generico and radiogru_crea_panel_con_capas make a record of the container, run
// radiogru_crea_panel, then add the title and, in the second, place the container.
// radiogru_crea_panel works in a fixed order: control, cells, grid size, radios' panel, options
// with their panels, pictures, tooltip box, and last a first radiogru_aplica_seleccion, which each
// selection event repeats. The cells tie these steps together, and ind_panel_en_capas ties an
// option to its layer. A group is built once, and from then on its destruction is bound to the
// built component.
VK_MODULO("radiogru (VORMIKA.DLL)")

namespace {

/// Where one option goes: its first and last cell and the cell of its panel.
struct Celdas
{
    // Counted from 0 with both ends included, so an option in a single cell has equal first and
    // last values.
    uint32_t fila_ini = 0, columna_ini = 0, fila_fin = 0, columna_fin = 0;
    uint32_t fila_panel = 0, columna_panel = 0;
};

/// What the "some option has" questions answer, asked once per build so
/// that large groups cost one pass.
struct Resumen
{
    // panel is the union of panel_simple and callback. The build treats the last two as exclusive
    // and reports a group that has both.
    bool icono = false, imagen = false, panel = false, panel_simple = false, callback = false, tooltip = false;
};

Resumen resume(const radiogru_t* grupo)
{
    Resumen r;
    for (const i_boton_t* b : grupo->botones) {
        r.icono = r.icono || b->icono != nullptr;
        r.imagen = r.imagen || b->imagen != nullptr;
        r.panel_simple = r.panel_simple || b->datos_panel_asociado.panel_asociado_opcional != nullptr;
        r.callback = r.callback || b->datos_panel_asociado.callback_panel_asociado_opcional != nullptr;
        // A text counts as a tooltip because radiogru_panel_tooltips shows the text of an option
        // that has no tooltip.
        r.tooltip = r.tooltip || hay_texto(b->tooltip) || hay_texto(b->texto);
    }
    r.panel = r.panel_simple || r.callback;
    return r;
}

bool radiogru_hay_columna_prefijo(const radiogru_t* grupo, const Resumen& r)
{
    // One icon anywhere is enough to give every column of radios its prefix column, so that the
    // radios stay aligned. calcula_celdas and radiogru_coloca_por_columnas must both ask here, or
    // the icons would not fall in the column before their radio.
    return grupo->con_linea_separadora_entre_cada_radio || r.icono;
}

/// The kind of container a request gives for these options.
uint32_t radiogru_tipo_contenedor_efectivo(const Resumen& r, uint32_t pedido, bool devuelto)
{
    // Only a request for layers is adapted to the options; tabs, buttons and no container are kept
    // as asked.
    if (pedido != contenedor::capas)
        return pedido;
    // Panels built by callbacks do not exist yet and cannot be added as layers, so callbacks win
    // over ready panels.
    if (r.callback)
        return contenedor::dinamico;
    // With devuelto the caller expects a container back, so layers are made even when no option
    // has a panel.
    if (r.panel_simple || devuelto)
        return contenedor::capas;
    return contenedor::ninguno;
}

// Gives each option its cells in the radios' grid. Cells fixed on the option win; otherwise the
// options are spread over num_filas rows, or stacked in one column with each panel under its
// radio. num_filas must not be zero for the spread, which radiogru_crea_panel sees to. The result
// is indexed like grupo->botones.
std::vector<Celdas> calcula_celdas(radiogru_t* grupo, uint32_t presentacion, uint32_t num_filas, const Resumen& r,
                                   uint32_t tipo_contenedor)
{
    const auto n = static_cast<uint32_t>(grupo->botones.size());
    std::vector<Celdas> celdas(n);
    const bool prefijo = radiogru_hay_columna_prefijo(grupo, r);
    const bool debajo = grupo->atributo_con_vormika_asociados_debajo_de_cada_boton;
    const bool hay_contenedor = tipo_contenedor != contenedor::ninguno;
    // With panels beside their radios, each column of radios is followed by
    // a column of its own for them.
    const bool columna_panel = r.panel && tipo_contenedor == contenedor::ninguno;
    // Grid columns taken by one column of radios: prefix, radio and panel, so between 1 and 3.
    const uint32_t paso = (prefijo ? 1 : 0) + 1 + (columna_panel ? 1 : 0);
    // Number of earlier options whose panel took a row of its own; only the layout with panels
    // below uses it.
    uint32_t paneles_antes = 0;
    for (uint32_t i = 0; i < n; ++i) {
        i_boton_t* b = grupo->botones[i];
        Celdas& c = celdas[i];
        // One option per row, and the panel shares the cell because it goes inside the same group
        // panel as its radio.
        if (presentacion == presentacion::lista_grupanel) {
            c = {i, 0, i, 0, i, 0};
            continue;
        }
        if (presentacion == presentacion::desplegable) {
            // The drop-down fills cell (0, 0); panels of their own stand in
            // the cell beside it rather than over it.
            c = {i, 0, i, 0, 0, columna_panel ? 1u : 0u};
            continue;
        }
        // A row without a column, or the reverse, is reported and the option falls through to
        // automatic placement.
        const bool fila_dada = b->ind_fila_ini != ninguno, columna_dada = b->ind_columna_ini != ninguno;
        REPORT_TEXT_UNLESS(fila_dada == columna_dada,
                           "boton->ind_fila_ini != ULONG_MAX && boton->ind_columna_ini != ULONG_MAX");
        if (fila_dada && columna_dada) {
            REPORT_TEXT_UNLESS(!debajo, "atributo_con_vormika_asociados_debajo_de_cada_boton == FALSO");
            if (r.panel && !hay_contenedor)
                REPORT_TEXT("i_hay_algun_boton_con_panel_asociado(botones, NULL) == FALSO || "
                            "i_hay_algun_tipo_de_panel_capas(datos_panel_capas) == CIERTO");
            // The maximum raises a last cell that lies before the first one, so a span never runs
            // backwards. An unset end is ninguno, which wins the maximum, and the next two tests
            // bring it back to the first cell.
            c = {b->ind_fila_ini, b->ind_columna_ini, std::max(b->ind_fila_fin, b->ind_fila_ini),
                 std::max(b->ind_columna_fin, b->ind_columna_ini)};
            if (b->ind_fila_fin == ninguno)
                c.fila_fin = c.fila_ini;
            if (b->ind_columna_fin == ninguno)
                c.columna_fin = c.columna_ini;
            // The panel is given the option's last cell, with no column of its own, which is why
            // panels without a container were reported above.
            c.fila_panel = c.fila_fin;
            c.columna_panel = c.columna_fin;
        } else if (!debajo) {
            uint32_t fila = 0, col = 0;
            if (grupo->disponer_botones_en_horizontal) {
                // Rounds up to the options per row. With 5 options in 2 rows m is 3, so option 4
                // goes to row 1, column 1; filled downwards instead, it would go to row 0, column
                // 2.
                const uint32_t m = std::max<uint32_t>(1, (n + num_filas - 1) / num_filas);
                fila = i / m;
                col = i % m;
            } else {
                fila = i % num_filas;
                col = i / num_filas;
            }
            // Turns a column of radios into a grid column. With a prefix and a panel column paso
            // is 3, so the second column of radios (col 1) lands in grid column 4, its prefix in 3
            // and its panels in 5.
            const uint32_t columna = col * paso + (prefijo ? 1 : 0);
            c = {fila, columna, fila, columna, fila, columna_panel ? columna + 1 : columna};
        } else {
            REPORT_TEXT_UNLESS(!hay_contenedor, "i_hay_algun_tipo_de_panel_capas(datos_panel_capas) == FALSO");
            REPORT_TEXT_UNLESS(num_filas == n, "num_filas == arr_NumElemsPunteroST(botones, i_boton_t)");
            // Each earlier panel pushes the option one row down. If options 0 and 2 of three have
            // panels, the options get rows 0, 2 and 3 and the panels rows 1 and 4.
            const uint32_t fila = i + paneles_antes;
            // Only icons need the column on the left here: with a single column of radios there is
            // nothing to separate.
            const uint32_t columna = r.icono ? 1 : 0;
            c = {fila, columna, fila, columna, fila, columna};
            if (b->tiene_panel_asociado()) {
                c.fila_panel = fila + 1;
                ++paneles_antes;
            }
        }
    }
    return celdas;
}

// Finds the smallest grid that holds every option and panel, and at least one cell, so an empty
// list gives 1 by 1.
void radiogru_tamano_grid(const std::vector<Celdas>& celdas, uint32_t presentacion, uint32_t* filas, uint32_t* columnas)
{
    *filas = 1;
    *columnas = 1;
    // The options of a drop-down carry their index as row but share one box, so rows are ignored
    // and only a panel column can widen the grid.
    if (presentacion == presentacion::desplegable) {
        for (const Celdas& c : celdas)
            *columnas = std::max(*columnas, c.columna_panel + 1);
        return;
    }
    for (const Celdas& c : celdas) {
        *filas = std::max({*filas, c.fila_panel + 1, c.fila_fin + 1});
        *columnas = std::max({*columnas, c.columna_panel + 1, c.columna_fin + 1});
    }
}

/// Puts a component into the radios' panel over the cells given.
void radiogru_coloca_en_contenedor(radiogru_t* grupo, Componente_t* comp, uint32_t fila_ini, uint32_t columna_ini,
                                   uint32_t fila_fin, uint32_t columna_fin)
{
    Panel_t* panel = grupo->contenedor_panel_radios.panel_principal_radios;
    // Only a table can span several cells; in a grid the component goes into the first cell and
    // the last one is ignored.
    if (grupo->contenedor_panel_radios.tipo_contenedor_panel_radios == contenedor_radios::tabla_usuario) {
        if (fila_ini == fila_fin && columna_ini == columna_fin)
            disptabla_setEnCelda(panel, comp, fila_ini, columna_ini, margen_celda_tabla, FALSO);
        else
            disptabla_setEnBloque(panel, comp, fila_ini, columna_ini, fila_fin, columna_fin, margen_celda_tabla, FALSO);
        return;
    }
    panel_anadeEnGrid(panel, fila_ini, columna_ini, comp);
}

bool es_tabla(const radiogru_t* grupo)
{
    return grupo->contenedor_panel_radios.tipo_contenedor_panel_radios == contenedor_radios::tabla_usuario;
}

// Fixes panel_principal_radios, the panel that the later steps fill, whoever made it. It must run
// after the cells are known, since the grid is created with its final size, and before any radio
// is added.
void radiogru_crea_contenedor_radios(radiogru_t* grupo, uint32_t presentacion, uint32_t filas, uint32_t columnas)
{
    auto& c = grupo->contenedor_panel_radios;
    // Picture buttons get a second grid of the same size, created hidden. radiogru_crea_panel
    // later puts it above the visible buttons so that it belongs to the result.
    if (presentacion == presentacion::botones_imagen) {
        REQUIRE(c.panel_grid_simula_radiogrp == nullptr);
        c.panel_grid_simula_radiogrp =
            panel_creaConDisposicion("simulado_radiogrp", dispcaja_creaGrid(filas, columnas));
        panel_set_visible_and_resize(c.panel_grid_simula_radiogrp, FALSO);
    }
    REQUIRE(c.panel_principal_radios == nullptr);
    switch (c.tipo_contenedor_panel_radios) {
    case contenedor_radios::creado_por_radiogru:
        if (grupo->botones.empty()) {
            c.panel_principal_radios = panel_crea("panel_sin_radiobotones");
        } else {
            // Equal columns are used only for picture buttons that also show text; other groups
            // let each column take its own width.
            const bool iguales = grupo->con_texto_en_boton_imagen && grupo->con_celdas_mismo_tamano_boton_imagen;
            c.panel_grid_creado_por_radiogru = panel_creaConDisposicion(
                grupo->nombre.c_str(),
                iguales ? dispcaja_creaGridColumnasIguales(filas, columnas) : dispcaja_creaGrid(filas, columnas));
            c.panel_principal_radios = c.panel_grid_creado_por_radiogru;
        }
        break;
    case contenedor_radios::grid_usuario: c.panel_principal_radios = c.panel_grid_usuario; break;
    case contenedor_radios::tabla_usuario: c.panel_principal_radios = c.panel_tabla_usuario; break;
    default: REPORT_UNHANDLED(); break;
    }
}

void alinea_radios(radiogru_t* grupo, Panel_t* panel, uint32_t presentacion, uint32_t posicion)
{
    switch (presentacion) {
    case presentacion::radios:
    case presentacion::boton_seleccion_imagen: {
        // Indexed by alineacion_radios, so the order must follow those constants. The last two
        // both expand and differ only in the vertical alignment, and the clamp below keeps larger
        // values inside the table.
        static constexpr uint32_t horizontal[] = {vk_alinea::izquierda, vk_alinea::centro_horizontal,
                                                  vk_alinea::derecha, vk_alinea::expandido_horizontal,
                                                  vk_alinea::expandido_horizontal};
        const uint32_t h =
            horizontal[std::min(grupo->alineacion_radios, radiogru_alineacion_radios::expandido_centrado_vertical)];
        // Radios start at the top, unless the container is centred beside them or the alignment
        // itself asks for vertical centring.
        uint32_t v = posicion == posicion::derecha_centrado ? vk_alinea::centro_vertical : vk_alinea::arriba;
        if (grupo->alineacion_radios == radiogru_alineacion_radios::expandido_centrado_vertical)
            v = vk_alinea::centro_vertical;
        panel_alinear_ex(panel, h, FALSO, 0, 0);
        panel_alinear_ex(panel, v, grupo->con_botones_juntos ? CIERTO : FALSO, 0, 0);
        break;
    }
    case presentacion::botones_imagen:
        panel_alinear(panel, grupo->alineacion_botones_imagenes[0]);
        panel_alinear(panel, grupo->alineacion_botones_imagenes[1]);
        break;
    case presentacion::lista_grupanel:
        panel_alinear(panel, vk_alinea::expandido_horizontal);
        panel_alinear(panel, vk_alinea::centro_vertical);
        break;
    case presentacion::desplegable:
        panel_alinear(panel, vk_alinea::expandido_horizontal);
        if (grupo->con_botones_juntos)
            panel_alinearPegado(panel, vk_alinea::centro_vertical);
        else
            panel_alinear(panel, vk_alinea::centro_vertical);
        break;
    default: REPORT_UNHANDLED(); break;
    }
}

/// Frames, aligns and wraps the radios' panel; the caller's grid placed as
/// a result of its own stays as it is.
Panel_t* radiogru_termina_panel_radios(radiogru_t* grupo, uint32_t presentacion, uint32_t posicion, bool sin_envoltorio)
{
    Panel_t* panel = grupo->contenedor_panel_radios.panel_principal_radios;
    // A caller's table is closed once all its components are in. It is not aligned here, neither
    // directly nor through the wrapper.
    if (es_tabla(grupo))
        disptabla_cierra_disposicion(panel);
    if (grupo->con_marco_panel_botones)
        panel_setBorde(panel, CIERTO);
    if (!es_tabla(grupo))
        alinea_radios(grupo, panel, presentacion, posicion);
    const uint16_t* m = grupo->margenes_panel_radios;
    // The margins are stored as top, bottom, left, right, so the horizontal pair is at 2 and 3.
    panel_setMargen(panel, m[2], m[3]);
    panel_setMargenVertical(panel, m[0], m[1]);
    if (sin_envoltorio)
        return panel;
    Panel_t* envoltorio = pnpanel_encapsula_panel_pegado(panel);
    // The wrapper repeats the alignment so that the panel keeps it inside whatever box receives
    // the wrapper.
    if (!es_tabla(grupo))
        alinea_radios(grupo, envoltorio, presentacion, posicion);
    return envoltorio;
}

// Runs when a disabled option is enabled from outside, for instance along with its whole panel,
// and disables it again, so that i_boton_t::activo keeps deciding.
void radiogru_desactiva_otra_vez(Evento_t*, Componente_t* comp)
{
    comp_setActivo(comp, FALSO);
}

/// The icon and separator before a radio.
void crea_prefijo(radiogru_t* grupo, const i_boton_t* b, const Celdas& c, bool separador)
{
    Panel_t* caja = panel_creaConDisposicion("prefijo_radio", dispcaja_creaCajaHorizontal());
    if (separador) {
        Panel_t* espacio = panel_crea("separador");
        panel_setMargen(espacio, pnpaleta_tamano(vk_tamano::separacion_doble), 0);
        panel_anadePanel(caja, espacio);
    }
    if (b->icono != nullptr) {
        // The component is built on a copy, so the option keeps its own icon.
        Imagen_t* copia = imagen_copia(b->icono);
        uint32_t ancho = 0, alto = 0;
        imagen_getDimension(copia, &ancho, &alto);
        Componente_t* icono = imagen_get_tipo(copia) == vk_tipo_imagen::ico ? sttext_creaIcono(copia)
                                                                            : areaimg_crea("Icono_boton", copia);
        comp_setToolTip_u(icono, ptr(b->tooltip));
        panel_anade(caja, icono);
        // Only icons taller than the limit get vertical margins, so small ones do not make their
        // row higher.
        if (alto > alto_icono_sin_margen)
            panel_setMargenVertical(caja, margen_icono_alto, margen_icono_alto);
    }
    panel_alinear(caja, vk_alinea::izquierda);
    panel_alinearPegado(caja, vk_alinea::centro_vertical);
    if (b->margen_izquierdo != 0)
        panel_setMargen(caja, b->margen_izquierdo, 0);
    // The prefix goes in the column to the left of the radio. With a radio in column 0 the
    // unsigned subtraction would wrap, which can happen when cells were fixed by hand; this is
    // reported and no prefix is placed.
    REQUIRE_TEXT_OR(c.columna_ini > 0, "ind_columna_ini > 0", );
    radiogru_coloca_en_contenedor(grupo, panel_getComp(caja), c.fila_ini, c.columna_ini - 1, c.fila_fin,
                                  c.columna_ini - 1);
}

void decora_radio(const i_boton_t* b, Componente_t* comp)
{
    if (!b->activo) {
        comp_setActivo(comp, FALSO);
        // Disabling once is not enough, since the component may be enabled again later; the
        // receiver undoes that each time.
        vk::on_event<radiogru_desactiva_otra_vez>(comp, vk_evento::activado, comp);
    }
    if (b->tooltip)
        comp_setToolTip_u(comp, ptr(b->tooltip));
    if (b->ayuda)
        comp_setAyuda_u(comp, ptr(b->ayuda));
}

/// The two-layer panel of an option: an empty layer and its own panel.
Panel_t* radiogru_crea_panel_en_capas_boton(i_boton_t* b, bool debajo)
{
    Panel_t* capas =
        panel_creaConDisposicion(b->nombre.c_str(), dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    // The order matters: radiogru_aplica_seleccion shows layer 0 to hide the option's panel and
    // layer 1 to show it.
    panel_anadePanel(capas, panel_crea("vacio"));
    panel_anadePanel(capas, b->datos_panel_asociado.panel_asociado_opcional);
    // Kept on the option so that each selection change can reach these layers, and so that another
    // option sharing the panel can point to them too.
    b->datos_panel_asociado.panel_asociado_en_capas_aceptando_visible = capas;
    if (debajo)
        panel_setMargen(capas, indentacion_panel_debajo, 0);
    return capas;
}

// Creates the empty container for the kind already decided; the options' panels are added
// afterwards, one by one. Nothing is made for ninguno, where each panel goes next to its own
// radio.
void radiogru_crea_contenedor_vormika_asociados(radiogru_t* grupo, i_datos_panel_capas_t* capas)
{
    switch (capas->tipo_contenedor) {
    case contenedor::ninguno: break;
    case contenedor::capas:
        capas->panel_capas_vormika_asociados =
            panel_creaConDisposicion("capas_radiogru", grupo->aceptar_solo_capa_visible
                                                           ? dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible()
                                                           : dispcapa_creaDisposicionEnCapas());
        break;
    case contenedor::dinamico:
        capas->panel_dinamico_panel_asociado = panel_crea_dinamico("capas_dinam_radiogru");
        break;
    case contenedor::solapas: {
        Tab_t* tab = nullptr;
        capas->solapas = tab_creaMini("solapas_radiogru", 0, &tab);
        tab_setTipoMarcoMini(tab, vk_marco_mini::marco_ajustado);
        break;
    }
    case contenedor::botones:
        // One row per option, with the button in column 0 and its summary text in column 1. The
        // minimum of one row covers a drop-down without options.
        capas->panel_solapas_como_botones = panel_creaConDisposicion(
            "capas_como_botones_radiogru",
            dispcaja_creaGrid(std::max<uint32_t>(1, static_cast<uint32_t>(grupo->botones.size())), 2));
        break;
    default: REPORT_UNHANDLED(); break;
    }
}

// Refreshes the summary beside an option's button by asking its callback for the text. The
// returned text is owned and freed here, and a null result clears the summary. An option without
// callback or text component is left alone.
void radiogru_actualiza_texto_solapa_boton(radiogru_t* grupo, i_datos_panel_capas_t* capas, uint32_t i)
{
    callback_t* cb = grupo->botones[i]->datos_panel_asociado.callback_texto_panel_asociado;
    Componente_t* texto = capas->componentes_textos_solapas_como_botones[i];
    if (cb == nullptr || texto == nullptr)
        return;
    const vk::OwnedAnsi resumen{static_cast<char*>(callback_nousar_lanza_puntero(cb))};
    comp_setTextoYRedimensiona(texto, resumen != nullptr ? resumen.get() : "");
}

// Opens the option's panel in a dialog when its button is pressed. The callback builds the panel
// for each press, and a null result opens no dialog. The summary is refreshed in both cases, after
// the dialog call, so that it can reflect what was changed there.
void radiogru_lanza_panel_asociado(Evento_t* evento, radiogru_t* grupo, i_datos_panel_capas_t* capas, uint32_t i)
{
    i_boton_t* b = grupo->botones[i];
    auto* panel =
        static_cast<Panel_t*>(callback_nousar_lanza_puntero(b->datos_panel_asociado.callback_panel_asociado_opcional));
    if (panel != nullptr)
        dlgokcan_lanzaDialogo_u(b->nombre.c_str(), dialogo_getDialogoAccion(evento),
                                ptr(b->datos_panel_asociado.titulo_panel_asociado), panel,
                                panel_esRedimensionable(panel));
    radiogru_actualiza_texto_solapa_boton(grupo, capas, i);
}

/// The option's panel into the container; `capa` counts the layers given.
void radiogru_anade_panel_asociado(radiogru_t* grupo, i_datos_panel_capas_t* capas, uint32_t i, const Celdas& c,
                                   std::unordered_map<Panel_t*, uint32_t>& anteriores, uint32_t& capa)
{
    i_boton_t* b = grupo->botones[i];
    auto& d = b->datos_panel_asociado;
    const bool debajo = grupo->atributo_con_vormika_asociados_debajo_de_cada_boton;
    uint32_t compartido = ninguno;
    if (d.panel_asociado_opcional != nullptr) {
        // emplace leaves an existing entry alone, so a panel seen before gives back the first
        // option that used it. If options 0 and 2 share a panel, option 2 gets compartido 0.
        auto [it, nuevo] = anteriores.emplace(d.panel_asociado_opcional, i);
        if (!nuevo)
            compartido = it->second;
    }
    switch (capas->tipo_contenedor) {
    case contenedor::ninguno:
        if (d.panel_asociado_opcional == nullptr)
            return;
        if (compartido != ninguno) {
            REQUIRE(debajo == false);
            // The sharing option takes over both the layers and the index of the first. With a
            // different index, the loop in radiogru_aplica_seleccion would show the panel for one
            // option and hide it again for the other.
            auto& primero = grupo->botones[compartido]->datos_panel_asociado;
            d.panel_asociado_en_capas_aceptando_visible = primero.panel_asociado_en_capas_aceptando_visible;
            d.ind_panel_en_capas = primero.ind_panel_en_capas;
            return;
        }
        radiogru_coloca_en_contenedor(grupo, panel_getComp(radiogru_crea_panel_en_capas_boton(b, debajo)), c.fila_panel,
                                      c.columna_panel, c.fila_panel, c.columna_panel);
        // Here the number is only an identity for matching the selection, not a position, because
        // each panel has its own pair of layers.
        d.ind_panel_en_capas = capa++;
        return;
    case contenedor::capas: {
        REQUIRE(debajo == false);
        // The panel is already a layer, so its number is reused and capa does not advance. Options
        // with panels A, B and A get layers 0, 1 and 0.
        if (compartido != ninguno) {
            d.ind_panel_en_capas = grupo->botones[compartido]->datos_panel_asociado.ind_panel_en_capas;
            return;
        }
        // An option without a panel still gets an empty layer, so selecting it hides the panel of
        // the previous one.
        Panel_t* capa_panel = d.panel_asociado_opcional != nullptr ? d.panel_asociado_opcional : panel_crea_vacio();
        if (capas->con_scroll_vertical) {
            Panel_t* scroll =
                panel_creaConDisposicionConScrollVertical("contenedor_panel_asociado", dispcaja_creaCajaVertical(), 0);
            panel_anadePanel(scroll, capa_panel);
            capa_panel = scroll;
        }
        panel_anadePanel(capas->panel_capas_vormika_asociados, capa_panel);
        // capa must grow once for each panel added, because the number is later used as the
        // position of the layer.
        d.ind_panel_en_capas = capa++;
        return;
    }
    case contenedor::dinamico:
        // A panel beside panel callbacks was reported at the start of the
        // build; the dynamic panel shows only what the callbacks build.
        return;
    case contenedor::solapas: {
        REQUIRE(debajo == false);
        // A tab needs a panel that no earlier option uses; otherwise the option is reported and
        // gets no tab.
        REQUIRE_TEXT_OR(d.panel_asociado_opcional != nullptr && compartido == ninguno,
                        "(datos_panel_asociado->panel_asociado_opcional) != NULL", );
        if (d.titulo_panel_asociado)
            panel_setTexto_u(d.panel_asociado_opcional, ptr(d.titulo_panel_asociado));
        tab_anadeSolapaATab(tab_getTab(capas->solapas), d.panel_asociado_opcional);
        d.ind_panel_en_capas = capa++;
        return;
    }
    case contenedor::botones: {
        REQUIRE(debajo == false);
        REQUIRE(d.panel_asociado_opcional == nullptr);
        REQUIRE_TEXT_OR(d.callback_panel_asociado_opcional != nullptr,
                        "(datos_panel_asociado->callback_panel_asociado_opcional) != NULL", );
        // The receiver keeps the group, the record and the index, so the record has to live as
        // long as the button. That is why it is tied to the finished panel at the end of the
        // build.
        Componente_t* boton = boton_crea_u(b->nombre.c_str(), ptr(d.titulo_panel_asociado),
                                           vk::action_receiver<radiogru_lanza_panel_asociado>(grupo, capas, i));
        comp_setToolTip_u(boton, ptr(b->tooltip));
        Componente_t* texto = nullptr;
        panel_anadeEnGrid(capas->panel_solapas_como_botones, i, 0, boton);
        if (d.callback_texto_panel_asociado != nullptr) {
            texto = sttext_creaSimple("");
            panel_anadeEnGrid(capas->panel_solapas_como_botones, i, 1, texto);
        }
        capas->componentes_botones_solapas_como_botones.push_back(boton);
        // A null is stored for an option without summary, which keeps this list in step with the
        // list of buttons.
        capas->componentes_textos_solapas_como_botones.push_back(texto);
        d.ind_panel_en_capas = capa++;
        // Called only after the text component is in the list, where the refresh looks it up by
        // index; this gives the summary its first content.
        radiogru_actualiza_texto_solapa_boton(grupo, capas, i);
        return;
    }
    default: REPORT_UNHANDLED(); return;
    }
}

// Creates one option in the form the presentation asks for. comp receives the radio's component;
// the drop-down does not touch it and looks at neither the cells nor vistos. vistos matters only
// for the list of group panels, where it finds a panel used twice.
void radiogru_crea_radio_boton(radiogru_t* grupo, uint32_t presentacion, uint32_t i, const Celdas& c,
                               Componente_t** comp, std::unordered_set<Panel_t*>& vistos)
{
    i_boton_t* b = grupo->botones[i];
    radiogru_radiogrp_t* control = grupo->radiogrp;
    const WCHAR* texto = ptr(b->texto);
    switch (presentacion) {
    case presentacion::radios:
    case presentacion::boton_seleccion_imagen: {
        // With a prefix the first column of radios is grid column 1, so only later columns get a
        // separator on their left.
        const bool separador = grupo->con_linea_separadora_entre_cada_radio && c.columna_ini > 1;
        if (separador || b->icono != nullptr)
            crea_prefijo(grupo, b, c, separador);
        Panel_t* panel = grupo->contenedor_panel_radios.panel_principal_radios;
        if (es_tabla(grupo))
            radiogrp_anadeRadioEnBloqueEx_u(control->radiogrp, panel, b->nombre.c_str(), texto, c.fila_ini,
                                            c.columna_ini, c.fila_fin, c.columna_fin, comp);
        else
            radiogrp_anadeRadioEnGridEx_u(control->radiogrp, panel, b->nombre.c_str(), texto, c.fila_ini, c.columna_ini,
                                          comp);
        decora_radio(b, *comp);
        break;
    }
    case presentacion::botones_imagen:
        crea_radio_imagen(grupo, i, c.fila_ini, c.columna_ini, c.fila_fin, c.columna_fin, comp);
        break;
    case presentacion::lista_grupanel: {
        Panel_t* radio = panel_crea("radio");
        radiogrp_anadeRadioEx_u(control->radiogrp, radio, b->nombre.c_str(), texto, comp);
        decora_radio(b, *comp);
        Panel_t* capas = nullptr;
        Panel_t* propio = b->datos_panel_asociado.panel_asociado_opcional;
        // insert reports whether the panel is new. A repeated one is reported and dropped from
        // this option, which then appears with its radio alone.
        if (propio != nullptr && !vistos.insert(propio).second) {
            // One panel cannot sit under two group panels.
            REPORT_TEXT("panel_asociado_compartido == FALSO");
            b->datos_panel_asociado.panel_asociado_opcional = nullptr;
        } else if (propio != nullptr) {
            capas = radiogru_crea_panel_en_capas_boton(b, false);
            // The option's own index serves as identity here, since radiogru_anade_panel_asociado,
            // which hands out the numbers otherwise, is not called for this presentation.
            b->datos_panel_asociado.ind_panel_en_capas = i;
        }
        panel_alinear(radio, vk_alinea::izquierda);
        radiogru_coloca_en_contenedor(
            grupo, panel_getComp(grupanel_panel_comp(panel_getComp(radio), capas, estilo_grupanel_radio)), c.fila_ini,
            c.columna_ini, c.fila_fin, c.columna_fin);
        break;
    }
    case presentacion::desplegable: {
        // An option without text is listed by its tooltip, or as an empty entry if it has neither.
        // Each option thus gives one entry, in the order of grupo->botones.
        const WCHAR* entrada = hay_texto(b->texto) ? texto : (b->tooltip ? ptr(b->tooltip) : u"");
        cajasel_anade_ex_u(cajasel_getCajaSeleccion(control->comp_cajasel), imagen_copia_opcional(b->icono), entrada,
                           ptr(b->texto_linea2), ninguno, 0, 0, b->activo ? CIERTO : FALSO);
        break;
    }
    default: REPORT_UNHANDLED(); break;
    }
}

void radiogru_recibe_seleccion(Evento_t*, radiogru_t* grupo, i_datos_panel_capas_t* capas)
{
    radiogru_aplica_seleccion(grupo, capas);
}

/// Every radio or entry, the container filled, and the receivers that keep
/// them all following the selection.
void radiogru_crea_radios(radiogru_t* grupo, uint32_t presentacion, const std::vector<Celdas>& celdas,
                          i_datos_panel_capas_t* capas, const Resumen& r)
{
    radiogru_radiogrp_t* control = grupo->radiogrp;
    if (presentacion == presentacion::desplegable)
        panel_anadeEnGrid(grupo->contenedor_panel_radios.panel_principal_radios, 0, 0, control->comp_cajasel);
    // The previous index starts equal to the current one, so the build itself does not look like a
    // change of selection.
    grupo->indice_boton_seleccionado_en_edicion_anterior = grupo->indice_boton_seleccionado_en_edicion;
    // Comes before the loop because the options add their panels to this container as they are
    // created.
    radiogru_crea_contenedor_vormika_asociados(grupo, capas);
    std::unordered_map<Panel_t*, uint32_t> anteriores;
    std::unordered_set<Panel_t*> vistos;
    uint32_t capa = 0;
    // The component that the receivers are attached to: the last radio created, or the drop-down
    // when the options have no component of their own.
    Componente_t* ancla = control->comp_cajasel;
    for (uint32_t i = 0; i < grupo->botones.size(); ++i) {
        Componente_t* comp = nullptr;
        radiogru_crea_radio_boton(grupo, presentacion, i, celdas[i], &comp, vistos);
        if (comp != nullptr)
            ancla = comp;
        // The list of group panels is left out because radiogru_crea_radio_boton has already
        // placed each panel together with its radio.
        if (r.panel && presentacion != presentacion::lista_grupanel)
            radiogru_anade_panel_asociado(grupo, capas, i, celdas[i], anteriores, capa);
    }
    if (grupo->botones.empty() || ancla == nullptr)
        return;
    registra_finalizar(grupo, ancla);
    radiogru_conecta_radiogrp(grupo, ancla);
}

/// Connects what follows the selection once the panel is whole.
void conecta_seguimiento(radiogru_t* grupo, i_datos_panel_capas_t* capas)
{
    if (grupo->botones.empty())
        return;
    // Applied once by hand, since no event has told the panels about the initial selection. It
    // needs the container filled and the tooltip box made, so this runs last in
    // radiogru_crea_panel.
    radiogru_aplica_seleccion(grupo, capas);
    vk::on_selection<radiogru_recibe_seleccion>(comp_control(grupo), grupo, capas);
    anade_aceptar(grupo, panel_getComp(grupo->contenedor_panel_radios.panel_principal_radios));
}

/// The grid columns that hold a button: the empty prefix columns an icon
/// adds, and the columns of the options' panels, hold none.
uint32_t columnas_de_botones(const std::vector<Celdas>& celdas)
{
    std::unordered_set<uint64_t> columnas;
    // The set counts a column once however many rows use it, and a span counts every column it
    // covers. Buttons in columns 1, 3 and 5 give 3. The 64-bit counter can pass any 32-bit last
    // column, so the loop ends.
    for (const Celdas& c : celdas)
        for (uint64_t col = c.columna_ini; col <= c.columna_fin; ++col)
            columnas.insert(col);
    return static_cast<uint32_t>(columnas.size());
}

/// The box under the group that shows the selected option's tooltip; for
/// picture buttons as wide as `columnas` of them.
void radiogru_panel_tooltips(radiogru_t* grupo, uint32_t presentacion, uint32_t columnas)
{
    uint32_t ancho = 0;
    if (presentacion == presentacion::botones_imagen) {
        // front() needs at least one option; the caller guarantees it, because r.tooltip is true
        // only if some option has a tooltip or a text.
        const i_boton_t* primero = grupo->botones.front();
        Imagen_t* imagen = primero->imagen != nullptr ? primero->imagen : primero->icono;
        uint32_t w = 0, h = 0;
        if (imagen != nullptr)
            imagen_getDimension(imagen, &w, &h);
        // Uses the first option's picture as the measure for all, with 2 pixels more per button.
        // Three columns of 32-pixel pictures give 3 * 34 = 102, before the minimum width is
        // applied.
        ancho = imagen != nullptr ? columnas * (w + 2) : 0;
    } else {
        // Without picture buttons the box is as wide as the longest option text, so longer
        // tooltips wrap instead of widening the group.
        for (const i_boton_t* b : grupo->botones) {
            uint32_t w = 0, h = 0;
            if (hay_texto(b->texto))
                toolkit_getDimensionTexto(ptr(b->texto), 0, &w, &h);
            ancho = std::max(ancho, w);
        }
    }
    ancho = std::max(ancho, ancho_minimo_cuadro_tooltip);
    Panel_t* caja = panel_creaConDisposicion("tooltips", dispcapa_creaDisposicionEnCapas());
    for (const i_boton_t* b : grupo->botones) {
        const WCHAR* t = b->tooltip ? ptr(b->tooltip) : (hay_texto(b->texto) ? ptr(b->texto) : u"");
        Componente_t* texto = sttext_crea_u(t, vk_justifica::izquierda);
        sttext_establaceAnchoMaximoPixels(sttext_getStText(texto), ancho);
        Panel_t* envoltorio = pnpanel_encapsula(texto, vk_alinea::arriba);
        panel_alinear(envoltorio, vk_alinea::expandido_horizontal);
        panel_anadePanel(caja, envoltorio);
    }
    panel_setBorde(caja, CIERTO);
    panel_setMargen(caja, 2, 2);
    panel_setMargenVertical(caja, 0, 2);
    grupo->panel_tooltips = caja;
}

/// The builder both families share.
Panel_t* radiogru_crea_panel(radiogru_t* grupo, const OpcionesPanelGrupo& o, i_datos_panel_capas_t* capas)
{
    // Panels, receivers and layer numbers are stored in the group itself, so it can be built only
    // once. The mark is set before any work, and a second call gets nullptr.
    REQUIRE_TEXT_OR(!grupo->construido, "radio_grupo->radiogrp == NULL", nullptr);
    grupo->construido = true;
    const Resumen r = resume(grupo);
    if (r.panel_simple && r.callback)
        REPORT_TEXT("hay_panel_simple == FALSO");
    Panel_t* resultado = nullptr;
    // A group without options becomes a plain panel with no control, container or receivers. A
    // drop-down goes the normal way, since its box exists even without entries.
    if (grupo->botones.empty() && o.presentacion != presentacion::desplegable) {
        capas->tipo_contenedor = contenedor::ninguno;
        radiogru_crea_contenedor_radios(grupo, o.presentacion, 1, 1);
        resultado = radiogru_termina_panel_radios(grupo, o.presentacion, o.posicion, o.en_grid_usuario);
    } else {
        uint32_t num_filas = o.num_filas;
        if (num_filas == 0) {
            // Reported, and laid out one option a row, so that the group is
            // not lost with the caller.
            REPORT_TEXT("num_filas > 0");
            num_filas = filas_automaticas(grupo);
        }
        grupo->radiogrp = radiogru_crea_radiogrp(grupo, o.presentacion);
        // Nothing has been bound to a component yet at this point, so the caller can simply
        // destroy its record on nullptr.
        if (grupo->radiogrp == nullptr)
            return nullptr;
        // Needs the final kind of container, because panels take a column of their own only when
        // there is none.
        const std::vector<Celdas> celdas = calcula_celdas(grupo, o.presentacion, num_filas, r, capas->tipo_contenedor);
        uint32_t filas = 1, columnas = 1;
        radiogru_tamano_grid(celdas, o.presentacion, &filas, &columnas);
        radiogru_crea_contenedor_radios(grupo, o.presentacion, filas, columnas);
        radiogru_crea_radios(grupo, o.presentacion, celdas, capas, r);
        Panel_t* radios = radiogru_termina_panel_radios(grupo, o.presentacion, o.posicion, o.en_grid_usuario);
        const bool hay_contenedor = capas->tipo_contenedor != contenedor::ninguno;
        // Picture buttons already show their images, so only the other presentations get a
        // separate panel of images joined to the radios.
        if (r.imagen && o.presentacion != presentacion::botones_imagen)
            resultado = une_panel_imagenes(grupo, o.presentacion, radios, hay_contenedor, o.con_tamano_iconos);
        else if (o.presentacion == presentacion::botones_imagen)
            resultado = pnpanel_crea_en_bordes_2_norte_centro("botones_e_imagenes",
                                                              grupo->contenedor_panel_radios.panel_grid_simula_radiogrp,
                                                              radios, pnpanel_margen_celdas::sin_margen);
        else
            resultado = radios;
        if (r.tooltip && grupo->con_cuadro_tooltip) {
            radiogru_panel_tooltips(grupo, o.presentacion, columnas_de_botones(celdas));
            resultado = pnpanel_crea_en_bordes_2_centro_sur("botones_y_tooltips", resultado, grupo->panel_tooltips,
                                                            pnpanel_margen_celdas::sin_margen);
        }
        // Last, because the first selection already updates the pictures, the tooltip box and the
        // container.
        conecta_seguimiento(grupo, capas);
    }
    // Binds the group to the result, so destroying the panel destroys the group through
    // radiogru_destruye_radiogru. Titles and containers added later only wrap this panel.
    comp_destruyeDato(panel_getComp(resultado), "struct radiogru_t *", grupo, radiogru_destruye_radiogru);
    return resultado;
}

// Titles.

Panel_t* radiogru_panel_titulo_y_datos(radiogru_t* grupo, Panel_t* panel, uint32_t presentacion, bool negrita)
{
    const WCHAR* titulo = ptr(grupo->titulo_radiogrupo_opcional);
    Componente_t* texto = negrita ? sttext_creaNegrita_u(titulo) : sttext_creaSimple_u(titulo);
    // A drop-down that expands goes in the centre of a border layout, where it takes the width the
    // title leaves free. The comparison relies on the expanding alignments being the last
    // constants.
    if (presentacion == presentacion::desplegable &&
        grupo->alineacion_radios >= radiogru_alineacion_radios::expandido) {
        Panel_t* bordes = panel_creaConDisposicion("tit_y_dat", dispborde_creaDisposicionEnBordes());
        panel_anadeEnBorde(bordes, texto, vk_borde::oeste);
        panel_setEnBorde(bordes, panel, vk_borde::centro);
        return bordes;
    }
    Panel_t* caja = panel_creaConDisposicion("tit_y_dat", dispcaja_creaCajaHorizontal());
    panel_anade(caja, texto);
    panel_anadePanel(caja, panel);
    panel_alinearPegado(caja, vk_alinea::arriba);
    if (grupo->alineacion_radios <= radiogru_alineacion_radios::centrado) {
        panel_alinear(caja, vk_alinea::izquierda);
    } else {
        panel_setSeparacionColumna(caja, 0, 1, 2);
        panel_setSeparacionColumna(caja, 1, 2, 1);
    }
    return caja;
}

Panel_t* radiogru_pon_titulo(radiogru_t* grupo, Panel_t* panel, uint32_t presentacion, uint32_t tipo_contenedor)
{
    // A group without options gets no title, even if one was set.
    if (grupo->botones.empty() || !grupo->titulo_radiogrupo_opcional)
        return panel;
    const WCHAR* titulo = ptr(grupo->titulo_radiogrupo_opcional);
    const uint32_t estilo = grupo->tipo_titulo;
    // The indentation goes first, while panel is still only the content; once the title is on, it
    // would move the title as well.
    if (estilo == titulo::encima_indentado || estilo == titulo::encima_negrita_indentado ||
        estilo == titulo::grupo_indentado)
        pnpanel_pon_indentacion_check_a_panel(panel);
    switch (estilo) {
    case titulo::texto:
    case titulo::negrita:
    case titulo::negrita_sombreado:
        // Tabs and buttons are aligned to the right, away from the title on their left.
        if (tipo_contenedor == contenedor::solapas || tipo_contenedor == contenedor::botones)
            panel_alinear(panel, vk_alinea::derecha);
        if (estilo == titulo::negrita_sombreado)
            pnpanel_sombrea_panel(panel);
        return radiogru_panel_titulo_y_datos(grupo, panel, presentacion, estilo != titulo::texto);
    case titulo::encima:
    // The helper receives the address of panel and may put a new outer panel there, so the caller
    // must go on with the returned one.
    case titulo::encima_indentado: pnpanel_pon_titulo_a_panel_u(titulo, &panel); return panel;
    case titulo::encima_negrita:
    case titulo::encima_negrita_indentado: pnpanel_pon_titulo_negrita_a_panel_u(titulo, &panel); return panel;
    case titulo::grupo:
    case titulo::grupo_indentado: return grupanel_panel_con_titulo_u(titulo, panel, estilo_grupanel_radio);
    case titulo::grupo_con_borde: return grupanel_panel_con_titulo_u(titulo, panel, estilo_grupanel_con_borde);
    default: REPORT_UNHANDLED(); return panel;
    }
}

// Decides whether the title belongs to the radios alone or to radios and container together.
// Titles beside the panel go on first when the container lies below, and titles above or around it
// when the container lies to the right. So titulo::grupo with posicion::derecha frames only the
// radios, and with posicion::abajo frames both. The first test needs the three styles beside the
// panel to be the lowest constants.
bool radiogru_titulo_antes_que_contenedor(uint32_t estilo, uint32_t posicion)
{
    if (estilo <= titulo::negrita_sombreado)
        return posicion == posicion::abajo || posicion == posicion::abajo_en_bordes;
    return posicion == posicion::derecha || posicion == posicion::derecha_centrado ||
           posicion == posicion::derecha_en_bordes;
}

// Placing the container.

Panel_t* linea_de(uint32_t tipo_linea, bool vertical)
{
    switch (tipo_linea) {
    case linea::sin_linea:
    case linea::sin_linea_b: return nullptr;
    case linea::con_linea:
    case linea::con_linea_b: return vertical ? pnpanel_linea_vertical() : pnpanel_linea_horizontal_con_margen();
    case linea::simple:
    case linea::simple_b:
        return vertical ? pnpanel_linea_vertical_simple_con_margen() : pnpanel_linea_horizontal_simple_con_margen();
    default: REPORT_UNHANDLED(); return nullptr;
    }
}

// Tabs are stored as a component and the other kinds as panels, so this gives
// radiogru_situa_contenedor one type for all. ninguno gives nullptr, but
// radiogru_coloca_contenedor returns before asking in that case.
Componente_t* componente_contenedor(const i_datos_panel_capas_t* capas)
{
    switch (capas->tipo_contenedor) {
    case contenedor::capas: return panel_getComp(capas->panel_capas_vormika_asociados);
    case contenedor::dinamico: return panel_getComp(capas->panel_dinamico_panel_asociado);
    case contenedor::solapas: return capas->solapas;
    case contenedor::botones: return panel_getComp(capas->panel_solapas_como_botones);
    default: return nullptr;
    }
}

void radiogru_situa_contenedor(i_datos_panel_capas_t* capas, Panel_t* holder, bool en_bordes, uint32_t posicion,
                               bool con_linea)
{
    Componente_t* comp = componente_contenedor(capas);
    Panel_t* panel = panel_getPanel(comp);
    // Tabs do not take the margins of the container; the other kinds do.
    if (capas->tipo_contenedor != contenedor::solapas) {
        panel_setMargen(panel, capas->margenes[2], capas->margenes[3]);
        panel_setMargenVertical(panel, capas->margenes[0], capas->margenes[1]);
    }
    if (capas->tipo_contenedor == contenedor::botones) {
        panel_alinear(panel, vk_alinea::arriba);
        panel_alinear(panel, vk_alinea::expandido_horizontal);
    }
    // In a border layout the centre already takes the free space, so the alignments below are only
    // for the boxes.
    if (en_bordes) {
        if (capas->tipo_contenedor == contenedor::solapas)
            panel_anadeEnBorde(holder, comp, vk_borde::centro);
        else
            panel_setEnBorde(holder, panel, vk_borde::centro);
        return;
    }
    if (capas->tipo_contenedor == contenedor::solapas)
        panel_anade(holder, comp);
    else
        panel_anadePanel(holder, panel);
    if (posicion == posicion::derecha_centrado) {
        panel_alinear(holder, vk_alinea::centro_vertical);
        panel_alinear(holder, vk_alinea::izquierda);
        return;
    }
    panel_alinear(holder, vk_alinea::arriba);
    // The holder now has three parts, the radios, the line and the container, and needs alignment
    // for all of them.
    if (posicion == posicion::derecha && con_linea) {
        pnpanel_set_alineacion_para_edicion_3(holder);
        // The line between the radios and the container runs their whole
        // height; aligned to the top it would stop short.
        panel_alinear(holder, vk_alinea::expandido_vertical);
    } else {
        panel_alinear(holder, vk_alinea::expandido_horizontal);
    }
}

// Joins the radios' panel and the container, with an optional line between them, and returns the
// new outer panel. The simple positions use a box; the ones in borders put line and container in a
// holder of their own, so that the container grows with the window while the radios keep their
// size.
Panel_t* radiogru_coloca_contenedor(Panel_t* panel, i_datos_panel_capas_t* capas, uint32_t posicion,
                                    uint32_t tipo_linea)
{
    if (capas->tipo_contenedor == contenedor::ninguno)
        return panel;
    switch (posicion) {
    case posicion::abajo: {
        Panel_t* caja = panel_creaConDisposicion("radiogru_con_panel_abajo", dispcaja_creaCajaVertical());
        panel_anadePanel(caja, panel);
        Panel_t* l = linea_de(tipo_linea, false);
        if (l != nullptr)
            panel_anadePanel(caja, l);
        radiogru_situa_contenedor(capas, caja, false, posicion, l != nullptr);
        return caja;
    }
    case posicion::derecha:
    case posicion::derecha_centrado: {
        Panel_t* caja = panel_creaConDisposicion("radiogru_con_panel_derecha", dispcaja_creaCajaHorizontal());
        panel_anadePanel(caja, panel);
        Panel_t* l = linea_de(tipo_linea, true);
        if (l != nullptr)
            panel_anadePanel(caja, l);
        radiogru_situa_contenedor(capas, caja, false, posicion, l != nullptr);
        return caja;
    }
    case posicion::abajo_en_bordes: {
        Panel_t* holder =
            panel_creaConDisposicion("linea_horizontal_con_panel_capas", dispborde_creaDisposicionEnBordes());
        if (Panel_t* l = linea_de(tipo_linea, false))
            panel_setEnBorde(holder, l, vk_borde::norte);
        // The last argument is not read when the holder is a border layout, so false says nothing
        // about the line.
        radiogru_situa_contenedor(capas, holder, true, posicion, false);
        return pnpanel_crea_en_bordes_2_norte_centro("radiogru_y_capas", panel, holder,
                                                     pnpanel_margen_celdas::sin_margen);
    }
    case posicion::derecha_en_bordes: {
        Panel_t* holder =
            panel_creaConDisposicion("linea_vertical_con_panel_capas", dispborde_creaDisposicionEnBordes());
        if (Panel_t* l = linea_de(tipo_linea, true))
            panel_setEnBorde(holder, l, vk_borde::oeste);
        radiogru_situa_contenedor(capas, holder, true, posicion, false);
        return pnpanel_crea_en_bordes_2_oeste_centro("radiogru_y_capas", panel, holder,
                                                     pnpanel_margen_celdas::sin_margen);
    }
    default: REPORT_UNHANDLED(); return panel;
    }
}

// Copies the scroll flag and the margins out of the group, so later setters do not change this
// record. The caller owns it until vk::tie binds it to the finished panel, and must destroy it if
// the build fails.
i_datos_panel_capas_t* nuevo_registro_capas(radiogru_t* grupo, uint32_t tipo)
{
    auto* capas = vk::make<i_datos_panel_capas_t>();
    capas->tipo_contenedor = tipo;
    capas->con_scroll_vertical = grupo->con_scroll_vertical_vormika_asociados;
    std::copy(std::begin(grupo->margenes_panel_capas), std::end(grupo->margenes_panel_capas), capas->margenes);
    return capas;
}

/// Fixes every option's cells row by row before a one-row build; an option
/// that has cells already is reported and keeps them.
void radiogru_coloca_por_columnas(radiogru_t* grupo, uint32_t columnas)
{
    REQUIRE(columnas > 0);
    const bool prefijo = radiogru_hay_columna_prefijo(grupo, resume(grupo));
    for (uint32_t i = 0; i < grupo->botones.size(); ++i) {
        i_boton_t* b = grupo->botones[i];
        if (b->ind_fila_ini != ninguno) {
            REPORT_TEXT("boton->ind_fila_ini == ULONG_MAX");
            // The index still counts, so the place this option would have had stays empty and the
            // others do not move up.
            continue;
        }
        if (b->ind_columna_ini != ninguno) {
            REPORT_TEXT("boton->ind_columna_ini == ULONG_MAX");
            continue;
        }
        b->ind_fila_ini = b->ind_fila_fin = i / columnas;
        // With a prefix each option takes two grid columns. For columnas 2, option 3 goes to row
        // 1, column 2 * 1 + 1 = 3, and its icon to column 2; without a prefix it goes to column 1.
        b->ind_columna_ini = b->ind_columna_fin = prefijo ? 2 * (i % columnas) + 1 : i % columnas;
    }
}

} // namespace

uint32_t vk::radiogru::filas_automaticas(const radiogru_t* grupo)
{
    const auto n = static_cast<uint32_t>(grupo->botones.size());
    // Rounds up, so 5 options in 2 columns need 3 rows. As only the rows are fixed, fewer columns
    // may be filled: 4 options in 3 columns give 2 rows, which need just 2 columns. At least 1 is
    // returned, so the result can be used as a divisor.
    if (grupo->num_columnas_radios != ninguno && grupo->num_columnas_radios > 0)
        return std::max<uint32_t>(1, (n + grupo->num_columnas_radios - 1) / grupo->num_columnas_radios);
    return std::max<uint32_t>(1, n);
}

// Brings everything that depends on the selection up to date: pictures, tooltip box, dependent
// components, option panels and the drop-down's tooltip. It works from the stored index alone, so
// it serves both the first display and each later event. An index of ninguno or past the end
// counts as no selection.
void vk::radiogru::radiogru_aplica_seleccion(radiogru_t* grupo, i_datos_panel_capas_t* capas)
{
    const uint32_t s = grupo->indice_boton_seleccionado_en_edicion;
    const bool hay = s != ninguno && s < grupo->botones.size();
    const uint32_t capa = hay ? grupo->botones[s]->datos_panel_asociado.ind_panel_en_capas : ninguno;
    radiogru_actualiza_botones_imagen(grupo);
    actualiza_imagenes(grupo);
    if (grupo->panel_tooltips != nullptr)
        dispcapa_muestraCapa(grupo->panel_tooltips, hay ? s : ninguno);
    radiogru_aplica_eds_asociados(grupo, valor_de_indice(grupo, s));
    switch (capas->tipo_contenedor) {
    case contenedor::ninguno:
        for (i_boton_t* b : grupo->botones) {
            // Options that share a panel also share these layers and the index, so they reach the
            // same answer and do not undo each other.
            Panel_t* dos = b->datos_panel_asociado.panel_asociado_en_capas_aceptando_visible;
            if (b->datos_panel_asociado.panel_asociado_opcional == nullptr || dos == nullptr)
                continue;
            const bool suyo = capa != ninguno && b->datos_panel_asociado.ind_panel_en_capas == capa;
            // When panels are disabled instead of hidden, layer 1 stays in view for every option
            // and only the selected one can be used.
            if (grupo->tipo_visibilidad_vormika_asociados == visibilidad::desactivar) {
                panel_setActivo(dos, suyo ? CIERTO : FALSO);
                dispcapa_muestraCapa(dos, 1);
            } else {
                dispcapa_muestraCapa(dos, suyo ? 1 : 0);
            }
        }
        break;
    case contenedor::capas:
        if (grupo->tipo_visibilidad_vormika_asociados == visibilidad::ocultar_y_redimensionar)
            dispcapa_muestraCapa_and_resize(capas->panel_capas_vormika_asociados, capa);
        else
            dispcapa_muestraCapa(capas->panel_capas_vormika_asociados, capa);
        break;
    case contenedor::dinamico: {
        Panel_t* dinamico = capas->panel_dinamico_panel_asociado;
        // What was typed into the old panel is accepted before that panel is replaced below;
        // afterwards its components could no longer be read.
        comp_AceptaDatosComponenteHijosSinValidar(panel_getComp(dinamico));
        Panel_t* nuevo = nullptr;
        if (hay) {
            auto& d = grupo->botones[s]->datos_panel_asociado;
            if (d.panel_asociado_opcional != nullptr)
                REPORT_TEXT("datos_panel_asociado->panel_asociado_opcional == NULL");
            else if (d.callback_panel_asociado_opcional != nullptr)
                nuevo = static_cast<Panel_t*>(callback_nousar_lanza_puntero(d.callback_panel_asociado_opcional));
        }
        panel_cambia_panel_dinamico(dinamico, nuevo != nullptr ? nuevo : panel_crea_vacio());
        break;
    }
    case contenedor::solapas: {
        Tab_t* tab = tab_getTab(capas->solapas);
        const uint32_t n = tab_numCarpetas(tab);
        const vk::OwnedBools visibles{arr_CreaBOOL(n)};
        // The tabs add up: all of them up to the selected option's are visible. With capa 1 and
        // three tabs, 0 and 1 are shown and 2 is hidden; without a selection none is.
        for (uint32_t i = 0; i < n; ++i)
            arr_SetBOOL(visibles, i, capa != ninguno && i <= capa ? CIERTO : FALSO);
        tab_establece_visibilidad_de_solapas(tab, visibles);
        break;
    }
    case contenedor::botones: {
        const auto n = capas->componentes_botones_solapas_como_botones.size();
        // Both lists are indexed by option, so the check demands one button per option. The
        // buttons then follow the same rule as the tabs, visible up to the selected one.
        REQUIRE_TEXT_OR(n == grupo->botones.size(), "num_botones == arr_NumElemsPunteroST(botones, i_boton_t)", );
        for (size_t i = 0; i < n; ++i) {
            const qzbool visible = capa != ninguno && i <= capa ? CIERTO : FALSO;
            comp_setVisible(capas->componentes_botones_solapas_como_botones[i], visible);
            if (Componente_t* t = capas->componentes_textos_solapas_como_botones[i])
                comp_setVisible(t, visible);
        }
        break;
    }
    default: REPORT_UNHANDLED(); break;
    }
    // The closed drop-down shows the selected option's tooltip, and falls back to the group's own.
    if (grupo->radiogrp != nullptr && grupo->radiogrp->comp_cajasel != nullptr) {
        const i_boton_t* b = hay ? grupo->botones[s] : nullptr;
        comp_setToolTip_u(grupo->radiogrp->comp_cajasel,
                          b != nullptr && b->tooltip ? ptr(b->tooltip) : ptr(grupo->tooltip_popup));
    }
}

// Builds the group for callers that place the container themselves: it is handed back through
// o.panel_capas and is not part of the returned panel. The kind is always layers or dynamic, and
// there is none when no address is given. On failure nullptr is returned and the address is not
// written.
Panel_t* vk::radiogru::radiogru_panel_generico(radiogru_t* grupo, const OpcionesPanelGrupo& o)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    // Without the address the group is built without a container, so that
    // it is not lost with the caller.
    if (o.exige_panel_capas && o.panel_capas == nullptr)
        REPORT_TEXT("(panel_capas_vormika_asociados) != NULL");
    // Skipped for a group already built, whose cells must stay; radiogru_crea_panel then reports
    // the second build.
    if (o.columnas_fijas != 0 && !grupo->construido)
        radiogru_coloca_por_columnas(grupo, o.columnas_fijas);
    const Resumen r = resume(grupo);
    // Passing true makes sure that a caller who gave an address gets a container even if no option
    // has a panel.
    const uint32_t tipo =
        o.panel_capas != nullptr ? radiogru_tipo_contenedor_efectivo(r, contenedor::capas, true) : contenedor::ninguno;
    i_datos_panel_capas_t* capas = nuevo_registro_capas(grupo, tipo);
    // Set before the build, together with the columns, so that they are in place when the options
    // and pictures are created.
    grupo->titulo_dialogo_imagen = copia(o.titulo_dialogo);
    grupo->columnas_dialogo_imagen = o.columnas_dialogo;
    Panel_t* panel = radiogru_crea_panel(grupo, o, capas);
    if (panel == nullptr) {
        vk::destroy(&capas);
        return nullptr;
    }
    // A caller's own grid gets no title around it, since it already has its place in the caller's
    // layout.
    if (!o.en_grid_usuario)
        panel = radiogru_pon_titulo(grupo, panel, o.presentacion, capas->tipo_contenedor);
    if (o.panel_capas != nullptr) {
        *o.panel_capas = capas->tipo_contenedor == contenedor::dinamico ? capas->panel_dinamico_panel_asociado
                                                                        : capas->panel_capas_vormika_asociados;
        // An empty group is built without a container, so there may be nothing to give margins to.
        // They are set here because radiogru_situa_contenedor does not run on this path.
        if (Panel_t* c = *o.panel_capas) {
            panel_setMargen(c, capas->margenes[2], capas->margenes[3]);
            panel_setMargenVertical(c, capas->margenes[0], capas->margenes[1]);
        }
    }
    // Tied to the outermost panel after the title is on, so the record lasts as long as the
    // receivers that use it.
    vk::tie(panel_getComp(panel), capas);
    return panel;
}

// Builds the group with its container already placed beside or below the radios. A request for
// layers falls back to no container when no option has a panel; tabs and buttons are kept as
// asked.
Panel_t* vk::radiogru::radiogru_crea_panel_con_capas(radiogru_t* grupo, const OpcionesPanelGrupo& o)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    const Resumen r = resume(grupo);
    i_datos_panel_capas_t* capas =
        nuevo_registro_capas(grupo, radiogru_tipo_contenedor_efectivo(r, o.contenedor, false));
    Panel_t* panel = radiogru_crea_panel(grupo, o, capas);
    if (panel == nullptr) {
        vk::destroy(&capas);
        return nullptr;
    }
    // Each step wraps the result of the one before, so the order decides whether the title covers
    // the radios alone or the container too.
    if (radiogru_titulo_antes_que_contenedor(grupo->tipo_titulo, o.posicion)) {
        panel = radiogru_pon_titulo(grupo, panel, o.presentacion, capas->tipo_contenedor);
        panel = radiogru_coloca_contenedor(panel, capas, o.posicion, o.tipo_linea);
    } else {
        panel = radiogru_coloca_contenedor(panel, capas, o.posicion, o.tipo_linea);
        panel = radiogru_pon_titulo(grupo, panel, o.presentacion, capas->tipo_contenedor);
    }
    vk::tie(panel_getComp(panel), capas);
    return panel;
}

uint32_t radiogru_num_filas_a_partir_de_num_columnas(radiogru_t* grupo, uint32_t num_columnas)
{
    if (!valido(grupo, __LINE__))
        return 0;
    REQUIRE_OR(num_columnas > 0, 0);
    // Rounds up: 7 options in 3 columns give (7 + 2) / 3 = 3 rows. An empty group gives 0, unlike
    // filas_automaticas, which never goes below 1.
    return static_cast<uint32_t>((grupo->botones.size() + num_columnas - 1) / num_columnas);
}

Panel_t* radiogru_anade_en_panel_grid(radiogru_t* grupo, Panel_t* panel_grid)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    REQUIRE_NOT_NULL_OR(panel_grid, nullptr);
    auto& c = grupo->contenedor_panel_radios;
    // Expects radiogru_set_contenedor_radios_panel_grid to have been called with this same grid.
    if (c.tipo_contenedor_panel_radios != contenedor_radios::grid_usuario || c.panel_grid_usuario != panel_grid) {
        REPORT_TEXT("panel == panel_grid");
        // A grid never given before is taken as given now, so that the
        // group is built into it and not lost; another container stays.
        if (c.tipo_contenedor_panel_radios != contenedor_radios::creado_por_radiogru)
            return nullptr;
        c.tipo_contenedor_panel_radios = contenedor_radios::grid_usuario;
        c.panel_grid_usuario = panel_grid;
    }
    return radiogru_panel_generico(grupo, {.num_filas = filas_automaticas(grupo), .en_grid_usuario = true});
}

// Turns the group into a bare drop-down for the caller to place. Title, container and option
// panels are not built, and the selection updates of radiogru_aplica_seleccion are not connected.
// It counts as the group's one build.
CajaSeleccion_t* radiogru_convierte_a_cajasel(radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    REQUIRE_TEXT_OR(!grupo->construido, "radio_grupo->radiogrp == NULL", nullptr);
    grupo->construido = true;
    grupo->radiogrp = radiogru_crea_radiogrp(grupo, presentacion::desplegable);
    Componente_t* caja = grupo->radiogrp->comp_cajasel;
    std::unordered_set<Panel_t*> vistos;
    // Empty cells and a null component are enough here, because the drop-down case reads neither.
    for (uint32_t i = 0; i < grupo->botones.size(); ++i)
        radiogru_crea_radio_boton(grupo, presentacion::desplegable, i, {}, nullptr, vistos);
    if (!grupo->botones.empty())
        radiogru_conecta_radiogrp(grupo, caja);
    // There is no panel around the box, so the group is bound to the box itself and goes with it.
    comp_destruyeDato(caja, "struct radiogru_t *", grupo, radiogru_destruye_radiogru);
    return cajasel_getCajaSeleccion(caja);
}
