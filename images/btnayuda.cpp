// Help buttons and the help dialogs they open.
#include "support/check.h"
#include "support/handler.h"
#include "support/image.h"
#include "support/message.h"
#include "support/text.h"

#include "resources/icons.h"
#include "resources/messages.h"
#include "vormika/btnayuda.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/areaimg.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolbar.h"

// Builds help buttons that share one tooltip, along with the dialogs they open when pressed. Each
// creator binds a handler to its text, panel function or image, or passes on the caller's own
// receiver. The handler takes the parent dialog from the event, so the help opens over the window
// that holds the button. Where a creator copies the text, the copy is attached to the button
// together with the function that destroys it.
VK_MODULO("btnayuda (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_btnayuda_tooltip, "btnayuda.msg", 4, 37773,
           {.es = u"Pulse para ver información detallada sobre este tema",
            .en = u"Click to view detailed information on this subject"})
VK_MESSAGE(msg_btnayuda_ayuda, "btnayuda.msg", 45, 74889, {.es = u"Ayuda", .en = u"Help"})
VK_MESSAGE(msg_btnayuda_informacion, "btnayuda.msg", 85, 58247, {.es = u"Información", .en = u"Information"})

constexpr const char* tipo_texto = "char *";
// The names under which data hangs from a button; the button with an image carries a text and an
// image, each under its own.
constexpr const char* tipo_texto_u = "WCHAR *";
constexpr const char* tipo_imagen = "struct Imagen_t *";

// The help text's area: a few lines wide enough to read without scrolling.
constexpr uint32_t filas_mensaje = 5;
constexpr uint32_t columnas_mensaje = 90;
constexpr uint32_t sin_barras = 0;
constexpr uint32_t linea_simple = 0;
constexpr uint32_t lado_icono_informacion = 32;
constexpr uint16_t antes_icono = 1, despues_icono = 2;

Imagen_t* icono_help16()
{
    return imagen_nousar_carga_recurso(icono_recurso_help16, 0, vk_modulo, "help16");
}

const WCHAR* tooltip()
{
    return nousar_msglocal_original_u(msg_btnayuda_tooltip);
}

// Returns the button it was given, so that a creator can wrap the whole construction in one
// expression.
Componente_t* con_tooltip(Componente_t* boton)
{
    comp_setToolTip_u(boton, tooltip());
    return boton;
}

void muestra_texto(Evento_t* evento, const char* texto)
{
    dlgavis_informacion(dialogo_getDialogoAccion(evento), texto);
}

void muestra_texto_u(Evento_t* evento, const WCHAR* texto)
{
    dlgavis_informacion_u(dialogo_getDialogoAccion(evento), texto);
}

// Without a border the read-only text looks like part of the dialog and not like a field to fill
// in.
Componente_t* area_mensaje(Componente_t* area)
{
    comp_setBorde(area, FALSO);
    return area;
}

// The text goes at the top and the caller's panel below it, after a dividing line. With a null
// func_panel both line and panel are left out and the text stands alone.
void dialogo_con_panel(Evento_t* evento, const char* titulo, const char* texto, btnayuda_func_panel_t func_panel)
{
    Panel_t* panel_texto = panel_crea("texto");
    panel_anade(panel_texto, area_mensaje(edittext_creaAreaTextoSoloLectura("mensaje", texto, filas_mensaje,
                                                                            columnas_mensaje, sin_barras)));
    if (func_panel != nullptr)
        panel_anade(panel_texto, sttext_lineaHorizontal(linea_simple));
    panel_setSeparacionColumna(panel_texto, 0, 0, 0);
    Panel_t* ayuda = panel_creaConDisposicion("ayuda", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(ayuda, panel_getComp(panel_texto), vk_borde::norte);
    // Called at each opening, so each dialog gets the panel the function returns at that moment.
    if (func_panel != nullptr)
        panel_anadeEnBorde(ayuda, panel_getComp(func_panel()), vk_borde::centro);
    dlgokcan_lanza("ayuda", dialogo_getDialogoAccion(evento), titulo, ayuda, CIERTO, 0);
}

// Here the panel is the whole content, so func_panel is required, unlike in dialogo_con_panel. The
// dialog can be resized if the panel can.
void dialogo_solo_panel(Evento_t* evento, const WCHAR* titulo, btnayuda_func_panel_t func_panel)
{
    REQUIRE_NOT_NULL(func_panel);
    Panel_t* panel = func_panel();
    dlgokcan_lanza_u("ayuda", dialogo_getDialogoAccion(evento), titulo, panel, panel_esRedimensionable(panel), CIERTO);
}

// Lays out the system's information icon on the left and, to its right, the text with the image
// beneath it.
void dialogo_con_imagen(Evento_t* evento, const WCHAR* texto, Imagen_t* imagen)
{
    Panel_t* icono = panel_crea("dlgavis_icono");
    panel_anade(icono, areaimg_crea("icono", imagen_creaPredefinida(vk_icono_sistema::informacion,
                                                                    lado_icono_informacion, lado_icono_informacion)));
    panel_setSeparacionFila(icono, 0, antes_icono, despues_icono);
    Panel_t* texto_imagen = panel_creaConDisposicion("mensaje_imagen", dispcaja_creaCajaVertical());
    panel_anade(texto_imagen, area_mensaje(edittext_creaAreaTextoSoloLectura_u("mensaje", texto, filas_mensaje,
                                                                               columnas_mensaje, sin_barras)));
    Panel_t* marco_imagen = panel_creaConDisposicion("mensaje_imagen", dispcaja_creaCajaVertical());
    // The dialog gets a copy because the original hangs from the button and has to serve the next
    // press too.
    Componente_t* area = areaimg_crea("imagen", imagen_copia(imagen));
    comp_setBorde(area, CIERTO);
    panel_anade(marco_imagen, area);
    panel_anadePanel(texto_imagen, marco_imagen);
    Panel_t* panel = panel_creaConDisposicion("imagen", dispcaja_creaCajaHorizontal());
    panel_anadePanel(panel, icono);
    panel_anadePanel(panel, texto_imagen);
    // Keeps the icon level with the start of the text, however tall the image is.
    panel_alinear(panel, vk_alinea::arriba);
    // The second and third button texts are null, which leaves a single accept button.
    const uint32_t aceptar = dlgokcan_lanza3Botones_u(
        "help_con_imagen", dialogo_getDialogoAccion(evento), nousar_msglocal_original_u(msg_btnayuda_informacion),
        panel, nousar_original_u(msg_botones_aceptar), nullptr, nullptr, CIERTO, 0);
    // With one button the dialog can end by being accepted or cancelled; another answer would
    // break that assumption.
    REQUIRE(aceptar == vk_respuesta_aceptar || aceptar == vk_respuesta_cancelar);
}

} // namespace

Componente_t* btnayuda_creaBotonAyuda_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor)
{
    // With blank text the button shows just the icon, and nombre is not used.
    if (widestr_nousar_es_cadena_en_blanco(texto) == CIERTO)
        return con_tooltip(pnpanel_boton_ayuda(pnpanel_icono_ayuda(), receptor));
    return con_tooltip(boton_creaConImagen_u(nombre, texto, pnpanel_icono_ayuda(), 0, receptor));
}

Componente_t* btnayuda_creaToolbarAyuda(const char* nombre, const char* textoAyuda)
{
    REQUIRE_NOT_NULL_OR(textoAyuda, nullptr);
    // The press comes long after this call, when the caller's text may be gone, so the handler
    // works on a copy.
    char* copia = cad_copia_cadena(textoAyuda);
    Componente_t* boton =
        tbboton_creaEx_u(nombre, icono_help16(), nullptr, tooltip(), vk::action_receiver<muestra_texto>(copia), 0);
    // Handler and button data share one pointer: the copy is destroyed through the button, not by
    // the handler, which may run many times.
    comp_destruyeDato(boton, tipo_texto, copia, &vk::destroy_tied_ansi);
    return boton;
}

Componente_t* btnayuda_creaToolbarAyuda_u(const char* nombre, const WCHAR* textoAyuda)
{
    REQUIRE_NOT_NULL_OR(textoAyuda, nullptr);
    WCHAR* copia = vk::copy_or_null(textoAyuda);
    Componente_t* boton =
        tbboton_creaEx_u(nombre, icono_help16(), nullptr, tooltip(), vk::action_receiver<muestra_texto_u>(copia), 0);
    // The destroying function must match the way the copy was made, so the wide text has a
    // different one from the narrow text above.
    comp_destruyeDato(boton, tipo_texto_u, copia, &widestr_fun_destruye);
    return boton;
}

Componente_t* btnayuda_creaBotonAyudaConPanel(const char* nombre, const char* titulo, const char* texto,
                                              btnayuda_func_panel_t func_panel)
{
    return con_tooltip(
        boton_creaIcono(nombre, icono_help16(), vk::action_receiver<dialogo_con_panel>(titulo, texto, func_panel)));
}

Componente_t* btnayuda_creaBotonAyudaConPanelSinTextoCabecera_u(const char* nombre, const WCHAR* titulo,
                                                                btnayuda_func_panel_t func_panel)
{
    return con_tooltip(
        boton_creaIcono(nombre, icono_help16(), vk::action_receiver<dialogo_solo_panel>(titulo, func_panel)));
}

// Takes over the image that imagen points to; the name is ignored.
Componente_t* btnayuda_creaBotonAyudaConImagen_u(const char*, const WCHAR* textoAyuda, Imagen_t** imagen)
{
    if (textoAyuda == nullptr) {
        // The image is the function's to dispose of even when the text is missing, so it is
        // destroyed before the error return.
        if (imagen != nullptr)
            imagen_destruye_opcional(imagen);
        REQUIRE_NOT_NULL_OR(textoAyuda, nullptr);
    }
    REQUIRE_NOT_NULL_OR(imagen, nullptr);
    WCHAR* copia = vk::copy_or_null(textoAyuda);
    Imagen_t* propia = *imagen;
    Componente_t* boton =
        pnpanel_boton_ayuda(pnpanel_icono_ayuda(), vk::action_receiver<dialogo_con_imagen>(copia, propia));
    comp_destruyeDato(boton, tipo_texto_u, copia, &widestr_fun_destruye);
    // The pointer to the image is required but the image itself may be null, and then there is
    // nothing to attach.
    if (propia != nullptr)
        comp_destruyeDato(boton, tipo_imagen, propia, &vk::destroy_image);
    return con_tooltip(boton);
}

// Gives a panel with a toolbar of one button and opens no dialog of its own: what a press does is
// up to the caller's receiver, which is therefore required.
Panel_t* btnayuda_creaBotonAyudaDocumento(const char* nombre, ReceptorAccion_t* rcp_accion)
{
    REQUIRE_NOT_NULL_OR(rcp_accion, nullptr);
    return toolbar_creaUnSoloBoton_u(nombre, icono_help16(), nousar_msglocal_original_u(msg_btnayuda_ayuda), tooltip(),
                                     rcp_accion, 0, CIERTO);
}
