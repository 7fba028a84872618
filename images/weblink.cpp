// Web links, and web pages shown in the toolkit's web view.
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/visorweb.h"
#include "vormika/weblink.h"

#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/web.h"

// Makes link controls that open an address with its associated program, and panels or dialogs that
// show a page in a web view. The link functions all end in the `_ex_u` one, which gives the
// control its own copy of the address. The page functions share `crea_visor`, whose options decide
// between a sized view with its events blocked and one that takes the room it has.
VK_MODULO("weblink (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_direccion = "WCHAR *";
/// Where the browser goes in the viewer's border layout.
constexpr uint32_t borde_centro = 0;

void abre_direccion(Evento_t* evento, const WCHAR* direccion)
{
    // The dialog is taken from the event at the time of the press, so the link need not know its
    // dialog when it is created.
    dialogo_abre_documento_con_programa_asociado_u(dialogo_getDialogoAccion(evento), direccion);
}

/// How the viewer is made: of what size (0 by 0 grows with its room), and
/// whether its page reacts to anything.
struct OpcionesVisor
{
    uint32_t ancho = 0;
    uint32_t alto = 0;
    bool con_tamanyo = false;
};

Panel_t* crea_visor(const WCHAR* pagina, const OpcionesVisor& o)
{
    Web_t* vista = nullptr;
    Componente_t* navegador =
        o.con_tamanyo ? web_crea_con_tamanyo("Web", &vista, o.ancho, o.alto, CIERTO) : web_crea("Web", &vista, CIERTO);
    // Only the sized view has its events blocked; the one without a size stays interactive.
    if (o.con_tamanyo)
        web_bloquea_eventos(vista, CIERTO);
    Panel_t* panel = panel_creaConDisposicion("web", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, navegador, borde_centro);
    web_cargaPagina_u(vista, pagina);
    return panel;
}

} // namespace

Componente_t* weblink_control_enlace_web_ex_u(const WCHAR* texto, const WCHAR* direccion, uint32_t tipo_letra,
                                              uint32_t justificacion)
{
    // The press comes long after this call returns, when the caller's text may be gone, so the
    // receiver gets a copy. That same pointer is then attached to the link, which frees it with
    // `widestr_fun_destruye`; it must not be freed elsewhere.
    WCHAR* copia = vk::copy_or_null(direccion);
    Componente_t* enlace = sttext_crea_enlace_sencillo_u(texto, vk::action_receiver<abre_direccion>(copia));
    comp_destruyeDato(enlace, tipo_direccion, copia, &widestr_fun_destruye);
    StText_t* sttext = sttext_getStText(enlace);
    sttext_justificacion(sttext, justificacion);
    sttext_setTipoLetra(sttext, tipo_letra);
    return enlace;
}

Componente_t* weblink_control_enlace_web_u(const WCHAR* texto, const WCHAR* direccion, qzbool negrita)
{
    // Any value of `negrita` other than `CIERTO` gives the normal letter; bold also means the
    // small size.
    return weblink_control_enlace_web_ex_u(
        texto, direccion, negrita == CIERTO ? vk_letra::pequena_negrita : vk_letra::normal, vk_justifica::izquierda);
}

Componente_t* weblink_control_enlace_web(const char* texto, const char* direccion, qzbool negrita)
{
    // The converted texts last only until this statement ends; the address outlives them through
    // the copy made for the link.
    return weblink_control_enlace_web_u(vk::Wide{texto}, vk::Wide{direccion}, negrita);
}

Panel_t* visorweb_panel_pagina_html(const WCHAR* pagina, uint32_t ancho, uint32_t alto)
{
    return crea_visor(pagina, {.ancho = ancho, .alto = alto, .con_tamanyo = true});
}

int16_t visorweb_abre_pagina_html(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* pagina)
{
    // Empty options leave `con_tamanyo` false, so the page can be used. The dialog's result is
    // narrowed to 16 bits.
    return static_cast<int16_t>(dlgokcan_lanza_u("webqzar", padre, titulo, crea_visor(pagina, {}), CIERTO, 0));
}

int16_t visorweb_abre_pagina_html_con_tam(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* pagina, uint32_t ancho,
                                          uint32_t alto)
{
    // Reuses the sized panel, so the page shown in this dialog does not react to events.
    return static_cast<int16_t>(
        dlgokcan_lanza_u("webqzar_con_tam", padre, titulo, visorweb_panel_pagina_html(pagina, ancho, alto), FALSO, 0));
}
