// Panels with a default value around a control of the caller's.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/defecto_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/panel_valor_defecto.h"
#include "platform/velkit/receptor.h"

#include <cstring>

namespace {

// Builds a panel that can show a default value again and, on acceptance, copy the caller's data
// into the program's. One heap state ties this together: the creator fills it, the panel's data
// destroyer frees it, and the acceptance receiver and the actions offered on the widget share its
// pointer. The save action only flips a flag; the write itself waits for acceptance.
constexpr const char* modulo = "velkit valor defecto";
constexpr const char* tipo_estado = "struct VkEstadoValorDefecto *";

struct VkEstadoValorDefecto
{
    // The creator fills the first six fields by position, so their order must match its braces;
    // guardar_programa is left out there and starts false.
    void* dato = nullptr;
    void* dato_defecto = nullptr;
    void* dato_programa = nullptr;
    callback_t* mostrar = nullptr;
    vk_func_dato_opciones_t poner_programa = nullptr;
    vk_func_compara_opciones_t comparar = nullptr;
    bool guardar_programa = false;
};

void destruye_estado(void** dato)
{
    auto* estado = static_cast<VkEstadoValorDefecto*>(*dato);
    callback_nousar_destruye(&estado->mostrar);
    delete estado;
    *dato = nullptr;
}

VkEstadoValorDefecto* estado_de(bloque_parametros_t* bloque)
{
    VkEstadoValorDefecto* estado = nullptr;
    // The block carries the pointer itself, not the state, so its size must be that of a pointer;
    // any other size gives null, which al_aceptar takes as nothing to do.
    if (qzarspy_bloque_tamanyo(bloque) == sizeof(estado))
        std::memcpy(&estado, qzarspy_bloque_bytes(bloque), sizeof(estado));
    return estado;
}

// Runs after the panel's children wrote their data.
void al_aceptar(Evento_t*, bloque_parametros_t* bloque)
{
    VkEstadoValorDefecto* e = estado_de(bloque);
    if (e == nullptr || !e->guardar_programa || e->poner_programa == nullptr)
        return;
    // CIERTO means both values already agree and nothing is written. Without a comparison function
    // the write goes ahead.
    if (e->comparar != nullptr && e->comparar(e->dato, e->dato_programa) == CIERTO)
        return;
    e->poner_programa(e->dato, e->dato_programa);
}

} // namespace

Panel_t* panel_nousar_creaConDisposicionConValorDefecto(const char* nombre, void* dato, void* dato_defecto,
                                                        void* dato_programa, vk_func_dato_opciones_t,
                                                        callback_t* mostrar, vk_func_dato_opciones_t poner_programa,
                                                        vk_func_compara_opciones_t comparar, Disposicion_t* disposicion)
{
    if (dato == nullptr || dato_defecto == nullptr || mostrar == nullptr) {
        error_interno(dato == nullptr           ? "(dato) != NULL"
                      : dato_defecto == nullptr ? "(dato_defecto) != NULL"
                                                : "(mostrar) != NULL",
                      modulo, __LINE__, 0);
        // This path makes no state to own the callback, so it is released here.
        callback_nousar_destruye(&mostrar);
        return panel_creaConDisposicion(nombre, disposicion);
    }
    Panel_t* panel = panel_creaConDisposicion(nombre, disposicion);
    auto* estado = new VkEstadoValorDefecto{dato, dato_defecto, dato_programa, mostrar, poner_programa, comparar};
    comp_destruyeDato(panel, tipo_estado, estado, &destruye_estado);
    comp_anadeReceptorComp(panel,
                           rcpcomp_creaConDato(vk_evento::aceptado, &al_aceptar, qzarspy_parametro(1, 8, estado)));
    std::function<void()> guardar;
    // Without program data or a function to write it, guardar stays empty. Otherwise each call
    // flips the flag, so a second call cancels the first.
    if (dato_programa != nullptr && poner_programa != nullptr)
        guardar = [estado] { estado->guardar_programa = !estado->guardar_programa; };
    vk_ofrece_valor_defecto(
        panel->widget, [estado] { callback_nousar_lanza_void_dato(estado->mostrar, estado->dato_defecto); }, guardar);
    return panel;
}
