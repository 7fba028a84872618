// The parts every form row is made of: cells of the open table with their
// table look, the title with its icon, image, line and subtitle, the value
// box with its units, and the extra cells (status icon, additional button,
// additional panel, help).
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "editforms/filas_interno.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit.h"

#include <iterator>
#include <utility>

// Turns the pieces of one form row into decorated cells of an open table. Parts pass through
// pnpanel_pon_en_tabla_edits, which adds the table look, places the result and, when given a list,
// records the undecorated component so that later code can reach it. Title and value functions
// take their row as an argument and leave fila_actual alone, so the caller advances it; the
// full-width row function advances it itself. The extra cells come after the value, because they
// need what it returned: the unit box, which can take the status icon, and whether that icon is
// already placed.
VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

namespace {

using namespace i_alineacion_edits;

/// Theme colours of the table look.
constexpr uint32_t fondo_primera_columna = vk_fondo_tema::tabla_primera_columna;
constexpr uint32_t fondo_otras_columnas = vk_fondo_tema::tabla;
constexpr uint32_t borde_tabla = vk_borde_tema::tabla;
/// Room between a subtitle and its title.
constexpr uint16_t margen_subtitulo = 16;

// Serves both as the margin round shaded parts and as the side width given to the table frame, so
// the two change together.
uint16_t tamano_1()
{
    return pnpaleta_tamano(vk_tamano::marco_pequeno);
}

// The shade stays on the inner panel while callers get the wrapper. A margin set on the result
// therefore lies outside the shade, and the wrapper is what must be placed.
Panel_t* sombrea(Panel_t* panel)
{
    pnpanel_sombrea_panel(panel);
    return pnpanel_encapsula_panel_pegado(panel);
}

// Returns the panel to place, which may be the one given or a new wrapper round it, so callers
// must go on with the result. A failed requirement gives the panel back without a frame.
Panel_t* pnpanel_decora_celda_edit(Panel_t* panel, uint32_t aspecto_tabla, uint32_t tipo_celda, qzbool sombreado,
                                   uint32_t num_tabla, uint32_t fila, uint32_t columna)
{
    // Without a table look, and for parts that fill a whole row, no border is drawn; the most such
    // a cell gets is the shade with a small vertical margin.
    if (aspecto_tabla == 0 || tipo_celda == i_tipo_celda::fila_completa) {
        if (sombreado != CIERTO)
            return panel;
        Panel_t* sombreada = sombrea(panel);
        panel_setMargenVertical(sombreada, tamano_1(), tamano_1());
        return sombreada;
    }
    REQUIRE_OR(aspecto_tabla == 1, panel);
    REQUIRE_OR(tipo_celda <= i_tipo_celda::con_unidades, panel);
    // Column 0 means the leftmost column the cell starts in, so a block that begins there gets the
    // first column's background over its whole width.
    const uint32_t fondo = pnpaleta_color_rgbe_tema_fondo(columna == 0 ? fondo_primera_columna : fondo_otras_columnas);
    const uint32_t borde = pnpaleta_color_rgbe_tema_borde(borde_tabla);
    uint16_t w = tamano_1();
    // The margin has to be set before shading, while `panel` is still the inner panel. The frame's
    // side width then drops to 0, or the cell would be spaced twice.
    if (sombreado == CIERTO) {
        panel_setMargen(panel, tamano_1(), tamano_1());
        panel = sombrea(panel);
        w = 0;
    }
    // Every cell draws its right and bottom borders; the first column its
    // left one too, and the first row of the form its top one, so that
    // neighbouring cells share one line. A value cell leaves its right side
    // open to its units.
    Panel_t* marco = pnpanel_encapsula_panel_pegado(panel);
    // For example, a cell in column 0, row 0 of table 0 gets all four borders. A con_unidades cell
    // in column 2, row 3 gets the bottom one alone, since its left line comes from its neighbour
    // and its right side stays open.
    const uint16_t izquierda_celda = columna == 0 ? 1 : 0;
    const uint16_t derecha_celda = tipo_celda != i_tipo_celda::con_unidades ? 1 : 0;
    const uint16_t arriba_celda = num_tabla == 0 && fila == 0 ? 1 : 0;
    pnfondo_set_apariencia_panel_plano_ex(marco, fondo, w, izquierda_celda, borde, w, derecha_celda, borde, 0,
                                          arriba_celda, borde, 0, 1, borde);
    return marco;
}

/// The status panel, the additional button or the additional panel of a
/// check row follows the check by its own visibility type (6: it does not).
void ata_a_check(i_edit_t* edit, Componente_t* comp, pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    // Callers may pass a null component or any row type; nothing is tied unless the row is a check
    // with a visibility type of its own.
    if (i_es_edit_check(edit) != CIERTO || tipo == i_edit_defecto::tipo_visibilidad_extra || comp == nullptr)
        return;
    vk::pnpanel::pnpanel_asocia_comp_a_check(edit->entidad_ed_check.comp_check, comp, tipo);
}

// Meant to be called straight after a part was placed with the same list, when the newest record
// is that part. Placing anything else in between would make it return the wrong component.
Componente_t* ultimo_componente(ArrPuntero lista)
{
    const uint32_t num_edcomponentes = lista != nullptr ? arr_NumElemsPuntero(lista) : 0;
    // The count is unsigned, so num_edcomponentes - 1 would wrap round on an empty or null list;
    // this check must stay ahead of the lookup.
    REQUIRE_OR(num_edcomponentes > 0, nullptr);
    auto* edcomp =
        static_cast<i_edcomponente_t*>(arr_GetPunteroConTipo(lista, num_edcomponentes - 1, i_tag_edcomponente));
    REQUIRE_NOT_NULL_OR(edcomp, nullptr);
    return edcomp->comp;
}

// The callback gets the dialog the event came from, not the event itself.
void lanza_callback_boton_adicional(Evento_t* evento, callback_t* callback)
{
    callback_nousar_lanza_qzbool_dato(callback, dialogo_getDialogoAccion(evento));
}

Panel_t* pnpanel_crea_boton_ayuda_edit(const WCHAR* titulo, DatosAyudaEdit* datos_ayuda)
{
    REQUIRE_NOT_NULL_OR(datos_ayuda, nullptr);
    // The button can be pressed long after this call returns, so it works on its own copy of the
    // title. A null title becomes an empty text, while datos_ayuda is kept by address and must
    // outlive the button.
    WCHAR* copia = vk::copy_or_empty(titulo);
    // A row's own icon is copied because the button takes the image it is given, and the row's
    // data must keep its own.
    Imagen_t* icono =
        datos_ayuda->icono_ayuda_opc != nullptr ? imagen_copia(datos_ayuda->icono_ayuda_opc) : pnpanel_icono_ayuda();
    Componente_t* boton = pnpanel_boton_ayuda(icono, vk::action_receiver<pnpanel_lanza_ayuda_edit>(copia, datos_ayuda));
    if (widestr_nousar_hay_texto(titulo) == CIERTO)
        comp_setToolTip_u(boton, titulo);
    // The title copy dies with the button.
    comp_destruyeDato(boton, "WCHAR *", copia, &widestr_fun_destruye);
    return pnpanel_encapsula_celda_edit(boton, vk_alinea::derecha);
}

// The title a help dialog shows for the row.
const WCHAR* pnpanel_titulo_para_ayuda_edit(i_edit_t* edit)
{
    // Check rows keep their title in the check's text and not among the value fields, so they are
    // told apart first. Other rows without a title field give null, which the help button accepts.
    const RasgosEdit* r = rasgos_edit(edit->tipo);
    if (r != nullptr && r->check)
        return edit->entidad_ed_check.texto_check;
    const CamposValor campos = campos_valor(edit);
    return campos.titulo != nullptr ? campos.titulo->get() : nullptr;
}

} // namespace

Panel_t* vk::edit::pnpanel_encapsula_celda_edit(Componente_t* comp, uint32_t horizontal)
{
    Panel_t* caja = panel_creaConDisposicion("encap", dispcaja_creaCajaHorizontal());
    panel_anade(caja, comp);
    panel_alinearPegado(caja, vk_alinea::centro_vertical);
    panel_alinear(caja, horizontal);
    return caja;
}

void vk::edit::pnpanel_pon_en_tabla_edits(Panel_t* panel, uint32_t tipo_celda, qzbool sombreado, i_tabla_edits_t* tabla,
                                          uint32_t fila, uint32_t columna_ini, uint32_t columna_fin, ArrPuntero lista,
                                          qzbool activable)
{
    REQUIRE_NOT_NULL(tabla);
    REQUIRE_NOT_NULL(panel);
    // Taken before decorating, because the decoration may wrap the panel. The list must hold the
    // part itself and not its frame, as enabling and check visibility act on what is recorded.
    Componente_t* parte = panel_getComp(panel);
    // The starting column alone decides background and left border, even for a block over several
    // columns.
    Panel_t* decorado = pnpanel_decora_celda_edit(panel, tabla->aspecto_tabla, tipo_celda, sombreado, tabla->num_tabla,
                                                  fila, columna_ini);
    // With columna_expandible 2, a block over columns 1 to 3 passes the test and a cell in column
    // 3 does not. Both ends are inclusive.
    const qzbool expandir =
        columna_ini <= tabla->columna_expandible && tabla->columna_expandible <= columna_fin ? CIERTO : FALSO;
    if (columna_ini != columna_fin)
        disptabla_setEnBloqueConMargen(tabla->panel, panel_getComp(decorado), fila, columna_ini, fila, columna_fin, 0,
                                       0, 0, FALSO);
    else
        disptabla_setEnCeldaConMargen(tabla->panel, panel_getComp(decorado), fila, columna_ini, 0, 0, 0, FALSO);
    // The spare width goes to the table's chosen column, whichever cell
    // reaches over it.
    if (expandir == CIERTO)
        disptabla_setExpansionEnCelda(tabla->panel, fila, tabla->columna_expandible, CIERTO);
    // A null list is how a caller places a part that nobody will look up afterwards, as the
    // full-width rows do.
    if (lista != nullptr)
        pnpanel_anade_edcomponente(lista, parte, activable);
}

void vk::edit::pnpanel_pon_fila_completa_en_tabla(Panel_t* form, i_tabla_edits_t* tabla, Panel_t* panel)
{
    // With no table open the panel simply goes below the form's earlier parts, and there is no row
    // to count.
    if (tabla == nullptr) {
        panel_anadePanel(form, panel);
        return;
    }
    // Guards the unsigned subtraction below: with no columns, num_columnas_tabla - 1 would wrap to
    // a huge last column.
    REQUIRE(tabla->num_columnas_tabla > 0);
    pnpanel_pon_en_tabla_edits(panel, i_tipo_celda::fila_completa, FALSO, tabla, tabla->fila_actual,
                               tabla->columna_titulo, tabla->num_columnas_tabla - 1, nullptr, FALSO);
    // Moves on so that the next row lands under this one instead of on top of it.
    tabla->fila_actual += 1;
}

void vk::edit::pnpanel_aplica_indentacion_izquierda(Panel_t* panel, uint32_t nivel)
{
    const uint32_t nivel_indentacion_izquier = nivel;
    // The limit also protects the cast below: at level 99 the product still fits in 16 bits as
    // long as one indentation step is at most 661. It is checked even when the panel is null.
    REQUIRE(nivel_indentacion_izquier < 100);
    if (nivel == 0 || panel == nullptr)
        return;
    panel_setIndentacionIzquierda(panel, static_cast<uint16_t>(nivel * pnpaleta_tamano(vk_tamano::indentacion)));
}

// Titles.

namespace {

// A plain aspect returns the panel as it came, null included, and that null tells
// pnpanel_pon_titulo_fila_edit that there is no title to place. The shaded aspect adds nothing
// here because its shade is applied when the cell is decorated.
Panel_t* pnpanel_anade_linea_a_titulo(Panel_t* panel, uint32_t aspecto)
{
    Panel_t* linea = nullptr;
    switch (aspecto) {
    case pnpanel_aspecto_titulo::normal:
    case pnpanel_aspecto_titulo::sombreado:
    case pnpanel_aspecto_titulo::nota: return panel;
    case pnpanel_aspecto_titulo::con_linea: linea = pnpanel_linea_horizontal(); break;
    case pnpanel_aspecto_titulo::con_linea_simple:
    case pnpanel_aspecto_titulo::encabezado_con_linea_simple: linea = pnpanel_linea_horizontal_simple(); break;
    default: REPORT_UNHANDLED(); return panel;
    }
    linea = pnpanel_encapsula_panel_alineado(linea, pnpanel_alineacion::expandido);
    panel_setMargenVertical(linea, 1, 1);
    panel_setMargen(linea, tamano_1(), tamano_1());
    // The title keeps its own width at the west side and the line fills the rest of the cell.
    return pnpanel_crea_en_bordes_2_oeste_centro("t_y_l", panel, linea, pnpanel_alineacion::arriba_ancho);
}

// Builds the title box from left to right: icon, text component, image. Any of them may be
// missing; with none of them no box is made and the indentation is skipped.
Panel_t* pnpanel_crea_caja_titulo_edit(uint32_t nivel, Imagen_t** icono, Componente_t* comp, Imagen_t** imagen,
                                       uint32_t aspecto, qzbool pegado, bool arriba)
{
    Panel_t* caja = nullptr;
    // The box is created by the first part that needs it, so `caja` staying null means that the
    // title is empty.
    auto anade = [&caja](Componente_t* parte) {
        if (caja == nullptr)
            caja = panel_creaConDisposicion("ico_txt", dispcaja_creaCajaHorizontal());
        panel_anade(caja, parte);
    };
    if (icono != nullptr && *icono != nullptr) {
        // The exchange clears the caller's pointer as the image is handed to the component, so the
        // image has one owner and a second call cannot show it again.
        Componente_t* c = sttext_creaIcono(std::exchange(*icono, nullptr));
        comp_setColorFondoTransparente(c);
        anade(c);
    }
    if (comp != nullptr)
        anade(comp);
    if (imagen != nullptr && *imagen != nullptr)
        anade(panel_getComp(pnpanel_panel_imagen_transparente(std::exchange(*imagen, nullptr))));
    if (caja != nullptr) {
        panel_alinear(caja, vk_alinea::izquierda);
        const uint32_t vertical = arriba ? vk_alinea::arriba : vk_alinea::centro_vertical;
        (pegado == CIERTO ? panel_alinearPegado : panel_alinear)(caja, vertical);
        // Indents the title box before the line is joined to it, so the level moves the title
        // while the line has no indentation of its own.
        pnpanel_aplica_indentacion_izquierda(caja, nivel);
    }
    return pnpanel_anade_linea_a_titulo(caja, aspecto);
}

// Makes both a plain and a bold text component at once and stacks them as layers. Text and weight
// can then change later through pnpanel_refresca_subtitulo without rebuilding the row.
Panel_t* pnpanel_crea_panel_subtitulo(SubtituloEdit* subtitulo)
{
    REQUIRE_NOT_NULL_OR(subtitulo, nullptr);
    // A subtitle is built once; a second build would overwrite the pointers to components already
    // on show.
    REQUIRE_NULL_OR(subtitulo->panel_capas_subtitulo, nullptr);
    Panel_t* capas = panel_creaConDisposicion("subt", dispcapa_creaDisposicionEnCapas());
    subtitulo->comp_sttext_simple = sttext_creaSimple_u(u"");
    subtitulo->comp_sttext_negrita = sttext_creaNegrita_u(u"");
    // The order of these two additions fixes the layer numbers, 0 for plain and 1 for bold, that
    // pnpanel_refresca_subtitulo relies on.
    panel_anade(capas, subtitulo->comp_sttext_simple);
    panel_anade(capas, subtitulo->comp_sttext_negrita);
    panel_setMargen(capas, margen_subtitulo, 0);
    // Must be stored before the refresh, which returns without doing anything while this pointer
    // is null.
    subtitulo->panel_capas_subtitulo = capas;
    pnpanel_refresca_subtitulo(subtitulo);
    return capas;
}

} // namespace

void vk::edit::pnpanel_refresca_subtitulo(SubtituloEdit* subtitulo)
{
    REQUIRE_NOT_NULL(subtitulo);
    // Lets the text or weight be changed before the form is built; the values are then picked up
    // when the panel is created.
    if (subtitulo->panel_capas_subtitulo == nullptr || subtitulo->texto == nullptr)
        return;
    constexpr uint32_t capa_simple = 0, capa_negrita = 1;
    const bool negrita = subtitulo->en_negrita == CIERTO;
    // Only the layer about to be shown gets the text. The other may hold an old one, which does no
    // harm because switching the weight goes through here and writes it first.
    comp_setTextoYRedimensiona_u(negrita ? subtitulo->comp_sttext_negrita : subtitulo->comp_sttext_simple,
                                 subtitulo->texto);
    dispcapa_muestraCapa(subtitulo->panel_capas_subtitulo, negrita ? capa_negrita : capa_simple);
}

// Places the title and its subtitle as separate cells of the same row. The icon and image behind
// `t` are used up by the call, although `t` itself is const.
void vk::edit::pnpanel_pon_titulo_fila_edit(const TituloFila& t, Componente_t* comp, qzbool activable)
{
    i_tabla_edits_t* tabla = t.tabla;
    REQUIRE_NOT_NULL(tabla);
    // tipo_celda_titulo decides nothing but the vertical alignment here: the cell is placed below
    // as a normal one, so it still gets borders in a table with that look.
    Panel_t* caja = pnpanel_crea_caja_titulo_edit(t.nivel, t.icono, comp, t.imagen, t.aspecto, t.pegado,
                                                  t.tipo_celda_titulo == i_tipo_celda::fila_completa);
    if (t.comp_titulo != nullptr)
        *t.comp_titulo = comp;
    const qzbool sombreado = t.aspecto == pnpanel_aspecto_titulo::sombreado ? CIERTO : FALSO;
    // A subtitle needs both some text and a column reserved for it; without either, the title is
    // free to spread.
    const bool con_subtitulo = t.subtitulo != nullptr && widestr_nousar_hay_texto(t.subtitulo->texto) == CIERTO &&
                               tabla->columna_subtitulo != VK_NINGUNO;
    if (caja != nullptr) {
        // With columna_titulo 0 and fin_modo1 2, a hasta_edit title covers columns 0 to 2, but
        // column 0 alone when there is a subtitle.
        uint32_t fin = tabla->columna_titulo;
        switch (t.modo) {
        case i_modo_titulo::celda: break;
        // A title with a subtitle keeps to its own column, so that the
        // subtitle keeps its own.
        case i_modo_titulo::hasta_edit: fin = con_subtitulo ? tabla->columna_titulo : t.fin_modo1; break;
        case i_modo_titulo::hasta_fin: fin = con_subtitulo ? tabla->columna_titulo : t.fin_modo2; break;
        default: REPORT_UNHANDLED(); return;
        }
        pnpanel_pon_en_tabla_edits(caja, i_tipo_celda::normal, sombreado, tabla, t.fila, tabla->columna_titulo, fin,
                                   t.lista, activable);
    }
    // Does not depend on the title box, so a row may show a subtitle beside an empty title. It
    // shares the title's shading so that both cells look like one.
    if (con_subtitulo)
        pnpanel_pon_en_tabla_edits(pnpanel_crea_panel_subtitulo(t.subtitulo), i_tipo_celda::normal, sombreado, tabla,
                                   t.fila, tabla->columna_subtitulo, tabla->columna_subtitulo, t.lista, activable);
}

void vk::edit::pnpanel_crea_titulo_fila_edit(const TituloFila& t, const WCHAR* texto, qzbool crear, qzbool negrita,
                                             Componente_t* comp_dado, uint16_t ancho_min, uint16_t ancho_max)
{
    // A given component wins over the text, whatever `crear` says. If neither yields a component,
    // the row can still show its icon, image or line.
    Componente_t* comp = comp_dado;
    if (comp == nullptr && texto != nullptr && crear == CIERTO)
        comp = vk::pnpanel::pnpanel_crea_texto_parrafos(texto, negrita, 0, t.aspecto, ancho_min, ancho_max);
    pnpanel_pon_titulo_fila_edit(t, comp, FALSO);
}

// Values.

PosicionesValor vk::edit::pnpanel_posiciones_valor_edit(const i_tabla_edits_t* tabla, qzbool titulo_encima)
{
    // With fila_actual 4, columna_titulo 0 and columna_edit 2, a title on top sends the value to
    // row 5, columns 0 to 2; otherwise it goes to row 4, column 2. fila_actual is not moved, so
    // the caller has to count the extra row.
    if (titulo_encima == CIERTO)
        return {i_modo_titulo::hasta_edit, tabla->fila_actual + 1, tabla->columna_titulo, tabla->columna_edit};
    return {i_modo_titulo::celda, tabla->fila_actual, tabla->columna_edit, tabla->columna_edit};
}

const WCHAR* vk::edit::pnpanel_texto_unidades_edit(const EntidadEdDouble* d, const WCHAR* texto)
{
    const WCHAR* t = texto;
    // An explicit text always wins. The conversion is consulted only for a double that shows its
    // units, in the order user-defined unit, unit usage, plain unit.
    if (widestr_nousar_hay_texto(t) != CIERTO && d != nullptr && d->con_textos_unidades == CIERTO) {
        const Convers& c = d->convers;
        // Once a user-defined unit is set the other sources are not tried, so one without a text
        // function gives no unit text at all.
        if (c.func_crea_udusada != nullptr)
            t = c.func_dato_udusada != nullptr ? c.func_dato_udusada(c.func_crea_udusada) : nullptr;
        else if (c.uso_unidad != nullptr)
            t = qzudcuso_texto_de_unidades(c.uso_unidad);
        else if (c.unidad != VK_SIN_UNIDAD)
            t = cnv_strextunids(c.unidad);
    }
    // Empty text is turned into null, so callers can take a non-null pointer to mean that there is
    // something to show.
    return widestr_nousar_hay_texto(t) == CIERTO ? t : nullptr;
}

namespace {

// A ready-made component is returned as it is, whereas a text yields a new component on each call,
// so call it once per row.
Componente_t* pnpanel_crea_texto_unidades(const ValorFila& v, qzbool negrita)
{
    if (v.comp_unidades != nullptr)
        return v.comp_unidades;
    const WCHAR* texto = pnpanel_texto_unidades_edit(v.doble, v.texto_unidades);
    if (texto == nullptr)
        return nullptr;
    return negrita == CIERTO ? sttext_creaNegritaConJustificacion_u(texto, vk_justifica::izquierda)
                             : sttext_crea_u(texto, vk_justifica::izquierda);
}

} // namespace

// Returns the inner box and not its decorated frame, so that pnpanel_anade_fila_edit can add the
// status icon next to the unit text. Null means that the row has no units cell.
Panel_t* vk::edit::pnpanel_pon_unidades_fila_edit(i_tabla_edits_t* tabla, uint32_t fila, const ValorFila& v,
                                                  qzbool negrita, ArrPuntero lista)
{
    if (tabla->columna_unidades == VK_NINGUNO)
        return nullptr;
    Componente_t* unidades = pnpanel_crea_texto_unidades(v, negrita);
    if (unidades == nullptr)
        return nullptr;
    Panel_t* caja = pnpanel_encapsula_celda_edit(unidades, vk_alinea::izquierda);
    pnpanel_pon_en_tabla_edits(caja, i_tipo_celda::normal, FALSO, tabla, fila, tabla->columna_unidades,
                               tabla->columna_unidades, lista, CIERTO);
    return caja;
}

void vk::edit::pnpanel_alinea_panel_segun_modo(Panel_t* panel, uint32_t modo, uint32_t alineacion)
{
    // Mode 0 leaves the alignment the caller has already given; modes 1 and 2 act alike here.
    switch (modo) {
    case 0: return;
    case 1:
    case 2: vk::pnpanel::pnpanel_alinea_panel_edit(panel, alineacion); return;
    default: REPORT_UNHANDLED();
    }
}

namespace {

Panel_t* pnpanel_crea_boton_adicional(i_datos_boton_edit_t* boton)
{
    // The icon is handed over and cleared from the row's data, so a later call would pass null
    // instead of an image already in use.
    vk::pnpanel::pnpanel_actualiza_boton(boton->comp_boton, std::exchange(boton->icono_boton, nullptr),
                                         boton->texto_boton, boton->texto_tooltip_boton);
    if (boton->callback_boton != nullptr)
        vk::on_action<lanza_callback_boton_adicional>(boton->comp_boton, boton->callback_boton);
    return pnpanel_encapsula_celda_edit(boton->comp_boton, vk_alinea::izquierda);
}

} // namespace

Panel_t* vk::edit::pnpanel_crea_panel_y_boton_adicional(Panel_t* panel, uint32_t modo, uint32_t alineacion_caja,
                                                        uint32_t alineacion, qzbool junto, i_datos_boton_edit_t* boton,
                                                        DatosEstadoEdit* estado, qzbool* icono_colocado)
{
    // A button that does not sit next to the value is ignored here; pnpanel_anade_fila_edit gives
    // it a column of its own.
    const bool con_boton = boton != nullptr && boton->comp_boton != nullptr && junto == CIERTO;
    const bool con_estado = estado != nullptr && estado->con_icono_estado == CIERTO && estado->panel_estado != nullptr;
    // Cleared first so that the caller gets a definite answer on every path.
    if (icono_colocado != nullptr)
        *icono_colocado = FALSO;
    Panel_t* resultado = panel;
    if (con_boton || con_estado) {
        Panel_t* panel_boton = con_boton ? pnpanel_crea_boton_adicional(boton) : nullptr;
        Panel_t* panel_estado = con_estado ? estado->panel_estado : nullptr;
        const bool ancho_completo = alineacion == izquierda_completo || alineacion == derecha_completo;
        // A full-width value needs a border layout: the centre takes the spare width while the
        // button and icon keep theirs at the east side. In the horizontal box below, the value
        // keeps its own alignment instead.
        if (panel != nullptr && modo == 1 && ancho_completo) {
            // With a single extra its panel goes in directly; a box round them is needed only when
            // there are both a button and a status icon, as one border holds one panel.
            Panel_t* este = panel_boton != nullptr ? panel_boton : panel_estado;
            if (panel_boton != nullptr && panel_estado != nullptr) {
                este = panel_creaConDisposicion("este_b_s", dispcaja_creaCajaHorizontal());
                panel_anadePanel(este, panel_boton);
                panel_anadePanel(este, panel_estado);
                panel_alinear(este, vk_alinea::centro_vertical);
                panel_alinear(este, vk_alinea::expandido_horizontal);
            }
            resultado = panel_creaConDisposicion("p_y_bot", dispborde_creaDisposicionEnBordes());
            panel_setEnBorde(resultado, panel, vk_borde::centro);
            panel_setEnBorde(resultado, este, vk_borde::este);
        } else {
            // Also reached with a null panel, in which case the box holds just the button, the
            // icon or both.
            resultado = panel_creaConDisposicion("p_y_bot", dispcaja_creaCajaHorizontal());
            if (panel != nullptr) {
                pnpanel_alinea_panel_segun_modo(panel, modo, alineacion);
                panel_anadePanel(resultado, panel);
            }
            if (panel_boton != nullptr)
                panel_anadePanel(resultado, panel_boton);
            if (panel_estado != nullptr)
                panel_anadePanel(resultado, panel_estado);
            panel_alinear(resultado, vk_alinea::centro_vertical);
            panel_alinear(resultado, vk_alinea::expandido_horizontal);
            pnpanel_alinea_panel_segun_modo(resultado, modo, alineacion);
        }
        // The status panel can sit in one place only, so the caller must know that it is taken and
        // not ask for it again among the extra cells.
        if (con_estado && icono_colocado != nullptr)
            *icono_colocado = CIERTO;
    } else if (panel != nullptr) {
        pnpanel_alinea_panel_segun_modo(panel, modo, alineacion);
    }
    // Null comes back only when there was no panel and no extra to show either.
    return resultado != nullptr ? vk::pnpanel::pnpanel_comprueba_alineacion_caja(resultado, alineacion_caja) : nullptr;
}

namespace {

// The vertical and horizontal alignments are set by separate calls. The full-width and table
// variants fall back to their plain side, since the stretching is done by the layout round this
// box.
void pnpanel_alinea_caja_valor(Panel_t* caja, uint32_t alineacion, qzbool pegado)
{
    (pegado == CIERTO ? panel_alinearPegado : panel_alinear)(caja, vk_alinea::centro_vertical);
    switch (alineacion) {
    case izquierda:
    case izquierda_completo:
    case izquierda_tabla: panel_alinear(caja, vk_alinea::izquierda); break;
    case derecha:
    case derecha_completo: panel_alinear(caja, vk_alinea::derecha); break;
    case centrado:
    case centrado_encima: panel_alinear(caja, vk_alinea::centro_horizontal); break;
    default: REPORT_UNHANDLED();
    }
}

} // namespace

// Two layouts, chosen by the alignment: either the value and its units take separate cells and the
// unit box is returned, or everything goes into one box together with the button and status icon.
ResultadoFila vk::edit::pnpanel_pon_valor_fila_edit(const ContextoFila& c, uint32_t fila, uint32_t columna_ini,
                                                    uint32_t columna_fin, const ValorFila& v, ArrPuntero lista)
{
    ResultadoFila r;
    i_tabla_edits_t* tabla = c.tabla;
    Componente_t* texto_antes =
        widestr_nousar_hay_texto(v.texto_antes) == CIERTO ? sttext_creaSimple_u(v.texto_antes) : nullptr;
    const qzbool negrita_unidades = c.edit->en_negrita_unidades;
    if (pnpanel_boton_adicional_junto_al_edit(c.alineacion) != CIERTO) {
        const qzbool mostrar_boton_adicional_junto_al_panel = c.junto;
        // Separate cells have no place for a joined button, so asking for one is refused with an
        // empty result and nothing is placed.
        REQUIRE_OR(mostrar_boton_adicional_junto_al_panel == FALSO, r);
        // Has to be known before the value cell is placed, because its type decides whether its
        // right border is drawn.
        const bool con_unidades =
            v.comp_unidades != nullptr || pnpanel_texto_unidades_edit(v.doble, v.texto_unidades) != nullptr;
        Panel_t* caja =
            vk::pnpanel::pnpanel_crea_caja_editali(texto_antes, v.antes, v.edit, v.spin, nullptr, 0, c.alineacion);
        pnpanel_pon_en_tabla_edits(caja, con_unidades ? i_tipo_celda::con_unidades : i_tipo_celda::normal, FALSO, tabla,
                                   fila, columna_ini, columna_fin, lista, CIERTO);
        r.caja_unidades = pnpanel_pon_unidades_fila_edit(tabla, fila, v, negrita_unidades, lista);
        return r;
    }
    Panel_t* caja = panel_creaConDisposicion("ed_y_uni", dispcaja_creaCajaHorizontal());
    if (texto_antes != nullptr)
        panel_anade(caja, texto_antes);
    if (v.antes != nullptr)
        panel_anade(caja, v.antes);
    // A spin control is boxed together with its edit first, so that no other part can come between
    // them.
    if (v.spin != nullptr)
        panel_anadePanel(caja, vk::pnpanel::pnpanel_crea_caja_edit_spin(v.edit, v.spin));
    else if (v.edit != nullptr)
        panel_anade(caja, v.edit);
    if (Componente_t* unidades = pnpanel_crea_texto_unidades(v, negrita_unidades))
        panel_anade(caja, unidades);
    pnpanel_alinea_caja_valor(caja, c.alineacion, c.pegado);
    // The box is passed on for the button and status icon to join it. r.icono_colocado then tells
    // the caller whether the icon went in.
    Panel_t* valor =
        pnpanel_crea_panel_y_boton_adicional(caja, 1, 0, c.alineacion, c.junto, v.boton, v.estado, &r.icono_colocado);
    pnpanel_pon_en_tabla_edits(valor, i_tipo_celda::normal, FALSO, tabla, fila, columna_ini, columna_fin, lista,
                               CIERTO);
    return r;
}

// Extra cells.

void vk::edit::pnpanel_anade_fila_edit(i_tabla_edits_t* tabla, i_edit_t* edit, qzbool junto, qzbool poner_icono_estado,
                                       Panel_t* caja_unidades, qzbool sombreado)
{
    REQUIRE_NOT_NULL(tabla);
    REQUIRE_NOT_NULL(edit);
    const uint32_t fila = tabla->fila_actual;
    ArrPuntero lista = edit->edcomponentes1;
    const EntidadEdCheck& ch = edit->entidad_ed_check;
    // The icon goes beside the unit text if there is a unit box, otherwise into the units column.
    // poner_icono_estado must not be set when the value has already taken the panel in.
    if (poner_icono_estado == CIERTO && edit->datos_estado.con_icono_estado == CIERTO &&
        edit->datos_estado.panel_estado != nullptr) {
        Panel_t* estado = edit->datos_estado.panel_estado;
        bool colocado = true;
        if (caja_unidades != nullptr) {
            panel_anadePanel(caja_unidades, estado);
            panel_setSeparacionFila(caja_unidades, 0, 2, 2);
            panel_setSeparacionColumna(caja_unidades, 0, 1, 2);
            panel_setSeparacionColumna(caja_unidades, 1, 2, 1);
        } else if (tabla->columna_unidades != VK_NINGUNO) {
            pnpanel_pon_en_tabla_edits(estado, i_tipo_celda::normal, FALSO, tabla, fila, tabla->columna_unidades,
                                       tabla->columna_unidades, lista, CIERTO);
        } else {
            // With neither a unit box nor a units column the panel is not shown by this function,
            // so there is nothing to tie to the check.
            colocado = false;
        }
        // The status panel itself follows the check: the last recorded
        // component may be the check's own cell when the icon joined the
        // unit box.
        if (colocado)
            ata_a_check(edit, panel_getComp(estado), ch.tipo_visibilidad_panel_adicional);
    }
    if (i_es_edit_con_boton_adicional(edit) == CIERTO) {
        // A button that is not joined to the value is built and placed here, in its own column. A
        // joined one was built along with the value, so only its visibility remains to be settled.
        if (junto == FALSO) {
            pnpanel_pon_en_tabla_edits(pnpanel_crea_boton_adicional(&edit->boton_adicional), i_tipo_celda::normal,
                                       FALSO, tabla, fila, tabla->columna_boton_adicional,
                                       tabla->columna_boton_adicional, lista, CIERTO);
            // Tested before the call because its argument is evaluated first: ultimo_componente
            // would otherwise run, and check the list, for rows that need no tie.
            if (i_es_edit_check(edit) == CIERTO &&
                ch.tipo_visibilidad_boton_adicional != i_edit_defecto::tipo_visibilidad_extra)
                ata_a_check(edit, ultimo_componente(lista), ch.tipo_visibilidad_boton_adicional);
        } else {
            // The button is named directly, as the latest record in the list is the box of the
            // whole value; tying that would hide the edit too.
            ata_a_check(edit, edit->boton_adicional.comp_boton, ch.tipo_visibilidad_boton_adicional);
        }
    }
    if (i_es_edit_con_panel_adicional(edit) == CIERTO) {
        pnpanel_pon_en_tabla_edits(edit->panel_adicional, i_tipo_celda::normal, FALSO, tabla, fila,
                                   tabla->columna_panel_adicional, tabla->columna_panel_adicional, lista, CIERTO);
        // Relies on the placement just above having made the panel the latest entry in the list.
        if (i_es_edit_check(edit) == CIERTO &&
            ch.tipo_visibilidad_panel_adicional != i_edit_defecto::tipo_visibilidad_extra)
            ata_a_check(edit, ultimo_componente(lista), ch.tipo_visibilidad_panel_adicional);
    }
    // The help cell takes the title's shading and is recorded as staying enabled, so help can
    // still be opened while the rest of the row is disabled.
    if (es_edit_con_boton_ayuda(edit)) {
        pnpanel_pon_en_tabla_edits(
            pnpanel_crea_boton_ayuda_edit(pnpanel_titulo_para_ayuda_edit(edit), &edit->datos_ayuda),
            i_tipo_celda::normal, sombreado, tabla, fila, tabla->columna_ayuda, tabla->columna_ayuda, lista, FALSO);
    } else if (edit->datos_ayuda.ayuda_en_componente == CIERTO) {
        // Here the help belongs to the main editing component itself, and no button or cell is
        // added.
        if (Componente_t* principal = pnpanel_ed_get_comp_edicion_principal(edit))
            comp_setAyuda_u(principal, edit->datos_ayuda.ayuda_texto_opc);
    }
}

// The code is an index into the table, so its order is part of the contract: 0 gives the empty
// icon, 3 the ok icon, and 5 or more fails the check and gives null.
Imagen_t* vk::edit::pnpanel_icono_estado_edit(uint32_t codigo)
{
    struct Icono
    {
        // Takes its type from one of the resource functions, so every entry must have that same
        // signature.
        decltype(&icono_recurso_vacio) constructor;
        const char* nombre;
    };
    static constexpr Icono iconos[] = {{icono_recurso_vacio, "vacio"},
                                       {icono_recurso_error, "error"},
                                       {icono_recurso_warning, "warning"},
                                       {icono_recurso_ok, "ok"},
                                       {icono_recurso_cancel, "cancel"}};
    REQUIRE_OR(codigo < std::size(iconos), nullptr);
    return imagen_nousar_carga_recurso(iconos[codigo].constructor, 0, vk_modulo, iconos[codigo].nombre);
}
