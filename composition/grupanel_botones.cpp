// The buttons of a group's title bar: the lock, the fold arrow, the help
// buttons and the action button.
#include "composition/grupanel_interno.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/image.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

VK_MODULO("grupanel (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_wchar = "WCHAR *";
constexpr const char* tipo_imagen = "struct Imagen_t *";
constexpr const char* tipo_callback_dialogo = "struct CallbackDatoST(void, Dialogo_t) *";
constexpr const char* nombre_dialogo_ayuda = "ayuda";

void destruye_callback(void** dato)
{
    callback_nousar_destruye(reinterpret_cast<callback_t**>(dato));
}

Componente_t* icono_compartido(vk_func_icono_t builder, const char* nombre)
{
    return sttext_creaIcono(imagen_nousar_carga_recurso(builder, 0, vk_modulo, nombre));
}

Imagen_t* imagen_compartida(vk_func_icono_t builder, const char* nombre)
{
    return imagen_nousar_carga_recurso(builder, 0, vk_modulo, nombre);
}

/// A mouse receiver that runs H on a click.
template <auto H, class... A>
void al_pulsar(Componente_t* comp, A... argumentos)
{
    comp_anadeReceptorRaton(comp,
                            rcpraton_creaConDato(&vk::adapter<H>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, vk::block<H>(argumentos...)));
}

// The lock.

void receptor_bloqueo_pulsado(Evento_t*, i_datos_boton_bloquear_t* b)
{
    REQUIRE_NOT_NULL(b);
    b->estado = b->estado == CIERTO ? FALSO : CIERTO;
    vk::grupanel::aplica_bloqueo(b);
    velkit_procesa_cambio_datos(b->icono);
}

void receptor_bloqueo_aceptado(Evento_t*, i_datos_boton_bloquear_t* b)
{
    REQUIRE_NOT_NULL(b);
    *b->bloqueado = b->estado;
}

// The fold arrow.

qzbool flag_redisposicion(const i_datos_boton_plegar_desplegar_t* p)
{
    switch (p->modo_redisposicion) {
    case grupanel_redisposicion::sin_ajustar: return FALSO;
    case grupanel_redisposicion::ajustando: return CIERTO;
    default: return dialogo_esRedimensionable(panel_getDialogoPadre(p->panel)) == CIERTO ? FALSO : CIERTO;
    }
}

void aplica_plegado(i_datos_boton_plegar_desplegar_t* p)
{
    comp_setIcono(p->icono, p->desplegado == CIERTO ? imagen_compartida(icono_recurso_pn_f_down, "pn_f_down")
                                                    : imagen_compartida(icono_recurso_pn_f_up, "pn_f_up"));
    if (p->panel == nullptr)
        return;
    panel_set_visible_and_resize(p->panel, p->desplegado);
    if (panel_esta_creado(p->panel) == CIERTO)
        comp_redisponeDialogoComponente(panel_getComp(p->panel), flag_redisposicion(p));
}

void receptor_plegado_pulsado(Evento_t*, i_datos_boton_plegar_desplegar_t* p)
{
    REQUIRE_NOT_NULL(p);
    p->desplegado = p->desplegado == CIERTO ? FALSO : CIERTO;
    aplica_plegado(p);
}

// A click on the arrow inside the second component reaches both receivers;
// it folds once.
void receptor_plegado_otro_pulsado(Evento_t* evento, i_datos_boton_plegar_desplegar_t* p)
{
    REQUIRE_NOT_NULL(p);
    if (evtraton_getComponente(evento) != p->icono)
        receptor_plegado_pulsado(evento, p);
}

void receptor_plegado_destruido(Evento_t*, i_datos_boton_plegar_desplegar_t* p)
{
    REQUIRE_NOT_NULL(p);
    if (p->clave != nullptr)
        toolkit_anotaConfiguracionVisiblidadPanel(p->clave, p->desplegado);
}

// Help and action buttons.

void receptor_ayuda_panel(Evento_t* evento, const WCHAR* titulo, grupanel_func_panel_ayuda_t func_panel,
                          grupanel_func_panel_ayuda_1extra_t func_panel_1extra, void* extra)
{
    Panel_t* panel = func_panel != nullptr ? func_panel() : func_panel_1extra(extra);
    if (panel == nullptr)
        return;
    dlgokcan_lanza_u(nombre_dialogo_ayuda, dialogo_getDialogoAccion(evento), titulo, panel,
                     panel_esRedimensionable(panel), 1);
}

void receptor_ayuda_imagen(Evento_t* evento, const WCHAR* titulo, Imagen_t* imagen)
{
    REQUIRE_NOT_NULL(imagen);
    dlgokcan_lanza_u(nombre_dialogo_ayuda, dialogo_getDialogoAccion(evento), titulo,
                     pnpanel_panel_imagen_hundida(imagen_copia(imagen)), FALSO, 1);
}

void receptor_ayuda_dialogo(Evento_t* evento, grupanel_func_dialogo_ayuda_t func_dialogo)
{
    REQUIRE_NOT_NULL(func_dialogo);
    func_dialogo(dialogo_getDialogoAccion(evento));
}

void receptor_boton_ex(Evento_t* evento, callback_t* callback)
{
    REQUIRE_NOT_NULL(callback);
    callback_nousar_lanza_void_dato(callback, dialogo_getDialogoAccion(evento));
}

Imagen_t* icono_ayuda(Imagen_t* propio)
{
    return propio != nullptr ? propio : pnpanel_icono_ayuda();
}

} // namespace

namespace vk::grupanel {

bool bloqueo_permite(const i_datos_boton_bloquear_t* b)
{
    switch (b->modo) {
    case grupanel_bloqueo::activo_si_bloqueado: return b->estado == CIERTO;
    case grupanel_bloqueo::activo_si_no_bloqueado: return b->estado != CIERTO;
    default: return true;
    }
}

// Where the title check enables the data too, the data are enabled only
// while both allow, whichever changed last.
void aplica_bloqueo(i_datos_boton_bloquear_t* b)
{
    REQUIRE(b->modo <= grupanel_bloqueo::activo_si_no_bloqueado);
    if (b->icono != nullptr)
        comp_setIcono(b->icono, b->estado == CIERTO ? imagen_compartida(icono_recurso_candado1, "candado1")
                                                    : imagen_compartida(icono_recurso_candado0, "candado0"));
    if (b->modo == grupanel_bloqueo::solo_icono)
        return;
    const bool permite = bloqueo_permite(b);
    bool por_check = true;
    if (b->check != nullptr) {
        const bool marcado = comp_estaMarcado(b->check) == CIERTO;
        if (b->modo_check == grupanel_check::activa_si_marcado)
            por_check = marcado;
        else if (b->modo_check == grupanel_check::activa_si_no_marcado)
            por_check = !marcado;
    }
    if (b->panel != nullptr)
        panel_setActivo(b->panel, permite && por_check ? CIERTO : FALSO);
    if (b->check != nullptr)
        comp_setActivo(b->check, permite ? CIERTO : FALSO);
}

Componente_t* crea_boton_bloqueo(i_datos_boton_bloquear_t* b, const WCHAR* tooltip)
{
    REQUIRE_OR(b->modo <= grupanel_bloqueo::activo_si_no_bloqueado, nullptr);
    Componente_t* icono = b->estado == CIERTO ? icono_compartido(icono_recurso_candado1, "candado1")
                                              : icono_compartido(icono_recurso_candado0, "candado0");
    if (tooltip != nullptr)
        comp_setToolTip_u(icono, tooltip);
    comp_setCursor(icono, vk_cursor::mano);
    b->icono = icono;
    aplica_bloqueo(b);
    al_pulsar<receptor_bloqueo_pulsado>(icono, b);
    vk::on_event<receptor_bloqueo_aceptado>(icono, vk_evento::aceptado, b);
    vk::tie(icono, b);
    return icono;
}

Componente_t* crea_derecha(Derecha d)
{
    if (d.texto_ayuda != nullptr) {
        imagen_destruye_opcional(&d.icono_ayuda);
        imagen_destruye_opcional(&d.imagen_ayuda);
        imagen_destruye_opcional(&d.icono_boton);
        return pnpanel_boton_panel_ayuda_texto(d.titulo, d.texto_ayuda);
    }
    if (d.func_panel != nullptr || d.func_panel_1extra != nullptr) {
        imagen_destruye_opcional(&d.imagen_ayuda);
        imagen_destruye_opcional(&d.icono_boton);
        WCHAR* titulo = vk::copy_or_empty(d.titulo);
        Componente_t* boton = pnpanel_boton_ayuda(
            icono_ayuda(d.icono_ayuda),
            vk::action_receiver<receptor_ayuda_panel>(titulo, d.func_panel, d.func_panel_1extra, d.extra));
        comp_destruyeDato(boton, tipo_wchar, titulo, &widestr_fun_destruye);
        return boton;
    }
    imagen_destruye_opcional(&d.icono_ayuda);
    if (d.imagen_ayuda != nullptr) {
        imagen_destruye_opcional(&d.icono_boton);
        WCHAR* titulo = vk::copy_or_empty(d.titulo);
        Componente_t* boton = pnpanel_boton_ayuda(pnpanel_icono_ayuda(),
                                                  vk::action_receiver<receptor_ayuda_imagen>(titulo, d.imagen_ayuda));
        comp_destruyeDato(boton, tipo_wchar, titulo, &widestr_fun_destruye);
        comp_destruyeDato(boton, tipo_imagen, d.imagen_ayuda, &vk::destroy_image);
        return boton;
    }
    if (d.func_dialogo != nullptr) {
        imagen_destruye_opcional(&d.icono_boton);
        return pnpanel_boton_ayuda(pnpanel_icono_ayuda(), vk::action_receiver<receptor_ayuda_dialogo>(d.func_dialogo));
    }
    if (!d.con_boton)
        return nullptr;
    if (d.callback_boton == nullptr) {
        imagen_destruye_opcional(&d.icono_boton);
        REQUIRE_NOT_NULL_OR(d.callback_boton, nullptr);
    }
    callback_t* callback = *d.callback_boton;
    *d.callback_boton = nullptr;
    Componente_t* boton = boton_creaIcono("btn_ex", d.icono_boton, vk::action_receiver<receptor_boton_ex>(callback));
    if (d.tooltip_boton != nullptr)
        comp_setToolTip_u(boton, d.tooltip_boton);
    if (callback != nullptr)
        comp_destruyeDato(boton, tipo_callback_dialogo, callback, &destruye_callback);
    return boton;
}

Panel_t* crea_panel_ayuda_texto(const WCHAR* texto, uint32_t ancho)
{
    if (widestr_nousar_hay_texto(texto) == FALSO)
        return nullptr;
    return pnpanel_panel_tooltip_u(texto, ancho);
}

} // namespace vk::grupanel

// `panel` may be null (a fold with no body): the arrow is made, nothing folds.
Componente_t* grupanel_boton_plegar_desplegar(Panel_t* panel, Componente_t* otro, const char* clave,
                                              qzbool desplegado_por_defecto, grupanel_modo_redisposicion_t modo)
{
    REQUIRE_OR(modo <= grupanel_redisposicion::ajustando, nullptr);
    qzbool desplegado = desplegado_por_defecto;
    if (clave != nullptr) {
        qzbool recordado = desplegado;
        if (toolkit_dameConfiguracionVisiblidadPanel(clave, &recordado) != FALSO)
            desplegado = recordado;
    }
    Componente_t* icono = desplegado == CIERTO ? icono_compartido(icono_recurso_pn_f_down, "pn_f_down")
                                               : icono_compartido(icono_recurso_pn_f_up, "pn_f_up");
    comp_setCursor(icono, vk_cursor::mano);
    auto* p = vk::make<i_datos_boton_plegar_desplegar_t>();
    p->panel = panel;
    p->clave.reset(clave != nullptr ? cad_copia_cadena(clave) : nullptr);
    p->desplegado = desplegado;
    p->modo_redisposicion = modo;
    p->icono = icono;
    aplica_plegado(p);
    al_pulsar<receptor_plegado_pulsado>(icono, p);
    if (otro != nullptr)
        al_pulsar<receptor_plegado_otro_pulsado>(otro, p);
    vk::on_event<receptor_plegado_destruido>(icono, vk_evento::destruido, p);
    vk::tie(icono, p);
    return icono;
}
