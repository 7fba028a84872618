// The row builders, one per family of row kinds: each places its row's
// title and value in the open table and records every component it placed.
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "editforms/filas_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <iterator>
#include <utility>

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

namespace {

/// The value of a row with its title, from the sub-record of its kind.
ValorFila valor_de(i_edit_t* e)
{
    ValorFila v;
    const CamposValor campos = campos_valor(e);
    if (campos.comp_edit == nullptr || campos.titulo == nullptr) {
        REPORT_UNHANDLED();
    } else {
        v.titulo = *campos.titulo;
        v.edit = *campos.comp_edit;
        if (campos.comp_spin != nullptr)
            v.spin = *campos.comp_spin;
        if (campos.texto_unidades != nullptr)
            v.texto_unidades = *campos.texto_unidades;
        if (campos.doble != nullptr) {
            v.crear_titulo = campos.doble->titulo_a_la_izquierda;
            v.doble = campos.doble;
        }
    }
    v.comp_unidades = e->comp_unidades_especial;
    v.antes = e->comp_antes_edit;
    return v;
}

/// The title data every builder starts from.
TituloFila titulo_de(const ContextoFila& c, uint32_t modo, uint32_t aspecto)
{
    i_edit_t* e = c.edit;
    return {.tabla = c.tabla,
            .fila = c.tabla->fila_actual,
            .modo = modo,
            .fin_modo2 = c.columna_fin,
            .fin_modo1 = c.tabla->columna_edit,
            .nivel = c.nivel,
            .icono = &e->icono_titulo,
            .imagen = &e->imagen_titulo,
            .subtitulo = &e->subtitulo,
            .aspecto = aspecto,
            .tipo_celda_titulo = i_tipo_celda::normal,
            .pegado = c.pegado,
            .lista = e->edcomponentes1,
            .comp_titulo = &e->comp_titulo};
}

// A check text longer than the form's title width wraps at it.
void pnpanel_ajusta_texto_check(Componente_t* check, qzbool negrita, uint16_t longitud_maxima_textos)
{
    REQUIRE_NOT_NULL(check);
    if (vk::pnpanel::pnpanel_texto_supera_ancho(comp_getTexto_u(check), longitud_maxima_textos) == CIERTO)
        check_establaceAnchoMaximoParaMultilinea(check_getCheck(check), longitud_maxima_textos);
    check_setNegrita(check_getCheck(check), negrita);
}

uint32_t tipo_celda_de_panel(uint32_t alineacion_panel)
{
    return alineacion_panel == 0 ? i_tipo_celda::fila_completa : i_tipo_celda::normal;
}

bool tiene_unidades(const ValorFila& v)
{
    return v.comp_unidades != nullptr || pnpanel_texto_unidades_edit(v.doble, v.texto_unidades) != nullptr;
}

// Shows the panel for the check's state: layer 0 while ticked, 1 while not.
void pnpanel_receptor_capas_check(Evento_t*, Componente_t* check, Panel_t* capas)
{
    constexpr uint32_t capa_marcado = 0, capa_sin_marcar = 1;
    dispcapa_muestraCapa(capas, comp_estaMarcado(check) == CIERTO ? capa_marcado : capa_sin_marcar);
}

} // namespace

void vk::edit::pnpanel_crea_fila_titulo(const ContextoFila& c)
{
    i_edit_t* e = c.edit;
    const TituloFila t = titulo_de(c, i_modo_titulo::hasta_fin, e->entidad_ed_titulo.aspecto);
    pnpanel_crea_titulo_fila_edit(t, e->entidad_ed_titulo.texto, CIERTO, c.negrita, e->comp_titulo_especial,
                                  c.longitud_minima_textos, c.longitud_maxima_textos);
}

ResultadoFila vk::edit::pnpanel_crea_fila_edit(const ContextoFila& c)
{
    i_edit_t* e = c.edit;
    const PosicionesValor p = pnpanel_posiciones_valor_edit(c.tabla, c.titulo_encima);
    TituloFila t = titulo_de(c, p.tipo_comp_sttext, pnpanel_aspecto_titulo::normal);
    t.fin_modo1 = p.columna_edi_fin;
    ValorFila v = valor_de(e);
    pnpanel_crea_titulo_fila_edit(t, v.titulo, v.crear_titulo, c.negrita, e->comp_titulo_especial,
                                  c.longitud_minima_textos, c.longitud_maxima_textos);
    v.boton = &e->boton_adicional;
    v.estado = &e->datos_estado;
    return pnpanel_pon_valor_fila_edit(c, p.fila_edi, p.columna_edi_ini, p.columna_edi_fin, v, e->edcomponentes1);
}

ResultadoFila vk::edit::pnpanel_crea_fila_texto(const ContextoFila& c, bool multilinea)
{
    i_edit_t* e = c.edit;
    const PosicionesValor p = pnpanel_posiciones_valor_edit(c.tabla, c.titulo_encima);
    TituloFila t = titulo_de(c, p.tipo_comp_sttext, pnpanel_aspecto_titulo::normal);
    t.fin_modo1 = p.columna_edi_fin;
    t.tipo_celda_titulo = multilinea ? i_tipo_celda::fila_completa : i_tipo_celda::normal;
    ValorFila v = valor_de(e);
    pnpanel_crea_titulo_fila_edit(t, v.titulo, CIERTO, c.negrita, e->comp_titulo_especial, c.longitud_minima_textos,
                                  c.longitud_maxima_textos);
    ContextoFila sin_boton = c;
    sin_boton.junto = FALSO;
    return pnpanel_pon_valor_fila_edit(sin_boton, p.fila_edi, p.columna_edi_ini, p.columna_edi_fin, v,
                                       e->edcomponentes1);
}

void vk::edit::pnpanel_crea_fila_check(const ContextoFila& c, bool con_extras)
{
    i_edit_t* e = c.edit;
    const EntidadEdCheck& ch = e->entidad_ed_check;
    Panel_t* caja = con_extras ? pnpanel_crea_panel_y_boton_adicional(nullptr, 1, 0, c.alineacion, c.junto,
                                                                      &e->boton_adicional, &e->datos_estado, nullptr)
                               : nullptr;
    pnpanel_ajusta_texto_check(ch.comp_check, c.negrita, c.longitud_maxima_textos);
    const uint32_t modo =
        caja != nullptr || ch.alineacion_completa != CIERTO ? i_modo_titulo::celda : i_modo_titulo::hasta_fin;
    pnpanel_pon_titulo_fila_edit(titulo_de(c, modo, ch.tipo_linea_titulo), ch.comp_check, CIERTO);
    if (caja != nullptr)
        pnpanel_pon_en_tabla_edits(
            caja, i_tipo_celda::normal, ch.tipo_linea_titulo == pnpanel_aspecto_titulo::sombreado ? CIERTO : FALSO,
            c.tabla, c.tabla->fila_actual, c.tabla->columna_edit, c.tabla->columna_edit, e->edcomponentes1, CIERTO);
}

ResultadoFila vk::edit::pnpanel_crea_fila_check_y_edit(const ContextoFila& c)
{
    i_edit_t* e = c.edit;
    i_tabla_edits_t* tabla = c.tabla;
    const EntidadEdCheck& ch = e->entidad_ed_check;
    pnpanel_ajusta_texto_check(ch.comp_check, c.negrita, c.longitud_maxima_textos);
    const bool junto = ch.posicion_edit == i_posicion_edit::junto;
    pnpanel_pon_titulo_fila_edit(
        titulo_de(c, junto ? i_modo_titulo::celda : i_modo_titulo::hasta_fin, pnpanel_aspecto_titulo::normal),
        ch.comp_check, CIERTO);
    ValorFila v = valor_de(e);
    v.boton = &e->boton_adicional;
    v.estado = &e->datos_estado;
    ResultadoFila r;
    if (junto) {
        // The value's own title shows only when it says something the
        // check does not.
        if (v.crear_titulo == CIERTO && widestr_nousar_hay_texto(v.titulo) == CIERTO &&
            widestr_iguales(v.titulo, ch.texto_check) != CIERTO)
            v.texto_antes = v.titulo;
        r = pnpanel_pon_valor_fila_edit(c, tabla->fila_actual, tabla->columna_edit, tabla->columna_edit, v,
                                        e->edcomponentes2);
    } else {
        TituloFila t = titulo_de(c, i_modo_titulo::celda, pnpanel_aspecto_titulo::normal);
        t.fila = tabla->fila_actual + 1;
        t.nivel = c.nivel + (ch.posicion_edit == i_posicion_edit::abajo_dentro ? 1 : 0);
        t.icono = t.imagen = nullptr;
        t.subtitulo = nullptr;
        t.lista = e->edcomponentes2;
        pnpanel_crea_titulo_fila_edit(t, v.titulo, v.crear_titulo, FALSO, nullptr, c.longitud_minima_textos,
                                      c.longitud_maxima_textos);
        r = pnpanel_pon_valor_fila_edit(c, tabla->fila_actual + 1, tabla->columna_edit, tabla->columna_edit, v,
                                        e->edcomponentes2);
    }
    pnpanel_asocia_fila_edit_a_check(ch.comp_check, e, e->edcomponentes2, ch.tipo_visibilidad_edcomponentes2);
    return r;
}

void vk::edit::pnpanel_crea_fila_check_con_boton_edicion(const ContextoFila& c)
{
    i_edit_t* e = c.edit;
    const bool es_check = e->tipo == i_EDIT_CHECK_Y_BOTON;
    i_datos_boton_edit_t& b = e->entidad_ed_boton;
    Componente_t* check = es_check ? e->entidad_ed_check.comp_check : nullptr;
    const WCHAR* texto = es_check ? e->entidad_ed_check.texto_check : e->entidad_ed_sttext_y_boton.texto;
    const FuentesBotonEdicion fuentes{.callback_texto_u_tooltip = b.callback_tooltip_u_boton,
                                      .texto_tooltip = b.texto_tooltip_boton,
                                      .callback_texto = b.callback_texto_boton,
                                      .callback_texto_u = b.callback_texto_u_boton,
                                      .texto_boton = b.texto_boton,
                                      .callback_icono = b.callback_icono_boton,
                                      .icono = std::exchange(b.icono_boton, nullptr)};
    auto* datos = pnpanel_crea_datos_panel_check_con_boton_edicion(texto, fuentes, b.callback_boton);
    // The description keeps its callbacks: it destroys them itself.
    datos->es_propietario_callbacks = FALSO;
    Componente_t* sttext = nullptr;
    if (b.callback_descripcion_boton != nullptr) {
        sttext = sttext_creaSimple_u(u"");
        datos->callback_texto_u_sttext_opc = b.callback_descripcion_boton;
        datos->max_caracteres_sttext = b.max_caracteres_descripcion;
        datos->comp_sttext = sttext;
    }
    datos->comp_boton = b.comp_boton;
    vk::on_action<pnpanel_boton_edicion_pulsado>(b.comp_boton, datos);
    Panel_t* caja = pnpanel_crea_caja_editali(nullptr, nullptr, b.comp_boton, nullptr, sttext, 0, c.alineacion);
    pnpanel_refresca_boton_edicion(datos);
    Componente_t* titulo = check;
    if (es_check) {
        datos->comp_check = check;
        vk::on_action<pnpanel_check_edicion_marcado>(check, datos);
        pnpanel_ajusta_texto_check(check, c.negrita, c.longitud_maxima_textos);
    } else {
        titulo = vk::pnpanel::pnpanel_crea_texto_con_aspecto(texto, c.longitud_minima_textos, c.negrita, 0, 0);
        vk::pnpanel::pnpanel_ajusta_ancho_texto(titulo, c.longitud_maxima_textos);
    }
    pnpanel_pon_titulo_fila_edit(titulo_de(c, i_modo_titulo::celda, pnpanel_aspecto_titulo::normal), titulo, CIERTO);
    ArrPuntero lista = es_check ? e->edcomponentes2 : e->edcomponentes1;
    pnpanel_pon_en_tabla_edits(caja, i_tipo_celda::normal, FALSO, c.tabla, c.tabla->fila_actual, c.tabla->columna_edit,
                               c.tabla->columna_edit, lista, CIERTO);
    if (es_check)
        pnpanel_asocia_fila_edit_a_check(check, e, lista, e->entidad_ed_check.tipo_visibilidad_edcomponentes2);
    comp_destruyeDato(titulo, vk::type_tag<i_datos_panel_check_con_boton_edicion_t>::value, datos,
                      &pnpanel_destruye_datos_panel_check_con_boton_edicion);
}

ResultadoFila vk::edit::pnpanel_crea_fila_check_y_panel(const ContextoFila& c)
{
    i_edit_t* e = c.edit;
    i_tabla_edits_t* tabla = c.tabla;
    const EntidadEdCheck& ch = e->entidad_ed_check;
    const uint32_t alineacion_panel = e->entidad_ed_panel.alineacion_panel;
    pnpanel_ajusta_texto_check(ch.comp_check, c.negrita, c.longitud_maxima_textos);
    TituloFila t = titulo_de(c, i_modo_titulo::celda, pnpanel_aspecto_titulo::normal);
    t.tipo_celda_titulo = tipo_celda_de_panel(alineacion_panel);
    pnpanel_pon_titulo_fila_edit(t, ch.comp_check, CIERTO);
    const bool junto = ch.posicion_edit == i_posicion_edit::junto;
    const uint32_t fila = junto ? tabla->fila_actual : tabla->fila_actual + 1;
    const uint32_t ini = junto ? tabla->columna_edit : tabla->columna_titulo;
    Panel_t* panel = e->entidad_ed_panel.panel;
    if (!junto && panel != nullptr)
        pnpanel_aplica_indentacion_izquierda(panel,
                                             c.nivel + (ch.posicion_edit == i_posicion_edit::abajo_dentro ? 1 : 0));
    ResultadoFila r;
    ValorFila v;
    v.texto_unidades = e->entidad_ed_panel.texto_unidades;
    v.comp_unidades = e->comp_unidades_especial;
    Panel_t* p = pnpanel_crea_panel_y_boton_adicional(panel, alineacion_panel, 0, c.alineacion, c.junto,
                                                      &e->boton_adicional, &e->datos_estado, &r.icono_colocado);
    if (p != nullptr)
        pnpanel_pon_en_tabla_edits(p, tiene_unidades(v) ? i_tipo_celda::con_unidades : i_tipo_celda::normal, FALSO,
                                   tabla, fila, ini, tabla->columna_edit, e->edcomponentes2, CIERTO);
    r.caja_unidades = pnpanel_pon_unidades_fila_edit(tabla, fila, v, e->en_negrita_unidades, e->edcomponentes2);
    pnpanel_asocia_fila_edit_a_check(ch.comp_check, e, e->edcomponentes2, ch.tipo_visibilidad_edcomponentes2);
    return r;
}

void vk::edit::pnpanel_crea_fila_check_y_panel_activado_desactivado(const ContextoFila& c)
{
    i_edit_t* e = c.edit;
    i_tabla_edits_t* tabla = c.tabla;
    const EntidadEdCheck& ch = e->entidad_ed_check;
    const uint32_t alineacion_panel = e->entidad_ed_panel.alineacion_panel;
    pnpanel_ajusta_texto_check(ch.comp_check, c.negrita, c.longitud_maxima_textos);
    const bool junto = ch.posicion_edit == i_posicion_edit::junto;
    pnpanel_pon_titulo_fila_edit(
        titulo_de(c, junto ? i_modo_titulo::celda : i_modo_titulo::hasta_fin, pnpanel_aspecto_titulo::normal),
        ch.comp_check, CIERTO);
    Panel_t* marcado = e->entidad_ed_panel.panel;
    Panel_t* sin_marcar = e->entidad_ed_panel.panel_desactivado;
    if (marcado == nullptr && sin_marcar == nullptr)
        return;
    Panel_t* capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    for (Panel_t* p : {marcado, sin_marcar}) {
        // A missing panel still takes its layer, so that the other keeps its.
        Panel_t* capa = p != nullptr ? p : panel_crea_vacio();
        pnpanel_alinea_panel_segun_modo(capa, alineacion_panel, c.alineacion);
        panel_anadePanel(capas, capa);
    }
    if (!junto)
        pnpanel_aplica_indentacion_izquierda(capas,
                                             c.nivel + (ch.posicion_edit == i_posicion_edit::abajo_dentro ? 1 : 0));
    pnpanel_pon_en_tabla_edits(
        capas, i_tipo_celda::normal, FALSO, tabla, junto ? tabla->fila_actual : tabla->fila_actual + 1,
        junto ? tabla->columna_edit : tabla->columna_titulo, tabla->columna_edit, e->edcomponentes1, CIERTO);
    vk::follow_check<pnpanel_receptor_capas_check>(ch.comp_check, ch.comp_check, capas);
    pnpanel_receptor_capas_check(nullptr, ch.comp_check, capas);
}

ResultadoFila vk::edit::pnpanel_crea_fila_sttext_y_panel(const ContextoFila& c)
{
    i_edit_t* e = c.edit;
    i_tabla_edits_t* tabla = c.tabla;
    const uint32_t alineacion_panel = e->entidad_ed_panel.alineacion_panel;
    const PosicionesValor p = pnpanel_posiciones_valor_edit(tabla, c.titulo_encima);
    TituloFila t = titulo_de(c, p.tipo_comp_sttext, pnpanel_aspecto_titulo::normal);
    t.fin_modo1 = p.columna_edi_fin;
    t.tipo_celda_titulo = tipo_celda_de_panel(alineacion_panel);
    pnpanel_crea_titulo_fila_edit(t, e->entidad_ed_panel.texto, CIERTO, c.negrita, e->comp_titulo_especial,
                                  c.longitud_minima_textos, c.longitud_maxima_textos);
    ResultadoFila r;
    ValorFila v;
    v.texto_unidades = e->entidad_ed_panel.texto_unidades;
    v.comp_unidades = e->comp_unidades_especial;
    Panel_t* panel =
        pnpanel_crea_panel_y_boton_adicional(e->entidad_ed_panel.panel, alineacion_panel, 0, c.alineacion, c.junto,
                                             &e->boton_adicional, &e->datos_estado, &r.icono_colocado);
    if (panel != nullptr)
        pnpanel_pon_en_tabla_edits(panel, tiene_unidades(v) ? i_tipo_celda::con_unidades : i_tipo_celda::normal, FALSO,
                                   tabla, p.fila_edi, p.columna_edi_ini, p.columna_edi_fin, e->edcomponentes1, CIERTO);
    r.caja_unidades = pnpanel_pon_unidades_fila_edit(tabla, p.fila_edi, v, e->en_negrita_unidades, e->edcomponentes1);
    return r;
}

void vk::edit::pnpanel_crea_fila_titulos_columnas(const ContextoFila& c)
{
    i_tabla_edits_t* tabla = c.tabla;
    REQUIRE_NOT_NULL(tabla);
    const auto& tt = c.edit->entidad_ed_titulos_columnas;
    const WCHAR* titulos[] = {tt.titulo1, tt.titulo2,
                              rasgos_edit(c.edit->tipo)->definicion_columnas == 3 ? tt.titulo3.get() : nullptr};
    constexpr uint32_t centrada = 1;
    for (uint32_t k = 0; k < std::size(titulos); ++k) {
        if (titulos[k] == nullptr)
            continue;
        Componente_t* texto =
            vk::pnpanel::pnpanel_crea_texto_con_aspecto(titulos[k], c.longitud_minima_textos, FALSO, centrada, 0);
        vk::pnpanel::pnpanel_ajusta_ancho_texto(texto, c.longitud_maxima_textos);
        pnpanel_pon_en_tabla_edits(pnpanel_encapsula_celda_edit(texto, vk_alinea::izquierda), i_tipo_celda::normal,
                                   FALSO, tabla, tabla->fila_actual, tabla->columna_edit + k, tabla->columna_edit + k,
                                   c.edit->edcomponentes1, FALSO);
    }
}

void vk::edit::crea_fila_doubles(const ContextoFila& c, uint32_t num_doubles)
{
    i_edit_t* e = c.edit;
    i_tabla_edits_t* tabla = c.tabla;
    const EntidadEdDouble& primero = e->entidad_ed_double[0];
    pnpanel_crea_titulo_fila_edit(titulo_de(c, i_modo_titulo::celda, pnpanel_aspecto_titulo::normal), primero.titulo,
                                  primero.titulo_a_la_izquierda, c.negrita, e->comp_titulo_especial,
                                  c.longitud_minima_textos, c.longitud_maxima_textos);
    for (uint32_t k = 0; k < num_doubles; ++k) {
        const EntidadEdDouble& d = e->entidad_ed_double[k];
        ValorFila v;
        v.edit = d.comp_edit;
        v.doble = &d;
        v.texto_unidades = d.texto_unidades;
        pnpanel_pon_valor_fila_edit(c, tabla->fila_actual, tabla->columna_edit + k, tabla->columna_edit + k, v,
                                    e->edcomponentes1);
    }
}

Panel_t* vk::edit::pnpanel_crea_linea_edit(uint32_t tipo_linea)
{
    switch (tipo_linea) {
    case i_tipo_linea::normal: return pnpanel_linea_horizontal();
    case i_tipo_linea::con_margen: return pnpanel_linea_horizontal_con_margen();
    case i_tipo_linea::simple: return pnpanel_linea_horizontal_simple();
    case i_tipo_linea::simple_con_margen:
    case i_tipo_linea::simple_con_margen_rompe_tabla: return pnpanel_linea_horizontal_simple_con_margen();
    default: REPORT_UNHANDLED(); return pnpanel_linea_horizontal();
    }
}
