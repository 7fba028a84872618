// Drawn buttons: the caller's drawing function paints the picture, again
// after each press.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"

#include "vormika/botondib.h"

#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/receptor.h"

// Makes buttons whose picture comes from a drawing function, run once at creation and again after
// a press or on request. A control record keeps the size, the function and its data, and is tied
// to the button so that later repaints can use it.
VK_MODULO("botondib (VORMIKA.DLL)")

struct botondib_control_t
{
    uint32_t ancho = 0;
    uint32_t alto = 0;
    func_dibuja1_t func_dibujo = nullptr;
    void* dato = nullptr;
    Componente_t* boton = nullptr;
};
VK_TYPE_TAG(botondib_control_t);

namespace {

/// Buttons of this kind show only their picture.
constexpr uint32_t boton_dibujado = 1;

// Builds a new image on each call from the record's current fields; the button field is not
// needed, so it can run before the button exists.
Imagen_t* pinta(const botondib_control_t* control)
{
    return pnpanel_nousar_crea_imagen_con_funcion_dibujo(nullptr, control->func_dibujo, control->dato, FALSO,
                                                         control->ancho, control->alto, CIERTO, FALSO, 0);
}

void tras_pulsar(Evento_t*, botondib_control_t* control_botondib)
{
    botondib_actualiza_imagen_boton(control_botondib);
}

} // namespace

Componente_t* botondib_nousar_crea_boton_dibujado(const char* nombre, uint32_t ancho, uint32_t alto,
                                                  func_dibuja1_t func_dibujo, void* dato, ReceptorAccion_t* receptor,
                                                  botondib_control_t** control)
{
    auto* control_botondib = vk::make<botondib_control_t>();
    *control_botondib = {ancho, alto, func_dibujo, dato, nullptr};
    control_botondib->boton = boton_creaConImagen(nombre, "", pinta(control_botondib), boton_dibujado, receptor);
    // Added after the caller's receiver, so the picture shows what it left.
    vk::on_action<tras_pulsar>(control_botondib->boton, control_botondib);
    // The press handler reads the record, so it has to last as long as the button.
    vk::tie(control_botondib->boton, control_botondib);
    // Callers that never repaint the button themselves may pass null.
    if (control != nullptr)
        *control = control_botondib;
    return control_botondib->boton;
}

// Callers use this when the data behind the picture changes without a press.
void botondib_actualiza_imagen_boton(botondib_control_t* control_botondib)
{
    REQUIRE_NOT_NULL(control_botondib);
    comp_setIcono(control_botondib->boton, pinta(control_botondib));
}
