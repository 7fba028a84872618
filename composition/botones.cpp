// Ready-made buttons and panels with a button: help, Cancel and Exit, a
// button that opens a dialog around a panel built on demand, a lone edit
// button, a toolbar from a menu tree and the "do not show again" check.
#include "composition/pnpanel_botones.h"
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "resources/icons.h"
#include "resources/messages.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/arbmenu.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/check.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolbar.h"

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

namespace {

VK_MESSAGE(msg_pnpanel_no_volver_a_mostrar, "pnpanel.msg", 44, 60071,
           {.es = u"No volver a mostrar este mensaje.", .en = u"Do not show this message again."})

constexpr const char* tipo_wchar = "WCHAR *";
constexpr const char* tipo_char = "char *";
constexpr const char* tipo_callback = "struct callback_t *";
constexpr uint32_t lado_boton_ayuda = 16;
constexpr pnpanel_tipo_alineacion_edits_t alineacion_ancho = 1;
constexpr uint16_t marco_salir = 10;

void destruye_callback(void** dato)
{
    auto** callback = reinterpret_cast<callback_t**>(dato);
    callback_nousar_destruye(callback);
}

void receptor_ayuda_texto(Evento_t* evento, const WCHAR* titulo, const WCHAR* texto)
{
    dlgavis_ayuda_sin_icono(dialogo_getDialogoAccion(evento), titulo, texto);
}

// Takes no block: a block handed to it is a caller's mistake.
void receptor_cancelar(Evento_t* evento, bloque_parametros_t* bloque)
{
    REQUIRE(bloque == nullptr);
    const qzbool finalizado = dialogo_finalizar(dialogo_getDialogoAccion(evento), vk_respuesta_cancelar, 0);
    REQUIRE(finalizado == CIERTO);
}

void receptor_dialogo_panel(Evento_t* evento, const char* nombre, const WCHAR* titulo, callback_t* callback_panel,
                            qzbool aceptado)
{
    auto* panel = static_cast<Panel_t*>(callback_nousar_lanza_puntero(callback_panel));
    if (panel == nullptr)
        return;
    const WCHAR* t = widestr_nousar_hay_texto(titulo) == CIERTO ? titulo : u"";
    Dialogo_t* padre = dialogo_getDialogoAccion(evento);
    if (aceptado == CIERTO)
        dlgokcan_lanzaDialogoAceptado_u(nombre, padre, t, panel, panel_esRedimensionable(panel));
    else
        dlgokcan_lanza_u(nombre, padre, t, panel, panel_esRedimensionable(panel), 1);
}

} // namespace

Componente_t* vk::pnpanel::pnpanel_crea_boton_cancelar(const WCHAR* texto)
{
    return boton_crea_u("botonCancelar", texto, rcpaccion_creaConDato(&receptor_cancelar, nullptr));
}

Imagen_t* pnpanel_icono_ayuda()
{
    return imagen_nousar_carga_recurso(icono_recurso_info2, 0, vk_modulo, "info2");
}

Componente_t* pnpanel_boton_ayuda(Imagen_t* imagen, ReceptorAccion_t* receptor)
{
    Componente_t* boton = boton_creaIconoPlanoConTamanyo("ayuda", imagen, receptor, lado_boton_ayuda, lado_boton_ayuda);
    comp_puedeTenerFoco(boton, FALSO);
    return boton;
}

Componente_t* pnpanel_boton_panel_ayuda_texto(const WCHAR* titulo, const WCHAR* texto)
{
    WCHAR* t = vk::copy_or_empty(titulo);
    WCHAR* x = vk::copy_or_null(texto);
    Componente_t* boton = pnpanel_boton_ayuda(pnpanel_icono_ayuda(), vk::action_receiver<receptor_ayuda_texto>(t, x));
    comp_destruyeDato(boton, tipo_wchar, t, &widestr_fun_destruye);
    comp_destruyeDato(boton, tipo_wchar, x, &widestr_fun_destruye);
    return boton;
}

Componente_t* pnpanel_boton_cancelar()
{
    return pnpanel_crea_boton_cancelar(nousar_original_u(msg_botones_cancelar));
}

Componente_t* pnpanel_boton_salir()
{
    return pnpanel_crea_boton_cancelar(nousar_original_u(msg_botones_salir));
}

Componente_t* pnpanel_boton_con_callback_panel_u(const char* nombre, Imagen_t* imagen, const WCHAR* texto,
                                                 const WCHAR* tooltip, const WCHAR* titulo, callback_t** callback_panel,
                                                 qzbool aceptado)
{
    if (callback_panel == nullptr) {
        // The icon was handed over all the same.
        imagen_destruye_opcional(&imagen);
        REQUIRE_NOT_NULL_OR(callback_panel, nullptr);
    }
    WCHAR* copia_titulo = vk::copy_or_null(titulo);
    // The dialog is named after the button long after the caller's text is gone.
    char* copia_nombre = cad_copia_cadena(nombre != nullptr ? nombre : "");
    ReceptorAccion_t* receptor =
        vk::action_receiver<receptor_dialogo_panel>(copia_nombre, copia_titulo, *callback_panel, aceptado);
    Componente_t* boton = widestr_nousar_hay_texto(texto) == CIERTO
                              ? boton_creaConImagen_u(nombre, texto, imagen, 0, receptor)
                              : boton_creaIcono(nombre, imagen, receptor);
    if (tooltip != nullptr)
        comp_setToolTip_u(boton, tooltip);
    else if (titulo != nullptr)
        comp_setToolTip_u(boton, titulo);
    comp_destruyeDato(boton, tipo_callback, *callback_panel, &destruye_callback);
    comp_destruyeDato(boton, tipo_wchar, copia_titulo, &widestr_fun_destruye);
    comp_destruyeDato(boton, tipo_char, copia_nombre, &vk::destroy_tied_ansi);
    return boton;
}

Componente_t* pnpanel_boton_con_callback_panel(const char* nombre, Imagen_t* imagen, const char* texto,
                                               const char* tooltip, const char* titulo, callback_t** callback_panel,
                                               qzbool aceptado)
{
    // The wide variant copies whatever the button keeps.
    return pnpanel_boton_con_callback_panel_u(nombre, imagen, vk::Wide{texto}, vk::Wide{tooltip}, vk::Wide{titulo},
                                              callback_panel, aceptado);
}

Panel_t* pnpanel_boton_edicion_con_icono_y_texto(const char* nombre, callback_t* callback_texto,
                                                 callback_t* callback_icono, callback_t* callback_tooltip,
                                                 callback_t* callback_edicion, Componente_t** boton)
{
    Panel_t* panel = panel_creaConDisposicion("boton_edicion", dispcaja_creaGrid(1, 1));
    pnpanel_crea_check_con_boton_edicion({.grid = panel,
                                          .nombre = nombre,
                                          .fuentes = {.callback_texto_u_tooltip = callback_tooltip,
                                                      .callback_texto_u = callback_texto,
                                                      .callback_icono = callback_icono},
                                          .edicion = callback_edicion,
                                          .alineacion = alineacion_ancho,
                                          .boton = boton});
    panel_alinear(panel, vk_alinea::expandido_horizontal);
    return panel;
}

// Panels with a button.

Panel_t* vk::pnpanel::pnpanel_panel_con_boton(Panel_t* panel, Componente_t* boton, qzbool con_linea, qzbool a_dcha,
                                              uint32_t alineacion)
{
    Panel_t* celda = panel_creaConDisposicion("boton", dispcaja_creaCajaVertical());
    panel_anade(celda, boton);
    panel_alinear(celda, vk_alinea::izquierda);
    panel_alinear(celda, alineacion);
    if (con_linea == CIERTO) {
        Panel_t* con_linea_panel = panel_creaConDisposicion("boton_asignar_con_linea", dispcaja_creaCajaHorizontal());
        panel_anadePanel(con_linea_panel, pnpanel_linea_vertical());
        panel_anadePanel(con_linea_panel, celda);
        panel_alinear(con_linea_panel, vk_alinea::expandido_vertical);
        celda = con_linea_panel;
    }
    Panel_t* exterior = panel_creaConDisposicion("con_boton", dispborde_creaDisposicionEnBordes());
    if (panel != nullptr)
        panel_setEnBorde(exterior, panel, vk_borde::centro);
    if (a_dcha == CIERTO) {
        panel_setEnBorde(exterior, celda, vk_borde::este);
    } else {
        Panel_t* separado = panel_creaConDisposicion("boton_con_separacion", dispcaja_creaGrid(1, 2));
        panel_anadeEnGrid(separado, 0, 0, sttext_crea_u(u"   ", vk_justifica::izquierda));
        panel_setEnGrid(separado, 0, 1, celda);
        panel_alinear(separado, vk_alinea::izquierda);
        panel_setEnBorde(exterior, separado, vk_borde::sur);
    }
    return exterior;
}

Panel_t* pnpanel_panel_con_boton_a_dcha_de_panel_dado(Panel_t* panel, Componente_t* boton)
{
    return pnpanel_panel_con_boton(panel, boton, FALSO, CIERTO, vk_alinea::arriba);
}

Panel_t* pnpanel_panel_con_boton_a_dcha_de_panel_dado_con_linea_vertical_separadora(Panel_t* panel, Componente_t* boton,
                                                                                    uint32_t alineacion)
{
    return pnpanel_panel_con_boton(panel, boton, CIERTO, CIERTO, alineacion);
}

Panel_t* pnpanel_panel_con_boton_indentado_debajo_de_panel_dado(Panel_t* panel, Componente_t* boton)
{
    return pnpanel_panel_con_boton(panel, boton, FALSO, FALSO, vk_alinea::arriba);
}

Panel_t* pnpanel_panel_con_boton_ayuda_callback_panel_u(Panel_t* panel, qzbool con_linea, Imagen_t* imagen,
                                                        const WCHAR* tooltip, const WCHAR* titulo,
                                                        callback_t** callback_panel)
{
    Componente_t* boton =
        pnpanel_boton_con_callback_panel_u("datos_ayuda", imagen != nullptr ? imagen : pnpanel_icono_ayuda(), nullptr,
                                           tooltip, titulo, callback_panel, FALSO);
    if (boton == nullptr)
        return panel;
    return pnpanel_panel_con_boton(panel, boton, con_linea, CIERTO, vk_alinea::arriba);
}

Panel_t* pnpanel_panel_con_boton_ayuda_callback_panel(Panel_t* panel, qzbool con_linea, Imagen_t* imagen,
                                                      const char* tooltip, const char* titulo,
                                                      callback_t** callback_panel)
{
    return pnpanel_panel_con_boton_ayuda_callback_panel_u(panel, con_linea, imagen, vk::Wide{tooltip}, vk::Wide{titulo},
                                                          callback_panel);
}

Panel_t* pnpanel_panel_con_boton_ayuda_texto_u(Panel_t* panel, qzbool con_linea, const WCHAR* titulo,
                                               const WCHAR* texto)
{
    return pnpanel_panel_con_boton(panel, pnpanel_boton_panel_ayuda_texto(titulo, texto), con_linea, CIERTO,
                                   vk_alinea::arriba);
}

Panel_t* pnpanel_panel_con_boton_salir(Panel_t* panel)
{
    Panel_t* salir = panel_crea("salir");
    panel_anade(salir, pnpanel_crea_boton_cancelar(nousar_original_u(msg_botones_salir)));
    Panel_t* exterior = panel_creaConDisposicion("con_boton_salir", dispcaja_creaCajaVertical());
    if (panel != nullptr)
        panel_anadePanel(exterior, panel);
    panel_anade(exterior, sttext_lineaHorizontal(0));
    panel_anadePanel(exterior, salir);
    panel_setMarco(exterior, marco_salir);
    panel_alinear(exterior, vk_alinea::expandido_horizontal);
    return exterior;
}

// Toolbar from a menu tree, and the "do not show again" check.

namespace {

Panel_t* pnpanel_crea_panel_toolbar_menu(ArbolMenu_t* menu, qzbool con_textos, qzbool opcion)
{
    REQUIRE_NOT_NULL_OR(menu, nullptr);
    Panel_t* panel = panel_creaConDisposicion("menu", dispcaja_creaCajaHorizontal());
    panel_anade(panel, toolbar_creaBarraBotonesConTooltipCompuestoConArbolMenu(menu, 0, 0, con_textos, opcion, 1, 0));
    panel_alinearPegado(panel, vk_alinea::centro_vertical);
    panel_alinearPegado(panel, vk_alinea::izquierda);
    panel_set_fondo_con_gradiente_de_toolbar(panel);
    return panel;
}

} // namespace

Panel_t* pnpanel_panel_toolbar_menu(ArbolMenu_t* menu)
{
    return pnpanel_crea_panel_toolbar_menu(menu, FALSO, CIERTO);
}

Panel_t* pnpanel_panel_toolbar_menu_con_textos(ArbolMenu_t* menu, qzbool opcion)
{
    return pnpanel_crea_panel_toolbar_menu(menu, CIERTO, opcion);
}

Panel_t* pnpanel_panel_desactivar_aviso(qzbool* desactivar)
{
    Panel_t* panel = panel_creaConDisposicion("desactivar_aviso", dispcaja_creaCajaVertical());
    panel_anade(panel, nousar_check_crea_u("desactivar_aviso",
                                           nousar_msglocal_original_u(msg_pnpanel_no_volver_a_mostrar), desactivar));
    panel_alinear(panel, vk_alinea::centro_horizontal);
    return panel;
}
