// The form engine: turns a list of edit descriptions into a panel of tables
// whose columns line up titles, subtitles, edits, units and extra cells.
//
// The engine walks a flat copy of the list (multi-rows spliced in, rows that
// would show nothing left out), keeps one table open while the rows share a
// column layout, hands each row to its builder and, at the end, installs the
// check receivers and gives every row its starting state.
#include "composition/pnpanel_interno.h"
#include "editforms/formulario_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <algorithm>
#include <array>

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

namespace {

using namespace i_alineacion_edits;

/// A level this deep is a caller's mistake, not a layout.
constexpr uint32_t nivel_maximo = 100;

/// What the walk over the rows keeps for the length of one call.
struct EstadoForma
{
    // Settings met during the walk overwrite these fields, so a value holds for the rows after the
    // setting until another one replaces it. A few are read again after the walk, where their last
    // value decides the layout of the whole panel.
    uint32_t alineacion_filas = derecha;
    uint32_t alineacion_textos = derecha;
    uint32_t aspecto_tabla = 0;
    qzbool titulo_encima = FALSO;
    qzbool pegado_alineacion_vertical = FALSO;
    qzbool centrado_en_la_vertical = FALSO;
    qzbool es_panel_redimensionable = FALSO;
    uint32_t nivel_indentacion_izquier = 0;
    uint32_t nivel_indentacion_derecha = 0;
    uint16_t longitud_minima_textos = 0;
    uint16_t longitud_maxima_textos = VK_SIN_LIMITE_16;
    // Applied only when below VK_SIN_LIMITE_16; the default therefore leaves constant texts at
    // their own width.
    uint16_t longitud_maxima_textos_edits_const = VK_SIN_LIMITE_16;
    qzbool en_negrita_textos_titulos = FALSO;
};

/// The four state fields each alignment type sets.
struct EfectoAlineacion
{
    uint32_t alineacion_filas, alineacion_textos, aspecto_tabla;
    qzbool titulo_encima;
};
// Indexed directly by tipo_alineacion_edits, so the entries must keep the numeric order of the
// alignment constants. Entries 3 and 5 differ only in aspecto_tabla, which is enough to move the
// expandable column from the titles to the edits.
constexpr std::array<EfectoAlineacion, ultimo + 1> efecto_alineacion = {{
    {izquierda, izquierda, 0, FALSO},
    {izquierda, izquierda_completo, 0, FALSO},
    {izquierda, izquierda, 1, FALSO},
    {derecha, derecha, 0, FALSO},
    {derecha, derecha_completo, 0, FALSO},
    {derecha, derecha, 1, FALSO},
    {izquierda, izquierda_completo, 0, CIERTO},
}};

// Found once for the whole form and handed to each table opened during the walk, so that a column
// reserved for one row's button or help exists in all of them and they line up with each other.
struct Caracteristicas
{
    qzbool con_subtitulo = FALSO, con_boton_adicional = FALSO, con_panel_adicional = FALSO, con_boton_ayuda = FALSO;
};

// Returns null for an empty slot of a caller's list. The flat list has no such slots, so code
// walking it uses the result unchecked.
i_edit_t* fila_de(ArrPuntero filas, uint32_t i)
{
    return static_cast<i_edit_t*>(arr_GetPunteroConTipo(filas, i, i_tag_edit));
}

const RasgosEdit& rasgos(const i_edit_t* e)
{
    // The flat list holds kinds 1 to 41 only: it was checked as it was made.
    return *rasgos_edit(e->tipo);
}

// Accepts null because no row has been kept yet when the first description is judged.
bool es_linea(const i_edit_t* e)
{
    return e != nullptr && rasgos(e).constructor == ConstructorFila::linea;
}

bool es_separacion(const i_edit_t* e)
{
    return e != nullptr && rasgos(e).constructor == ConstructorFila::separacion;
}

// Settings change EstadoForma and take no table row, so the look-ahead for a new table must not
// count them.
bool es_configuracion(const i_edit_t* e)
{
    return rasgos(e).clase == ClaseEdit::ajuste;
}

// Whether the flat list keeps a description: no panel rows without panel,
// no line after a line, no separation after a separation, and neither of
// them when only empty slots came before.
bool pnpanel_es_edit_visible_en_tabla(i_edit_t* edit, i_edit_t* anterior, uint32_t vistos, uint32_t anadidos)
{
    const RasgosEdit* r = rasgos_edit(edit->tipo);
    // This test is what lets rasgos() dereference its result later: an unknown kind is refused
    // here and never reaches the flat list. A multi-row is refused too, since its rows must have
    // been spliced in by then.
    REQUIRE_OR(r != nullptr && r->clase != ClaseEdit::multi, false);
    switch (r->constructor) {
    case ConstructorFila::sttext_y_panel:
    case ConstructorFila::panel: return edit->entidad_ed_panel.panel != nullptr;
    case ConstructorFila::panel_tooltip: return edit->entidad_ed_panel_tooltip.texto != nullptr;
    case ConstructorFila::linea:
    case ConstructorFila::separacion:
        // vistos counts empty slots and visible rows, anadidos visible rows alone. For {null,
        // line, edit} the line arrives with 1 and 0 and is dropped; for {line, edit} it arrives
        // with 0 and 0 and stays.
        if (vistos > 0 && anadidos == 0)
            return false;
        // anterior is the last description kept, settings included, so two lines with a setting
        // between them both stay. A line next to a separation stays as well.
        return es_linea(edit) ? !es_linea(anterior) : !es_separacion(anterior);
    default: return true;
    }
}

// VK_NINGUNO marks a row without a level of its own and must be replaced, not added to: under a
// multi-row of level 2 it becomes 2, while a row of level 1 becomes 3. The result is written into
// the caller's description, so each expansion adds the level again.
void suma_nivel(i_edit_t* fila, uint32_t nivel)
{
    fila->nivel_indentacion = fila->nivel_indentacion == VK_NINGUNO ? nivel : fila->nivel_indentacion + nivel;
}

} // namespace

// Walks a working copy and splices the rows of a multi-row in right behind it, where the same loop
// then meets them. {A, M{B, C}, D} becomes {A, M, B, C, D} in the copy and {A, B, C, D} in the
// result. Nested multi-rows work the same way and their levels add up. The returned array points
// at the caller's descriptions and does not own them.
ArrPuntero vk::edit::pnpanel_expande_edits(ArrPuntero edits, Panel_t* panel)
{
    // The rows belong to the caller; only the working copy of the pointers is ours.
    const vk::OwnedRecords<nullptr> trabajo{arr_CopiaEstructurasConTipo(edits, nullptr)};
    ArrPuntero plana = arr_CreaPunteroConTipo(0, i_tag_edit);
    i_edit_t* anterior = nullptr;
    uint32_t vistos = 0, anadidos = 0;
    bool mantener_ultimo = true;
    // The count is read on each turn because splicing makes the working list longer.
    for (uint32_t i = 0; i < arr_NumElemsPuntero(trabajo); ++i) {
        i_edit_t* e = fila_de(trabajo, i);
        if (e == nullptr) {
            ++vistos;
            continue;
        }
        // Set before any filtering, so multi-rows and dropped rows also know the panel of their
        // form.
        e->panel_edits = panel;
        if (e->tipo == i_MULTIEDIT) {
            // A multi-row without a list counts as one with no rows and simply disappears.
            const uint32_t n = e->edits != nullptr ? arr_NumElemsPuntero(e->edits) : 0;
            for (uint32_t k = 0; k < n; ++k) {
                i_edit_t* fila = fila_de(e->edits, k);
                if (fila != nullptr && e->nivel_indentacion != VK_NINGUNO)
                    suma_nivel(fila, e->nivel_indentacion);
                // The offset k keeps the spliced rows in their order. An empty slot is spliced in
                // too and is later counted like an empty slot of the outer list.
                arr_InsertarPunteroConTipo(trabajo, i + 1 + k, fila, i_tag_edit);
            }
            continue;
        }
        if (!pnpanel_es_edit_visible_en_tabla(e, anterior, vistos, anadidos))
            continue;
        const bool visible = es_fila_visible(e->tipo);
        arr_AppendPunteroConTipo(plana, e, i_tag_edit);
        anterior = e;
        vistos += visible ? 1 : 0;
        anadidos += visible ? 1 : 0;
        // Decides whether this row may end the form. A separation may not; a line may only if it
        // is the last entry of the working list. {edit, line} keeps its line, but {edit, line,
        // null} loses it, because what the line was to divide never appeared.
        mantener_ultimo = !(es_separacion(e) || (es_linea(e) && i + 1 != arr_NumElemsPuntero(trabajo)));
    }
    // Each row kept sets the flag anew, so when it is false the last element of the list is the
    // very line or separation that cleared it, and the list cannot be empty.
    if (!mantener_ultimo)
        arr_BorrarPuntero(plana, arr_NumElemsPuntero(plana) - 1);
    return plana;
}

namespace {

Caracteristicas pnpanel_caracteristicas_edits(ArrPuntero plana)
{
    Caracteristicas c;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(plana); ++i) {
        i_edit_t* e = fila_de(plana, i);
        if (widestr_nousar_hay_texto(e->subtitulo.texto) == CIERTO)
            c.con_subtitulo = CIERTO;
        if (i_es_edit_con_boton_adicional(e) == CIERTO)
            c.con_boton_adicional = CIERTO;
        if (i_es_edit_con_panel_adicional(e) == CIERTO)
            c.con_panel_adicional = CIERTO;
        if (es_edit_con_boton_ayuda(e))
            c.con_boton_ayuda = CIERTO;
    }
    return c;
}

// Applies a setting; answers whether the description is one, and in
// `cambia_tabla` whether it closes the open table.
bool pnpanel_lee_configuracion_edit(i_edit_t* edit, bool comprobar_cambio, EstadoForma& f, bool& cambia_tabla)
{
    cambia_tabla = false;
    const EntidadEdConfiguracion& cfg = edit->entidad_ed_configuracion;
    switch (edit->tipo) {
    case i_SET_TIPO_ALINEACION_EDITS: {
        // An alignment outside the table is reported and ignored, yet still answered as a setting
        // so that nobody tries to lay it out as a row.
        REQUIRE_OR(cfg.tipo_alineacion_edits <= ultimo, true);
        const EfectoAlineacion& a = efecto_alineacion[cfg.tipo_alineacion_edits];
        // Compared before the field is overwritten two lines below. Going from derecha to
        // derecha_completo keeps the table open, since both align rows to the right; going from
        // derecha to izquierda closes it.
        cambia_tabla = comprobar_cambio && a.alineacion_filas != f.alineacion_filas;
        f.alineacion_filas = a.alineacion_filas;
        f.alineacion_textos = a.alineacion_textos;
        f.aspecto_tabla = a.aspecto_tabla;
        f.titulo_encima = a.titulo_encima;
        return true;
    }
    case i_SET_PEGADO_ALINEACION_VERTICAL: f.pegado_alineacion_vertical = cfg.pegado_alineacion_vertical; return true;
    case i_SET_CENTRADO_EN_LA_VERTICAL_EDITS_EN_HORIZONTAL:
        f.centrado_en_la_vertical = cfg.centrado_en_la_vertical;
        return true;
    // This setting can only switch resizing on. It takes effect once, when the finished panel is
    // configured.
    case i_SET_ES_PANEL_REDIMENSIONABLE: f.es_panel_redimensionable = CIERTO; return true;
    // The level replaces the previous one and does not add to it; a setting of 0 ends the
    // indentation.
    case i_SET_NIVEL_INDENTACION_EDITS: f.nivel_indentacion_izquier = cfg.nivel_indentacion_edits; return true;
    case i_SET_NIVEL_INDENTACION_DERECHA_EDITS:
        f.nivel_indentacion_derecha = cfg.nivel_indentacion_derecha_edits;
        return true;
    case i_SET_LONGITUD_MINIMA_TEXTOS: f.longitud_minima_textos = cfg.longitud_minima_textos; return true;
    case i_SET_LONGITUD_MAXIMA_TEXTOS: f.longitud_maxima_textos = cfg.longitud_maxima_textos; return true;
    case i_SET_LONGITUD_MAXIMA_TEXTOS_EDITS_CONST:
        f.longitud_maxima_textos_edits_const = cfg.longitud_maxima_textos_edits_const;
        return true;
    case i_SET_EN_NEGRITA_TEXTOS_TITULOS: f.en_negrita_textos_titulos = cfg.en_negrita_textos_titulos; return true;
    // Closes the open table whatever the state is; the next row opens a new one.
    case i_SEPARACION_VIRTUAL_ROMPE_TABLA: cambia_tabla = true; return true;
    default: REQUIRE_OR(rasgos(edit).clase == ClaseEdit::fila, false); return false;
    }
}

// Multi-column rows centre the rest of the form: left and whole-width kinds
// become 5, right kinds 6.
uint32_t alineacion_multicolumna(uint32_t a)
{
    switch (a) {
    case izquierda:
    case izquierda_completo:
    case izquierda_tabla:
    case centrado: return centrado;
    case derecha:
    case derecha_completo:
    case centrado_encima: return centrado_encima;
    default: REPORT_UNHANDLED(); return a;
    }
}

/// Table rows a description takes; its column definition in `definicion`.
uint32_t pnpanel_definicion_columnas_edit(i_edit_t* edit, qzbool titulo_encima, uint32_t& definicion)
{
    const RasgosEdit& r = rasgos(edit);
    definicion = r.definicion_columnas;
    switch (r.filas) {
    case FilasTabla::una: return 1;
    // With the title above, the title takes one table row and the edit the next.
    case FilasTabla::titulo_encima: return titulo_encima == CIERTO ? 2 : 1;
    case FilasTabla::posicion_check:
        // A position out of range is reported and treated as one row. Only a check whose edit
        // stands next to it fits in a single row.
        REQUIRE_OR(edit->entidad_ed_check.posicion_edit <= i_posicion_edit::abajo_dentro, 1);
        return edit->entidad_ed_check.posicion_edit == i_posicion_edit::junto ? 1 : 2;
    }
    REPORT_UNHANDLED();
    return 1;
}

bool pnpanel_edit_rompe_tabla(const i_edit_t* edit)
{
    return es_linea(edit) && edit->entidad_ed_linea.tipo_linea == i_tipo_linea::simple_con_margen_rompe_tabla;
}

// In a horizontal form this holds for any pair of rows, so each row gets a table of its own and
// the box places the tables side by side. In a vertical form rows share a table while their
// definitions are equal.
bool pnpanel_cambia_definicion_tabla(bool vertical, uint32_t definicion_tabla, uint32_t definicion_fila)
{
    return !vertical || definicion_tabla != definicion_fila;
}

// Numeric widths.

struct AnchoNumerico
{
    bool es_numerico = false;
    uint16_t visible = 0, maximo = 0;
};

// Takes the width from the first source available: the row's own conversion, its unit of use, or
// the digits of its plain range. The description's num_caracteres is a lower bound for both
// results.
AnchoNumerico ancho_double(const EntidadEdDouble& d)
{
    const Convers& c = d.convers;
    AnchoNumerico a{true, 0, 0};
    if (c.func_crea_udusada != nullptr) {
        // A conversion that cannot tell its number of characters falls back on the one given in
        // the description.
        a.visible = a.maximo = c.func_num_caracteres_udusada != nullptr
                                   ? c.func_num_caracteres_udusada(c.func_crea_udusada)
                                   : d.num_caracteres;
    } else if (c.uso_unidad != nullptr) {
        const auto decimales = static_cast<uint16_t>(qzudcuso_numero_decimales(c.uso_unidad));
        // A unit with a range knows how many digits its values need, so the shown width and the
        // maximum are the same.
        if (qzudcuso_con_rango_valores_ext(c.uso_unidad, nullptr, nullptr) == CIERTO) {
            a.visible = a.maximo = qzudcuso_numero_digitos_panel(c.uso_unidad);
        } else if (decimales > 0) {
            // Without a range the field shows less than it takes. With 2 decimals it shows 5
            // characters, while the maximum is the base digits plus 4.
            a.visible = static_cast<uint16_t>(decimales + 3);
            a.maximo = static_cast<uint16_t>(i_edit_defecto::digitos_base_uso_unidad + 2 + decimales);
        } else {
            a.visible = i_edit_defecto::num_caracteres_numero;
            a.maximo = static_cast<uint16_t>(i_edit_defecto::digitos_base_uso_unidad + 1);
        }
    } else {
        a.visible = a.maximo = toolkit_numDigitos(c.minimo, c.maximo, c.precision, c.unidad);
    }
    a.visible = std::max(a.visible, d.num_caracteres);
    a.maximo = std::max(a.maximo, d.num_caracteres);
    return a;
}

// Integer kinds measure the digits of their range with a step of 1 and use one width for both
// results. The answer is used twice: to find the widest edit before a table opens and to size each
// edit when its row is placed.
AnchoNumerico pnpanel_num_caracteres_edit(const i_edit_t* edit)
{
    constexpr double paso_entero = 1.0;
    const RasgosEdit& r = rasgos(edit);
    if (!r.numerico)
        return {};
    switch (r.valor) {
    case SitioValor::ulong_: {
        const auto& u = edit->entidad_ed_ulong;
        const auto n = std::max(toolkit_numDigitos(u.minimo, u.maximo, paso_entero, VK_SIN_UNIDAD), u.num_caracteres);
        return {true, n, n};
    }
    case SitioValor::ushort_: {
        const auto& u = edit->entidad_ed_ushort;
        const auto n = std::max(toolkit_numDigitos(u.minimo, u.maximo, paso_entero, VK_SIN_UNIDAD), u.num_caracteres);
        return {true, n, n};
    }
    case SitioValor::doble: {
        // A row of several doubles gives each the widest of them.
        AnchoNumerico a{true, 0, 0};
        for (uint32_t k = 0; k < r.num_doubles; ++k) {
            const AnchoNumerico b = ancho_double(edit->entidad_ed_double[k]);
            a.visible = std::max(a.visible, b.visible);
            a.maximo = std::max(a.maximo, b.maximo);
        }
        return a;
    }
    default: REPORT_UNHANDLED(); return {};
    }
}

// Every numeric edit of a table shows the widest width of the table.
void pnpanel_ajusta_ancho_edit_numerico(i_edit_t* edit, uint16_t ancho_tabla)
{
    const AnchoNumerico a = pnpanel_num_caracteres_edit(edit);
    if (!a.es_numerico)
        return;
    EditText_t* texto = edittext_getEditNumerico(*campos_valor(edit).comp_edit);
    if (texto == nullptr) // an own-conversion edit that is no text edit sizes itself
        return;
    // The shown width is shared, the character count is the row's own. In a table of width 8, an
    // edit that needs 5 and takes up to 7 shows 8 columns and keeps its count of 7.
    edittext_setMinColumnas(texto, std::max(a.visible, ancho_tabla));
    edittext_setNumCaracteres(texto, a.maximo);
}

// Tables.

struct Forma
{
    Panel_t* panel = nullptr;
    const char* nombre = nullptr;
    bool vertical = true;
    Caracteristicas car{};
    EstadoForma estado{};
    ArrPuntero plana = nullptr;
    i_tabla_edits_t* tabla = nullptr;
    uint32_t num_tabla = 0;
};

// Numbers the columns from left to right, giving VK_NINGUNO to those not needed. With all four
// extras and definition 0 the title is 0, subtitle 1, edit 2, units 3, button 4, panel 5 and help
// 6, seven in all. The caller must destroy the record, while its panel goes on to live inside
// another panel.
i_tabla_edits_t* pnpanel_crea_tabla_edits(const char* nombre, uint32_t num_tabla, const Caracteristicas& car,
                                          uint32_t definicion, uint32_t alineacion_textos, uint32_t aspecto_tabla,
                                          uint16_t ancho_numerico)
{
    auto* t = vk::make<i_tabla_edits_t>();
    t->num_tabla = num_tabla;
    t->num_definicion_columnas = definicion;
    t->num_caracteres_max_editbox_numericos_tabla = ancho_numerico;
    uint32_t c = 0;
    t->columna_titulo = c++;
    t->columna_subtitulo = car.con_subtitulo == CIERTO ? c++ : VK_NINGUNO;
    t->columna_edit = c++;
    if (definicion == 0) {
        t->columna_unidades = c++;
    } else {
        // One column stays empty between the titles and the values.
        t->columna_edit = c++;
        t->columna_unidades = VK_NINGUNO;
        c += definicion - 1;
    }
    t->columna_boton_adicional = car.con_boton_adicional == CIERTO ? c++ : VK_NINGUNO;
    t->columna_panel_adicional = car.con_panel_adicional == CIERTO ? c++ : VK_NINGUNO;
    t->columna_ayuda = car.con_boton_ayuda == CIERTO ? c++ : VK_NINGUNO;
    t->num_columnas_tabla = c;
    t->aspecto_tabla = aspecto_tabla;
    // A form without a name gives its tables the bare prefix.
    const vk::OwnedAnsi nombre_tabla{nousar_formatea("tabla_%s", nombre != nullptr ? nombre : "")};
    t->panel = panel_creaConDisposicion(nombre_tabla, disptabla_crea());
    // Room between the longest title and the values, whatever frame a value has.
    panel_setSeparacionColumna(t->panel, t->columna_titulo, 0, pnpaleta_tamano(vk_tamano::separacion_simple));
    // The expandable column takes the spare width. Growing the edit keeps titles and values to the
    // left; growing the title or subtitle pushes the values to the right edge. Aspect 1 follows
    // the left rule even when the texts are aligned to the right.
    switch (aspecto_tabla == 1 ? izquierda : alineacion_textos) {
    case izquierda:
    case izquierda_completo:
    case izquierda_tabla:
    case centrado: t->columna_expandible = t->columna_edit; break;
    case derecha:
    case derecha_completo:
    case centrado_encima:
        t->columna_expandible = t->columna_subtitulo != VK_NINGUNO ? t->columna_subtitulo : t->columna_titulo;
        break;
    default: REPORT_UNHANDLED(); t->columna_expandible = t->columna_edit;
    }
    return t;
}

// Does nothing when no table is open, so it can be called before the first row and again at the
// end. The layout is closed before the panel is added to the form, and the panel is read from the
// record before the record goes.
void pnpanel_cierra_tabla_actual_edits(Panel_t* form, i_tabla_edits_t** tabla)
{
    REQUIRE_NOT_NULL(tabla);
    if (*tabla == nullptr)
        return;
    disptabla_cierra_disposicion_sin_comprobar_vacio((*tabla)->panel);
    panel_anadePanel(form, (*tabla)->panel);
    // Frees the record, not the panel, which the form now holds. The walk relies on the pointer
    // being null afterwards to open the next table.
    vk::destroy(tabla);
}

// The rows the table about to open will hold decide its column layout and
// the width of its numeric edits.
void pnpanel_crea_tabla_actual_edits(Forma& f, uint32_t indice)
{
    if (f.tabla != nullptr)
        return;
    uint32_t definicion = 0, contadas = 0;
    uint16_t ancho = 0;
    for (uint32_t j = indice; j < arr_NumElemsPuntero(f.plana); ++j) {
        i_edit_t* e = fila_de(f.plana, j);
        if (es_configuracion(e)) {
            if (e->tipo == i_SEPARACION_VIRTUAL_ROMPE_TABLA && contadas > 0)
                break;
            continue;
        }
        uint32_t def = 0;
        pnpanel_definicion_columnas_edit(e, f.estado.titulo_encima, def);
        // The first row counted can never stop the scan; otherwise a horizontal form or a leading
        // breaking line would yield a table planned for no row.
        if (contadas > 0 &&
            (pnpanel_edit_rompe_tabla(e) || pnpanel_cambia_definicion_tabla(f.vertical, definicion, def)))
            break;
        ++contadas;
        definicion = std::max(definicion, def);
        const AnchoNumerico a = pnpanel_num_caracteres_edit(e);
        if (a.es_numerico)
            ancho = std::max(ancho, a.visible);
    }
    // Alignment and aspect are taken from the state as it is now, so settings placed before the
    // row must have been applied already.
    f.tabla = pnpanel_crea_tabla_edits(f.nombre, f.num_tabla++, f.car, definicion, f.estado.alineacion_textos,
                                       f.estado.aspecto_tabla, ancho);
}

// The last column the edit may stretch over: the one before the first extra cell the row uses. In
// the seven-column table a separate button in column 4 gives 3, a help button alone gives 5 and no
// extras give 6. A button joined to the edit shares its cell and sets no limit. The columns
// subtracted from exist because the features were gathered from these same rows.
uint32_t pnpanel_columna_fin_edit(const i_tabla_edits_t* t, i_edit_t* edit, qzbool junto)
{
    if (i_es_edit_con_boton_adicional(edit) == CIERTO && junto == FALSO)
        return t->columna_boton_adicional - 1;
    if (i_es_edit_con_panel_adicional(edit) == CIERTO)
        return t->columna_panel_adicional - 1;
    if (es_edit_con_boton_ayuda(edit))
        return t->columna_ayuda - 1;
    return t->num_columnas_tabla - 1;
}

// Indentation.

bool contiene_edit(ArrPuntero filas, const i_edit_t* buscado)
{
    const uint32_t n = filas != nullptr ? arr_NumElemsPuntero(filas) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        i_edit_t* e = fila_de(filas, i);
        if (e == buscado || (e != nullptr && e->tipo == i_MULTIEDIT && contiene_edit(e->edits, buscado)))
            return true;
    }
    return false;
}

// A row's own level, or its depth under the check rows that govern it.
uint32_t pnpanel_nivel_indentacion_edit(i_edit_t* edit, ArrPuntero plana, uint32_t indice)
{
    if (edit->nivel_indentacion != VK_NINGUNO)
        return edit->nivel_indentacion;
    for (uint32_t j = 0; j < indice; ++j) {
        i_edit_t* e = fila_de(plana, j);
        if (i_es_edit_check(e) == CIERTO && contiene_edit(e->entidad_ed_check.edits_asociados, edit))
            return pnpanel_nivel_indentacion_edit(e, plana, j) + 1;
    }
    return 0;
}

i_edcomponente_t* ultimo_de(ArrPuntero lista)
{
    const uint32_t n = lista != nullptr ? arr_NumElemsPuntero(lista) : 0;
    return n > 0 ? static_cast<i_edcomponente_t*>(arr_GetPunteroConTipo(lista, n - 1, i_tag_edcomponente)) : nullptr;
}

// Indents the row's rightmost panel, looking in the second component list first and in the first
// one when the second is missing or empty. Other components have no indentation to set and are
// left as they are. The builders must have filled the lists before this runs.
void pnpanel_aplica_indentacion_derecha_edit(i_edit_t* edit, uint32_t nivel)
{
    const uint32_t nivel_indentacion_derecha = nivel;
    REQUIRE(nivel_indentacion_derecha < nivel_maximo);
    if (nivel == 0)
        return;
    i_edcomponente_t* ultimo = ultimo_de(edit->edcomponentes2);
    if (ultimo == nullptr)
        ultimo = ultimo_de(edit->edcomponentes1);
    if (ultimo == nullptr || comp_getTipoComponente(ultimo->comp) != vk_tipo_componente::panel)
        return;
    panel_setIndentacionDerecha(panel_getPanel(ultimo->comp),
                                static_cast<uint16_t>(nivel * pnpaleta_tamano(vk_tamano::indentacion)));
}

// Ticking the check of a row runs its additional button; a button that
// refuses unticks the check again.
void pnpanel_lanza_boton_adicional_check(Evento_t* evento, Componente_t* check, i_datos_boton_edit_t* boton_adicional)
{
    REQUIRE_NOT_NULL(boton_adicional);
    // Unticking the check launches nothing, which also covers the untick done below when the
    // button refuses.
    if (comp_estaMarcado(check) != CIERTO || boton_adicional->callback_boton == nullptr)
        return;
    if (callback_nousar_lanza_qzbool_dato(boton_adicional->callback_boton, dialogo_getDialogoAccion(evento)) == FALSO)
        comp_setMarcado(check, FALSO);
}

void pnpanel_asocia_lanzamiento_boton_adicional(i_edit_t* edit)
{
    if (edit->lanzar_boton_adicional_al_pulsar_check != CIERTO || i_es_edit_con_boton_adicional(edit) != CIERTO)
        return;
    Componente_t* check = edit->entidad_ed_check.comp_check;
    REQUIRE_NOT_NULL(check);
    // The receiver gets the address of the button data inside the description, so the description
    // has to live as long as the check. The form guarantees it by tying the descriptions to its
    // own panel.
    vk::on_action<pnpanel_lanza_boton_adicional_check>(check, check, &edit->boton_adicional);
}

// The presence of either list is also what marks a description as laid out, so they are made only
// when the row is really being placed.
void crea_listas(i_edit_t* edit, bool con_segunda)
{
    edit->edcomponentes1.reset(arr_CreaPunteroConTipo(0, i_tag_edcomponente));
    if (con_segunda)
        edit->edcomponentes2.reset(arr_CreaPunteroConTipo(0, i_tag_edcomponente));
}

// A row given whole-width: a line, a separation or a panel row.
void pon_panel_completo(Forma& f, i_edit_t* edit, Panel_t* panel, uint32_t nivel, bool con_lista)
{
    if (con_lista) {
        crea_listas(edit, false);
        pnpanel_aplica_indentacion_izquierda(panel, nivel);
        pnpanel_anade_edcomponente(edit->edcomponentes1, panel_getComp(panel), CIERTO);
    }
    pnpanel_pon_fila_completa_en_tabla(f.panel, f.tabla, panel);
}

// The loose check is laid out in a table of its own, put across one row of
// the form's table.
void pon_check_suelto(Forma& f, ContextoFila c)
{
    constexpr uint32_t columnas_desagrupado = 7;
    Caracteristicas todas{CIERTO, CIERTO, CIERTO, CIERTO};
    i_tabla_edits_t* propia = pnpanel_crea_tabla_edits("desagrup", 0, todas, 0, f.estado.alineacion_textos,
                                                       f.estado.aspecto_tabla, i_edit_defecto::num_caracteres_numero);
    // Title, subtitle, edit, units, button, extra panel and help: any change in how columns are
    // numbered shows up here.
    REQUIRE(propia->num_columnas_tabla == columnas_desagrupado);
    c.tabla = propia;
    c.junto = FALSO;
    c.columna_fin = pnpanel_columna_fin_edit(propia, c.edit, FALSO);
    pnpanel_crea_fila_check(c, false);
    const qzbool sombreado =
        c.edit->entidad_ed_check.tipo_linea_titulo == pnpanel_aspecto_titulo::sombreado ? CIERTO : FALSO;
    pnpanel_anade_fila_edit(propia, c.edit, FALSO, FALSO, nullptr, sombreado);
    // Done here because pon_fila skips its own right indentation for this kind of row.
    pnpanel_aplica_indentacion_derecha_edit(c.edit, f.estado.nivel_indentacion_derecha);
    disptabla_cierra_disposicion_sin_comprobar_vacio(propia->panel);
    pnpanel_pon_fila_completa_en_tabla(f.panel, f.tabla, propia->panel);
    vk::destroy(&propia);
}

// Value 1 follows the alignment of the texts, values 0 and 2 that of the rows. Anything larger is
// reported and treated like the rows.
uint32_t alineacion_propia(const i_edit_t* edit, const EstadoForma& e)
{
    const uint32_t alineacion = edit->entidad_ed_panel.alineacion_panel;
    REQUIRE_OR(alineacion <= 2, e.alineacion_filas);
    return alineacion == 1 ? e.alineacion_textos : e.alineacion_filas;
}

// Places one row in the open table, which the caller must have created. The order is fixed:
// component lists, alignment, numeric width, builder, and then the steps that need the finished
// components. filas_tabla must come from pnpanel_definicion_columnas_edit for this same row.
void pon_fila(Forma& f, i_edit_t* edit, uint32_t indice, uint32_t filas_tabla)
{
    EstadoForma& e = f.estado;
    // The form's level and the row's own add up: a setting of 1 and an edit under two nested
    // checks give 3.
    const uint32_t nivel_indentacion_izquier =
        e.nivel_indentacion_izquier + pnpanel_nivel_indentacion_edit(edit, f.plana, indice);
    REQUIRE(nivel_indentacion_izquier < nivel_maximo);
    ContextoFila c{.tabla = f.tabla,
                   .edit = edit,
                   .nivel = nivel_indentacion_izquier,
                   .pegado = e.pegado_alineacion_vertical,
                   .titulo_encima = e.titulo_encima,
                   .negrita =
                       edit->en_negrita_titulo == CIERTO || e.en_negrita_textos_titulos == CIERTO ? CIERTO : FALSO,
                   .longitud_minima_textos = e.longitud_minima_textos,
                   .longitud_maxima_textos = e.longitud_maxima_textos};
    auto con_alineacion = [&](uint32_t alineacion) {
        // Alignment and junto change together, since the alignment decides whether the additional
        // button shares the edit's cell.
        c.alineacion = alineacion;
        c.junto = pnpanel_boton_adicional_junto_al_edit(alineacion);
    };
    // Must run after the last change to junto, because a separate button shortens the edit by at
    // least one column.
    auto fin = [&](qzbool junto) { c.columna_fin = pnpanel_columna_fin_edit(f.tabla, edit, junto); };
    // Asks for the status icon only if the builder has not placed it already; otherwise the row
    // would show it twice.
    auto extras = [&](const ResultadoFila& r, qzbool junto) {
        pnpanel_anade_fila_edit(f.tabla, edit, junto, r.icono_colocado == CIERTO ? FALSO : CIERTO, r.caja_unidades,
                                FALSO);
    };
    const qzbool sombreado_check =
        edit->entidad_ed_check.tipo_linea_titulo == pnpanel_aspecto_titulo::sombreado ? CIERTO : FALSO;
    // Cleared for rows put in through pnpanel_pon_fila_completa_en_tabla, for which fila_actual is
    // not moved here.
    bool avanza = true;
    // Hides the alignment constant of the same name for the rest of this function; here it says
    // whether the right indentation is still to be applied.
    bool derecha = true;

    using K = ConstructorFila;
    const RasgosEdit& r = rasgos(edit);
    const bool fila_completa = r.constructor == K::linea || r.constructor == K::separacion ||
                               r.constructor == K::panel || r.constructor == K::panel_tooltip;
    // Whole-width rows are left out because pon_panel_completo makes their list when they need
    // one.
    if (!fila_completa)
        crea_listas(edit, r.dos_listas);
    switch (r.alineacion) {
    case AlineacionFila::ninguna: break;
    case AlineacionFila::filas: con_alineacion(e.alineacion_filas); break;
    case AlineacionFila::textos: con_alineacion(e.alineacion_textos); break;
    case AlineacionFila::propia: con_alineacion(alineacion_propia(edit, e)); break;
    }
    // Uses the width found by the look-ahead, so that all the numeric edits of the table end up
    // equally wide.
    if (r.numerico)
        pnpanel_ajusta_ancho_edit_numerico(edit, f.tabla->num_caracteres_max_editbox_numericos_tabla);

    switch (r.constructor) {
    case K::titulo:
        fin(FALSO);
        pnpanel_crea_fila_titulo(c);
        break;
    case K::edit:
        fin(c.junto);
        // A text row without a static text component, or a form without a limit, keeps its natural
        // width.
        if (r.valor == SitioValor::texto_simple && e.longitud_maxima_textos_edits_const < VK_SIN_LIMITE_16 &&
            edit->entidad_ed_texto_simple.comp_sttext != nullptr)
            sttext_establaceAnchoMaximo(sttext_getStText(edit->entidad_ed_texto_simple.comp_sttext),
                                        e.longitud_maxima_textos_edits_const);
        extras(pnpanel_crea_fila_edit(c), c.junto);
        break;
    case K::texto:
        c.junto = FALSO;
        fin(FALSO);
        // The status icon joins the unit text's box when the text has one
        // of its own, so that the units cell holds one component.
        pnpanel_anade_fila_edit(f.tabla, edit, FALSO, CIERTO, pnpanel_crea_fila_texto(c, r.multilinea).caja_unidades,
                                FALSO);
        break;
    case K::check:
        fin(c.junto);
        pnpanel_crea_fila_check(c, true);
        pnpanel_anade_fila_edit(f.tabla, edit, c.junto, FALSO, nullptr, sombreado_check);
        break;
    case K::check_suelto:
        pon_check_suelto(f, c);
        avanza = false;
        derecha = false;
        break;
    case K::check_y_edit:
        // A text edit keeps the extra cells in their own columns.
        if (r.valor == SitioValor::texto)
            c.junto = FALSO;
        // Computed after junto is corrected for text edits; with the old value the edit could run
        // into the button's column.
        fin(c.junto);
        extras(pnpanel_crea_fila_check_y_edit(c), c.junto);
        break;
    case K::check_con_boton:
        c.junto = FALSO;
        pnpanel_crea_fila_check_con_boton_edicion(c);
        pnpanel_anade_fila_edit(f.tabla, edit, FALSO, r.check ? CIERTO : FALSO, nullptr, FALSO);
        break;
    case K::check_y_panel: extras(pnpanel_crea_fila_check_y_panel(c), c.junto); break;
    case K::check_y_panel_activado_desactivado:
        fin(FALSO);
        pnpanel_crea_fila_check_y_panel_activado_desactivado(c);
        // Its additional button has its own column whatever the alignment.
        pnpanel_anade_fila_edit(f.tabla, edit, FALSO, FALSO, nullptr, sombreado_check);
        break;
    case K::sttext_y_panel:
        fin(c.junto);
        extras(pnpanel_crea_fila_sttext_y_panel(c), c.junto);
        break;
    case K::titulos_columnas: pnpanel_crea_fila_titulos_columnas(c); break;
    case K::doubles:
        c.junto = FALSO;
        crea_fila_doubles(c, r.num_doubles);
        pnpanel_anade_fila_edit(f.tabla, edit, FALSO, FALSO, nullptr, FALSO);
        break;
    case K::linea:
        pon_panel_completo(f, edit, pnpanel_crea_linea_edit(edit->entidad_ed_linea.tipo_linea), 0, false);
        avanza = derecha = false;
        break;
    case K::separacion:
        pon_panel_completo(
            f, edit, edit->tipo == i_EDIT_SEPARACION_SIMPLE ? pnpanel_separacion_simple() : pnpanel_separacion_doble(),
            0, false);
        avanza = derecha = false;
        break;
    case K::panel:
        pon_panel_completo(f, edit, edit->entidad_ed_panel.panel, c.nivel, true);
        // The right indentation stays on: the panel is in the first component list, where
        // pnpanel_aplica_indentacion_derecha_edit finds it.
        avanza = false;
        break;
    case K::panel_tooltip: {
        const auto& t = edit->entidad_ed_panel_tooltip;
        pon_panel_completo(f, edit,
                           pnpanel_encapsula_panel_alineado(pnpanel_panel_tooltip_u(t.texto, t.ancho),
                                                            pnpanel_alineacion::arriba_ancho_pegado),
                           c.nivel, true);
        avanza = false;
        break;
    }
    case K::ninguno: REPORT_UNHANDLED(); return;
    }
    if (r.lanza_boton_adicional)
        pnpanel_asocia_lanzamiento_boton_adicional(edit);
    // Comes after the builder because it acts on the last component the builder added.
    if (derecha)
        pnpanel_aplica_indentacion_derecha_edit(edit, e.nivel_indentacion_derecha);
    // A row with its title above moves the table on by 2, so the next row does not land on the
    // edit.
    if (avanza)
        f.tabla->fila_actual += filas_tabla;
}

// A description with its component lists made was laid out by a form.
bool dispuesto(const i_edit_t* edit)
{
    if (edit == nullptr)
        return false;
    if (edit->edcomponentes1 != nullptr || edit->edcomponentes2 != nullptr)
        return true;
    if (edit->tipo == i_MULTIEDIT && edit->edits != nullptr)
        for (uint32_t i = 0; i < arr_NumElemsPuntero(edit->edits); ++i)
            if (dispuesto(fila_de(edit->edits, i)))
                return true;
    return false;
}

// Reports and answers true at the first description already in use. The report names the second
// list only when it is the sole one present; a multi-row caught through one of its rows is
// reported under the first.
bool hay_edit_dispuesto(ArrPuntero edits)
{
    for (uint32_t i = 0; i < arr_NumElemsPuntero(edits); ++i) {
        const i_edit_t* edit = fila_de(edits, i);
        const bool solo_segunda = edit != nullptr && edit->edcomponentes1 == nullptr && edit->edcomponentes2 != nullptr;
        REQUIRE_TEXT_OR(!dispuesto(edit),
                        solo_segunda ? "edit->edcomponentes2 == NULL" : "edit->edcomponentes1 == NULL", true);
    }
    return false;
}

// Passes over descriptions in use, so that destroying this panel does not take rows away from the
// form that shows them.
void destruye_si_no_dispuesto(void** edit)
{
    if (!dispuesto(static_cast<const i_edit_t*>(*edit)))
        destruye_edit_erased(edit);
}

// Takes over the array and its descriptions, which from here on live and die with the panel
// returned. Three passes follow the flattening: the first builds rows and tables, the second
// connects checks to the edits they govern, the third sets the starting state.
Panel_t* pnpanel_crea_panel_edits(const char* nombre, bool vertical, ArrPuntero edits)
{
    Forma f{.panel = panel_creaConDisposicion(nombre,
                                              vertical ? dispcaja_creaCajaVertical() : dispcaja_creaCajaHorizontal()),
            .nombre = nombre,
            .vertical = vertical};
    // Asked before the list is expanded, because expanding writes the panel and the indentation
    // into the descriptions and would alter rows another form is using.
    if (hay_edit_dispuesto(edits)) {
        // A description already laid out belongs to its first form: this
        // one stays empty and frees only what nobody else owns.
        rcpcomun_nousar_destruyeDatoAsociadoArray(panel_getComp(f.panel), edits, &destruye_si_no_dispuesto);
        return f.panel;
    }
    f.plana = pnpanel_expande_edits(edits, f.panel);
    f.car = pnpanel_caracteristicas_edits(f.plana);
    const uint32_t n = arr_NumElemsPuntero(f.plana);
    for (uint32_t i = 0; i < n; ++i) {
        i_edit_t* edit = fila_de(f.plana, i);
        bool cambia_tabla = false;
        // A setting that closes the table does not open another one; the next row does. Settings
        // at the end of the list therefore leave no empty table behind.
        if (pnpanel_lee_configuracion_edit(edit, true, f.estado, cambia_tabla)) {
            if (cambia_tabla)
                pnpanel_cierra_tabla_actual_edits(f.panel, &f.tabla);
        } else {
            // Done before the table is opened, since the new alignment chooses its expandable
            // column and, through junto, where this row's button goes.
            if (rasgos(edit).definicion_columnas > 0) {
                f.estado.alineacion_filas = alineacion_multicolumna(f.estado.alineacion_filas);
                f.estado.alineacion_textos = alineacion_multicolumna(f.estado.alineacion_textos);
            }
            uint32_t definicion = 0;
            const uint32_t filas_tabla = pnpanel_definicion_columnas_edit(edit, f.estado.titulo_encima, definicion);
            // The same tests as in the look-ahead of pnpanel_crea_tabla_actual_edits. The two must
            // agree, or a table would receive rows its columns and widths were not planned for.
            if (f.tabla != nullptr &&
                (pnpanel_edit_rompe_tabla(edit) ||
                 pnpanel_cambia_definicion_tabla(f.vertical, f.tabla->num_definicion_columnas, definicion)))
                pnpanel_cierra_tabla_actual_edits(f.panel, &f.tabla);
            pnpanel_crea_tabla_actual_edits(f, i);
            // A setting can change the aspect without closing the table, as going from entry 3 to
            // entry 5 does, so the open table is brought up to date before each row.
            f.tabla->aspecto_tabla = f.estado.aspecto_tabla;
            pon_fila(f, edit, i, filas_tabla);
        }
        if (edit->comp_titulo != nullptr && widestr_nousar_hay_texto(edit->tooltip_titulo) == CIERTO)
            comp_setToolTip_u(edit->comp_titulo, edit->tooltip_titulo);
    }
    // A pass of its own because a check usually stands above the edits it governs, whose
    // components do not exist yet while the check's row is built.
    for (uint32_t i = 0; i < n; ++i) {
        i_edit_t* edit = fila_de(f.plana, i);
        if (i_es_edit_check(edit) == CIERTO && edit->entidad_ed_check.edits_asociados != nullptr)
            pnpanel_asocia_edits_a_check(edit);
    }
    // Last of the passes, once every component and receiver is in place, so that the state given
    // in each description applies to the complete row.
    for (uint32_t i = 0; i < n; ++i) {
        i_edit_t* edit = fila_de(f.plana, i);
        pnpanel_aplica_estado_edit(edit, edit->visible_asignado, edit->con_resize_asignado, edit->activo_asignado);
    }
    // Closes the table left open by the last row; a form with no rows has none and nothing
    // happens.
    pnpanel_cierra_tabla_actual_edits(f.panel, &f.tabla);

    namespace al = pnpanel_alineacion;
    if (f.vertical) {
        vk::pnpanel::pnpanel_aplica_tipo_alineacion(f.panel, al::arriba_ancho_pegado);
    } else {
        const bool centrado_v = f.estado.centrado_en_la_vertical == CIERTO;
        // Uses the alignment in force at the end of the walk, so the last setting, or a
        // multi-column row, decides for the whole panel. The whole-width kinds stretch the panel;
        // the others keep it to the left.
        switch (f.estado.alineacion_textos) {
        case izquierda:
        case izquierda_tabla:
        case derecha:
        case centrado:
        case centrado_encima:
            vk::pnpanel::pnpanel_aplica_tipo_alineacion(f.panel, centrado_v ? al::centro_izquierda_margen
                                                                            : al::arriba_izquierda_margen);
            break;
        case izquierda_completo:
        case derecha_completo:
            vk::pnpanel::pnpanel_aplica_tipo_alineacion(f.panel,
                                                        centrado_v ? al::expandido_margen : al::arriba_ancho_margen);
            break;
        default: REPORT_UNHANDLED();
        }
    }
    panel_setEsRedimensionable(f.panel, f.estado.es_panel_redimensionable);
    // The flat array is released without touching its elements, since the descriptions are
    // released through the original list. A destructor here would free them twice.
    rcpcomun_nousar_destruyeDatoAsociadoArray(panel_getComp(f.panel), f.plana, nullptr);
    rcpcomun_nousar_destruyeDatoAsociadoArray(panel_getComp(f.panel), edits, &destruye_edit_erased);
    return f.panel;
}

// Turns the braces of a call into the kind of array the engine works on. Nobody else keeps the
// array: pnpanel_crea_panel_edits ties it to the panel.
ArrPuntero array_de(std::initializer_list<i_edit_t*> edits)
{
    ArrPuntero array = arr_CreaPunteroConTipo(0, i_tag_edit);
    for (i_edit_t* e : edits)
        arr_AppendPunteroConTipo(array, e, i_tag_edit);
    return array;
}

} // namespace

Panel_t* vk::edit::forma_vertical(const char* nombre, std::initializer_list<i_edit_t*> edits)
{
    return pnpanel_crea_panel_edits(nombre, true, array_de(edits));
}

Panel_t* vk::edit::forma_horizontal(const char* nombre, std::initializer_list<i_edit_t*> edits)
{
    return pnpanel_crea_panel_edits(nombre, false, array_de(edits));
}

// Tells whether the additional button sits in the edit's cell or in its own column.
// centrado_encima joins them although it comes from the right kinds, so a multi-column row also
// brings the buttons of later derecha rows next to their edits.
qzbool vk::edit::pnpanel_boton_adicional_junto_al_edit(uint32_t alineacion)
{
    switch (alineacion) {
    case izquierda:
    case izquierda_completo:
    case izquierda_tabla:
    case centrado:
    case centrado_encima: return CIERTO;
    case derecha:
    case derecha_completo: return FALSO;
    default: REPORT_UNHANDLED(); return FALSO;
    }
}

// Any one of the five sources is enough: text, image, panel function, callback or document
// function.
bool vk::edit::es_edit_con_ayuda(i_edit_t* edit)
{
    const DatosAyudaEdit& a = edit->datos_ayuda;
    return a.ayuda_texto_opc != nullptr || a.ayuda_imagen_opc != nullptr || a.func_panel_ayuda_opc != nullptr ||
           a.ayuda_callback_opc != nullptr || a.func_ayuda_documento_opc != nullptr;
}

// Help shown on the component itself needs no button and no column. The same test reserves the
// help column and shortens the edit, so both agree on which rows have one.
bool vk::edit::es_edit_con_boton_ayuda(i_edit_t* edit)
{
    return es_edit_con_ayuda(edit) && edit->datos_ayuda.ayuda_en_componente != CIERTO;
}

// The array passes to the panel along with its descriptions; the caller must neither free it nor
// use it for another form.
Panel_t* pnpanel_crea_en_vertical_array_edits(const char* nombre, ArrPuntero edits)
{
    return pnpanel_crea_panel_edits(nombre, true, edits);
}

Panel_t* pnpanel_crea_en_vertical_array_edits_ali_izquierda(const char* nombre, ArrPuntero edits)
{
    // Goes in at position 0 because a setting affects only the rows after it. The caller's array
    // is changed in place, so its rows move up by one.
    arr_InsertarPunteroConTipo(edits, 0, pnpanel_ed_ali_izquierda(), i_tag_edit);
    return pnpanel_crea_panel_edits(nombre, true, edits);
}

// Each row gets its own table, so titles and edits do not share column widths from row to row.
Panel_t* pnpanel_crea_en_horizontal_array_edits(const char* nombre, ArrPuntero edits)
{
    return pnpanel_crea_panel_edits(nombre, false, edits);
}

// A form of one row; the panel becomes the owner of the description.
Panel_t* pnpanel_panel_edit(i_edit_t* edit)
{
    return forma_vertical("edit", {edit});
}

Panel_t* pnpanel_panel_edit_ali_izquierda(i_edit_t* edit)
{
    // The alignment comes first in the list, so that it is already in force when the edit's table
    // is opened.
    return pnpanel_crea_en_vertical_edits_2("edit", pnpanel_ed_ali_izquierda(), edit);
}
