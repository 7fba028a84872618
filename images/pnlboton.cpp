// The two-picture toggle button and the edit-action button.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnlboton.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/toolbar.h"

// Builds two kinds of button, each wrapped in a panel. The toggle keeps its state in a record tied
// to the button, swaps its picture at each press and writes the caller's variable only on the
// accepted event. The edit button gives a caller's function, through its context, a working copy
// of the data to edit in place of the original. Both builders take over the pictures passed to
// them, and destroy them when they stop at a failed check.
VK_MODULO("pnlBoton (VORMIKA.DLL)")

/// The toggle's state and its two pictures, tied to its button.
struct i_boton_dos_imagenes_t
{
    Imagen_t* imagen1 = nullptr; // shown in state 1
    Imagen_t* imagen0 = nullptr; // shown in state 0
    qzbool* activo = nullptr;    // the caller's variable
    // A value other than CIERTO counts as state 0.
    qzbool estado = FALSO;

    ~i_boton_dos_imagenes_t()
    {
        imagen_destruye_opcional(&imagen1);
        imagen_destruye_opcional(&imagen0);
    }
};

VK_TYPE_TAG(i_boton_dos_imagenes_t);

namespace {

constexpr const char* tipo_contexto = "char *";

/// A copy of the picture of a state.
Imagen_t* imagen_de(const i_boton_dos_imagenes_t* boton_dos_imagenes, qzbool estado)
{
    // The record keeps its originals, since later toggles need them again, and the button is given
    // a copy.
    return imagen_copia_opcional(estado == CIERTO ? boton_dos_imagenes->imagen1 : boton_dos_imagenes->imagen0);
}

void cambia_estado(Evento_t* evento, i_boton_dos_imagenes_t* boton_dos_imagenes)
{
    REQUIRE_NOT_NULL(boton_dos_imagenes);
    // Only the record changes, so leaving the dialog without accepting keeps the caller's variable
    // at its old value.
    boton_dos_imagenes->estado = boton_dos_imagenes->estado == CIERTO ? FALSO : CIERTO;
    comp_setIcono(evtaccion_getComponente(evento), imagen_de(boton_dos_imagenes, boton_dos_imagenes->estado));
}

void acepta_estado(Evento_t*, i_boton_dos_imagenes_t* boton_dos_imagenes)
{
    REQUIRE_NOT_NULL(boton_dos_imagenes);
    REQUIRE_NOT_NULL(boton_dos_imagenes->activo);
    *boton_dos_imagenes->activo = boton_dos_imagenes->estado;
}

// The toolbar of the toggle; `comp_boton` receives its button.
Componente_t* crea_toolbar_dos_imagenes(char* nombre, i_boton_dos_imagenes_t* boton_dos_imagenes, const WCHAR* tooltip,
                                        Componente_t** comp_boton)
{
    REQUIRE_NOT_NULL_OR(comp_boton, nullptr);
    Componente_t* toolbar = toolbar_creaEx(nombre, FALSO, CIERTO, 0);
    Componente_t* boton = tbboton_crea(nombre, imagen_de(boton_dos_imagenes, boton_dos_imagenes->estado));
    comp_setInterruptor(boton, FALSO);
    if (tooltip != nullptr)
        comp_setToolTip_u(boton, tooltip);
    toolbar_anadeBoton(toolbar, boton);
    *comp_boton = boton;
    return toolbar;
}

void lanza_edicion(Evento_t* evento, pnlBoton_func_edita_t edita, void* copia, void* contexto)
{
    REQUIRE_NOT_NULL(edita);
    // A contexto that is not null must point to a pnlBoton_contexto_edicion_t, or to a record that
    // begins with one, because its fields are written here. They are filled in at each press
    // before edita runs, as edita receives nothing but contexto.
    auto* campos = static_cast<pnlBoton_contexto_edicion_t*>(contexto);
    if (campos != nullptr) {
        campos->dialogo = dialogo_getDialogoAccion(evento);
        campos->copia_trabajo = copia;
    }
    edita(contexto);
}

// The button of the edit action: a toolbar button with icon and text, an icon
// button, or a text button.
Componente_t* crea_boton_edicion(char* nombre, const WCHAR* texto, const WCHAR* tooltip, Imagen_t* icono,
                                 ReceptorAccion_t* receptor)
{
    // The returned component is the toolbar here, so the tooltip is set on the button inside it.
    if (icono != nullptr && texto != nullptr) {
        Componente_t* boton_toolbar = nullptr;
        Componente_t* toolbar =
            toolbar_creaUnSoloBotonEx_u(nombre, icono, texto, nullptr, &boton_toolbar, receptor, 0, CIERTO);
        if (tooltip != nullptr && boton_toolbar != nullptr)
            comp_setToolTip_u(boton_toolbar, tooltip);
        return toolbar;
    }
    // Without an icon a text button is made, also when texto is null.
    Componente_t* boton =
        icono != nullptr ? boton_creaIcono(nombre, icono, receptor) : boton_crea_u(nombre, texto, receptor);
    if (tooltip != nullptr)
        comp_setToolTip_u(boton, tooltip);
    return boton;
}

} // namespace

Panel_t* pnlBoton_panel_boton_dos_imagenes(char* nombre, Imagen_t* imagen1, Imagen_t* imagen0, const WCHAR* tooltip,
                                           qzbool* activo)
{
    // The pictures are this function's to destroy from the start, so they go before the check
    // returns.
    if (activo == nullptr) {
        imagen_destruye_opcional(&imagen1);
        imagen_destruye_opcional(&imagen0);
    }
    REQUIRE_NOT_NULL_OR(activo, nullptr);
    auto* boton_dos_imagenes = vk::make<i_boton_dos_imagenes_t>();
    boton_dos_imagenes->imagen1 = imagen1;
    boton_dos_imagenes->imagen0 = imagen0;
    boton_dos_imagenes->activo = activo;
    // The toggle opens in the state the caller's variable has: with FALSO there, imagen0 shows
    // first and imagen1 after one press.
    boton_dos_imagenes->estado = *activo;
    Componente_t* boton = nullptr;
    Componente_t* toolbar = crea_toolbar_dos_imagenes(nombre, boton_dos_imagenes, tooltip, &boton);
    vk::on_action<cambia_estado>(boton, boton_dos_imagenes);
    vk::on_event<acepta_estado>(boton, vk_evento::aceptado, boton_dos_imagenes);
    // The receptors for the press and the accepted event both use the record, and its destructor
    // frees the two originals along with the button.
    vk::tie(boton, boton_dos_imagenes);
    toolbar_setFondoDegradado(toolbar, FALSO);
    Panel_t* panel = panel_creaConDisposicion("encapsula_toolbar", dispcaja_creaCajaVertical());
    panel_anadePanel(panel, pnpanel_encapsula_pegado(toolbar));
    panel_alinear(panel, vk_alinea::izquierda);
    return panel;
}

Panel_t* pnlBoton_nousar_LanzarDialogoSinCheck(char* nombre, const WCHAR* texto, const WCHAR* tooltip, Imagen_t* icono,
                                               pnlBoton_func_copia_t copia, pnlBoton_func_destruye_t destruye,
                                               pnlBoton_func_edita_t edita, void** datosEditar, void* contexto,
                                               qzbool libera_contexto, void** copia_trabajo)
{
    // Worked out before the checks, so that the icon, and contexto when the caller gave it away,
    // are freed on the way out. copia_trabajo is not written in that case.
    const bool valido = datosEditar != nullptr && *datosEditar != nullptr;
    if (!valido) {
        imagen_destruye_opcional(&icono);
        if (libera_contexto == CIERTO)
            vk::destroy_tied_ansi(&contexto);
    }
    REQUIRE_NOT_NULL_OR(datosEditar, nullptr);
    REQUIRE_NOT_NULL_OR(*datosEditar, nullptr);
    Panel_t* panel = panel_creaConDisposicion(nombre, dispcaja_creaCajaVertical());
    // The copy has to exist before the button, whose receptor is bound to it; the caller may also
    // get it through copia_trabajo.
    void* copia_datos = nousar_CreaDatoAsociado(panel, datosEditar, nullptr, copia, destruye, nullptr);
    if (copia_trabajo != nullptr)
        *copia_trabajo = copia_datos;
    Componente_t* boton = crea_boton_edicion(nombre, texto, tooltip, icono,
                                             vk::action_receiver<lanza_edicion>(edita, copia_datos, contexto));
    panel_anade(panel, boton);
    // With libera_contexto FALSO the caller keeps contexto and must hold it valid while the button
    // can be pressed.
    if (libera_contexto == CIERTO)
        comp_destruyeDato(boton, tipo_contexto, contexto, &vk::destroy_tied_ansi);
    return panel;
}
