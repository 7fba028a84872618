// A flat icon button that shows a large picture in a dialog when pressed.
#include "support/check.h"
#include "support/handler.h"
#include "support/image.h"

#include "vormika/pnbotima.h"
#include "vormika/pnpanel.h"

#include "platform/velkit/areaimg.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

// Builds a button whose press opens a dialog with a large picture, either as a bare component or
// wrapped in a panel of its own. The button owns the large picture for as long as it lives, and a
// press shows a copy of it.
VK_MODULO("pnbotima (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_imagen = "struct Imagen_t *";

void muestra_imagen_grande(Evento_t* evento, Imagen_t* imagen, const WCHAR* titulo)
{
    Panel_t* detalle = panel_creaConDisposicion("detalle", dispcaja_creaCajaVertical());
    // The dialog gets a copy because the original belongs to the button and has to be there for
    // the next press.
    panel_anade(detalle, areaimg_crea("detalle", imagen_copia_opcional(imagen)));
    dlgokcan_lanza_u("mostrarDetalle", dialogo_getDialogoAccion(evento), titulo, detalle, FALSO, 0);
}

} // namespace

Componente_t* pnbotima_creaBotonImagenAbreImagenGrande(Imagen_t* icono, const WCHAR* tooltip, Imagen_t* imagen_grande,
                                                       const WCHAR* titulo)
{
    Componente_t* boton = boton_creaIconoPlanoConTamanyo(
        "abreImagenGrande", icono, vk::action_receiver<muestra_imagen_grande>(imagen_grande, titulo), 0, 0);
    // Tied to the button since its receptor uses imagen_grande at each press; the caller must not
    // destroy the picture after this call.
    comp_destruyeDato(boton, tipo_imagen, imagen_grande, &vk::destroy_image);
    comp_puedeTenerFoco(boton, FALSO);
    if (tooltip != nullptr)
        comp_setToolTip_u(boton, tooltip);
    return boton;
}

Panel_t* pnpanel_panel_boton_imagen_abre_imagen_grande_u(char* nombre, Imagen_t* icono, const WCHAR* tooltip,
                                                         Imagen_t* imagen_grande, const WCHAR* titulo)
{
    Panel_t* panel = panel_creaConDisposicion(nombre, dispcaja_creaCajaVertical());
    panel_anade(panel, pnbotima_creaBotonImagenAbreImagenGrande(icono, tooltip, imagen_grande, titulo));
    return panel;
}
