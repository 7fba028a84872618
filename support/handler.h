// Handlers and their parameter blocks, both derived from the handler's
// signature: nobody writes byte offsets or an adapter's body by hand.
//
//     void receptor_capas_check(Evento_t*, Componente_t* check, Panel_t* capas);
//     vk::follow_check<receptor_capas_check>(check, check, capas);
//
// Widths follow the handler's parameter types: 8 bytes for pointers, doubles
// and 8-byte integers, 4 for 32-bit values and enumerations, 2 for qzbool and
// 16-bit values, 1 for bytes.
#pragma once

#include "support/memory.h"

#include "platform/qzarmem.h"
#include "platform/rellamo.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/receptor.h"

#include <cstring>
#include <tuple>
#include <type_traits>

namespace vk {

namespace detail {

template <class T>
constexpr size_t ancho_de()
{
    if constexpr (std::is_pointer_v<T> || std::is_floating_point_v<T>)
        return 8;
    else if constexpr (std::is_enum_v<T>)
        return sizeof(std::underlying_type_t<T>);
    else {
        static_assert(std::is_integral_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8),
                      "a block holds pointers, doubles and integers of 1, 2, 4 or 8 bytes");
        return sizeof(T);
    }
}

template <class T>
T lee(const uint8_t* bytes, size_t& desplazamiento)
{
    T valor{};
    if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        std::memcpy(&d, bytes + desplazamiento, 8);
        valor = static_cast<T>(d);
    } else {
        // Integers and pointers alike, in their own width.
        std::memcpy(&valor, bytes + desplazamiento, ancho_de<T>());
    }
    desplazamiento += ancho_de<T>();
    return valor;
}

// qzarspy_parametro wants (width, value) pairs; this puts them in order.
template <class... P>
bloque_parametros_t* empaqueta_pares(P... valores)
{
    if constexpr (sizeof...(P) == 0) {
        return nullptr;
    } else {
        return std::apply(
            [](auto... pares) { return qzarspy_parametro(static_cast<uint32_t>(sizeof...(P)), pares...); },
            std::tuple_cat(std::make_tuple(ancho_de<P>(), valores)...));
    }
}

template <class... P>
std::tuple<P...> desempaqueta(const bloque_parametros_t* bloque)
{
    const uint8_t* bytes = qzarspy_bloque_bytes(bloque);
    [[maybe_unused]] size_t desplazamiento = 0;
    if constexpr (sizeof...(P) == 0)
        return {};
    else
        return std::tuple<P...>{lee<P>(bytes, desplazamiento)...};
}

template <class F>
struct firma;

template <class R, class... P>
struct firma<R (*)(P...)>
{
    using resultado = R;
    using parametros = std::tuple<P...>;
};

template <auto H, class Tupla>
struct receptor_de;

template <auto H, class... P>
struct receptor_de<H, std::tuple<Evento_t*, P...>>
{
    static void adaptador(Evento_t* evento, bloque_parametros_t* bloque)
    {
        std::apply([evento](P... valores) { H(evento, valores...); }, desempaqueta<P...>(bloque));
    }
    template <class... A>
    static bloque_parametros_t* bloque(A... argumentos)
    {
        return empaqueta_pares<P...>(static_cast<P>(argumentos)...);
    }
};

template <auto F, class Tupla>
struct bloque_de;

template <auto F, class... P>
struct bloque_de<F, std::tuple<P...>>
{
    template <class... A>
    static bloque_parametros_t* bloque(A... argumentos)
    {
        return empaqueta_pares<P...>(static_cast<P>(argumentos)...);
    }
    static auto llama(const bloque_parametros_t* b)
    {
        return std::apply([](P... valores) { return F(valores...); }, desempaqueta<P...>(b));
    }
};

} // namespace detail

/// The adapter of a receiver `void H(Evento_t*, P...)`.
template <auto H>
void adapter(Evento_t* evento, bloque_parametros_t* bloque)
{
    detail::receptor_de<H, typename detail::firma<decltype(H)>::parametros>::adaptador(evento, bloque);
}

/// The block of a receiver `void H(Evento_t*, P...)`, holding `argumentos`
/// converted to P...; null when H takes nothing after the event.
template <auto H, class... A>
bloque_parametros_t* block(A... argumentos)
{
    return detail::receptor_de<H, typename detail::firma<decltype(H)>::parametros>::bloque(argumentos...);
}

/// A receiver of one component event.
template <auto H, class... A>
ReceptorComp_t* event_receiver(uint32_t evento, A... argumentos)
{
    return rcpcomp_creaConDato(evento, &adapter<H>, block<H>(argumentos...));
}

/// An action receiver.
template <auto H, class... A>
ReceptorAccion_t* action_receiver(A... argumentos)
{
    return rcpaccion_creaConDato(&adapter<H>, block<H>(argumentos...));
}

/// Adds a receiver of `evento` to `comp`.
template <auto H, class... A>
void on_event(Componente_t* comp, uint32_t evento, A... argumentos)
{
    comp_anadeReceptorComp(comp, event_receiver<H>(evento, argumentos...));
}

/// Adds an action receiver to `comp`.
template <auto H, class... A>
void on_action(Componente_t* comp, A... argumentos)
{
    comp_anadeReceptorAccion(comp, action_receiver<H>(argumentos...));
}

/// Adds an item-selection receiver to `comp`.
template <auto H, class... A>
void on_selection(Componente_t* comp, A... argumentos)
{
    comp_anadeReceptorSeleccion(comp, rcpitsel_creaConDato(0, &adapter<H>, block<H>(argumentos...)));
}

/// Registers H on a check for ticked, unticked and shown, so that whatever it
/// governs takes the check's state again whenever the dialog is shown.
template <auto H, class... A>
void follow_check(Componente_t* check, A... argumentos)
{
    on_event<H>(check, vk_evento::marcado, argumentos...);
    on_event<H>(check, vk_evento::desmarcado, argumentos...);
    on_event<H>(check, vk_evento::mostrado, argumentos...);
}

/// The adapter of a can-finish check `qzbool F(P...)`.
template <auto F>
qzbool finish_adapter(bloque_parametros_t* bloque)
{
    return detail::bloque_de<F, typename detail::firma<decltype(F)>::parametros>::llama(bloque);
}

/// Registers the can-finish check F on `comp`.
template <auto F, class... A>
void can_finish(Componente_t* comp, A... argumentos)
{
    comp_setFuncionSePuedeFinalizar(
        comp, &finish_adapter<F>,
        detail::bloque_de<F, typename detail::firma<decltype(F)>::parametros>::bloque(argumentos...));
}

/// The function of a callback object `R F(P...)`; a callback launched with a
/// datum gives it as the first parameter.
template <auto F>
void* callback_adapter(bloque_parametros_t* bloque)
{
    using B = detail::bloque_de<F, typename detail::firma<decltype(F)>::parametros>;
    if constexpr (std::is_void_v<typename detail::firma<decltype(F)>::resultado>) {
        B::llama(bloque);
        return nullptr;
    } else if constexpr (std::is_pointer_v<typename detail::firma<decltype(F)>::resultado>) {
        return const_cast<void*>(static_cast<const void*>(B::llama(bloque)));
    } else {
        // A number comes back in the pointer-sized result, and the launcher
        // reads it as the number it is.
        // NOLINTNEXTLINE(performance-no-int-to-ptr): a number, never an address
        return reinterpret_cast<void*>(static_cast<uintptr_t>(B::llama(bloque)));
    }
}

/// A callback object running F with `argumentos`.
template <auto F, class... A>
callback_t* callback(A... argumentos)
{
    return callback_nousar_crea(
        &callback_adapter<F>,
        detail::bloque_de<F, typename detail::firma<decltype(F)>::parametros>::bloque(argumentos...));
}

/// A callback object held by a record or a scope, destroyed with it.
using OwnedCallback = Owned<callback_t*, &callback_nousar_destruye>;

} // namespace vk
