// The check-and-edit-button control: a check that runs the caller's edit
// action when ticked, and a button beside it whose text, icon and tooltip the
// caller's callbacks compute; and the "editali" boxes of form rows.
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/check.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

namespace {

using Datos = i_datos_panel_check_con_boton_edicion_t;

constexpr uint16_t max_caracteres_estado = 50;
constexpr uint16_t sin_limite_caracteres = 0xFFFF;
constexpr uint32_t max_alineacion_caja = 5;

namespace alineacion_edit {
inline constexpr pnpanel_tipo_alineacion_edits_t derecha = 3;
inline constexpr pnpanel_tipo_alineacion_edits_t izquierda = 0;
} // namespace alineacion_edit

// A wide text from a callback that gives an ANSI one, which is freed here.
WCHAR* ansi_de_callback(callback_t* callback)
{
    const vk::OwnedAnsi ansi{static_cast<char*>(callback_nousar_lanza_puntero(callback))};
    return glifora2_ANSI_a_UNICODE(ansi);
}

WCHAR* wide_de_callback(callback_t* callback)
{
    return static_cast<WCHAR*>(callback_nousar_lanza_puntero(callback));
}

vk::OwnedWide texto_boton(Datos* d)
{
    REQUIRE_TEXT_OR(d->callback_texto_boton_opc == nullptr || d->callback_texto_u_boton_opc == nullptr,
                    "one source of the button's text", vk::OwnedWide{});
    if (d->callback_texto_boton_opc != nullptr)
        return vk::OwnedWide{ansi_de_callback(d->callback_texto_boton_opc)};
    if (d->callback_texto_u_boton_opc != nullptr)
        return vk::OwnedWide{wide_de_callback(d->callback_texto_u_boton_opc)};
    return vk::OwnedWide{vk::copy_or_null(d->texto_boton_opc)};
}

vk::OwnedWide tooltip_boton(Datos* d)
{
    REQUIRE_TEXT_OR(d->callback_texto_tooltip_boton_opc == nullptr || d->callback_texto_u_tooltip_boton_opc == nullptr,
                    "one source of the button's tooltip", vk::OwnedWide{});
    REQUIRE_TEXT_OR(d->callback_texto_tooltip_boton_opc == nullptr || d->texto_tooltip_boton_opc == nullptr,
                    "one source of the button's tooltip", vk::OwnedWide{});
    if (d->callback_texto_u_tooltip_boton_opc != nullptr)
        return vk::OwnedWide{wide_de_callback(d->callback_texto_u_tooltip_boton_opc)};
    if (d->callback_texto_tooltip_boton_opc != nullptr)
        return vk::OwnedWide{ansi_de_callback(d->callback_texto_tooltip_boton_opc)};
    if (d->texto_tooltip_boton_opc != nullptr)
        return vk::OwnedWide{vk::copy_or_null(d->texto_tooltip_boton_opc)};
    return vk::OwnedWide{vk::copy_or_null(d->texto_check)};
}

Imagen_t* icono_boton(Datos* d)
{
    REQUIRE_TEXT_OR(d->callback_icono_boton_opc == nullptr || d->icono_boton_opc == nullptr,
                    "one source of the button's icon", nullptr);
    if (d->callback_icono_boton_opc != nullptr)
        return static_cast<Imagen_t*>(callback_nousar_lanza_puntero(d->callback_icono_boton_opc));
    return imagen_copia(d->icono_boton_opc);
}

// The record is packed: its fields are read and cleared by value, never
// through their (misaligned) addresses.
void destruye_callback(callback_t* callback)
{
    if (callback != nullptr)
        callback_nousar_destruye(&callback);
}

void destruye_texto(WCHAR* texto)
{
    widestr_nousar_destruye(&texto, vk_modulo, __LINE__);
}

} // namespace

// The record.

Datos* vk::pnpanel::pnpanel_crea_datos_panel_check_con_boton_edicion(const WCHAR* texto_check,
                                                                     const FuentesBotonEdicion& f,
                                                                     callback_t* callback_boton_pulsado)
{
    Datos* d = vk::make<Datos>();
    d->texto_check = vk::copy_or_null(texto_check);
    d->callback_texto_tooltip_boton_opc = f.callback_texto_tooltip;
    d->callback_texto_u_tooltip_boton_opc = f.callback_texto_u_tooltip;
    d->texto_tooltip_boton_opc = vk::copy_or_null(f.texto_tooltip);
    d->callback_texto_boton_opc = f.callback_texto;
    d->callback_texto_u_boton_opc = f.callback_texto_u;
    d->texto_boton_opc = vk::copy_or_null(f.texto_boton);
    d->callback_icono_boton_opc = f.callback_icono;
    d->icono_boton_opc = f.icono;
    d->callback_texto_u_sttext_opc = nullptr;
    d->max_caracteres_sttext = max_caracteres_estado;
    d->callback_boton_pulsado = callback_boton_pulsado;
    d->es_propietario_callbacks = CIERTO;
    return d;
}

void vk::pnpanel::pnpanel_destruye_datos_panel_check_con_boton_edicion(void** dato)
{
    REQUIRE_NOT_NULL(dato);
    auto** registro = reinterpret_cast<Datos**>(dato);
    REQUIRE_NOT_NULL(*registro);
    Datos* d = *registro;
    destruye_texto(d->texto_check);
    destruye_texto(d->texto_boton_opc);
    destruye_texto(d->texto_tooltip_boton_opc);
    Imagen_t* icono = d->icono_boton_opc;
    imagen_destruye_opcional(&icono);
    if (d->es_propietario_callbacks == CIERTO) {
        for (callback_t* c : {d->callback_texto_tooltip_boton_opc, d->callback_texto_u_tooltip_boton_opc,
                              d->callback_texto_boton_opc, d->callback_texto_u_boton_opc, d->callback_icono_boton_opc,
                              d->callback_texto_u_sttext_opc, d->callback_boton_pulsado})
            destruye_callback(c);
    }
    vk::destroy(registro);
}

void vk::pnpanel::pnpanel_actualiza_boton(Componente_t* boton, Imagen_t* icono, const WCHAR* texto,
                                          const WCHAR* tooltip)
{
    REQUIRE_NOT_NULL(boton);
    if (icono != nullptr)
        comp_setIcono(boton, icono);
    if (texto != nullptr)
        comp_setTextoYRedimensiona_u(boton, texto);
    if (tooltip != nullptr)
        comp_setToolTip_u(boton, tooltip);
}

void vk::pnpanel::pnpanel_refresca_boton_edicion(Datos* d)
{
    REQUIRE_NOT_NULL(d);
    vk::OwnedWide texto = texto_boton(d);
    vk::OwnedWide tooltip = tooltip_boton(d);
    Imagen_t* icono = icono_boton(d);
    // A button with nothing to show gets the shared pencil.
    if (texto.get() == nullptr && icono == nullptr)
        icono = imagen_nousar_carga_recurso(icono_recurso_editar, 0, vk_modulo, "editar");
    pnpanel_actualiza_boton(d->comp_boton, icono, texto, tooltip);
    if (d->comp_sttext != nullptr && d->callback_texto_u_sttext_opc != nullptr) {
        vk::OwnedWide estado{wide_de_callback(d->callback_texto_u_sttext_opc)};
        if (d->max_caracteres_sttext != sin_limite_caracteres)
            estado = vk::OwnedWide{widestr_nousar_abrevia_cadena_con_puntos(estado, d->max_caracteres_sttext, 0)};
        comp_setTextoYRedimensiona_u(d->comp_sttext, estado);
    }
}

// The handlers.

void vk::pnpanel::pnpanel_boton_edicion_pulsado(Evento_t* evento, Datos* datos_panel_check_con_boton_edicion)
{
    REQUIRE_NOT_NULL(datos_panel_check_con_boton_edicion);
    Datos* d = datos_panel_check_con_boton_edicion;
    // The button can only be reached while its check is ticked.
    if (d->comp_check != nullptr)
        REQUIRE_TEXT_OR(comp_estaMarcado(d->comp_check) == CIERTO,
                        "comp_estaMarcado(datos_panel_check_con_boton_edicion->comp_check) == CIERTO", );
    if (callback_nousar_lanza_qzbool_dato(d->callback_boton_pulsado, dialogo_getDialogoAccion(evento)) == CIERTO)
        pnpanel_refresca_boton_edicion(d);
}

void vk::pnpanel::pnpanel_check_edicion_marcado(Evento_t* evento, Datos* datos)
{
    REQUIRE_NOT_NULL(datos);
    if (comp_estaMarcado(datos->comp_check) != CIERTO)
        return;
    // An edit the user abandons leaves the option off again.
    if (callback_nousar_lanza_qzbool_dato(datos->callback_boton_pulsado, dialogo_getDialogoAccion(evento)) != FALSO)
        pnpanel_refresca_boton_edicion(datos);
    else
        comp_setMarcado(datos->comp_check, FALSO);
}

void vk::pnpanel::pnpanel_adaptador_boton_edicion_pulsado(Evento_t* evento, bloque_parametros_t* bloque)
{
    vk::adapter<pnpanel_boton_edicion_pulsado>(evento, bloque);
}

void vk::pnpanel::pnpanel_adaptador_check_edicion_marcado(Evento_t* evento, bloque_parametros_t* bloque)
{
    vk::adapter<pnpanel_check_edicion_marcado>(evento, bloque);
}

// The control.

Panel_t* vk::pnpanel::pnpanel_crea_check_con_boton_edicion(const OpcionesBotonEdicion& o)
{
    Datos* d = pnpanel_crea_datos_panel_check_con_boton_edicion(o.texto, o.fuentes, o.edicion);
    if (o.grid == nullptr) {
        // The callbacks and the icon were handed over all the same.
        void* registro = d;
        pnpanel_destruye_datos_panel_check_con_boton_edicion(&registro);
        REQUIRE_NOT_NULL_OR(o.grid, nullptr);
    }
    ReceptorAccion_t* receptor =
        rcpaccion_creaConDato(&pnpanel_adaptador_boton_edicion_pulsado, vk::block<pnpanel_boton_edicion_pulsado>(d));
    Componente_t* boton = o.pequeno ? boton_creaPequeno_u(o.nombre, u"", receptor)
                                    : boton_creaConImagen_u(o.nombre, u"", nullptr, 0, receptor);
    d->comp_boton = boton;
    Panel_t* caja = pnpanel_crea_caja_editali(nullptr, nullptr, boton, nullptr, nullptr, 0, o.alineacion);
    pnpanel_refresca_boton_edicion(d);

    Componente_t* izquierda = nullptr;
    if (o.valor_check != nullptr) {
        izquierda = nousar_check_crea_u(o.nombre, o.texto, o.valor_check);
        d->comp_check = izquierda;
        comp_setAyuda_u(izquierda, o.ayuda);
        comp_anadeReceptorAccion(izquierda, rcpaccion_creaConDato(&pnpanel_adaptador_check_edicion_marcado,
                                                                  vk::block<pnpanel_check_edicion_marcado>(d)));
        pnpanel_asocia_comp_a_check(izquierda, boton, o.tipo_visibilidad);
    } else if (widestr_nousar_hay_texto(o.texto) == CIERTO) {
        izquierda = sttext_creaSimple_u(o.texto);
    }
    if (o.boton != nullptr)
        *o.boton = boton;
    if (o.check != nullptr)
        *o.check = izquierda;

    if (izquierda != nullptr) {
        panel_setEnGrid(o.grid, o.fila, o.columna, pnpanel_encapsula(izquierda, vk_alinea::izquierda));
        panel_setEnGrid(o.grid, o.fila, o.columna + 1, caja);
    } else {
        panel_setEnGrid(o.grid, o.fila, o.columna, caja);
    }
    comp_destruyeDato(panel_getComp(caja), vk::type_tag<Datos>::value, d,
                      &pnpanel_destruye_datos_panel_check_con_boton_edicion);
    return caja;
}

// The boxes of a form row.

void vk::pnpanel::pnpanel_alinea_panel_edit(Panel_t* caja, pnpanel_tipo_alineacion_edits_t alineacion)
{
    switch (alineacion) {
    case 0:
    case 2: panel_alinear(caja, vk_alinea::izquierda); break;
    case 1:
    case 4: panel_alinear(caja, vk_alinea::expandido_horizontal); break;
    case 3: panel_alinear(caja, vk_alinea::derecha); break;
    case 5:
    case 6: panel_alinear(caja, vk_alinea::centro_horizontal); break;
    default: REPORT_UNHANDLED(); break;
    }
}

Panel_t* vk::pnpanel::pnpanel_crea_caja_edit_spin(Componente_t* edit, Componente_t* spin)
{
    Panel_t* caja = panel_creaConDisposicion("edit_spin", dispcaja_creaCajaHorizontal());
    panel_anade(caja, edit);
    panel_anade(caja, spin);
    panel_alinearPegado(caja, vk_alinea::expandido_vertical);
    panel_setSeparacionColumna(caja, 0, 0, 0);
    panel_setSeparacionColumna(caja, 1, 0, 0);
    return caja;
}

Panel_t* vk::pnpanel::pnpanel_crea_caja_editali(Componente_t* antes1, Componente_t* antes2, Componente_t* edit,
                                                Componente_t* spin, Componente_t* despues, uint32_t alineacion_caja,
                                                pnpanel_tipo_alineacion_edits_t alineacion)
{
    Panel_t* caja = panel_creaConDisposicion("editali", dispcaja_creaCajaHorizontal());
    for (Componente_t* c : {antes1, antes2})
        if (c != nullptr)
            panel_anade(caja, c);
    if (spin != nullptr)
        panel_anadePanel(caja, pnpanel_crea_caja_edit_spin(edit, spin));
    else if (edit != nullptr)
        panel_anade(caja, edit);
    if (despues != nullptr)
        panel_anade(caja, despues);
    panel_alinear(caja, vk_alinea::centro_vertical);
    pnpanel_alinea_panel_edit(caja, alineacion);
    REQUIRE_OR(alineacion_caja <= max_alineacion_caja, caja);
    return caja;
}

// The exported controls.

namespace {

Panel_t* grid_boton_edicion(const char* nombre_grid, bool separaciones)
{
    Panel_t* grid = panel_creaConDisposicion(nombre_grid, dispcaja_creaGrid(1, 2));
    if (separaciones) {
        panel_setSeparacionColumna(grid, 0, 1, 2);
        panel_setSeparacionColumna(grid, 1, 2, 1);
    }
    return grid;
}

} // namespace

Panel_t* pnpanel_check_con_boton_edicion(const char* nombre, qzbool* valor_check, const WCHAR* texto,
                                         const WCHAR* ayuda, const WCHAR* tooltip, callback_t* callback_texto_u,
                                         callback_t* callback_edicion, Componente_t** check, Componente_t** boton)
{
    Panel_t* grid = grid_boton_edicion("boton_edicion", true);
    pnpanel_crea_check_con_boton_edicion({.grid = grid,
                                          .nombre = nombre,
                                          .valor_check = valor_check,
                                          .texto = texto,
                                          .ayuda = ayuda,
                                          .fuentes = {.texto_tooltip = tooltip, .callback_texto_u = callback_texto_u},
                                          .edicion = callback_edicion,
                                          .alineacion = alineacion_edit::derecha,
                                          .check = check,
                                          .boton = boton});
    return grid;
}

Panel_t* pnpanel_check_con_boton_edicion_con_icono_y_texto(const char* nombre, qzbool* valor_check, const WCHAR* texto,
                                                           const WCHAR* ayuda, callback_t* callback_texto_u,
                                                           callback_t* callback_icono, callback_t* callback_tooltip_u,
                                                           callback_t* callback_edicion, Componente_t** check,
                                                           Componente_t** boton)
{
    Panel_t* grid = grid_boton_edicion("boton_edicion", false);
    panel_alinear(grid, vk_alinea::izquierda);
    pnpanel_crea_check_con_boton_edicion({.grid = grid,
                                          .nombre = nombre,
                                          .valor_check = valor_check,
                                          .texto = texto,
                                          .ayuda = ayuda,
                                          .fuentes = {.callback_texto_u_tooltip = callback_tooltip_u,
                                                      .callback_texto_u = callback_texto_u,
                                                      .callback_icono = callback_icono},
                                          .edicion = callback_edicion,
                                          .alineacion = alineacion_edit::izquierda,
                                          .check = check,
                                          .boton = boton});
    return grid;
}

Panel_t* pnpanel_check_con_boton_edicion_icono_u(const char* nombre, qzbool* valor_check, const WCHAR* texto,
                                                 const WCHAR* tooltip, Imagen_t* icono, callback_t* callback_edicion,
                                                 Componente_t** check, Componente_t** boton)
{
    Panel_t* grid = grid_boton_edicion("boton_edicion_icono", true);
    pnpanel_crea_check_con_boton_edicion({.grid = grid,
                                          .nombre = nombre,
                                          .valor_check = valor_check,
                                          .texto = texto,
                                          .fuentes = {.texto_tooltip = tooltip, .icono = icono},
                                          .edicion = callback_edicion,
                                          .pequeno = true,
                                          .alineacion = alineacion_edit::derecha,
                                          .check = check,
                                          .boton = boton});
    return grid;
}

Panel_t* pnpanel_check_con_boton_edicion_icono(const char* nombre, qzbool* valor_check, const char* texto,
                                               const char* tooltip, Imagen_t* icono, callback_t* callback_edicion,
                                               Componente_t** check, Componente_t** boton)
{
    return pnpanel_check_con_boton_edicion_icono_u(nombre, valor_check, vk::Wide{texto}, vk::Wide{tooltip}, icono,
                                                   callback_edicion, check, boton);
}

Panel_t* pnpanel_check_con_boton_edicion_pequeno_u(const char* nombre, qzbool* valor_check, const WCHAR* texto,
                                                   const WCHAR* ayuda, const WCHAR* texto_boton,
                                                   callback_t* callback_edicion, Componente_t** check,
                                                   Componente_t** boton)
{
    Panel_t* grid = grid_boton_edicion("boton_edicion", true);
    pnpanel_crea_check_con_boton_edicion({.grid = grid,
                                          .nombre = nombre,
                                          .valor_check = valor_check,
                                          .texto = texto,
                                          .ayuda = ayuda,
                                          .fuentes = {.texto_boton = texto_boton},
                                          .edicion = callback_edicion,
                                          .pequeno = true,
                                          .alineacion = alineacion_edit::derecha,
                                          .check = check,
                                          .boton = boton});
    return grid;
}

void pnpanel_anade_check_con_boton_edicion_en_grid(const char* nombre, Panel_t* grid, uint32_t fila,
                                                   qzbool* valor_check, const WCHAR* texto, const WCHAR* ayuda,
                                                   callback_t* callback_tooltip_u, callback_t* callback_texto_u,
                                                   callback_t* callback_icono, callback_t* callback_edicion,
                                                   Componente_t** check, Componente_t** boton)
{
    pnpanel_crea_check_con_boton_edicion({.grid = grid,
                                          .fila = fila,
                                          .nombre = nombre,
                                          .valor_check = valor_check,
                                          .texto = texto,
                                          .ayuda = ayuda,
                                          .fuentes = {.callback_texto_u_tooltip = callback_tooltip_u,
                                                      .callback_texto_u = callback_texto_u,
                                                      .callback_icono = callback_icono},
                                          .edicion = callback_edicion,
                                          .alineacion = alineacion_edit::derecha,
                                          .check = check,
                                          .boton = boton});
}
