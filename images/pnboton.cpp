// Answer buttons: each ends its dialog as accepted or cancelled and leaves
// its answer in the caller's variable.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"

#include "vormika/pnboton.h"

#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Collects button descriptions in a record and then turns them into a horizontal panel of buttons,
// in the order they were added. Texts are copied into the record, and images are held there until
// their button takes them. Building the panel uses the record up: the caller's pointer is cleared
// and the record is tied to the panel. A press ends the dialog and stores that button's answer.
VK_MODULO("pnboton (VORMIKA.DLL)")

namespace {

struct pnboton_datos_boton_t
{
    std::string nombre;
    std::optional<std::u16string> texto;
    std::optional<std::u16string> ayuda;
    Imagen_t* imagen = nullptr;
    qzbool acepta = FALSO;
    uint16_t respuesta = 0;
};

std::optional<std::u16string> copia_opcional(const WCHAR* texto)
{
    if (texto == nullptr)
        return std::nullopt;
    return std::u16string(texto);
}

// Both kinds of button store their answer: one added with acepta FALSO and respuesta 7 ends the
// dialog as cancelled and still leaves 7. respuesta_dialogo must stay valid for as long as the
// buttons can be pressed.
void pulsa(Evento_t* evento, qzbool acepta, uint16_t respuesta, uint16_t* respuesta_dialogo)
{
    REQUIRE_NOT_NULL(respuesta_dialogo);
    dlgokcan_finalizar(dialogo_getDialogoAccion(evento),
                       acepta == CIERTO ? vk_respuesta_aceptar : vk_respuesta_cancelar);
    *respuesta_dialogo = respuesta;
}

} // namespace

struct pnboton_t
{
    std::vector<pnboton_datos_boton_t> botones;
    // Used only for buttons with an image; a text button is created without it.
    uint32_t estilo = 0;
    ~pnboton_t()
    {
        // Images of buttons never built were never handed to the toolkit.
        for (pnboton_datos_boton_t& b : botones)
            imagen_destruye_opcional(&b.imagen);
    }
};
VK_TYPE_TAG(pnboton_t);

pnboton_t* pnboton_prepara_panel_botones(uint32_t estilo)
{
    auto* pnboton = vk::make<pnboton_t>();
    pnboton->estilo = estilo;
    return pnboton;
}

void pnboton_nousar_anyade_boton(pnboton_t* pnboton, const char* nombre, const WCHAR* texto, const WCHAR* ayuda,
                                 Imagen_t* imagen, qzbool acepta, uint16_t respuesta)
{
    // The record takes ownership of the image, so with no record to hold it the image is destroyed
    // before the check ends the call.
    if (pnboton == nullptr) {
        imagen_destruye_opcional(&imagen);
        REQUIRE_NOT_NULL(pnboton);
    }
    pnboton->botones.push_back({.nombre = nombre != nullptr ? nombre : "",
                                .texto = copia_opcional(texto),
                                .ayuda = copia_opcional(ayuda),
                                .imagen = imagen,
                                .acepta = acepta,
                                .respuesta = respuesta});
}

Panel_t* pnboton_nousar_panel_botones(pnboton_t** pnboton, uint16_t* respuesta_dialogo)
{
    REQUIRE_NOT_NULL_OR(pnboton, nullptr);
    REQUIRE_NOT_NULL_OR(*pnboton, nullptr);
    // The caller's pointer is cleared before anything is built, so a second call with the same
    // variable stops at the check above.
    pnboton_t* registro = *pnboton;
    *pnboton = nullptr;
    Panel_t* panel = panel_creaConDisposicion("botones_pnboton", dispcaja_creaCajaHorizontal());
    for (pnboton_datos_boton_t& b : registro->botones) {
        ReceptorAccion_t* receptor = vk::action_receiver<pulsa>(b.acepta, b.respuesta, respuesta_dialogo);
        const WCHAR* texto = b.texto ? b.texto->c_str() : nullptr;
        // std::exchange leaves null in b.imagen as the button takes the image, so ~pnboton_t does
        // not destroy it a second time.
        Componente_t* boton = b.imagen != nullptr
                                  ? boton_creaConImagen_u(b.nombre.c_str(), texto, std::exchange(b.imagen, nullptr),
                                                          registro->estilo, receptor)
                                  : boton_crea_u(b.nombre.c_str(), texto, receptor);
        if (b.ayuda)
            comp_setAyuda_u(boton, b.ayuda->c_str());
        panel_anade(panel, boton);
    }
    panel_alinear(panel, vk_alinea::expandido_horizontal);
    vk::tie(panel_getComp(panel), registro);
    return panel;
}
